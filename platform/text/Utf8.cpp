#include "platform/text/Utf8.h"

namespace qtext {

namespace {

// Bytes of one character: a well-formed sequence, or one byte that begins none.
std::size_t CharacterBytes(std::string_view s) {
    char32_t cp = 0;
    const std::size_t n = DecodeUtf8(s, cp);
    return n == 0 ? 1 : n;
}

}  // namespace

std::size_t DecodeUtf8(std::string_view s, char32_t& cp) {
    if (s.empty()) return 0;
    const unsigned char b = static_cast<unsigned char>(s[0]);
    std::size_t extra = 0;
    char32_t value = 0;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    if ((b & 0xE0) == 0xC0) {
        value = b & 0x1F;
        extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
        value = b & 0x0F;
        extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
        value = b & 0x07;
        extra = 3;
    } else {
        return 0;
    }
    if (s.size() <= extra) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[k]);
        if ((c & 0xC0) != 0x80) return 0;
        value = (value << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not characters.
    if ((extra == 1 && value < 0x80) || (extra == 2 && value < 0x800) ||
        (extra == 3 && (value < 0x10000 || value > 0x10FFFF)) || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    cp = value;
    return extra + 1;
}

bool IsWellFormedUtf8(std::string_view s) {
    for (char32_t cp = 0; !s.empty(); ) {
        const std::size_t n = DecodeUtf8(s, cp);
        if (n == 0) return false;
        s.remove_prefix(n);
    }
    return true;
}

std::size_t Utf8Length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += CharacterBytes(s.substr(i))) ++count;
    return count;
}

std::string_view Utf8Prefix(std::string_view s, std::size_t chars) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < chars && i < s.size(); ++k) i += CharacterBytes(s.substr(i));
    return s.substr(0, i);
}

}  // namespace qtext
