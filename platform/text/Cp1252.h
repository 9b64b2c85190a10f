#pragma once
// Windows-1252 <-> UTF-8. The texts of the program's files (places, data files, DXF, and the
// project file's texts whenever the code page holds them) are single-byte Windows-1252; the
// program holds text in UTF-8.
#include <string>
#include <string_view>

namespace qtext {

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, as Windows does.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte, and malformed UTF-8, become '?'. A letter written as its
// base letter and combining accents is composed first (Unicode's NFC), so that "i" and U+0300
// become the code page's "ì".
std::string Utf8ToCp1252(std::string_view utf8);
// The same, character by character without composing: a combining accent is a '?' of its own,
// as earlier versions of the program stored such a text.
std::string Utf8ToCp1252Uncomposed(std::string_view utf8);

// Whether every character of well-formed `utf8` has a Windows-1252 byte (malformed bytes,
// which the conversion makes '?', do not count against it).
bool FitsCp1252(std::string_view utf8);

// The Windows-1252 byte of one Unicode character, or '?' when it has none.
char CodePointToCp1252(char32_t cp);

}  // namespace qtext
