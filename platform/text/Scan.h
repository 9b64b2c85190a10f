#pragma once
// Reading the numbers that the program takes from typed texts and from its own text files (the
// parameter pages, the places, the tools' fields, a placemark's coordinates). Locale-independent;
// a number must be finite.
#include <string_view>

namespace qtext {

// One integer as scanf's "%d" reads it: blanks, an optional sign, digits. Advances `pos`.
bool ScanInt(std::string_view text, std::size_t& pos, int& value);
// One number as scanf's "%lf" reads it (blanks, then the longest number). Advances `pos`.
bool ScanDouble(std::string_view text, std::size_t& pos, double& value);

// Degrees, minutes and seconds "d:m:s" (three integers separated by colons); only blanks may
// follow. False when the text does not hold exactly that.
bool ReadDms(std::string_view text, int& degrees, int& minutes, int& seconds);
// One number, the whole text (blanks around it allowed), finite.
bool ReadNumber(std::string_view text, double& value);
// One integer, the whole text (blanks around it allowed).
bool ReadInt(std::string_view text, int& value);

// An angle typed as d:m:s: degrees between `lowDegrees` and `highDegrees`, minutes and seconds
// 0 to 59, and the whole angle (degrees + minutes/60 + seconds/3600) within the same bounds, so
// that 090:30:00 is no latitude: a project holding it would not read back.
bool DmsWithin(std::string_view text, int lowDegrees, int highDegrees);
// An angle typed in decimal degrees: one number between `low` and `high`.
bool DecimalWithin(std::string_view text, double low, double high);

}  // namespace qtext
