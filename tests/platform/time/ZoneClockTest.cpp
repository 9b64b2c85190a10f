// The tests' zone clock reads as the C library reads the same TZ rules (the expected values are
// the C library's, with TZ set in a program of their own).
#include "tests/platform/time/ZoneClock.h"

#include <gtest/gtest.h>

namespace {

using clocktest::kCentralEurope;
using clocktest::ZoneClock;

constexpr const char* kSouthAmerica = "<-03>3<-02>,M10.1.0/0,M2.3.0/0";

struct Reading {
    const char* rule;
    std::int64_t instant;
    int year, month, day, hour, minute, second;
    bool daylightSaving;
};

class ZoneClockReading : public ::testing::TestWithParam<Reading> {};

TEST_P(ZoneClockReading, GivesTheLocalTimeOfAnInstant) {
    const Reading& r = GetParam();
    const qclock::LocalDateTime t = ZoneClock(r.rule).Local(r.instant);
    EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::vector<int>{r.year, r.month, r.day, r.hour, r.minute, r.second}))
        << r.rule << " " << r.instant;
    EXPECT_EQ(t.daylightSaving, r.daylightSaving) << r.rule << " " << r.instant;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ZoneClockReading,
    ::testing::Values(Reading{"UTC0", 0, 1970, 1, 1, 0, 0, 0, false},
                      Reading{"UTC0", -1, 1969, 12, 31, 23, 59, 59, false},
                      Reading{"IST-5:30", 1395316800, 2014, 3, 20, 17, 30, 0, false},
                      Reading{kCentralEurope, -1, 1970, 1, 1, 0, 59, 59, false},
                      Reading{kCentralEurope, 1403344800, 2014, 6, 21, 12, 0, 0, true},
                      // The clocks go forward at 01:00 UTC on the last Sunday of March, back at
                      // 01:00 UTC on the last Sunday of October.
                      Reading{kCentralEurope, 1774745999, 2026, 3, 29, 1, 59, 59, false},
                      Reading{kCentralEurope, 1774746000, 2026, 3, 29, 3, 0, 0, true},
                      Reading{kCentralEurope, 1792889999, 2026, 10, 25, 2, 59, 59, true},
                      Reading{kCentralEurope, 1792890000, 2026, 10, 25, 2, 0, 0, false},
                      // Summer time across the new year.
                      Reading{kSouthAmerica, 1791082799, 2026, 10, 3, 23, 59, 59, false},
                      Reading{kSouthAmerica, 1791082800, 2026, 10, 4, 1, 0, 0, true},
                      Reading{kSouthAmerica, 1771120799, 2026, 2, 14, 23, 59, 59, true},
                      Reading{kSouthAmerica, 1771120800, 2026, 2, 14, 23, 0, 0, false}));

TEST(ZoneClock, InstantsOfLocalTimesAsMktimeGivesThem) {
    const ZoneClock clock(kCentralEurope);
    const struct Row {
        int year, month, day, hour, minute, second;
        std::int64_t instant;
    } rows[] = {
        {2014, 6, 21, 12, 0, 0, 1403344800},
        {2026, 3, 29, 1, 59, 59, 1774745999},
        {2026, 3, 29, 3, 0, 0, 1774746000},
        {2026, 3, 29, 2, 30, 0, 1774747800},   // skipped by the clocks: read as standard time
        {2026, 10, 25, 2, 30, 0, 1792891800},  // shown twice: the standard time's
        {2026, 10, 25, 3, 0, 0, 1792893600},
        {2026, 2, 29, 12, 0, 0, 1772362800},   // 1 March
        {2026, 13, 1, 0, 0, 0, 1798758000},    // 1 January 2027
        {2026, 6, 21, 24, 0, 0, 1782079200},   // the next midnight
    };
    for (const Row& r : rows)
        EXPECT_EQ(clock.Instant(r.year, r.month, r.day, r.hour, r.minute, r.second), r.instant)
            << r.year << "-" << r.month << "-" << r.day << " " << r.hour << ":" << r.minute;
    EXPECT_EQ(ZoneClock("UTC0").Instant(1969, 12, 31, 23, 59, 59), -1);
}

TEST(ZoneClock, BiasIsTheStandardTimesAndNowIsFixed) {
    EXPECT_EQ(ZoneClock("IST-5:30").BiasMinutesWest(), -330);
    EXPECT_EQ(ZoneClock(kCentralEurope).BiasMinutesWest(), -60);
    EXPECT_EQ(ZoneClock("NST3:30").BiasMinutesWest(), 210);
    EXPECT_EQ(ZoneClock(kSouthAmerica).BiasMinutesWest(), 180);
    EXPECT_EQ(ZoneClock("UTC0", 1234).Now(), 1234);
}

TEST(ZoneClock, RefusesARuleItCannotRead) {
    for (const char* rule : {"", "U0", "CET", "CET-1CEST,J80,J300", "CET-1CEST,M3.5", "<UTC0"})
        EXPECT_THROW(ZoneClock{rule}, std::invalid_argument) << rule;
}

}  // namespace
