#pragma once
// How the date pickers read a date typed in their field, kept apart from any window system so
// that every form and every half-typed text can be tried. The field shows a date in the
// language's short form (day first: "14/12/2026", Czech "14.12.2026"); what the user types is
// read as a date only when it is one, whole, in that form: a text that is not a date is refused,
// never turned into another date. DateField says which texts a field reads while the user types
// and what it holds when the typing ends.
#include <compare>
#include <optional>
#include <string>
#include <utility>

namespace qui {

struct TypedDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;
    auto operator<=>(const TypedDate&) const = default;  // in the calendar's order
};

enum class DateTyping {
    Typing,    // a key was typed: only a date with its four-digit year is taken
    Complete,  // Enter, Tab or the focus leaving: a two-digit year is read as 20xx
};

// The date that `text` holds in `form`, the short form as strftime writes it ("%d/%m/%Y",
// "%d.%m.%Y", "%-d.%-m.%Y", the C locale's "%m/%d/%y"): day, month and year of digits in the
// form's order, between the form's separators (spaces are allowed around them, as in
// "3. 4. 2026"), the white space around the text aside (the line's end of a date pasted from a
// terminal or a spreadsheet's cell). The day and month take one or two digits, the year four
// (from 0001) or, when the text is complete, two. Nothing for any other text, a day the month
// does not have (29/2/2027) or a form that is not all digits.
std::optional<TypedDate> ReadTypedDate(const std::string& text, const std::string& form, DateTyping typing);

// The dates a field takes; a side without a date is open.
struct DateRange {
    std::optional<TypedDate> first, last;
    bool Holds(const TypedDate& date) const { return (!first || *first <= date) && (!last || date <= *last); }
};

// The caret in the field's text after a key: the selection [from, to) (none when they are equal)
// and the text's end, in characters.
struct Caret {
    long from = 0, to = 0, end = 0;
};

// A date field's typing, from the user's first key to its end (Enter, Tab, the focus leaving,
// the calendar opening). What the user has not finished is never read: retyping the day of
// "16/04/2026" passes through "3/04/2026", and a date taken while typing ("3/4/2025", the caret
// at the end) is no place to go back to if the user types on ("3/4/20255"). `held` is the date
// the field holds at that moment.
class DateField {
public:
    explicit DateField(std::string form) : form_(std::move(form)) {}
    void SetRange(const DateRange& range) { range_ = range; }
    const std::string& Form() const { return form_; }

    // A key changed the text: a typing begins unless one has.
    void Begin(const TypedDate& held) {
        if (!beforeTyping_) beforeTyping_ = held;
    }
    bool Typing() const { return beforeTyping_.has_value(); }
    // After a key (Begin): the date to read now, if any. Only a whole date with its four-digit
    // year, within the range, typed to its end (the caret there, nothing selected), not `held`.
    std::optional<TypedDate> Typed(const std::string& text, const Caret& caret, const TypedDate& held);
    // The date the field holds for `text`: the text's date (a two-digit year is 20xx) if it is
    // one within the range; else the date held before the typing began (`held` without typing).
    TypedDate Value(const std::string& text, const TypedDate& held) const;
    // The typing ends at `text`: the date the field holds from now on (Value); the next key
    // begins a new typing.
    TypedDate End(const std::string& text, const TypedDate& held);
    // The program has set the date: a typing goes on from it.
    void Forget() { beforeTyping_.reset(); }

private:
    std::optional<TypedDate> Read(const std::string& text, DateTyping typing) const;

    std::string form_;
    DateRange range_;
    std::optional<TypedDate> beforeTyping_;
};

}  // namespace qui
