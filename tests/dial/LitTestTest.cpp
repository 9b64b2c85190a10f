// The lit tests every drawing of a dial shares, and the rule of which date lines are drawn.
#include "dial/LitTest.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "astro/Angles.h"
#include "dial/DialKinds.h"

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

// A test whose plane the dial gives (the polar face, here) has no answer before it is bound to
// a dial: it can be neither asked about a point nor taken for a test. Bound, it measures the
// dial's own plane.
template <class T>
concept AnswersForPoints = requires(const T& t, const DialPoint& p) { t(p); } ||
                           requires(const T& t) { t.Lit(0.0, 0.0, 0.0, 0.0, 1); };
using PolarFace = decltype(LitTest::ElevationOver(LitTest::DialPlane::Polar));
static_assert(!AnswersForPoints<PolarFace>);
static_assert(!std::is_convertible_v<PolarFace, LitTest> && !std::is_constructible_v<LitTest, PolarFace>);
static_assert(!AnswersForPoints<decltype(LitTest::ElevationOver(LitTest::DialPlane::Inclined).OrAtLimit().IfPresent())>);
static_assert(std::is_same_v<decltype(std::declval<PolarFace>().For(std::declval<const DialData&>())), LitTest>);

TEST(LitTests, ADialsPlaneIsMeasuredOnceTheTestIsBoundToTheDial) {
    auto dial = std::make_unique<DialData>();
    dial->Latitude = 45;
    const LitTest polar = LitTest::ElevationOver(LitTest::DialPlane::Polar).For(*dial);
    EXPECT_FALSE(polar(Sun(180, 10)));  // the sun in the north, 10 degrees up: behind the face
    EXPECT_TRUE(polar(Sun(0, 10)));
}

// A test filled in by hand as a plane's would measure the horizon, the plane left out: none can
// be, field by field or as a whole, so a plane test comes from LitRule::For or carries its plane.
template <class T>
concept FilledInByHand = requires(T t) { t.by = T::By::PlaneElevation; } ||
                         requires(T t) { t.plane = qdial::PlaneFacing(); } ||
                         requires(T t) { t.limit = 0.0; } ||
                         requires { T{T::By::PlaneElevation}; };

TEST(LitTests, APlaneTestIsNeverFilledInByHand) {
    EXPECT_FALSE(FilledInByHand<LitTest>);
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

// The illumination charts' plane and wall tests, written out as the charts have always
// computed them: each form must give their bits, lit where they are lit.
namespace charts {

constexpr auto Rad = qastro::DegTimesPiTimesOneOver180;
constexpr auto Deg = qastro::RadTimes180OverPi;

double TiltSine(double lat, double a, double h) {
    return std::cos(Rad(lat)) * std::sin(Rad(h)) + std::sin(Rad(lat)) * std::cos(Rad(h)) * std::cos(Rad(a));
}

double OffsetSine(double inclination, double declination, double a, double h) {
    const double i = Rad(inclination), d = Rad(declination), hr = Rad(h), ar = Rad(a);
    return std::sin(i) * std::cos(hr) * std::cos(ar - d) + std::cos(i) * std::sin(hr);
}

double OffsetAngle(double inclination, double declination, double a, double h) {
    const double i = Rad(inclination), d = Rad(declination), hr = Rad(h), ar = Rad(a);
    const double sine = std::sin(i) * std::cos(hr) * std::cos(ar - d) + std::cos(i) * std::sin(hr);
    const double w = std::cos(i) * std::cos(hr) * std::cos(ar - d) - std::sin(i) * std::sin(hr);
    const double u = std::cos(hr) * std::sin(d - ar);
    return Deg(std::atan(sine / std::sqrt(w * w + u * u)));
}

double Wrap(double azimuth) {
    while (azimuth > 180) azimuth -= 360;
    while (azimuth < -180) azimuth += 360;
    return azimuth;
}

bool InFront(double declination, double azimuth) {
    const double lo = Wrap(declination - 90);
    const double hi = Wrap(declination + 90);
    if (std::fabs(declination) <= 90) return lo <= azimuth && azimuth <= hi;
    return azimuth >= lo || azimuth <= hi;
}

}  // namespace charts

const double kChartAzimuths[] = {-180, -179.999, -170, -135, -90.000001, -90, -45,
                                 0,    1e-12,    30,   90,   90.5,       179.999, 180};
const double kChartAltitudes[] = {-90, -30, -1e-9, -0.0, 0, 1e-9, 10, 45, 82, 89.999, 90};

::testing::AssertionResult SameBits(double got, double want) {
    if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " for " << want;
}

struct ChartPlaneCase {
    Form sine, angle;
    double inclination, declination;  // the tilt forms take the latitude (+-90 for the equatorial faces)
};

class ChartPlanes : public ::testing::TestWithParam<ChartPlaneCase> {};

TEST_P(ChartPlanes, GiveTheChartsBitsAndTheirLitSide) {
    const ChartPlaneCase c = GetParam();
    const bool tilt = c.sine == Form::TiltSine;
    const PlaneFacing sine(c.inclination, c.declination, c.sine, AngleTurn::PiTimesOneOver180);
    const PlaneFacing angle(c.inclination, c.declination, c.angle, AngleTurn::PiTimesOneOver180);
    for (double a : kChartAzimuths)
        for (double h : kChartAltitudes) {
            const double s =
                tilt ? charts::TiltSine(c.inclination, a, h) : charts::OffsetSine(c.inclination, c.declination, a, h);
            const double e = tilt ? charts::Deg(std::asin(s)) : charts::OffsetAngle(c.inclination, c.declination, a, h);
            EXPECT_TRUE(SameBits(sine.ElevationDeg(a, h), s)) << a << " " << h;
            EXPECT_TRUE(SameBits(angle.ElevationDeg(a, h), e)) << a << " " << h;
            const DialPoint p = Sun(a, h);
            EXPECT_EQ(LitTest::Elevation(sine)(p), s > 0) << a << " " << h;
            EXPECT_EQ(LitTest::Elevation(sine).OrAtLimit()(p), s >= 0) << a << " " << h;
            EXPECT_EQ(LitTest::Elevation(angle)(p), e > 0) << a << " " << h;
            EXPECT_EQ(LitTest::Elevation(angle).OrAtLimit()(p), e >= 0) << a << " " << h;
        }
}

constexpr ChartPlaneCase Tilt(double latitude) { return {Form::TiltSine, Form::TiltSineAsin, latitude, 0}; }
constexpr ChartPlaneCase Offset(double inclination, double declination) {
    return {Form::OffsetSine, Form::OffsetAtan, inclination, declination};
}

// The polar plane at 45 and 8 degrees (a sine over 1), the equator, the poles, the equatorial
// faces; inclined planes on and either side of the seam.
INSTANTIATE_TEST_SUITE_P(Planes, ChartPlanes,
                         ::testing::Values(Tilt(45), Tilt(8), Tilt(0), Tilt(-90), Tilt(90), Tilt(-45), Tilt(135),
                                           Offset(0, 0), Offset(30, -120), Offset(90, 180), Offset(90, -180),
                                           Offset(-45, 90), Offset(135, 45), Offset(60, -90)));

TEST(ChartPlanes, TheSineOverOneIsLitOnlyAsASine) {
    // cos 8 sin 82 + sin 8 cos 82 is a little over 1 in doubles: its arc sine is not a number.
    const PlaneFacing sine = PlaneFacing::Tilted(8, Form::TiltSine, AngleTurn::PiTimesOneOver180);
    const PlaneFacing angle = PlaneFacing::Tilted(8, Form::TiltSineAsin, AngleTurn::PiTimesOneOver180);
    EXPECT_GT(sine.ElevationDeg(0, 82), 1);
    EXPECT_TRUE(LitTest::Elevation(sine)(Sun(0, 82)));
    EXPECT_FALSE(LitTest::Elevation(angle).OrAtLimit()(Sun(0, 82)));
}

TEST(ChartWalls, TheFrontIncludesItsEndsAndCrossesTheSeam) {
    for (double d : {-180.0, -150.0, -90.0, -30.0, 0.0, 89.999, 90.0, 120.0, 180.0, 270.0})
        for (double a : kChartAzimuths) {
            EXPECT_EQ(LitTest::FrontOfWall(d)(Sun(a, 10)), charts::InFront(d, a)) << d << " " << a;
            EXPECT_TRUE(SameBits(qastro::WrapDegrees(a + d), charts::Wrap(a + d))) << d << " " << a;
        }
    EXPECT_TRUE(LitTest::FrontOfWall(120)(Sun(-150, 10)));  // across the seam, the end included
    EXPECT_FALSE(LitTest::FrontOfWall(120)(Sun(29.999, 10)));
}

TEST(ChartObstacles, HideOnlyWithTheirFlagAndAfterThePlaneTest) {
    // A wall 10 long and 3 high, 5 south of a horizontal dial's foot: it hides the sun due
    // south at 20 degrees, not at 40.
    auto d = std::make_unique<DialData>();
    d->DialType = DialKindOf(1);
    d->BuildingPoints = 2;
    d->Building[0] = {-10, 5, 3};
    d->Building[1] = {10, 5, 3};
    const LitTest shaded = LitTest{}.UnlessShadedBy(*d);
    EXPECT_TRUE(shaded(Sun(0, 20)));
    d->ShowBuildingShadow = 1;
    EXPECT_FALSE(shaded(Sun(0, 20)));
    EXPECT_TRUE(shaded(Sun(0, 40)));
    EXPECT_FALSE(LitTest::Altitude(50).UnlessShadedBy(*d)(Sun(0, 40)));
    d->ShowRoofShadow = 1;  // no roof: nothing more hidden
    EXPECT_TRUE(shaded(Sun(0, 40)));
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
