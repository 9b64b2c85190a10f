/*
 * Asks the C library for a locale's radix character and cuts the answer down to one UTF-8
 * character. LocaleDecimalSeparator loads the locale as a separate object, leaving the program's
 * own untouched, and SeparatorFromAnswer judges what it answers. Failures end in ".".
 */
#include "tables/DecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "platform/text/Utf8.h"

namespace qtables {

std::string SeparatorFromAnswer(std::string_view answer, bool utf8) {
    if (answer.empty()) return ".";
    const unsigned char first = static_cast<unsigned char>(answer[0]);
    if (first < 0x80) return first >= 0x20 && first != 0x7F ? std::string(1, static_cast<char>(first)) : ".";
    if (!utf8) return ".";  // a legacy character set: only its ASCII answers are certain
    char32_t cp = 0;
    const std::size_t n = qtext::DecodeUtf8(answer, cp);
    // U+0080 to U+009F are control characters too. Otherwise n is the length to copy, 2 bytes for
    // U+066B.
    if (n == 0 || (cp >= 0x80 && cp < 0xA0)) return ".";
    return std::string(answer.substr(0, n));
}

std::string UserDecimalSeparator() { return LocaleDecimalSeparator(""); }

std::string LocaleDecimalSeparator(const char* localeName) {
    const locale_t user = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, localeName, static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) return ".";
    const char* answer = nl_langinfo_l(RADIXCHAR, user);
    const char* codeset = nl_langinfo_l(CODESET, user);
    const bool utf8 = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    // Must copy the answer before freelocale, which may invalidate the pointers.
    std::string separator = SeparatorFromAnswer(answer ? std::string_view(answer) : std::string_view(), utf8);
    freelocale(user);
    return separator;
}

}  // namespace qtables
