// The simulation's clock: sliders, the two running modes, daylight saving, the year range and
// the placement over the view.
#include "tools/Simulation.h"

#include <gtest/gtest.h>

#include "tests/platform/time/ZoneClock.h"

namespace {

using qclock::LocalDateTime;
using clocktest::kCentralEurope;
using clocktest::ZoneClock;

// Exercises the simulation's arithmetic without a window: slider positions become dates and times
// and back, and ticks advance a date by an amount derived from the speed. Ticks work on the
// separate calendar fields and may leave a day the month does not have; turning the fields into an
// instant through the zone clock settles it. Daylight saving correction works on instants instead,
// with a fixed zone rule so that the results repeat anywhere. Year limits and window placement are
// plain clamps, checked at and beyond their edges.
struct TimeSlider {
    int pos, hour, minute;
};
class TimeSliderTable : public ::testing::TestWithParam<TimeSlider> {};
TEST_P(TimeSliderTable, GivesTheClockTime) {
    // Starting from -1 exposes an output that the function never sets.
    int h = -1, m = -1;
    qtools::SliderPosToTime(GetParam().pos, h, m);
    EXPECT_EQ(h, GetParam().hour);
    EXPECT_EQ(m, GetParam().minute);
}
// The range 0..1000 spans 1440 minutes and fractions are cut: 999 gives 1438.56, so 23:58.
// Position 1000 would be 24:00 and is held at 23:59.
INSTANTIATE_TEST_SUITE_P(Table, TimeSliderTable,
                         ::testing::Values(TimeSlider{0, 0, 0}, TimeSlider{500, 12, 0}, TimeSlider{999, 23, 58},
                                           TimeSlider{1000, 23, 59}, TimeSlider{1, 0, 1}));

struct DateSlider {
    int pos, day, month;
};
class DateSliderTable : public ::testing::TestWithParam<DateSlider> {};
TEST_P(DateSliderTable, GivesTheDate) {
    int d = -1, m = -1;
    qtools::SliderPosToDate(GetParam().pos, d, m);
    EXPECT_EQ(d, GetParam().day);
    EXPECT_EQ(m, GetParam().month);
}
// The position is scaled to 365 days and cut: 164 gives 59.86, day 59 or 28 February, and 165
// gives 60.2, 1 March. Position 1 gives 0.365 and is raised to the first day.
INSTANTIATE_TEST_SUITE_P(Table, DateSliderTable,
                         ::testing::Values(DateSlider{0, 1, 1}, DateSlider{1, 1, 1}, DateSlider{3, 1, 1},
                                           DateSlider{500, 1, 7}, DateSlider{1000, 31, 12},
                                           DateSlider{164, 28, 2}, DateSlider{165, 1, 3}));

// These are not exact inverses of the functions above. 1 July is day 6 x 31 + 1 = 187 here, and
// 187 x 2.7397 gives 512, while position 500 already reads as 1 July. The end of December even
// passes 1000. Times are cut too: 6.5 x 41.67 = 270.8 gives 270.
TEST(SimulationSliders, PositionsOfADateAndATime) {
    EXPECT_EQ(qtools::DateToSliderPos(1, 1), 2);
    EXPECT_EQ(qtools::DateToSliderPos(12, 31), 1019);  // every month counted as 31 days
    EXPECT_EQ(qtools::DateToSliderPos(7, 1), 512);
    EXPECT_EQ(qtools::TimeToSliderPos(0, 0), 0);
    EXPECT_EQ(qtools::TimeToSliderPos(12, 0), 500);
    EXPECT_EQ(qtools::TimeToSliderPos(23, 59), 999);
    EXPECT_EQ(qtools::TimeToSliderPos(6, 30), 270);
}

// Leaves the daylight saving flag false and defaults to noon, so rows name only the fields they
// care about.
LocalDateTime Date(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) { return {y, mo, d, h, mi, s, false}; }

struct Tick {
    const char* name;
    LocalDateTime from;
    int speed;
    LocalDateTime to;
};
class ClockTicks : public ::testing::TestWithParam<Tick> {};
TEST_P(ClockTicks, TurnTheClockOverTheSameDay) {
    const LocalDateTime t = qtools::ClockTick(GetParam().from, GetParam().speed);
    const LocalDateTime& e = GetParam().to;
    EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
              std::vector<int>({e.year, e.month, e.day, e.hour, e.minute, e.second}));
}
// A tick adds speed / 2 minutes in whole numbers, so 15 adds 7. Passing midnight wraps the hour
// but keeps the date: 23:40 plus 50 minutes is 0:30 of the same day. Seconds are carried through.
INSTANTIATE_TEST_SUITE_P(Table, ClockTicks,
                         ::testing::Values(Tick{"FiveMinutes", Date(2014, 3, 1, 10, 0, 7), 10, Date(2014, 3, 1, 10, 5, 7)},
                                           Tick{"Midnight", Date(2014, 3, 1, 23, 55), 10, Date(2014, 3, 1, 0, 0)},
                                           Tick{"FiftyMinutes", Date(2014, 3, 1, 23, 40), 100, Date(2014, 3, 1, 0, 30)},
                                           Tick{"OddSpeed", Date(2014, 3, 1, 8, 0), 15, Date(2014, 3, 1, 8, 7)}),
                         [](const auto& info) { return std::string(info.param.name); });

class CalendarTicks : public ::testing::TestWithParam<Tick> {};
TEST_P(CalendarTicks, RunThroughTheSameYear) {
    const LocalDateTime t = qtools::CalendarTick(GetParam().from, GetParam().speed);
    const LocalDateTime& e = GetParam().to;
    EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute}),
              std::vector<int>({e.year, e.month, e.day, e.hour, e.minute}));
}
// A tick adds speed / 5 days in whole numbers, so 14 adds 2. Every turnover shown subtracts 31,
// whatever the month: 30 April + 2 = 32 gives 1 May, but 29 April + 2 stays at 31 April. 25
// December + 20 = 45 gives 14 January of the same year.
INSTANTIATE_TEST_SUITE_P(Table, CalendarTicks,
                         ::testing::Values(Tick{"TwentyDays", Date(2014, 12, 25), 100, Date(2014, 1, 14)},
                                           Tick{"EndOfJanuary", Date(2014, 1, 30), 10, Date(2014, 2, 1)},
                                           Tick{"EndOfApril", Date(2014, 4, 30), 10, Date(2014, 5, 1)},
                                           Tick{"DayThirtyOne", Date(2014, 4, 29), 10, Date(2014, 4, 31)},
                                           Tick{"SlowTick", Date(2014, 6, 10, 9, 30), 14, Date(2014, 6, 12, 9, 30)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SimulationCalendar, ADayBeyondTheMonthRunsIntoTheNext) {
    const ZoneClock clock("UTC0");
    const LocalDateTime t = qtools::CalendarTick(Date(2014, 4, 29), 10);
    // Converting to an instant and back normalises 31 April, and UTC keeps any zone shift out of
    // the result.
    const LocalDateTime local = clock.Local(clock.Instant(t.year, t.month, t.day, t.hour, t.minute, t.second));
    EXPECT_EQ(local.month, 5);
    EXPECT_EQ(local.day, 1);
}

TEST(SimulationDaylightSaving, KeepsTheSolarTimeAcrossTheChange) {
    const ZoneClock clock(kCentralEurope);
    const std::int64_t winter = clock.Instant(2014, 1, 15, 12, 0, 0);
    const std::int64_t summer = clock.Instant(2014, 7, 15, 12, 0, 0);
    // Unless the zone rule really puts July in daylight saving, the comparisons below would prove
    // nothing.
    ASSERT_TRUE(clock.Local(summer).daylightSaving);
    // From summer into winter: an hour earlier on the clock.
    EXPECT_EQ(qtools::AdjustDaylightSaving(winter, true, clock), winter - 3600);
    // The flag tells the state before the change: noon in summer was 11:00 standard time, so in
    // winter the clock must read 11.
    EXPECT_EQ(clock.Local(qtools::AdjustDaylightSaving(winter, true, clock)).hour, 11);
    // From winter into summer: an hour later.
    EXPECT_EQ(clock.Local(qtools::AdjustDaylightSaving(summer, false, clock)).hour, 13);
    // No change of state: no change.
    EXPECT_EQ(qtools::AdjustDaylightSaving(winter, false, clock), winter);
    EXPECT_EQ(qtools::AdjustDaylightSaving(summer, true, clock), summer);
}

TEST(SimulationDaylightSaving, HalfPastMidnightInSummerIsInDaylightSaving) {
    const ZoneClock clock(kCentralEurope);
    const LocalDateTime t = clock.Local(clock.Instant(2014, 7, 15, 0, 30, 0));
    EXPECT_TRUE(t.daylightSaving);
    EXPECT_EQ(t.day, 15);
    EXPECT_EQ(t.hour, 0);
    // The bias stays at the standard -60 even in summer. The extra hour is known only from the
    // flag, so code that needs standard time must subtract it itself: here 23:30 on the 14th.
    EXPECT_EQ(clock.BiasMinutesWest(), -60);
}

// Both limits are valid years and come back unchanged; only years outside them move to the nearer
// one.
TEST(SimulationYears, AreClampedToTheRangeThePickersKeep) {
    EXPECT_EQ(qtools::ClampSimulationYear(1960), 1971);
    EXPECT_EQ(qtools::ClampSimulationYear(1971), 1971);
    EXPECT_EQ(qtools::ClampSimulationYear(2014), 2014);
    EXPECT_EQ(qtools::ClampSimulationYear(2037), 2037);
    EXPECT_EQ(qtools::ClampSimulationYear(2100), 2037);
}

TEST(SimulationPlacement, CentresAtTheBottomOfTheView) {
    // View client 100..900 x 50..650 on a 1600 x 1200 work area.
    const qtools::Placement full = qtools::PlaceAtBottomOfView(400, 500, 100, 50, 800, 600, 1600, 1200);
    // Horizontally 100 + (800 - 400) / 2 = 300; vertically the view's bottom 650 less the height
    // 500 gives 150.
    EXPECT_EQ(full.x, 300);
    EXPECT_EQ(full.y, 150);
    // Collapsed: same width and centre, bottom edge on the view's bottom.
    const qtools::Placement small =
        qtools::PlaceAtBottomOfView(400, qtools::kCollapsedHeight, 100, 50, 800, 600, 1600, 1200);
    EXPECT_EQ(small.x, full.x);
    EXPECT_EQ(small.y + qtools::kCollapsedHeight, full.y + 500);
}

TEST(SimulationPlacement, StaysInsideTheWorkArea) {
    // Taller than the view: pushed down to the top edge 0.
    EXPECT_EQ(qtools::PlaceAtBottomOfView(300, 700, 0, 0, 800, 600, 1600, 1200).y, 0);
    // A view running off the bottom right of the screen.
    const qtools::Placement p = qtools::PlaceAtBottomOfView(400, 300, 1500, 1000, 800, 600, 1600, 1200);
    // Centring gives 1500 + 200 = 1700 and the view's bottom gives 1600 - 300 = 1300. Both would
    // leave the screen, so they are held at 1600 - 400 and 1200 - 300.
    EXPECT_EQ(p.x, 1200);
    EXPECT_EQ(p.y, 900);
    // Wider than the view near the left edge.
    EXPECT_EQ(qtools::PlaceAtBottomOfView(600, 300, 0, 0, 200, 600, 1600, 1200).x, 0);
}

}  // namespace
