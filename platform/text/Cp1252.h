#pragma once
// Windows-1252 <-> UTF-8. Every text stored in the program's files (project files, places,
// data files, DXF) is single-byte Windows-1252; the interface works in UTF-8.
#include <string>
#include <string_view>

namespace qtext {

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, as Windows does.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// The Windows-1252 byte of one Unicode character, or '?' when it has none.
char CodePointToCp1252(char32_t cp);

}  // namespace qtext
