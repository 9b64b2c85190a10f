/*
 * Checks the day-indexed tables of the equation of time and the sun's declination through two
 * kinds of lookup: by whole day, and by fractional day with interpolation. Parameterised cases
 * compare single entries with fixed reference values. Later tests read a full year into a vector
 * and check its shape: zero crossings, extremes, direction and smoothness. The last test compares
 * the tables with the solar theory computed day by day. Days count from 0 for 1 January to 364 for
 * 31 December, and the equation of time comes back in seconds.
 */
#include "dial/DailyTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/AstroMath.h"
#include "astro/SolarPosition.h"

namespace {

// Lies far outside both tables' values, so it can't be mistaken for an entry. The exact comparison
// with it works because rows copy the constant and never compute it.
constexpr double kNone = 1e9;

// Minutes here, seconds in the functions, so the test multiplies by 60: day 40 holds 14.21, which
// is 852.6 s.
struct Row {
    int day;
    double equationOfTime;  // minutes, or kNone
    double declination;     // degrees, or kNone
};

class ReferenceRows : public ::testing::TestWithParam<Row> {};

TEST_P(ReferenceRows, HoldTheirValues) {
    const Row& r = GetParam();
    if (r.equationOfTime != kNone) {
        EXPECT_NEAR(EquationOfTimeByDay(r.day), r.equationOfTime * 60, 1e-9) << r.day;
        EXPECT_NEAR(EquationOfTimeAt(r.day), r.equationOfTime * 60, 1e-9) << r.day;
    }
    if (r.declination != kNone) {
        EXPECT_NEAR(SunDeclinationByDay(r.day), r.declination, 1e-12) << r.day;
        EXPECT_NEAR(SunDeclinationAt(r.day), r.declination, 1e-12) << r.day;
    }
}

// Pairs of neighbouring days straddle the sign changes: 104/105, 162/163, 242/243 and 357/358 for
// the equation of time, 78/79 and 264/265 for the declination.
INSTANTIATE_TEST_SUITE_P(
    Days, ReferenceRows,
    ::testing::Values(Row{0, 3.5, -22.99}, Row{1, 3.97, kNone}, Row{31, 13.55, -17.07},
                      Row{40, 14.21, kNone}, Row{59, 12.31, -7.45}, Row{78, kNone, -0.02},
                      Row{79, kNone, 0.38}, Row{90, 3.85, 4.68}, Row{104, 0.03, kNone},
                      Row{105, -0.2, kNone}, Row{120, -2.89, 15.19}, Row{132, -3.63, kNone},
                      Row{151, -2.11, 22.1}, Row{162, -0.09, kNone}, Row{163, 0.12, kNone},
                      Row{171, 1.85, 23.44}, Row{181, 3.93, 23.08}, Row{205, 6.57, kNone},
                      Row{212, 6.36, 17.92}, Row{242, 0.31, kNone}, Row{243, -0.01, 8.14},
                      Row{264, kNone, 0.17}, Row{265, kNone, -0.22}, Row{273, -10.36, -3.33},
                      Row{304, -16.4, -14.54}, Row{305, -16.42, kNone}, Row{334, -10.93, -21.85},
                      Row{354, -1.88, -23.44}, Row{357, -0.39, kNone}, Row{358, 0.11, kNone},
                      Row{364, 3.03, -23.07}));

// The function pointer lets one list of cases drive both interpolating functions.
struct Lookup {
    double (*fn)(double);
    double x;
    double expected;
};

class Interpolation : public ::testing::TestWithParam<Lookup> {};

TEST_P(Interpolation, ClosesTheYearOnItself) {
    const Lookup& c = GetParam();
    EXPECT_NEAR(c.fn(c.x), c.expected, 1e-9) << c.x;
}

// After day 364 the interpolation runs toward entry 0: 364.5 gives (181.8 + 210) / 2 = 195.9.
// Arguments of 365 and above, negative ones and NaN give entry 0 itself. At 78.05 the declination
// is -0.02 + 0.05 * 0.40 = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Interpolation,
    ::testing::Values(Lookup{EquationOfTimeAt, 0.5, 224.1}, Lookup{EquationOfTimeAt, 364.5, 195.9},
                      Lookup{EquationOfTimeAt, 365, 210}, Lookup{EquationOfTimeAt, -1, 210},
                      Lookup{EquationOfTimeAt, 0, 210}, Lookup{EquationOfTimeAt, 1e9, 210},
                      Lookup{EquationOfTimeAt, 364, 181.8}, Lookup{SunDeclinationAt, 78.05, 0.0},
                      Lookup{SunDeclinationAt, 364.5, -23.03}, Lookup{SunDeclinationAt, 400, -22.99},
                      Lookup{SunDeclinationAt, 364.75, -23.07 + 0.75 * (-22.99 + 23.07)},
                      Lookup{SunDeclinationAt, std::nan(""), -22.99}));

// Past the end the whole-day lookup stays on the last entry, so 400 reads 181.8, unlike the
// fractional lookup, which returns to entry 0.
TEST(DailyTables, WholeDaysAreClamped) {
    EXPECT_DOUBLE_EQ(EquationOfTimeByDay(0), 210);
    EXPECT_DOUBLE_EQ(EquationOfTimeByDay(40), 852.6);
    EXPECT_DOUBLE_EQ(EquationOfTimeByDay(305), -985.2);
    EXPECT_DOUBLE_EQ(EquationOfTimeByDay(-5), 210);
    EXPECT_DOUBLE_EQ(EquationOfTimeByDay(400), 181.8);
    EXPECT_EQ(SunDeclinationByDay(171), 23.44);
    EXPECT_EQ(SunDeclinationByDay(354), -23.44);
    EXPECT_EQ(SunDeclinationByDay(365), -23.07);
    EXPECT_EQ(SunDeclinationByDay(-1), -22.99);
}

TEST(DailyTables, WholeFractionalDaysReadTheEntry) {
    // Exact equality: on a whole day, interpolation must not add rounding of its own.
    for (int day = 1; day < 365; ++day) {
        EXPECT_EQ(EquationOfTimeAt(day), EquationOfTimeByDay(day)) << day;
        EXPECT_EQ(SunDeclinationAt(day), SunDeclinationByDay(day)) << day;
    }
}

// DayOfYear counts from 1 and gives both dates 60, hence index 59 after the subtraction.
TEST(DailyTables, TwentyNinthOfFebruaryReadsFirstOfMarch) {
    EXPECT_EQ(DayOfYear(29, 2) - 1, DayOfYear(1, 3) - 1);
    EXPECT_EQ(SunDeclinationByDay(DayOfYear(29, 2) - 1), -7.45);
}

// Back in minutes, the unit of the limits used by the tests below.
std::vector<double> EquationOfTimeMinutes() {
    std::vector<double> v;
    for (int day = 0; day < 365; ++day) v.push_back(EquationOfTimeByDay(day) / 60);
    return v;
}

std::vector<double> Declinations() {
    std::vector<double> v;
    for (int day = 0; day < 365; ++day) v.push_back(SunDeclinationByDay(day));
    return v;
}

// Days d after which the sign changes between d and d + 1 (the year wrapping round).
std::vector<int> ZeroCrossings(const std::vector<double>& v) {
    std::vector<int> days;
    // Zero counts as not positive. Day 104 is listed because 0.03 is followed by -0.2; the modulo
    // pairs day 364 with day 0.
    for (int d = 0; d < 365; ++d)
        if ((v[d] > 0) != (v[(d + 1) % 365] > 0)) days.push_back(d);
    return days;
}

TEST(DailyTables, EquationOfTimeHasItsFourZerosAndExtremes) {
    const std::vector<double> e = EquationOfTimeMinutes();
    EXPECT_EQ(ZeroCrossings(e), (std::vector<int>{104, 162, 242, 357}));
    for (int d = 0; d < 365; ++d) {
        EXPECT_LE(e[d], e[40]) << d;   // the year's largest, 10 February
        EXPECT_GE(e[d], e[305]) << d;  // the year's least, 2 November
    }
    // The two spans lie between successive zeros, so each holds one secondary extreme: the minimum
    // at 132 and the maximum at 205.
    for (int d = 105; d <= 162; ++d) EXPECT_GE(e[d], e[132]) << d;  // 13 May
    for (int d = 163; d <= 242; ++d) EXPECT_LE(e[d], e[205]) << d;  // 25 July
    // The strict comparisons show that the extreme is first reached on that day; the loop above
    // would also accept an equal day before it.
    EXPECT_LT(e[39], e[40]);
    EXPECT_GT(e[304], e[305]);
}

TEST(DailyTables, DeclinationRunsBetweenTheSolstices) {
    const std::vector<double> d = Declinations();
    EXPECT_EQ(ZeroCrossings(d), (std::vector<int>{78, 264}));
    for (int day = 0; day < 365; ++day) {
        EXPECT_LE(d[day], 23.44) << day;
        EXPECT_GE(d[day], -23.44) << day;
    }
    // rising from the winter to the summer solstice, then falling
    for (int day = 0; day < 170; ++day) EXPECT_LE(d[day], d[day + 1]) << day;
    // The order of days 170 to 172, around the solstice, is left unchecked, and equal neighbours
    // pass in both loops.
    for (int day = 172; day < 354; ++day) EXPECT_GE(d[day], d[day + 1]) << day;
}

TEST(DailyTables, CurvesAreSmooth) {
    // one value per day of smooth yearly curves: no step where a fixed value was placed
    for (const std::vector<double>& v : {EquationOfTimeMinutes(), Declinations()}) {
        for (int d = 0; d < 365; ++d) {
            // Second difference, near zero on a smooth curve. Adding 364 steps back one day
            // without a negative index. For the equation of time at day 0: 3.97 - 2 * 3.5 + 3.03 =
            // 0.
            const double second = v[(d + 1) % 365] - 2 * v[d] + v[(d + 364) % 365];
            EXPECT_LE(std::fabs(second), 0.035) << d;
        }
    }
}

// The table comes from the theory at these instants, passed through the fixed days: within
// about 0.1 minute and 0.08 degree of it.
TEST(DailyTables, AgreeWithTheSolarTheoryFor2010At12hUt) {
    for (int day = 0; day < 365; ++day) {
        int dayOfMonth = 0, month = 0;
        // The date conversion counts from 1, the tables from 0. As 2010 is not a leap year, its
        // 365 days match the entries one to one.
        DayOfYearToDate(day + 1, &dayOfMonth, &month);
        double l, az, alt, ra, dec, eot, dt;
        SolarPositionAt(&l, &az, &alt, &ra, &dec, &eot, &dt, 2010, month, dayOfMonth, 12, 0, 0, 0,
                        0, 0, 0);
        // The theory's value has the opposite sign to the table's, hence the minus. The tolerance
        // is 6.3 s.
        EXPECT_NEAR(EquationOfTimeByDay(day), -eot, 0.105 * 60) << day;
        EXPECT_NEAR(SunDeclinationByDay(day), dec, 0.085) << day;
    }
}

}  // namespace
