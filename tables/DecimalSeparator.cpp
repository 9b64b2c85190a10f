#include "tables/DecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "platform/text/Cp1252.h"

namespace qtables {

namespace {

// The first UTF-8 character of `s`, or nothing when it is malformed.
bool FirstCodePoint(std::string_view s, char32_t& cp) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(0);
    int extra = 0;
    if (b0 < 0x80) {
        cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F;
        extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (s.size() < static_cast<std::size_t>(extra) + 1) return false;
    for (int i = 1; i <= extra; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    return true;
}

}  // namespace

char SeparatorFromAnswer(std::string_view answer, bool utf8) {
    if (answer.empty()) return '.';
    const unsigned char first = static_cast<unsigned char>(answer[0]);
    if (first < 0x80) return first >= 0x20 && first != 0x7F ? static_cast<char>(first) : '.';
    if (!utf8) return '.';  // a legacy character set: only its ASCII answers are certain
    char32_t cp = 0;
    if (!FirstCodePoint(answer, cp)) return '.';
    const char c = qtext::CodePointToCp1252(cp);
    return c == '?' ? '.' : c;
}

char UserDecimalSeparator() {
    const locale_t user = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) return '.';
    const char* answer = nl_langinfo_l(RADIXCHAR, user);
    const char* codeset = nl_langinfo_l(CODESET, user);
    const bool utf8 = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    const char separator = SeparatorFromAnswer(answer ? std::string_view(answer) : std::string_view(), utf8);
    freelocale(user);
    return separator;
}

}  // namespace qtables
