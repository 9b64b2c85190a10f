/*
 * Pins the results of helpers for dates, angles, coordinates and rounding, with exact comparison
 * where the last bits count and a tolerance where rounding is expected. Where many inputs share
 * one check, a struct holds a row, a fixture class carries it, one TEST_P body checks it and a
 * list supplies the rows, so a new case is a new row. Plain TESTs take what does not fit a row,
 * such as agreement between two calls or a sweep over a year. Dates are checked both ways, from
 * calendar to Julian day and back, with several dates used in both tables.
 */
#include "astro/AstroMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// --- Julian day from a calendar date -------------------------------------------------------

struct JulianDayCase {
    int year;
    int month;
    // Carries the time of day as a fraction. Julian days turn over at noon, so 1.5 January 2000
    // gives the whole number 2451545.0 and midnight falls on a .5 value.
    double day;
    // 1 reads the date in the Gregorian calendar, 0 in the Julian. The reform shows in the rows: 4
    // October 1582 with 0 and 15 October with 1 are one day apart.
    int gregorian;
    double expected;
};

class JulianDayTable : public ::testing::TestWithParam<JulianDayCase> {};

TEST_P(JulianDayTable, MatchesTheAlmanac) {
    const JulianDayCase& c = GetParam();
    // Doubles near 2.4 million are about 4.7e-10 apart, so this tolerance allows some two steps of
    // rounding and a tighter one could fail on sound arithmetic.
    EXPECT_NEAR(JulianDay(c.year, c.month, c.day, c.gregorian), c.expected, 1e-9)
        << c.year << "-" << c.month << "-" << c.day;
}

INSTANTIATE_TEST_SUITE_P(
    Dates, JulianDayTable,
    ::testing::Values(JulianDayCase{2000, 1, 1.5, 1, 2451545.0},
                      JulianDayCase{1957, 10, 4.81, 1, 2436116.31},
                      JulianDayCase{333, 1, 27.5, 0, 1842713.0},
                      JulianDayCase{1987, 4, 10.0, 1, 2446895.5},
                      JulianDayCase{1992, 10, 13.0, 1, 2448908.5},
                      JulianDayCase{1582, 10, 15.0, 1, 2299160.5},
                      JulianDayCase{1582, 10, 4.0, 0, 2299159.5},
                      // the day runs on continuously across month ends
                      JulianDayCase{2014, 3, 0.75, 1, 2456717.25},
                      JulianDayCase{2012, 3, 0.75, 1, 2455987.25},
                      JulianDayCase{2014, 2, 29.0, 1, 2456717.5},
                      JulianDayCase{2014, 3, 1.0, 1, 2456717.5}));

// Day 0.75 of March is 18:00 on the day before 1 March, so the month lengths must follow the year:
// 28.75 February in 2014, 29.75 in leap year 2012.
TEST(JulianDay, EveningOfMarchZeroIsLastDayOfFebruary) {
    EXPECT_DOUBLE_EQ(JulianDay(2014, 3, 0.75, 1), JulianDay(2014, 2, 28.75, 1));
    EXPECT_DOUBLE_EQ(JulianDay(2012, 3, 0.75, 1), JulianDay(2012, 2, 29.75, 1));
}

// --- Calendar from a Julian day ------------------------------------------------------------

struct CalendarCase {
    double jd;
    int year, month, day, hour, minute;
    double second;
};

class CalendarTable : public ::testing::TestWithParam<CalendarCase> {};

// The flag stays 1 even for days before the reform, yet those rows expect Julian calendar dates:
// 1842713.0 is 27 January 333, as JulianDay gives with flag 0. The choice of calendar here must
// therefore come from the day number.
TEST_P(CalendarTable, GivesTheCivilDate) {
    const CalendarCase& c = GetParam();
    CJulianDate date(c.jd, 1);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    // No row expects a negative second, so a second left unwritten fails the check.
    double s = -1;
    date.GetCalendar(&y, &mo, &d, &h, &mi, &s);
    EXPECT_EQ(y, c.year);
    EXPECT_EQ(mo, c.month);
    EXPECT_EQ(d, c.day);
    EXPECT_EQ(h, c.hour);
    EXPECT_EQ(mi, c.minute);
    // A fraction such as .31 has no exact double, and one rounding step at this size is about
    // 0.00004 s, so the seconds cannot be compared exactly.
    EXPECT_NEAR(s, c.second, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarTable,
    ::testing::Values(CalendarCase{2436116.31, 1957, 10, 4, 19, 26, 24.0},
                      CalendarCase{2451545.0, 2000, 1, 1, 12, 0, 0.0},
                      CalendarCase{1842713.0, 333, 1, 27, 12, 0, 0.0},  // before the reform
                      CalendarCase{2299160.5, 1582, 10, 15, 0, 0, 0.0},
                      CalendarCase{2299159.5, 1582, 10, 4, 0, 0, 0.0},
                      CalendarCase{2456717.5 - 1.0 / 24, 2014, 2, 28, 23, 0, 0.0},
                      CalendarCase{2457023.5625, 2015, 1, 1, 1, 30, 0.0},
                      CalendarCase{2455986.5, 2012, 2, 29, 0, 0, 0.0}));

TEST(CJulianDate, SetCalendarAcceptsHoursOutsideTheDay) {
    CJulianDate a, b;
    a.SetCalendar(2014, 3, 1, -1, 0, 0, 1);  // one hour before midnight of 1 March
    b.SetCalendar(2014, 2, 28, 23, 0, 0, 1);
    EXPECT_NEAR(a.Jd, b.Jd, 1e-9);
    // Comparing a with b would miss an error common to both calls, so the value is also fixed:
    // 2456717.5 less 1/24. The wider tolerance fits the seven decimals of the literal.
    EXPECT_NEAR(a.Jd, 2456717.4583333, 1e-6);
    // Minutes may overflow as well: 10 h 90 min must equal 11 h 30 min, with the seconds kept.
    a.SetCalendar(2014, 6, 21, 10, 90, 30, 1);
    b.SetCalendar(2014, 6, 21, 11, 30, 30, 1);
    EXPECT_NEAR(a.Jd, b.Jd, 1e-9);
}

TEST(CJulianDate, DefaultsAndKeepsTheCalendarFlag) {
    CJulianDate d;
    EXPECT_EQ(d.Jd, 0);
    EXPECT_EQ(d.Gregorian, 1);
    CJulianDate g(JulianDay(1900, 7, 1.0, 1), 1);
    EXPECT_EQ(g.Gregorian, 1);
    // 1900 is common in the Gregorian calendar: 181 days elapsed of 365
    EXPECT_NEAR(g.DecimalYear(), 1900 + 181.0 / 365, 1e-12);
    // The same day number under the other flag changes both parts of the fraction. The year starts
    // 12 days later, leaving 181 - 12 = 169 days elapsed, and its length becomes 366.
    CJulianDate j(JulianDay(1900, 7, 1.0, 1), 0);
    EXPECT_EQ(j.Gregorian, 0);
    // with the Julian flag 1900 is a leap year, begun on 13 January of the Gregorian calendar
    EXPECT_NEAR(j.DecimalYear(), 1900 + 169.0 / 366, 1e-12);
}

TEST(CJulianDate, DecimalYear) {
    EXPECT_NEAR(CJulianDate(JulianDay(2014, 7, 1.0, 1), 1).DecimalYear(), 2014 + 181.0 / 365,
                1e-12);
    // No days have elapsed on 1 January, so the fraction is exactly zero and the comparison needs
    // no tolerance.
    EXPECT_EQ(CJulianDate(JulianDay(2014, 1, 1.0, 1), 1).DecimalYear(), 2014.0);
    EXPECT_NEAR(CJulianDate(JulianDay(2000, 7, 1.0, 1), 1).DecimalYear(), 2000 + 182.0 / 366,
                1e-12);
}

// --- Leap years ----------------------------------------------------------------------------

struct LeapCase {
    int year;
    int gregorian;
    int expected;
};

class LeapYearTable : public ::testing::TestWithParam<LeapCase> {};

// The result is compared with 0 or 1, so returning some other non-zero value for a leap year would
// fail.
TEST_P(LeapYearTable, FollowsTheCalendar) {
    const LeapCase& c = GetParam();
    EXPECT_EQ(IsLeapYear(c.year, c.gregorian), c.expected) << c.year << " " << c.gregorian;
}

// Flag 0 drops the century exception, which makes 1900 a leap year there. Negative years follow
// the same divisibility rule: -4 and -400 are leap, -100 is not.
INSTANTIATE_TEST_SUITE_P(Years, LeapYearTable,
                         ::testing::Values(LeapCase{1900, 1, 0}, LeapCase{1900, 0, 1},
                                           LeapCase{2000, 1, 1}, LeapCase{2000, 0, 1},
                                           LeapCase{2014, 1, 0}, LeapCase{2014, 0, 0},
                                           LeapCase{2012, 1, 1}, LeapCase{-4, 1, 1},
                                           LeapCase{-1, 1, 0}, LeapCase{-100, 1, 0},
                                           LeapCase{-400, 1, 1}));

// --- Conversions and wrapping --------------------------------------------------------------

TEST(Conversions, UseTheFixedFactors) {
    // Exact comparisons: rewriting a factor as a quotient, or splitting one product into two
    // steps, can change the last bit and fail here.
    EXPECT_EQ(DegToRad(180), 180 * 0.017453292519943295);
    EXPECT_EQ(RadToDeg(1), 57.29577951308232);
    EXPECT_EQ(RadToHours(2), 2 * 3.819718634205488);
    EXPECT_EQ(DegToHours(45), 45 * 0.06666666666666667);
    // The last argument is the sign, 1 for positive and 0 for negative, and it applies to all
    // three parts: 10 30 36 is 10 + 0.5 + 0.01 = 10.51, and the next line gives -10.51.
    EXPECT_EQ(DmsToDegrees(10, 30, 36, 1), 10 + 30 * 0.016666666666666666 + 36 * 0.0002777777777777778);
    EXPECT_EQ(DmsToDegrees(10, 30, 36, 0), -10 - 30 * 0.016666666666666666 - 36 * 0.0002777777777777778);
    // Seconds are not held below 60; 3600 of them make one degree, up to the rounding of the
    // factor.
    EXPECT_NEAR(DmsToDegrees(0, 0, 3600, 1), 1.0, 1e-15);
}

struct WrapCase {
    // A function pointer lets one table serve both the 360-degree and the 24-hour wrap.
    double (*fn)(double);
    double in;
    double expected;
};

class WrapTable : public ::testing::TestWithParam<WrapCase> {};

// Both ends of the range are kept, and the side of approach decides between them: 720 comes down
// and stops at 360, while -720 comes up and stops at 0. A plain remainder would give 0 for both.
TEST_P(WrapTable, LandsInTheClosedRange) {
    const WrapCase& c = GetParam();
    const double r = c.fn(c.in);
    EXPECT_EQ(r, c.expected) << c.in;
    // EXPECT_EQ takes -0.0 as equal to 0, so the sign needs its own check; std::fmod(-360, 360),
    // for one, returns -0.0.
    EXPECT_FALSE(std::signbit(r)) << c.in;
}

INSTANTIATE_TEST_SUITE_P(
    Values, WrapTable,
    ::testing::Values(WrapCase{Normalize360, -30, 330}, WrapCase{Normalize360, 720, 360},
                      WrapCase{Normalize360, 360, 360}, WrapCase{Normalize360, -360, 0},
                      WrapCase{Normalize360, -720, 0}, WrapCase{Normalize360, 0, 0},
                      WrapCase{Normalize360, 1080.5, 0.5}, WrapCase{Normalize360, -1079.5, 0.5},
                      WrapCase{Normalize360, 36000000, 360}, WrapCase{Normalize360, 36000010, 10},
                      WrapCase{Normalize360, -36000010, 350}, WrapCase{Normalize24, -1, 23},
                      WrapCase{Normalize24, 48, 24}, WrapCase{Normalize24, 24, 24},
                      WrapCase{Normalize24, -24, 0}, WrapCase{Normalize24, 50.25, 2.25}));

TEST(Wrap, LargeValuesGiveTheSameBitsAsRepeatedSteps) {
    for (double x : {12345.678901234, -12345.678901234, 987654.321, -0.001, 1e5 + 1e-9}) {
        // The stepwise loop is the reference. For -0.001 the sum with 360 has to be rounded, so a
        // shortcut must round in the same way to match it bit for bit.
        double slow = x;
        while (slow < 0) slow += 360;
        while (slow > 360) slow -= 360;
        EXPECT_EQ(Normalize360(x), slow) << x;
    }
}

// Adding or subtracting 360 never changes an infinity, nor 1e300, whose neighbouring doubles lie
// much further apart, so a simple loop would not end. Infinities and NaN must come back as they
// are; huge finite values need only land in the range.
TEST(Wrap, NonFiniteAndHugeInputsReturn) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(Normalize360(std::nan(""))));
    EXPECT_EQ(Normalize360(inf), inf);
    EXPECT_EQ(Normalize24(-inf), -inf);
    for (double huge : {1e300, -1e300, 1e17, -1e17, 9.007199254740993e15}) {
        const double r = Normalize360(huge);
        EXPECT_GE(r, 0) << huge;
        EXPECT_LE(r, 360) << huge;
        const double h = Normalize24(huge);
        EXPECT_GE(h, 0) << huge;
        EXPECT_LE(h, 24) << huge;
    }
}

// Arguments are longitude, latitude and obliquity in degrees; right ascension comes back in hours,
// so 180 degrees gives 12. At longitudes 90 and 270 the declination equals the obliquity, positive
// and then negative.
TEST(EclipticToEquatorial, CardinalPoints) {
    EquatorialCoords c = EclipticToEquatorial(0, 0, 23.44);
    EXPECT_NEAR(c.RightAscension, 0, 1e-12);
    EXPECT_NEAR(c.Declination, 0, 1e-12);
    c = EclipticToEquatorial(180, 0, 23.44);
    EXPECT_NEAR(c.RightAscension, 12, 1e-12);
    EXPECT_NEAR(c.Declination, 0, 1e-12);
    c = EclipticToEquatorial(90, 0, 23.44);
    EXPECT_NEAR(c.RightAscension, 6, 1e-12);
    EXPECT_NEAR(c.Declination, 23.44, 1e-12);
    c = EclipticToEquatorial(270, 0, 23.44);  // atan2 gives -6 h, brought to 18 h
    EXPECT_NEAR(c.RightAscension, 18, 1e-12);
    EXPECT_NEAR(c.Declination, -23.44, 1e-12);
}

TEST(EclipticToEquatorial, SunOf13October1992) {
    // apparent longitude and latitude of the Sun, true obliquity
    const EquatorialCoords c = EclipticToEquatorial(199.906060, 0.000179, 23.440144);
    EXPECT_NEAR(c.RightAscension, 13.225212, 1e-6);
    EXPECT_NEAR(c.Declination, -7.783871, 1e-5);
}

// --- Small integer routines ----------------------------------------------------------------

TEST(FloorToInt, RoundsDown) {
    EXPECT_EQ(FloorToInt(2.5), 2);
    EXPECT_EQ(FloorToInt(-2.5), -3);
    EXPECT_EQ(FloorToInt(-2.0), -2);
    EXPECT_EQ(FloorToInt(0.0), 0);
    EXPECT_EQ(FloorToInt(-0.0001), -1);
}

struct DmsCase {
    double x;
    int d, m, s;
};

class DmsTable : public ::testing::TestWithParam<DmsCase> {};

// The outputs start at -99, which no row expects, so one left unwritten is caught. The sign goes
// with the degrees alone; minutes and seconds stay non-negative.
TEST_P(DmsTable, SplitsAndCarries) {
    const DmsCase& c = GetParam();
    int d = -99, m = -99, s = -99;
    DegreesToDms(c.x, &d, &m, &s);
    EXPECT_EQ(d, c.d) << c.x;
    EXPECT_EQ(m, c.m) << c.x;
    EXPECT_EQ(s, c.s) << c.x;
}

INSTANTIATE_TEST_SUITE_P(
    Angles, DmsTable,
    ::testing::Values(DmsCase{45.3825, 45, 22, 57}, DmsCase{10.99999, 11, 0, 0},
                      DmsCase{-10.99999, -11, 0, 0}, DmsCase{-0.99999, -1, 0, 0},
                      DmsCase{-0.5, 0, 30, 0},  // the sign is lost below one degree
                      DmsCase{-45.3825, -45, 22, 57}, DmsCase{0, 0, 0, 0},
                      DmsCase{359.99999, 360, 0, 0}, DmsCase{12.5, 12, 30, 0},
                      DmsCase{7.0 + 41.0 / 60 + 24.0 / 3600, 7, 41, 24},
                      DmsCase{1.0 + 59.0 / 60 + 59.6 / 3600, 2, 0, 0}));

// An angle beyond the int range (a damaged file's -inf, -1e308 or -3e9) saturates at INT_MAX
// whole degrees with its sign instead of negating INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Saturated, DmsTable,
    ::testing::Values(DmsCase{-HUGE_VAL, -INT_MAX, 0, 0}, DmsCase{HUGE_VAL, INT_MAX, 0, 0},
                      DmsCase{-1e308, -INT_MAX, 0, 0}, DmsCase{-3e9, -INT_MAX, 0, 0},
                      DmsCase{3e9, INT_MAX, 0, 0}, DmsCase{-2147483647.75, -INT_MAX, 0, 0},
                      DmsCase{2147483646.99999, INT_MAX, 0, 0}));

TEST(DegreesToDms, NotANumberDoesNotCrash) {
    int d = 1, m = 1, s = 1;
    DegreesToDms(std::nan(""), &d, &m, &s);
    // Starting from 1, a zero shows that the output was written. Minutes and seconds are left open
    // for NaN.
    EXPECT_EQ(d, 0);
}

struct DayOfYearCase {
    int day, month, expected;
};

class DayOfYearTable : public ::testing::TestWithParam<DayOfYearCase> {};

TEST_P(DayOfYearTable, CountsFromFirstJanuary) {
    const DayOfYearCase& c = GetParam();
    EXPECT_EQ(DayOfYear(c.day, c.month), c.expected) << c.day << "/" << c.month;
}

// Years have 365 days here, so 1 March is 31 + 28 + 1 = 60. Month 13 counts as January and 24 as
// December, while months 0, -1 and 25 share one result, 364 for day 5.
INSTANTIATE_TEST_SUITE_P(
    Dates, DayOfYearTable,
    ::testing::Values(DayOfYearCase{1, 1, 1}, DayOfYearCase{31, 12, 365},
                      DayOfYearCase{1, 3, 60}, DayOfYearCase{1, 13, 1},
                      DayOfYearCase{5, 0, 364}, DayOfYearCase{5, 25, 364},
                      DayOfYearCase{28, 2, 59}, DayOfYearCase{29, 2, 60},  // lands on 1 March
                      DayOfYearCase{21, 6, 172}, DayOfYearCase{31, 24, 365},
                      DayOfYearCase{5, -1, 364}));

struct DateCase {
    int n, day, month;
};

class DayOfYearToDateTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(DayOfYearToDateTable, InvertsDayOfYear) {
    const DateCase& c = GetParam();
    int day = -99, month = -99;
    DayOfYearToDate(c.n, &day, &month);
    EXPECT_EQ(day, c.day) << c.n;
    EXPECT_EQ(month, c.month) << c.n;
}

// The rows sit on month borders: 59 - 31 = 28 February, and 60 - 59 = 1 March. Zero and negative
// numbers are passed through as days of January.
INSTANTIATE_TEST_SUITE_P(Days, DayOfYearToDateTable,
                         ::testing::Values(DateCase{60, 1, 3}, DateCase{365, 31, 12},
                                           DateCase{0, 0, 1}, DateCase{-3, -3, 1},
                                           DateCase{1, 1, 1}, DateCase{31, 31, 1},
                                           DateCase{32, 1, 2}, DateCase{59, 28, 2},
                                           DateCase{334, 30, 11}, DateCase{335, 1, 12}));

TEST(DayOfYearToDate, BeyondTheYearLeavesTheOutputs) {
    // A valid date other than 31 December, so both clamping to the year's end and clearing the
    // outputs would show.
    int day = 17, month = 4;
    DayOfYearToDate(366, &day, &month);
    EXPECT_EQ(day, 17);
    EXPECT_EQ(month, 4);
}

// Covers the days between the borders in the table; a wrong month length in just one of the two
// functions breaks the round trip.
TEST(DayOfYearToDate, RoundTripsEveryDay) {
    for (int n = 1; n <= 365; ++n) {
        int day = 0, month = 0;
        DayOfYearToDate(n, &day, &month);
        EXPECT_EQ(DayOfYear(day, month), n);
    }
}

struct RoundCase {
    double x;
    int expected;
};

class RoundHalfAwayTable : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfAwayTable, HalvesGoAwayFromZero) {
    EXPECT_EQ(RoundHalfAway(GetParam().x), GetParam().expected) << GetParam().x;
}

// The negative halves matter most: floor(x + 0.5) would turn -2.5 into -2, where -3 is expected.
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfAwayTable,
                         ::testing::Values(RoundCase{2.5, 3}, RoundCase{-2.5, -3},
                                           RoundCase{2.4999, 2}, RoundCase{59.5, 60},
                                           RoundCase{-0.0, 0}, RoundCase{0.49999, 0},
                                           RoundCase{-0.5, -1}, RoundCase{-7.2, -7}));

struct SignCase {
    double x;
    int expected;
};

class SignOfTable : public ::testing::TestWithParam<SignCase> {};

TEST_P(SignOfTable, IsMinusOneZeroOrOne) {
    EXPECT_EQ(SignOf(GetParam().x), GetParam().expected) << GetParam().x;
}

// NaN compares false with everything and counts as 0, as does negative zero; infinity keeps its
// sign.
INSTANTIATE_TEST_SUITE_P(
    Values, SignOfTable,
    ::testing::Values(SignCase{0, 0}, SignCase{-0.0, 0}, SignCase{-0.001, -1}, SignCase{7, 1},
                      SignCase{std::numeric_limits<double>::quiet_NaN(), 0},
                      SignCase{-std::numeric_limits<double>::infinity(), -1}));

}  // namespace
