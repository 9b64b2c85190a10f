// The lit tests every drawing of a dial shares, and the rule of which date lines are drawn.
#include "dial/LitTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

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

TEST(LitTests, TheQualifiersEachTakeTheirPointsAway) {
    const LitTest up = LitTest::Altitude(0);
    EXPECT_TRUE(up.Within(1e6)(Sun(0, 10, 999999)));
    EXPECT_FALSE(up.Within(1e6)(Sun(0, 10, 1e6)));
    EXPECT_TRUE(up.IfDefined()(Sun(0, 10), 1));
    EXPECT_FALSE(up.IfDefined()(Sun(0, 10), 0));
    EXPECT_TRUE(up(Sun(0, 10), 0));  // the flag counts only when asked
    EXPECT_FALSE(up.BelowZenith()(Sun(0, 90)));
    EXPECT_TRUE(up(Sun(0, 90)));
    EXPECT_FALSE(LitTest::Nothing()(Sun(0, 10)));
    EXPECT_TRUE(LitTest{}(Sun(0, -10)));
}

TEST(LitTests, APlaneTestCanAskForTheSunAboveAnAltitudeToo) {
    // A vertical wall facing south: a sun behind the horizon still stands above the plane.
    const LitTest wall = LitTest::Elevation(qdial::PlaneFacing(90, 0));
    EXPECT_TRUE(wall(Sun(0, -5)));
    EXPECT_FALSE(wall.AndAltitudeAbove(0)(Sun(0, -5)));
    EXPECT_TRUE(wall.AndAltitudeAbove(-10)(Sun(0, -5)));
    EXPECT_FALSE(wall.AndAltitudeAbove(-5)(Sun(0, -5)));  // strictly above
}

// Every form of the sun on a plane, for one plane: each says the same up to its rounding.
using Form = qdial::PlaneFacing::Form;
using qdial::AngleTurn;
using qdial::PlaneFacing;

struct PlaneCase {
    double inclination, declination;
};

class PlaneForms : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneForms, AgreeOnTheSunsElevationAndAzimuth) {
    const PlaneCase c = GetParam();
    std::vector<PlaneFacing> forms;
    for (AngleTurn turn : {AngleTurn::Rounded, AngleTurn::PiOver180, AngleTurn::PiTimesOneOver180}) {
        forms.emplace_back(c.inclination, c.declination, Form::HeightAsin, turn);
        forms.emplace_back(c.inclination, c.declination, Form::HeightAtan, turn);
        if (c.declination == 0)
            for (Form tilt : {Form::TiltAsin, Form::TiltAsinHeld, Form::TiltAsinSunFirst})
                forms.push_back(PlaneFacing::Tilted(c.inclination, tilt, turn));
    }
    const PlaneFacing reference(c.inclination, c.declination, Form::HeightAtan);
    for (double A : {-170.0, -90.0, -20.0, 0.0, 35.0, 120.0})
        for (double h : {-40.0, -1.0, 0.5, 30.0, 75.0}) {
            const double e = reference.ElevationDeg(A, h);
            for (const PlaneFacing& f : forms) {
                EXPECT_NEAR(f.ElevationDeg(A, h), e, 1e-9) << A << " " << h;
                if (std::fabs(e) > 1e-9) {
                    EXPECT_EQ(f.Lights(A, h, false), e > 0) << A << " " << h;
                }
            }
            const double z = reference.AzimuthDeg(A, h);
            for (const PlaneFacing& f : forms)
                EXPECT_NEAR(std::remainder(f.AzimuthDeg(A, h) - z, 360.0), 0, 1e-9) << A << " " << h;
        }
}

INSTANTIATE_TEST_SUITE_P(Planes, PlaneForms,
                         ::testing::Values(PlaneCase{0, 0}, PlaneCase{45, 0}, PlaneCase{-30, 0}, PlaneCase{90, 0},
                                           PlaneCase{135, 0}, PlaneCase{60, 25}, PlaneCase{-20, -110},
                                           PlaneCase{90, 45}));

TEST(PlaneForms, OnlyTheHeldFormsTurnASineRoundedAboveOneIntoNinety) {
    // cos 8 sin 82 + sin 8 cos 82 is 1 in exact arithmetic and a little more in doubles.
    const PlaneFacing held = PlaneFacing::Tilted(8, Form::TiltAsinHeld, AngleTurn::PiTimesOneOver180);
    EXPECT_NEAR(held.ElevationDeg(0, 82), 90, 1e-9);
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
