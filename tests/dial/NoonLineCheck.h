#pragma once
// What a drawing shows of the noon line of a plane facing due south or due north, in dial units,
// checked against the noon shadow's path: the French line of 12 where the place's own time is
// kept, drawn by the same output with the same test of light. On such a plane both run along the
// vertical through the gnomon's foot (x = 0), from the foot's point y = 0 outwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dial/DialData.h"
#include "tests/dial/TestDial.h"

namespace qtest {

struct NoonXY {
    double x = 0, y = 0;
};

struct NoonLineSeen {
    std::vector<NoonXY> french;                      // the French 12 line's drawn points in the window
    std::optional<std::pair<NoonXY, NoonXY>> line;   // the noon line as drawn
    std::optional<NoonXY> bell;                      // the middle of the bell's glyph
    bool bellsDrawn = true;                          // the output draws the bell's glyph at all
    double yMin = 0, yMax = 0;                       // the window the lines are drawn in, along y
};

// The noon line lies where the French 12 line is drawn, and only there: on the vertical through
// the foot, over the French line's points and on their side of the foot, its end nearer the foot
// the French line's; the bell hangs within `reach` of the line's end farther from the foot (the
// summer's end on the planes checked) as it shows in the window. No French line, no noon line and
// no bell. `tolerance` takes in the output's rounding (dial units).
inline void ExpectNoonLineOnTheShadow(const NoonLineSeen& s, double tolerance, double reach, const std::string& name) {
    SCOPED_TRACE(name);
    std::vector<double> french;
    for (const NoonXY& p : s.french)
        if (std::fabs(p.x) <= tolerance && p.y >= s.yMin - tolerance && p.y <= s.yMax + tolerance)
            french.push_back(p.y);
    if (french.empty()) {
        EXPECT_FALSE(s.line) << "a noon line where no noon shadow falls";
        EXPECT_FALSE(s.bell) << "a bell where no noon shadow falls";
        return;
    }
    ASSERT_TRUE(s.line) << "no noon line where the noon shadow falls";
    const auto [a, b] = *s.line;
    EXPECT_LE(std::fabs(a.x), tolerance);
    EXPECT_LE(std::fabs(b.x), tolerance);
    // The part of the line inside the window, its ends by their distance from the foot.
    const double lo = std::clamp(std::min(a.y, b.y), s.yMin, s.yMax);
    const double hi = std::clamp(std::max(a.y, b.y), s.yMin, s.yMax);
    EXPECT_FALSE(lo < -tolerance && hi > tolerance)
        << "the noon line runs across the foot, from " << lo << " to " << hi;
    const auto beyond = std::count_if(french.begin(), french.end(),
                                      [&](double y) { return y < lo - tolerance || y > hi + tolerance; });
    EXPECT_EQ(beyond, 0) << "points of the French 12 line beyond the noon line, from " << lo << " to " << hi
                         << "; the French line from " << *std::min_element(french.begin(), french.end()) << " to "
                         << *std::max_element(french.begin(), french.end());
    const bool below = std::fabs(hi) >= std::fabs(lo);
    const double nearEnd = below ? lo : hi, farEnd = below ? hi : lo;
    const double frenchNear = *std::min_element(french.begin(), french.end(),
                                                [](double p, double q) { return std::fabs(p) < std::fabs(q); });
    EXPECT_NEAR(nearEnd, frenchNear, tolerance) << "the noon line's end nearer the foot";
    if (!s.bellsDrawn) return;
    ASSERT_TRUE(s.bell) << "a noon line without its bell";
    EXPECT_LE(std::fabs(s.bell->x), reach) << "the bell beside the line";
    EXPECT_LE(std::fabs(s.bell->y - farEnd), reach) << "the bell at " << s.bell->y << ", the line's end at " << farEnd;
}

// The planes, as DialType, Latitude, Declination, Inclination.
struct NoonPlane {
    int type;
    double latitude, declination, inclination;
};

inline std::string NameOf(const NoonPlane& p) {
    return "DialType=" + std::to_string(p.type) + " Latitude=" + std::to_string(p.latitude) +
           " Declination=" + std::to_string(p.declination) + " Inclination=" + std::to_string(p.inclination);
}

// The plane's dial with its noon line and the French lines (no half hours, no lemniscate) in the
// place's own time (longitude 0), with the horizon cut, as the diallist has it: without it a wall
// shows the lines its test lights with the sun below the horizon, the French line of midnight on
// the noon's vertical among them.
inline std::unique_ptr<DialData> DialOf(const NoonPlane& p) {
    return TestDial(p.type)
        .Latitude(p.latitude)
        .Longitude(0)
        .Wall(p.declination, p.inclination)
        .Zone(99)
        .With([](DialData& d) {
            d.Campana = 1;
            d.Orizzonte = 1;
            d.OreFrancesi = 1;
            d.Mezzore = 0;
            d.Lemniscata_12 = 0;
        })
        .Defined();
}

// Walls facing the equator between the tropics and at the tropic, north and south; a roof tilted
// past the vertical; walls beyond the tropics facing the equator, north and south; a wall facing
// away from the equator, which the noon sun never lights.
inline const std::vector<NoonPlane> kNoonPlanes = {
    {0, 10, 0, 90},   {0, 23.44, 0, 90}, {0, -10, 180, 90}, {0, -23.44, 180, 90}, {11, 45, 0, 120},
    {0, 45, 0, 90},   {0, -45, 180, 90}, {0, 60, 0, 90},    {0, 45, 180, 90},
};

}  // namespace qtest
