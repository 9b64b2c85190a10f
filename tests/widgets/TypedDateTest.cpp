#include "widgets/TypedDate.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using qui::DateTyping;
using qui::ReadTypedDate;
using qui::TypedDate;

// The short forms the pickers use: Italian, English (British) and Portuguese write the day first
// with slashes, Czech with dots (the Slovak locale's form, whose day and month keep their zeros;
// the Czech locale's own drops them); the C locale's, month first with a two-digit year, is what
// a system without those locales keeps.
constexpr const char* kSlashes = "%d/%m/%Y";
constexpr const char* kDots = "%d.%m.%Y";
constexpr const char* kCzech = "%-d.%-m.%Y";
constexpr const char* kC = "%m/%d/%y";

struct DateCase {
    const char* form;
    const char* text;
    std::optional<TypedDate> typing;    // read while typing (each key)
    std::optional<TypedDate> complete;  // read on Enter, Tab, the focus leaving
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.text << "\" in " << c.form; }

constexpr TypedDate Date(int year, int month, int day) { return {year, month, day}; }
constexpr std::nullopt_t kRefused = std::nullopt;

class TypedDateTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(TypedDateTable, ReadsOnlyAWholeDate) {
    const DateCase& c = GetParam();
    EXPECT_EQ(ReadTypedDate(c.text, c.form, DateTyping::Typing), c.typing) << "while typing";
    EXPECT_EQ(ReadTypedDate(c.text, c.form, DateTyping::Complete), c.complete) << "complete";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TypedDateTable,
    ::testing::Values(
        // A whole date, with or without the zeros, and blanks around the separators.
        DateCase{kSlashes, "03/04/2025", Date(2025, 4, 3), Date(2025, 4, 3)},
        DateCase{kSlashes, "3/4/2025", Date(2025, 4, 3), Date(2025, 4, 3)},
        DateCase{kSlashes, " 3 / 4 / 2025 ", Date(2025, 4, 3), Date(2025, 4, 3)},
        DateCase{kSlashes, "31/12/1971", Date(1971, 12, 31), Date(1971, 12, 31)},
        // Pasted with the end of a terminal's line or a spreadsheet's cell, the white space around
        // it aside; a line's end inside the date is none.
        DateCase{kSlashes, "16/04/2026\n", Date(2026, 4, 16), Date(2026, 4, 16)},
        DateCase{kSlashes, "16/04/2026\r\n", Date(2026, 4, 16), Date(2026, 4, 16)},
        DateCase{kSlashes, "\t16/04/2026 \r\n", Date(2026, 4, 16), Date(2026, 4, 16)},
        DateCase{kSlashes, "\n3/4/26\n", kRefused, Date(2026, 4, 3)},
        DateCase{kSlashes, "16/04\n/2026", kRefused, kRefused},
        DateCase{kSlashes, "\r\n", kRefused, kRefused},
        // The year part-typed is no year: never year 2, 20 or 202 (the field once became
        // 03/04/1971 in the simulation, its year clamped from 2).
        DateCase{kSlashes, "03/04/", kRefused, kRefused},
        DateCase{kSlashes, "03/04/2", kRefused, kRefused},
        DateCase{kSlashes, "03/04/202", kRefused, kRefused},
        DateCase{kSlashes, "03/04/20255", kRefused, kRefused},
        // Two digits are the year of this century, once the date is complete.
        DateCase{kSlashes, "03/04/20", kRefused, Date(2020, 4, 3)},
        DateCase{kSlashes, "3/4/26", kRefused, Date(2026, 4, 3)},
        DateCase{kSlashes, "1/1/00", kRefused, Date(2000, 1, 1)},
        DateCase{kSlashes, "31/12/99", kRefused, Date(2099, 12, 31)},
        // A day the month does not have is refused, not moved to another day or year.
        DateCase{kSlashes, "29/2/2027", kRefused, kRefused},
        DateCase{kSlashes, "29/2/2028", Date(2028, 2, 29), Date(2028, 2, 29)},
        DateCase{kSlashes, "29/02/2000", Date(2000, 2, 29), Date(2000, 2, 29)},
        DateCase{kSlashes, "29/02/1900", kRefused, kRefused},
        DateCase{kSlashes, "31/4/2026", kRefused, kRefused},
        DateCase{kSlashes, "0/4/2026", kRefused, kRefused},
        DateCase{kSlashes, "32/1/2026", kRefused, kRefused},
        DateCase{kSlashes, "3/0/2026", kRefused, kRefused},
        DateCase{kSlashes, "3/13/2026", kRefused, kRefused},
        DateCase{kSlashes, "003/4/2026", kRefused, kRefused},
        DateCase{kSlashes, "1/1/0000", kRefused, kRefused},
        DateCase{kSlashes, "1/1/0001", Date(1, 1, 1), Date(1, 1, 1)},
        // Anything else in the field.
        DateCase{kSlashes, "", kRefused, kRefused},
        DateCase{kSlashes, "3/4", kRefused, kRefused},
        DateCase{kSlashes, "202603/04/", kRefused, kRefused},
        DateCase{kSlashes, "3/4/2026/", kRefused, kRefused},
        DateCase{kSlashes, "3/4/2026x", kRefused, kRefused},
        DateCase{kSlashes, "-3/4/2026", kRefused, kRefused},
        DateCase{kSlashes, "+3/4/2026", kRefused, kRefused},
        DateCase{kSlashes, "3.4.2026", kRefused, kRefused},
        DateCase{kSlashes, "3-4-2026", kRefused, kRefused},
        DateCase{kSlashes, "3//4/2026", kRefused, kRefused},
        // Czech: dots, with or without the blanks Czech often writes after them.
        DateCase{kDots, "3.4.2026", Date(2026, 4, 3), Date(2026, 4, 3)},
        DateCase{kDots, "03.04.2026", Date(2026, 4, 3), Date(2026, 4, 3)},
        DateCase{kDots, "3. 4. 2026", Date(2026, 4, 3), Date(2026, 4, 3)},
        DateCase{kDots, "3. 4. 2026\n", Date(2026, 4, 3), Date(2026, 4, 3)},
        DateCase{kDots, "3.4.26", kRefused, Date(2026, 4, 3)},
        DateCase{kDots, "3.4.2", kRefused, kRefused},
        DateCase{kDots, "29.2.2027", kRefused, kRefused},
        DateCase{kDots, "3/4/2026", kRefused, kRefused},
        DateCase{kCzech, "3.4.2026", Date(2026, 4, 3), Date(2026, 4, 3)},
        DateCase{kCzech, "14.12.2026", Date(2026, 12, 14), Date(2026, 12, 14)},
        // The month first where the form says so.
        DateCase{kC, "04/03/26", kRefused, Date(2026, 4, 3)},
        DateCase{kC, "04/03/2026", Date(2026, 4, 3), Date(2026, 4, 3)},
        DateCase{kC, "13/03/2026", kRefused, kRefused},
        // A form with a field that is not a number reads nothing.
        DateCase{"%d %b %Y", "3 4 2026", kRefused, kRefused},
        DateCase{"%d/%m", "3/4", kRefused, kRefused}));

}  // namespace

namespace {

using qui::Caret;
using qui::DateField;
using qui::DateRange;

// A user's step in a date field: a key (the text after it, the caret or the selection), the
// typing's end (Enter, Tab, the focus leaving), or the program setting the date.
struct Step {
    enum Kind { Key, End, Set } kind;
    const char* text;
    long from, to;                  // Key: the caret (from == to) or the selection after it
    std::optional<TypedDate> date;  // Key: the date read; End, Set: the date held afterwards
};
Step Key(const char* text, long caret, std::optional<TypedDate> read = kRefused) {
    return {Step::Key, text, caret, caret, read};
}
Step KeySelecting(const char* text, long from, long to) { return {Step::Key, text, from, to, kRefused}; }
Step End(const char* text, TypedDate held) { return {Step::End, text, 0, 0, held}; }
Step Set(TypedDate held) { return {Step::Set, "", 0, 0, held}; }

struct TypingCase {
    const char* what;
    const char* form;
    TypedDate held;  // before the first key
    std::vector<Step> steps;
    DateRange range = {};
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.what; }

class DateFieldTyping : public ::testing::TestWithParam<TypingCase> {};

// The field reads what the user has finished: while typing, only a whole date typed to the
// text's end; on the typing's end the text, or the date held before the typing began.
TEST_P(DateFieldTyping, ReadsOnlyWhatTheUserFinished) {
    const TypingCase& c = GetParam();
    DateField field(c.form);
    field.SetRange(c.range);
    TypedDate held = c.held;
    for (const Step& s : c.steps) {
        SCOPED_TRACE(std::string("at \"") + s.text + "\"");
        switch (s.kind) {
            case Step::Key: {
                const long end = static_cast<long>(std::string(s.text).size());
                const std::optional<TypedDate> read = field.Typed(s.text, Caret{s.from, s.to, end}, held);
                EXPECT_EQ(read, s.date);
                if (read) held = *read;
                break;
            }
            case Step::End:
                EXPECT_EQ(field.Value(s.text, held), s.date) << "the value before the end";
                held = field.End(s.text, held);
                EXPECT_EQ(held, s.date);
                break;
            case Step::Set:
                field.Forget();
                held = *s.date;
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DateFieldTyping,
    ::testing::Values(
        // The day retyped alone passes through another day, which is not read.
        TypingCase{"day retyped as no date", kSlashes, Date(2026, 4, 16),
                   {Key("3/04/2026", 1), Key("31/04/2026", 2), End("31/04/2026", Date(2026, 4, 16))}},
        TypingCase{"day retyped", kSlashes, Date(2026, 4, 16),
                   {Key("2/04/2026", 1), Key("25/04/2026", 2), End("25/04/2026", Date(2026, 4, 25))}},
        // The month alone, in Czech: 13 for 12 goes back to April, not to January.
        TypingCase{"month retyped as no date", kDots, Date(2026, 4, 16),
                   {Key("16.1.2026", 4), Key("16.13.2026", 5), End("16.13.2026", Date(2026, 4, 16))}},
        TypingCase{"month retyped", kDots, Date(2026, 4, 16),
                   {Key("16.1.2026", 4), Key("16.12.2026", 5), End("16.12.2026", Date(2026, 12, 16))}},
        // One digit of the year: the caret inside the text reads nothing, not year 1026.
        TypingCase{"a year digit", kSlashes, Date(2026, 4, 3),
                   {Key("03/04/1026", 7), Key("03/04/19026", 8), End("03/04/19026", Date(2026, 4, 3))}},
        TypingCase{"the year's last digit", kSlashes, Date(2026, 4, 3),
                   {Key("03/04/2027", 10, Date(2027, 4, 3)), End("03/04/2027", Date(2027, 4, 3))}},
        // The whole field typed: the date is read once whole, at the end of the text.
        TypingCase{"the whole field", kSlashes, Date(2026, 12, 14),
                   {Key("3", 1), Key("3/", 2), Key("3/4", 3), Key("3/4/", 4), Key("3/4/2", 5), Key("3/4/20", 6),
                    Key("3/4/202", 7), Key("3/4/2025", 8, Date(2025, 4, 3)), End("3/4/2025", Date(2025, 4, 3))}},
        // Typed on past a date to a text that is none: back to the date before the typing,
        // not to the date read on the way.
        TypingCase{"typed on past a date", kSlashes, Date(2026, 12, 14),
                   {Key("3/4/2025", 8, Date(2025, 4, 3)), Key("3/4/20255", 9), End("3/4/20255", Date(2026, 12, 14))}},
        // The next typing goes back to the date the last one ended on.
        TypingCase{"two typings", kSlashes, Date(2026, 12, 14),
                   {Key("3/4/2025", 8, Date(2025, 4, 3)), End("3/4/2025", Date(2025, 4, 3)), Key("3/4/20255", 9),
                    End("3/4/20255", Date(2025, 4, 3))}},
        // A date the program sets while the user types is the one to go back to.
        TypingCase{"the program's date", kSlashes, Date(2026, 12, 14),
                   {Key("3/4/2025", 8, Date(2025, 4, 3)), Set(Date(2030, 1, 1)), Key("3/4/20255", 9),
                    End("3/4/20255", Date(2030, 1, 1))}},
        // A selection, the date held again, a two-digit year: nothing read while typing.
        TypingCase{"a selection", kSlashes, Date(2026, 12, 14),
                   {KeySelecting("03/04/2025", 6, 10), End("03/04/2025", Date(2025, 4, 3))}},
        TypingCase{"the date held", kSlashes, Date(2025, 4, 3),
                   {Key("03/04/2025", 10), End("03/04/2025", Date(2025, 4, 3))}},
        TypingCase{"a two-digit year", kSlashes, Date(2026, 12, 14),
                   {Key("3/4/26", 6), End("3/4/26", Date(2026, 4, 3))}},
        // Outside the range: never read, the field goes back.
        TypingCase{"before the range", kSlashes, Date(2026, 4, 3),
                   {Key("03/04/1026", 10), End("03/04/1026", Date(2026, 4, 3))},
                   DateRange{Date(1971, 1, 1), Date(2037, 12, 31)}},
        TypingCase{"after the range", kSlashes, Date(2026, 4, 3),
                   {Key("03/04/2038", 10), End("03/04/2038", Date(2026, 4, 3))},
                   DateRange{Date(1971, 1, 1), Date(2037, 12, 31)}},
        TypingCase{"the range's ends", kSlashes, Date(2026, 4, 3),
                   {Key("1/1/1971", 8, Date(1971, 1, 1)), End("1/1/1971", Date(1971, 1, 1)),
                    Key("31/12/2037", 10, Date(2037, 12, 31)), End("31/12/2037", Date(2037, 12, 31))},
                   DateRange{Date(1971, 1, 1), Date(2037, 12, 31)}}));

}  // namespace
