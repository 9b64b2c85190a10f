#include "widgets/TypedDate.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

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
