#include "platform/text/Cp1252.h"

#include <cstdint>

#include "platform/text/Utf8.h"

namespace qtext {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones keep their own value.
const char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int ByteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return -1;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (unsigned char b : bytes) {
        if (b < 0x80) out.push_back(static_cast<char>(b));
        else if (b < 0xA0) AppendUtf8(out, kHigh[b - 0x80]);
        else AppendUtf8(out, b);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    // Every character of the code page is in the composed form already, and composing needs a
    // character it lacks: a text that fits is converted as it stands.
    if (FitsCp1252(utf8)) return Utf8ToCp1252Uncomposed(utf8);
    return Utf8ToCp1252Uncomposed(ComposedUtf8(utf8));
}

std::string Utf8ToCp1252Uncomposed(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        const std::size_t n = DecodeUtf8(utf8.substr(i), cp);
        if (n == 0) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(CodePointToCp1252(cp));
        i += n;
    }
    return out;
}

bool FitsCp1252(std::string_view utf8) {
    while (!utf8.empty()) {
        char32_t cp = 0;
        const std::size_t n = DecodeUtf8(utf8, cp);
        if (n != 0 && ByteFor(cp) < 0) return false;
        utf8.remove_prefix(n == 0 ? 1 : n);
    }
    return true;
}

char CodePointToCp1252(char32_t cp) {
    const int byte = ByteFor(cp);
    return byte < 0 ? '?' : static_cast<char>(byte);
}

}  // namespace qtext
