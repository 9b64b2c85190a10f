// The lit tests every drawing of a dial shares, and the rule of which date lines are drawn.
#include "dial/LitTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qdial::LitTest;

DialPoint Sun(double azimuth, double altitude, double x = 0) { return DialPoint{0, x, 0, azimuth, altitude}; }

struct WallCase {
    double azimuth;
    bool wall;        // reduced into -180..180 first (the window and the printed dial)
    bool storedWall;  // as stored (the live dial)
};

class WallTests : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallTests, OnlyTheWindowsTestBringsTheAzimuthIntoOneTurn) {
    const WallCase c = GetParam();
    EXPECT_EQ(LitTest::Wall(90)(Sun(c.azimuth, 10)), c.wall);
    EXPECT_EQ(LitTest::StoredWall(90)(Sun(c.azimuth, 10)), c.storedWall);
}

INSTANTIATE_TEST_SUITE_P(Azimuths, WallTests,
                         ::testing::Values(WallCase{0, true, true}, WallCase{89.9, true, true},
                                           WallCase{90, false, false}, WallCase{-90, false, false},
                                           WallCase{-350, true, false}, WallCase{350, true, false},
                                           WallCase{-280, true, false}, WallCase{180, false, false}));

TEST(LitTests, TheLimitItselfIsLitOnlyWhenAsked) {
    EXPECT_FALSE(LitTest::Altitude(-0.01)(Sun(0, -0.01)));
    EXPECT_TRUE(LitTest::Altitude(-0.01).OrAtLimit()(Sun(0, -0.01)));
    EXPECT_FALSE(LitTest::StoredWall(90)(Sun(90, 10)));
    EXPECT_TRUE(LitTest::StoredWall(90).OrAtLimit()(Sun(90, 10)));
}

TEST(LitTests, AnAbsentPointIsUnlitOnlyWhenPresenceIsAsked) {
    EXPECT_TRUE(LitTest::Altitude()(Sun(0, 10, 1e10)));
    EXPECT_FALSE(LitTest::Altitude().IfPresent()(Sun(0, 10, 1e10)));
}

TEST(LitTests, APlaneTiltedByTheLatitudeIsLitFromItsSide) {
    // The polar plane at 45 degrees faces the sun at noon in the south (azimuth 0).
    const LitTest polar = LitTest::Elevation(qdial::PlaneFacing(45, 0));
    EXPECT_TRUE(polar(Sun(0, 10)));
    EXPECT_FALSE(polar(Sun(180, 10)));
    EXPECT_FALSE(polar.Above(60)(Sun(0, 10)));  // 55 degrees over the plane
}

struct SlotCase {
    int solstices, equinoxes, others, additional;
    const char* drawn;  // slots 0..7
};

class DateSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(DateSlots, FollowTheirSwitches) {
    const SlotCase c = GetParam();
    auto d = std::make_unique<DialData>();
    d->Solstizi = c.solstices;
    d->Equinozi = c.equinoxes;
    d->Altre = c.others;
    d->AdditionalDate = c.additional;
    std::string drawn;
    for (int slot = 0; slot < 8; ++slot) drawn += qdial::DateSlotDrawn(*d, slot) ? 'x' : '.';
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(qdial::AnyDateSwitch(*d), c.solstices || c.equinoxes || c.others);
}

INSTANTIATE_TEST_SUITE_P(Switches, DateSlots,
                         ::testing::Values(SlotCase{1, 0, 0, 0, "x.....x."}, SlotCase{0, 1, 0, 0, "...x...."},
                                           SlotCase{0, 0, 1, 0, ".xx.xx.."}, SlotCase{0, 0, 0, 1, ".......x"},
                                           SlotCase{1, 1, 1, 1, "xxxxxxxx"}));

}  // namespace
