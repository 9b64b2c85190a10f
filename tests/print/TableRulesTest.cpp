// The rules every printed table shares: numbers, hour labels, the coordinates line, the light
// tests of the table cells and the intercepts of a straight hour line.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "print/PageFrame.h"
#include "print/PrintedTable.h"

namespace {

TEST(PrintedTableRules, NumberRule) {
    struct Case {
        double value, bound;
        const char* text;
    } cases[] = {
        {9999.94, 10000, "9999.9"}, {-9999.94, 10000, "-9999.9"}, {10000, 10000, "1E+004"},
        {-10000, 10000, "-1E+004"}, {0.04, 10000, "0.0"},         {999.9, 1000, "999.9"},
        {1000, 1000, "1E+003"},     {1e10, 10000, "1E+010"},      {3.25, 10000, "3.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(qprint::FormatTableNumber(c.value, c.bound), c.text) << c.value;
}

TEST(PrintedTableRules, HourLabel) {
    EXPECT_EQ(qprint::FormatHourLabel(12.5), "12:30");
    EXPECT_EQ(qprint::FormatHourLabel(3), " 3:00");
    EXPECT_EQ(qprint::FormatHourLabel(7.5), " 7:30");
    EXPECT_EQ(qprint::FormatHourLabel(24), "24:00");
}

TEST(PrintedTableRules, PlaceCoordinates) {
    struct Case {
        double lat, lon;
        const char* text;
    } cases[] = {
        {45.5, -7.75, "45:30:00 N  -  07:45:00 E"},
        {-33.5, -151.25, "33:30:00 S  -  151:15:00 E"},
        {45.3825, -7.713333, "45:22:57 N  -  07:42:48 E"},
        {0, 0, "00:00:00 N  -  00:00:00 W"},
        {10.9999999, 120.5, "11:00:00 N  -  120:30:00 W"},
    };
    for (const Case& c : cases) EXPECT_EQ(qprint::FormatPlaceCoordinates(c.lat, c.lon), c.text);
}

TEST(PrintedTableRules, PageSizes) {
    EXPECT_EQ(qprint::PrintedPageSize(true, false, false), (qprint::PageSize{19000, 28000}));
    EXPECT_EQ(qprint::PrintedPageSize(true, true, false), (qprint::PageSize{19000, 19000}));
    EXPECT_EQ(qprint::PrintedPageSize(true, true, true), (qprint::PageSize{28000, 19000}));
    EXPECT_EQ(qprint::PrintedPageSize(false, true, false), (qprint::PageSize{30000, 20000}));
}

DialPoint Sun(double azimuth, double altitude) { return DialPoint{0, 1, 1, azimuth, altitude}; }

TEST(PrintedTableRules, LightTestsAreStrictAndRefuseUndefinedValues) {
    const auto record = std::make_unique<DialData>();  // too large for the stack
    DialData& dial = *record;
    dial.Latitude = 45;
    dial.Declination = 0;
    dial.Inclination = 0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto test = [](qtables::TypeGroup g) { return qprint::kPrintedLightTests[static_cast<int>(g)]; };
    using G = qtables::TypeGroup;
    struct Case {
        G group;
        DialPoint p;
        bool lit;
    } cases[] = {
        {G::Vertical, Sun(89.9, -5), true},   {G::Vertical, Sun(90, 10), false},
        {G::Vertical, Sun(-90, 10), false},   {G::Vertical, Sun(nan, 10), false},
        {G::Horizontal, Sun(0, -0.01), false}, {G::Horizontal, Sun(0, -0.005), true},
        {G::Horizontal, Sun(0, nan), false},  {G::Shepherd, Sun(0, 0), true},
        {G::Shepherd, Sun(0, -0.01), false},  {G::Analemmatic, Sun(nan, nan), true},
        // An inclined plane lying flat: f = 0 with the sun on the horizon.
        {G::Inclined, Sun(90, 0), false},     {G::Inclined, Sun(0, 10), true},
        {G::Inclined, Sun(nan, 10), false},
        // Polar plane at latitude 45: the south point of the horizon stands 45 degrees above it.
        {G::Polar, Sun(0, 0.0), true},        {G::Polar, Sun(nan, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test(c.group).For(dial)(c.p), c.lit)
            << static_cast<int>(c.group) << " A=" << c.p.Azimuth << " a=" << c.p.Altitude;
    // The intercept search lets the inclined plane's curve graze (f = 0).
    EXPECT_TRUE(qprint::kPrintedInterceptTests[static_cast<int>(G::Inclined)].For(dial)(Sun(90, 0)));
}

TEST(PrintedTableRules, Intercepts) {
    const qtables::Window w{-100, 100, -50, 50};
    const auto through = [&](std::vector<DialPoint> pts) {
        return qtables::SearchIntercepts(pts.data(), static_cast<int>(pts.size()), w,
                                         [](const DialPoint&) { return true; });
    };
    const auto P = [](double x, double y) { return DialPoint{0, x, y, 0, 10}; };
    // Vertical: x of the second point at YMin and YMax, not tested against the window.
    auto v = through({P(300, 0), P(300, 10)});
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->x1, 300);
    EXPECT_DOUBLE_EQ(v->y1, -50);
    EXPECT_DOUBLE_EQ(v->y2, 50);
    // A diagonal through the corners: XMin at -50 first, then XMax at 50 (the corner counts).
    auto d = through({P(0, 0), P(2, 1)});
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->x1, -100);
    EXPECT_DOUBLE_EQ(d->y1, -50);
    EXPECT_DOUBLE_EQ(d->x2, 100);
    EXPECT_DOUBLE_EQ(d->y2, 50);
    // Horizontal: the two side edges.
    auto h = through({P(-10, 20), P(10, 20)});
    ASSERT_TRUE(h);
    EXPECT_DOUBLE_EQ(h->x1, -100);
    EXPECT_NEAR(h->y1, 20, 1e-9);
    EXPECT_DOUBLE_EQ(h->x2, 100);
    // One usable point, or absent points only: no intercepts.
    EXPECT_FALSE(through({P(1, 1)}));
    EXPECT_FALSE(through({P(1e10, 1), P(2, 2)}));
}

}  // namespace
