#pragma once
// The decimal separator of the user's numeric locale, for the clipboard's tables: the locale
// named by the environment (LC_ALL, LC_NUMERIC, LANG), whatever the program's own C locale is.
#include <string_view>

namespace qtables {

// One Windows-1252 character; '.' when the locale cannot be read, answers nothing, or its
// separator has no Windows-1252 character.
char UserDecimalSeparator();

// The separator a locale answered (`answer` in the locale's character set, `utf8` when that is
// UTF-8): its first character as Windows-1252, or '.'.
char SeparatorFromAnswer(std::string_view answer, bool utf8);

}  // namespace qtables
