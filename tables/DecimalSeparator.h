#pragma once
// The decimal separator of the user's numeric locale, for the clipboard's tables: the locale
// named by the environment (LC_ALL, LC_NUMERIC, LANG), whatever the program's own C locale is.
#include <string>
#include <string_view>

namespace qtables {

// One character, UTF-8; "." when the locale cannot be read or answers nothing usable.
std::string UserDecimalSeparator();
// The same of the locale named `localeName` ("it_IT.UTF-8", "C"); "" is the one the environment
// names.
std::string LocaleDecimalSeparator(const char* localeName);

// The separator a locale answered (`answer` in the locale's character set, `utf8` when that is
// UTF-8): its first character, or "." when that is a control character, malformed, or not
// ASCII in a legacy character set.
std::string SeparatorFromAnswer(std::string_view answer, bool utf8);

}  // namespace qtables
