#pragma once
// How the date pickers read a date typed in their field, kept apart from any window system so
// that every form and every half-typed text can be tried. The field shows a date in the
// language's short form (day first: "14/12/2026", Czech "14.12.2026"); what the user types is
// read as a date only when it is one, whole, in that form: a text that is not a date is refused,
// never turned into another date.
#include <optional>
#include <string>

namespace qui {

struct TypedDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;
    bool operator==(const TypedDate&) const = default;
};

enum class DateTyping {
    Typing,    // a key was typed: only a date with its four-digit year is taken
    Complete,  // Enter, Tab or the focus leaving: a two-digit year is read as 20xx
};

// The date that `text` holds in `form`, the short form as strftime writes it ("%d/%m/%Y",
// "%d.%m.%Y", "%-d.%-m.%Y", the C locale's "%m/%d/%y"): day, month and year of digits in the
// form's order, between the form's separators (spaces are allowed around them, as in
// "3. 4. 2026"). The day and month take one or two digits, the year four (from 0001) or, when
// the text is complete, two. Nothing for any other text, a day the month does not have
// (29/2/2027) or a form that is not all digits.
std::optional<TypedDate> ReadTypedDate(const std::string& text, const std::string& form, DateTyping typing);

}  // namespace qui
