/*
 * Pins down the number and text formatting of qtext, and the parsing that reads it back. Tables of
 * cases feed the parameterized tests: each row carries an input and the exact text expected, and
 * GetParam() hands one row to each run. Plain tests cover what does not fit a table, such as
 * several arguments, missing ones, infinities and the locale. The expected texts are literals,
 * since the rounding of ties and the three-digit exponents differ from what printf gives on Linux.
 */
#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

struct RealCase {
    const char* format;
    double value;
    const char* expected;
};

// GoogleTest finds PrintTo by the argument's type, so it has to stay in the same namespace as
// RealCase. Without it a failing row is shown as raw bytes.
void PrintTo(const RealCase& c, std::ostream* os) { *os << c.format << " " << c.value; }

class FormatReal : public ::testing::TestWithParam<RealCase> {};

TEST_P(FormatReal, WritesTheCText) {
    const RealCase& c = GetParam();
    EXPECT_EQ(qtext::Format(c.format, c.value), c.expected) << c.format << " " << c.value;
}

// Ties are judged on the stored double, not on the decimal written here: 3.25 is exact in binary
// and goes up to 3.3, while 2.675 is stored slightly below and gives 2.67. "%.E" means no
// decimals, so 95000 is 9.5E+004, rounds to 10 and carries into 1E+005.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatReal,
    ::testing::Values(
        // exact ties go away from zero
        RealCase{"%.1f", 3.25, "3.3"}, RealCase{"%.1f", -3.25, "-3.3"},
        RealCase{"%.1f", 0.25, "0.3"}, RealCase{"%.2f", 1.125, "1.13"},
        RealCase{"%.0f", 0.5, "1"}, RealCase{"%.0f", 2.5, "3"}, RealCase{"%.0f", -2.5, "-3"},
        // not exact ties: the nearest value
        RealCase{"%.2f", 2.675, "2.67"}, RealCase{"%.1f", 0.35, "0.3"},
        RealCase{"%.1f", 0.15, "0.1"}, RealCase{"%.4f", 1.00005, "1.0001"},
        // carries
        RealCase{"%.1f", 9999.96, "10000.0"}, RealCase{"%.2f", 0.999, "1.00"},
        RealCase{"%3.1f", 9.96, "10.0"}, RealCase{"%3.1f", 1.0, "1.0"},
        RealCase{"%3.1f", -0.5, "-0.5"}, RealCase{"%8.3f", 3.14159, "   3.142"},
        // negative zero keeps its sign, as in C
        RealCase{"%.1f", -0.0, "-0.0"}, RealCase{"%.1f", -0.04, "-0.0"},
        RealCase{"%.1f", 0.0, "0.0"},
        // %lf and %le have six decimals; exponents have three digits
        RealCase{"%lf", 12.5, "12.500000"}, RealCase{"%lf", -0.0000004, "-0.000000"},
        RealCase{"%le", 12345.678, "1.234568e+004"}, RealCase{"%le", 1e-5, "1.000000e-005"},
        RealCase{"%le", 0.0, "0.000000e+000"}, RealCase{"%e", 1e300, "1.000000e+300"},
        RealCase{"%.E", 12000.0, "1E+004"}, RealCase{"%.E", -260000.0, "-3E+005"},
        RealCase{"%.E", 1e10, "1E+010"}, RealCase{"%.E", 15000.0, "2E+004"},
        RealCase{"%.E", 95000.0, "1E+005"}, RealCase{"\t%.E", 25000.0, "\t3E+004"},
        // signs, padding, general form
        RealCase{"%+.1f", 2.0, "+2.0"}, RealCase{"%08.2f", -3.5, "-0003.50"},
        RealCase{"%-6.1fX", 2.0, "2.0   X"}, RealCase{"%g", 0.0001, "0.0001"},
        RealCase{"%g", 123456789.0, "1.23457e+008"}, RealCase{"%g", 2.5, "2.5"},
        RealCase{"%.3g", 0.0012345, "0.00123"}));

struct IntCase {
    const char* format;
    int value;
    const char* expected;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.format << " " << c.value; }

class FormatInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(FormatInt, WritesTheCText) {
    const IntCase& c = GetParam();
    EXPECT_EQ(qtext::Format(c.format, c.value), c.expected) << c.format << " " << c.value;
}

// The sign counts towards the width: -7 already fills "%02d" and gets no zero. -1 in "%X" shows
// the 32-bit pattern. In "%03d:%02d" the one argument goes to the first conversion; the second
// writes nothing, but the colon stays.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatInt,
    ::testing::Values(IntCase{"%d", -42, "-42"}, IntCase{"%2d", 7, " 7"},
                      IntCase{"%2d", 123, "123"}, IntCase{"%02d", 7, "07"},
                      IntCase{"%02d", -7, "-7"}, IntCase{"%03d", 45, "045"},
                      IntCase{"%03d:%02d", 5, "005:"}, IntCase{"%4d", -12, " -12"},
                      IntCase{"%+d", 5, "+5"}, IntCase{"%+d", 0, "+0"}, IntCase{"%+d", -5, "-5"},
                      IntCase{"%x", 255, "ff"}, IntCase{"%X", -1, "FFFFFFFF"},
                      IntCase{"%u", 3, "3"}, IntCase{"%%%d%%", 50, "%50%"}));

TEST(Format, MixesArgumentsInOrder) {
    EXPECT_EQ(qtext::Format("%03d:%02d:%02d", 7, 5, 9), "007:05:09");
    EXPECT_EQ(qtext::Format("%s=%.2f (%d)", "Lat", 45.075, 3), "Lat=45.08 (3)");
    EXPECT_EQ(qtext::Format("%s|%s", std::string("a"), "b"), "a|b");
    EXPECT_EQ(qtext::Format("%.3s", "abcdef"), "abc");
    EXPECT_EQ(qtext::Format("%5s|%-5s|", "ab", "cd"), "   ab|cd   |");
}

// A conversion without an argument, or "%s" given a number, writes nothing, and a lone percent
// sign at the end is dropped. Between int and double the value is converted: "%d" cuts towards
// zero, so -3.9 gives -3 and not -4.
TEST(Format, MissingOrMismatchedArgumentsNeverCrash) {
    EXPECT_EQ(qtext::Format("a%db%sc"), "abc");
    EXPECT_EQ(qtext::Format("%d", 3.9), "3");
    EXPECT_EQ(qtext::Format("%d", -3.9), "-3");
    EXPECT_EQ(qtext::Format("%.1f", 2), "2.0");
    EXPECT_EQ(qtext::Format("%s", 5), "");
    EXPECT_EQ(qtext::Format("100%"), "100");
}

// The precision plays no part here: no decimals follow the word.
TEST(Format, NonFiniteValues) {
    EXPECT_EQ(qtext::Format("%.1f", std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(qtext::Format("%.1f", -std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(qtext::Format("%.1f", std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(Format, ExtremeValuesAreExact) {
    EXPECT_EQ(qtext::Format("%.0f", 1e22), "10000000000000000000000");
    // 2^53 + 1 has no double of its own; the literal is already 9007199254740992 before Format
    // sees it.
    EXPECT_EQ(qtext::Format("%.0f", 9007199254740993.0), "9007199254740992");
    EXPECT_EQ(qtext::Format("%.3f", 5e-324), "0.000");
    EXPECT_EQ(qtext::Format("%le", 5e-324), "4.940656e-324");
    // 41 digits before the point, the point and one decimal make 43 characters, so long values are
    // not cut.
    EXPECT_EQ(qtext::Format("%.1f", 1e40).size(), 43u);
}

TEST(Format, IgnoresTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the text that the returned pointer
    // refers to.
    std::string saved = old ? old : "C";
    // Any locale with a decimal comma that this machine has; the test still runs without one.
    for (const char* name : {"it_IT.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    // These checks are EXPECT, not ASSERT, so a failure still reaches the line that puts the
    // process-wide locale back for the tests that follow.
    EXPECT_EQ(qtext::Format("%.2f", 1234.5), "1234.50");
    EXPECT_EQ(qtext::Format("%le", 0.5), "5.000000e-001");
    double v = 0;
    EXPECT_TRUE(qtext::ParseDouble("12.75", v));
    EXPECT_EQ(v, 12.75);
    std::setlocale(LC_ALL, saved.c_str());
}

struct TextCase {
    const char* text;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// The fixture has the same name as the function under test, so inside the test the call needs its
// qtext:: prefix.
class WithoutNegativeZeros : public ::testing::TestWithParam<TextCase> {};

TEST_P(WithoutNegativeZeros, TakesTheSignOffEveryNumberThatRoundsToZero) {
    EXPECT_EQ(qtext::WithoutNegativeZeros(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WithoutNegativeZeros,
    ::testing::Values(
        // one, two and more decimals, alone, in a cell and in a sentence
        TextCase{"-0.0", "0.0"}, TextCase{"-0.00", "0.00"}, TextCase{"-0.000", "0.000"},
        TextCase{"\t-0.0\t-0.0\r", "\t0.0\t0.0\r"}, TextCase{" -0.0 minuti", " 0.0 minuti"},
        TextCase{"B = (-0.00 ; -0.0)", "B = (0.00 ; 0.0)"}, TextCase{"-0.00 gradi", "0.00 gradi"},
        // a number that is not zero keeps its sign, whatever its first decimals
        TextCase{"-0.05", "-0.05"}, TextCase{"-0.001", "-0.001"}, TextCase{"-0.1", "-0.1"},
        TextCase{"-10.0", "-10.0"}, TextCase{"-0.0 ; -0.5", "0.0 ; -0.5"},
        // no decimals to round
        TextCase{"-0", "-0"}, TextCase{"-0.", "-0."}, TextCase{"-0.5E+004", "-0.5E+004"}));

struct RoundTripCase {
    double value;
    const char* text;
};

// 17 significant digits tell any two doubles apart; the stream's usual six would show
// 1.0000000000000002 as 1.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << qtext::Format("%.17g", c.value); }

class RoundTripNumber : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripNumber, IsTheShortestTextThatReadsBack) {
    EXPECT_EQ(qtext::RoundTripNumber(GetParam().value), GetParam().text);
    double back = 0;
    // ASSERT, because after a failed parse the comparison below would only look at the initial 0.
    // The -0.0 row passes that comparison although its text is "0", since the two zeros compare
    // equal.
    ASSERT_TRUE(qtext::ParseDouble(GetParam().text, back));
    EXPECT_EQ(back, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundTripNumber,
    ::testing::Values(RoundTripCase{1, "1"}, RoundTripCase{1.0000000000000002, "1.0000000000000002"},
                      RoundTripCase{0.7999999999999999, "0.7999999999999999"},
                      RoundTripCase{0.1 + 0.2, "0.30000000000000004"}, RoundTripCase{0.0005, "0.0005"},
                      RoundTripCase{-125, "-125"}, RoundTripCase{1e10, "10000000000"},
                      RoundTripCase{1e-20, "1e-020"}, RoundTripCase{0.0, "0"}, RoundTripCase{-0.0, "0"}));

// Spaces around the number and a leading plus are accepted; a decimal comma, trailing letters and
// empty text are not. After a refusal only the return value is checked, so nothing is promised
// here about the output variable.
TEST(Parse, WholeTextMustBeANumber) {
    double d = 0;
    long long i = 0;
    EXPECT_TRUE(qtext::ParseDouble(" -1.5e2 ", d));
    EXPECT_EQ(d, -150.0);
    EXPECT_TRUE(qtext::ParseDouble("+3", d));
    EXPECT_EQ(d, 3.0);
    EXPECT_FALSE(qtext::ParseDouble("1,5", d));
    EXPECT_FALSE(qtext::ParseDouble("", d));
    EXPECT_FALSE(qtext::ParseDouble("12abc", d));
    EXPECT_TRUE(qtext::ParseInt("42", i));
    EXPECT_EQ(i, 42);
    EXPECT_FALSE(qtext::ParseInt("4.2", i));
    // About 1e20, beyond the largest long long (about 9.2e18): an overflow is refused, not
    // clamped.
    EXPECT_FALSE(qtext::ParseInt("99999999999999999999", i));
}

}  // namespace
