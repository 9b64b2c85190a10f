#pragma once
// Reading UTF-8 text by characters: the interface's texts, the drawing canvas's texts and the
// tables are UTF-8, and whatever lines them up or shortens them counts characters, not bytes.
// A byte that does not begin a well-formed sequence (a stray continuation byte, a cut or
// overlong sequence, a surrogate) counts as one character of its own.
#include <cstddef>
#include <string>
#include <string_view>

namespace qtext {

// The well-formed character at the start of `s`: its length in bytes (1 to 4) with its code
// point in `cp`, or 0 when `s` is empty or does not begin with a well-formed sequence.
std::size_t DecodeUtf8(std::string_view s, char32_t& cp);

// Whether every byte of `s` belongs to a well-formed character.
bool IsWellFormedUtf8(std::string_view s);

// The number of characters of `s`.
std::size_t Utf8Length(std::string_view s);

// The first `chars` characters of `s` (all of it when it has fewer), never cutting a character.
std::string_view Utf8Prefix(std::string_view s, std::size_t chars);

// `s` in Unicode's composed form (NFC): a letter written as its base letter and combining accents
// ("i" and U+0300, as some systems copy text) becomes the one letter ("ì"). A byte that begins no
// well-formed character, and a zero byte, stay as they are; letters do not compose across them.
std::string ComposedUtf8(std::string_view s);

// UTF-16 <-> UTF-8, for the file formats that hold wide texts. A surrogate without its pair
// becomes '?', as does every byte of `utf8` that begins no well-formed character.
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u16string Utf8ToUtf16(std::string_view utf8);

// Appends the UTF-8 bytes of one code point (a surrogate or a value past U+10FFFF as '?').
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace qtext
