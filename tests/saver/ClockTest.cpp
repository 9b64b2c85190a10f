#include <gtest/gtest.h>

#include "saver/SaverClock.h"
#include "tests/platform/time/ZoneClock.h"

namespace qsaver {
namespace {

TEST(SaverClock, ZoneSplit) {
    const struct {
        long bias;
        int hours;
        unsigned minutes;
    } cases[] = {{-330, 5, 30}, {210, -3, 30}, {-60, 1, 0}, {0, 0, 0}, {300, -5, 0}, {-345, 5, 45}};
    for (const auto& c : cases) {
        const ZoneSplit z = SplitZoneBias(c.bias);
        EXPECT_EQ(z.hours, c.hours) << c.bias;
        EXPECT_EQ(z.minutes, c.minutes) << c.bias;
    }
}

TEST(SaverClock, Texts) {
    EXPECT_EQ(EquationOfTimeText(-443.2), "-00:07:23");
    EXPECT_EQ(EquationOfTimeText(125.9), " 00:02:05");
    EXPECT_EQ(EquationOfTimeText(-20), "-00:00:20");
    EXPECT_EQ(EquationOfTimeText(0), " 00:00:00");
    LocalDateTime t;
    t.hour = 14;
    t.minute = 3;
    t.second = 27;
    EXPECT_EQ(ClockText(t), " 14:03:27");
}

TEST(SaverClock, DaylightSavingGivesStandardTime) {
    // 12:00 in summer time is 11:00 standard time: the same sun as 11:00 without it.
    LocalDateTime summer{2026, 6, 21, 12, 0, 0, true};
    LocalDateTime standard{2026, 6, 21, 11, 0, 0, false};
    const LiveSun a = TickAt(summer, -60, 45, -7.7), b = TickAt(standard, -60, 45, -7.7);
    EXPECT_DOUBLE_EQ(a.azimuthDeg, b.azimuthDeg);
    EXPECT_DOUBLE_EQ(a.altitudeDeg, b.altitudeDeg);
    EXPECT_EQ(a.clockText, " 12:00:00");
    EXPECT_TRUE(a.valid);
    EXPECT_EQ(a.dayOfYear, 172);
    // 00:30 in summer time passes hour -1 of the same day: the sun of 23:30 the day before.
    LocalDateTime early{2026, 6, 21, 0, 30, 0, true};
    LocalDateTime before{2026, 6, 20, 23, 30, 0, false};
    EXPECT_NEAR(TickAt(early, -60, 45, -7.7).altitudeDeg, TickAt(before, -60, 45, -7.7).altitudeDeg, 1e-6);
    EXPECT_EQ(TickAt(early, -60, 45, -7.7).clockText, " 00:30:00");
}

TEST(SaverClock, NoonSunAtTheEquinox) {
    // 12:00 UTC at longitude 0 on the March equinox: the sun is near the meridian at 90 - 45.
    const LiveSun s = TickAt(LocalDateTime{2026, 3, 20, 12, 7, 0, false}, 0, 45, 0);
    EXPECT_NEAR(s.azimuthDeg, 0, 1.0);
    EXPECT_NEAR(s.altitudeDeg, 45, 0.5);
    EXPECT_EQ(s.equationOfTimeText.substr(0, 4), "-00:");
}

TEST(SaverClock, LocalTimeOfFollowsTheZone) {
    long bias = 0;
    const LocalDateTime t =
        LocalTimeOf(clocktest::ZoneClock(clocktest::kCentralEurope), 1782036000, &bias);  // 2026-06-21 10:00:00 UTC
    EXPECT_EQ(bias, -60);
    EXPECT_TRUE(t.daylightSaving);
    EXPECT_EQ(t.hour, 12);
}

}  // namespace
}  // namespace qsaver
