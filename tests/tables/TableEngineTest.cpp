// The table engine's shared pieces: value and label cells, the sun's elevation above the dial
// plane, the light tests and the intercept search, on cases worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tables/LightTests.h"
#include "tables/TableText.h"
#include "tables/TableValues.h"

namespace {

using namespace qtables;

struct ValueCase {
    double v;
    const char* text;
};

class ValueTexts : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueTexts, OneDecimalBelowTenThousandExponentFromThere) {
    EXPECT_EQ(ValueText(GetParam().v), GetParam().text) << GetParam().v;
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueTexts,
                         ::testing::Values(ValueCase{9999.96, "10000.0"},  // chosen before rounding
                                           ValueCase{10000, "1E+004"}, ValueCase{-10000, "-1E+004"},
                                           ValueCase{1e40, "1E+040"}, ValueCase{-260000, "-3E+005"},
                                           ValueCase{0.25, "0.3"}, ValueCase{-9999.9, "-9999.9"},
                                           // a value that rounds to zero has no sign
                                           ValueCase{-0.04, "0.0"}, ValueCase{-1e-14, "0.0"},
                                           ValueCase{-0.0, "0.0"}, ValueCase{-0.06, "-0.1"}));

TEST(TableCells, HourLabelsTimesAndTheirTwoForms) {
    struct Case {
        double hours;
        const char* window;
        const char* clip;
    };
    for (const Case& c : {Case{0, " 0:00", "00:00"}, Case{7.5, " 7:30", "07:30"}, Case{24, "24:00", "24:00"},
                          Case{12.5, "12:30", "12:30"}}) {
        EXPECT_EQ(HourLabel(c.hours).window, c.window);
        EXPECT_EQ(HourLabel(c.hours).clip, c.clip);
    }
    // Hours and minutes are truncated, never rounded.
    EXPECT_EQ(TimeCell(14.999).window, "14:59");
    EXPECT_EQ(TimeCell(7.1).window, " 7:05");
    EXPECT_EQ(TimeCell(7.1).clip, "07:05");
    EXPECT_EQ(TimeCell(7.999, true).clip, "  7:59");
}

// The sun's elevation over the plane a group's light test measures on a dial of this latitude,
// declination and inclination.
double ElevationOverPlaneOf(TypeGroup group, double latitude, double declination, double inclination, double A,
                            double h) {
    auto dial = std::make_unique<DialData>();
    dial->Latitude = latitude;
    dial->Declination = declination;
    dial->Inclination = inclination;
    return StandardLightTest(group).For(*dial).Plane().ElevationDeg(A, h);
}
double PolarElevationDeg(double latitude, double A, double h) {
    return ElevationOverPlaneOf(TypeGroup::Polar, latitude, 0, 0, A, h);
}
double NorthEquatorialElevationDeg(double latitude, double A, double h) {
    return ElevationOverPlaneOf(TypeGroup::NorthEquatorial, latitude, 0, 0, A, h);
}
double SouthEquatorialElevationDeg(double latitude, double A, double h) {
    return ElevationOverPlaneOf(TypeGroup::SouthEquatorial, latitude, 0, 0, A, h);
}
double PlaneElevationDeg(double declination, double inclination, double A, double h) {
    return ElevationOverPlaneOf(TypeGroup::Inclined, 0, declination, inclination, A, h);
}

TEST(PlaneElevations, AgreeWithTheAltitudeWhereThePlaneIsTheHorizon) {
    for (double h : {-30.0, 0.0, 12.5, 60.0}) {
        for (double A : {-120.0, 0.0, 45.0, 170.0}) {
            // On the equator the polar plane is the horizon; an inclination of 0 is horizontal.
            EXPECT_NEAR(PolarElevationDeg(0, A, h), h, 1e-12) << A << " " << h;
            EXPECT_NEAR(PlaneElevationDeg(25, 0, A, h), h, 1e-12) << A << " " << h;
        }
    }
    // The faces of an equatorial dial look at the two poles.
    EXPECT_NEAR(NorthEquatorialElevationDeg(45, 0, 10), -SouthEquatorialElevationDeg(45, 0, 10), 1e-12);
    EXPECT_NEAR(NorthEquatorialElevationDeg(90, 0, 30), 30, 1e-12);
}

TEST(PlaneElevations, AnArcsineRoundedAboveOneIsHeldAtNinety) {
    // cos 8 sin 82 + sin 8 cos 82 is 1 in exact arithmetic and a little more in doubles.
    const double e = PolarElevationDeg(8, 0, 82);
    EXPECT_FALSE(std::isnan(e));
    EXPECT_NEAR(e, 90, 1e-9);
}

TEST(PlaneElevations, TheSunSquareToThePlaneStandsAtNinety) {
    // Inclination 0, the sun at the zenith: u and z are both 0.
    EXPECT_NEAR(PlaneElevationDeg(0, 0, 0, 90), 90, 1e-12);
}

// The date point a light test looks at.
DialPoint Sun(double azimuth, double altitude, double x = 1, double y = 1) { return {0, x, y, azimuth, altitude}; }

TEST(LightTests, EdgesOfEveryGroup) {
    auto dial = std::make_unique<DialData>();
    dial->Latitude = 45;
    // Declination 0 and inclination -30: a sun at azimuth 0 and altitude 30 grazes the plane,
    // at an elevation of exactly 0.
    dial->Declination = 0;
    dial->Inclination = -30;
    ASSERT_EQ(PlaneElevationDeg(0, -30, 0, 30), 0.0);
    struct Case {
        TypeGroup group;
        DialPoint p;
        bool lit;
    };
    const Case cases[] = {
        {TypeGroup::Vertical, Sun(89.999, -5), true},  // the altitude is not tested
        {TypeGroup::Vertical, Sun(90, 30), false},
        {TypeGroup::Vertical, Sun(-90, 30), false},
        {TypeGroup::Vertical, Sun(-340, 30), true},  // one turn off: 20 from the normal
        {TypeGroup::Vertical, Sun(0, 30, 1e40, 1e40), true},  // presence is not tested
        // The horizontal dials' face is the horizon, the sun on it included.
        {TypeGroup::Horizontal, Sun(0, -1e-9), true},
        {TypeGroup::Horizontal, Sun(0, -0.005), true},
        {TypeGroup::Horizontal, Sun(0, -0.01), false},
        {TypeGroup::Inclined, Sun(0, 30), true},   // plane elevation exactly 0
        {TypeGroup::SingleThread, Sun(0, 30), false},  // plane elevation exactly 0
        {TypeGroup::SingleThread, Sun(0, 40), true},
        {TypeGroup::SingleThread, Sun(0, 40, 1e10, 0), false},
        {TypeGroup::Shepherd, Sun(0, 0), true},
        {TypeGroup::Shepherd, Sun(0, -1e-9), true},
        {TypeGroup::Shepherd, Sun(0, -0.01), false},
        {TypeGroup::Shepherd, Sun(0, 10, 0, -1e10), false},
        {TypeGroup::Analemmatic, Sun(180, -60, 1e40, 1e40), true},
        {TypeGroup::Polar, Sun(0, 0), true},  // latitude 45: 45 above the polar plane
        {TypeGroup::Polar, Sun(180, 45), false},  // exactly in the plane
        {TypeGroup::NorthEquatorial, Sun(0, 0), false},
        {TypeGroup::NorthEquatorial, Sun(180, 0), true},
        {TypeGroup::SouthEquatorial, Sun(0, 0), true},
        {TypeGroup::SouthEquatorial, Sun(180, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StandardLightTest(c.group).For(*dial)(c.p), c.lit)
            << static_cast<int>(c.group) << " azimuth " << c.p.Azimuth << " altitude " << c.p.Altitude;
}

// What fills a table's cell: the group's test and, on every group alike, the sun above the
// horizon with its allowance, and a sun of the day. The computation's stand-in for a sunrise or
// sunset that a polar day or night does not have (its time not a number, its sun on the horizon
// at azimuth 180) fills none.
TEST(LightTests, OneHorizonForEveryGroupAndNoStandIn) {
    auto dial = std::make_unique<DialData>();
    dial->Latitude = 45;
    dial->Declination = 0;
    dial->Inclination = 60;
    const double nan = std::nan("");
    struct Case {
        TypeGroup group;
        double azimuth;  // a sun the group's face sees
    };
    for (const Case& c : {Case{TypeGroup::Vertical, 30}, Case{TypeGroup::Horizontal, 30}, Case{TypeGroup::Polar, 30},
                          Case{TypeGroup::NorthEquatorial, 180}, Case{TypeGroup::SouthEquatorial, 0},
                          Case{TypeGroup::Analemmatic, 30}, Case{TypeGroup::Inclined, 0},
                          Case{TypeGroup::SingleThread, 0}, Case{TypeGroup::Shepherd, 30}}) {
        const CellLight light(StandardLightTest(c.group), *dial);
        const int g = static_cast<int>(c.group);
        EXPECT_TRUE(light(DialPoint{7, 1, 1, c.azimuth, 10})) << g;
        EXPECT_TRUE(light(DialPoint{7, 1, 1, c.azimuth, 1e-14})) << g;
        EXPECT_TRUE(light(DialPoint{7, 1, 1, c.azimuth, -1e-14})) << g;
        EXPECT_TRUE(light(DialPoint{7, 1, 1, c.azimuth, -0.005})) << g;
        EXPECT_FALSE(light(DialPoint{7, 1, 1, c.azimuth, -0.01})) << g;
        EXPECT_FALSE(light(DialPoint{7, 1, 1, c.azimuth, -5})) << g;
        // The stand-in, where the face would see its sun and where it would not.
        EXPECT_FALSE(light(DialPoint{nan, 1, 1, c.azimuth, 0})) << g;
        EXPECT_FALSE(light(DialPoint{nan, 0, 0, 180, 0})) << g;
    }
}

struct InterceptCase {
    const char* what;
    std::vector<DialPoint> points;
    bool found;
    Intercepts expected;
};

DialPoint At(double x, double y) { return {0, x, y, 0, 10}; }

class InterceptSearch : public ::testing::TestWithParam<InterceptCase> {};

TEST_P(InterceptSearch, MeetsTheWindowBorder) {
    const InterceptCase& c = GetParam();
    const Window w{-10, 10, -5, 5};
    const auto r = SearchIntercepts(c.points.data(), static_cast<int>(c.points.size()), w,
                                    [](const DialPoint& p) { return p.Altitude > 0; });
    ASSERT_EQ(r.has_value(), c.found) << c.what;
    if (!r) return;
    EXPECT_NEAR(r->x1, c.expected.x1, 1e-9) << c.what;
    EXPECT_NEAR(r->y1, c.expected.y1, 1e-9) << c.what;
    EXPECT_NEAR(r->x2, c.expected.x2, 1e-9) << c.what;
    EXPECT_NEAR(r->y2, c.expected.y2, 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterceptSearch,
    ::testing::Values(
        // A vertical line takes its x at YMin and YMax, even outside XMin..XMax.
        InterceptCase{"vertical", {At(40, 1), At(40, 3)}, true, {40, -5, 40, 5}},
        InterceptCase{"vertical downwards", {At(3, 2), At(3, -1)}, true, {3, -5, 3, 5}},
        // t = 0: the candidates on YMin and YMax are infinite and lie outside.
        InterceptCase{"horizontal", {At(0, 2), At(4, 2)}, true, {-10, 2, 10, 2}},
        // Through the corner (XMin, YMin) only: the corner twice.
        InterceptCase{"corner", {At(-11, -4), At(-10, -5)}, true, {-10, -5, -10, -5}},
        // Absent and unusable points are skipped; the anchor is the second usable point.
        InterceptCase{"skips",
                      {At(1e10, 0), DialPoint{0, 0, 0, 0, -1}, At(0, 0), At(1e40, 1), At(4, 1)},
                      true,
                      {-10, -2.5, 10, 2.5}},
        // The stand-ins of a day without sunrise or sunset lie on no line (a wall's horizon line).
        InterceptCase{"skips stand-ins",
                      {DialPoint{std::nan(""), 0, 5, 0, 10}, At(0, 0), DialPoint{std::nan(""), 3, 5, 0, 10}, At(4, 1)},
                      true,
                      {-10, -2.5, 10, 2.5}},
        InterceptCase{"one usable point", {At(1, 1), DialPoint{0, 2, 2, 0, 0}}, false, {}},
        InterceptCase{"no point", {}, false, {}},
        InterceptCase{"misses the window", {At(0, 12), At(2, 13)}, false, {}}));

TEST(TableText, WindowAndClipboardOfOneModel) {
    TableModel t;
    t.head1 = {{"Lab.", "Label", 15, 2}, {"cols", "cols", 15, 2}};
    t.head2 = {{"ora", "ora"}, {"distanza", "distanza"}, {"x", "x"}, {"y", "y"}};
    Row r;
    r.labels.push_back(HourLabel(7.5));
    Group shown;
    shown.cells = {ValueCell(1.25), ValueCell(-1234.5)};
    r.groups = {shown, RefusedGroup(2)};
    t.rows = {r};
    EXPECT_EQ(RenderWindow(t),
              "|     Lab.\t|     cols\t|\r\n"
              "|  ora\t|distanz|   x\t|   y\t|\r\n"
              "|  7:30\t|  1.3\t|-1234.5|\t|\t|\r\n");
    EXPECT_EQ(RenderClipboard(t), "Label\t\tcols\rora\tdistanza\tx\ty\r07:30\t1.3\t-1234.5\t\t\r");
    // The decimal separator reaches the values only.
    t.head2[1].clip = "dist.";
    EXPECT_EQ(RenderClipboard(t, ","), "Label\t\tcols\rora\tdist.\tx\ty\r07:30\t1,3\t-1234,5\t\t\r");
    // A separator of two bytes (the Arabic one) replaces the point whole.
    EXPECT_EQ(RenderClipboard(t, "\xD9\xAB"),
              "Label\t\tcols\rora\tdist.\tx\ty\r07:30\t1\xD9\xAB" "3\t-1234\xD9\xAB" "5\t\t\r");
}

}  // namespace
