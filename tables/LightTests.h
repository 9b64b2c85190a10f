#pragma once
// What decides whether a table shows a point: the dial-type groups, the sun's elevation above
// the dial plane, the light tests, and the intercept search that prolongs a straight line to
// the border of the drawing window. Shared by every table family and by the printed tables.
// Angles in degrees; degrees become radians as x * pi * (1/180) with pi = 4 * atan(1).
#include <array>
#include <optional>

#include "dial/DialData.h"

namespace qtables {

// The dial types that share a table layout: the `tables` column of the dial types' traits.
using TypeGroup = DialTableGroup;

// The group of a dial type; nothing outside 0..14.
constexpr std::optional<TypeGroup> GroupOfType(DialKind dialType) {
    if (const DialKindTraits* t = TraitsOf(dialType)) return t->tables;
    return std::nullopt;
}

// The sun's elevation above the plane of a polar dial, of the north and south faces of an
// equatorial dial, and of an inclined (or single-thread) plane of declination D and inclination
// I, from the sun's azimuth A and altitude h. The arcsine's argument is held in [-1, 1], so a
// rounding above 1 gives 90, not "not a number".
double PolarElevationDeg(double latitudeDeg, double azimuthDeg, double altitudeDeg);
double NorthEquatorialElevationDeg(double latitudeDeg, double azimuthDeg, double altitudeDeg);
double SouthEquatorialElevationDeg(double latitudeDeg, double azimuthDeg, double altitudeDeg);
double PlaneElevationDeg(double declinationDeg, double inclinationDeg, double azimuthDeg,
                         double altitudeDeg);

// The azimuth of a vertical dial's point (counted from the wall's normal) brought into
// (-180, 180]: on a wall facing north the stored value can be one turn off.
double AzimuthFromNormalDeg(double azimuthDeg);

// What the sun must do for a point to be shown.
enum class SunTest {
    None,                   // every point
    InFrontOfWall,          // -90 < azimuth from the normal < 90
    AboveHorizon,           // altitude > 0
    AboveMinusHundredth,    // altitude > -0.01
    AtOrAboveHorizon,       // altitude >= 0
    PolarAbove,             // polar elevation > 0
    NorthEquatorialAbove,   // north equatorial elevation > 0
    SouthEquatorialAbove,   // south equatorial elevation > 0
    AboveHorizonFacingPlane,  // altitude > 0 and plane elevation >= 0
    FacingPlane,            // plane elevation >= 0
    AbovePlane,             // plane elevation > 0
    AtOrAboveMinusHundredth,  // altitude >= -0.01
};

struct PointTest {
    SunTest sun = SunTest::None;
    // |X| and |Y| must stay below this (0: the coordinates are not tested).
    double coordinateLimit = 0;
    // The elevation lines' "sun reaches the altitude" flag must be set.
    bool needsReached = false;
};

// One test per TypeGroup, in its order.
using GroupTests = std::array<PointTest, 9>;

// The light tests of the groups: what a date or month point of an hour-line table must pass.
inline constexpr GroupTests kStandardLightTests = {{
    {SunTest::InFrontOfWall},
    {SunTest::AboveHorizon},
    {SunTest::PolarAbove},
    {SunTest::NorthEquatorialAbove},
    {SunTest::SouthEquatorialAbove},
    {SunTest::None},
    {SunTest::AboveHorizonFacingPlane},
    {SunTest::AbovePlane, kAbsentLimit},
    {SunTest::AtOrAboveHorizon, kAbsentLimit},
}};

constexpr const PointTest& StandardLightTest(TypeGroup group) {
    return kStandardLightTests[static_cast<int>(group)];
}

// `tests` with the test of one group replaced.
constexpr GroupTests WithTest(GroupTests tests, TypeGroup group, PointTest test) {
    tests[static_cast<int>(group)] = test;
    return tests;
}

// `tests` with the "sun reaches the altitude" flag required on every group.
constexpr GroupTests NeedingReached(GroupTests tests) {
    for (PointTest& t : tests) t.needsReached = true;
    return tests;
}

// Whether `p` passes `test` on `dial` (Latitude, Declination and Inclination enter the
// elevations); `reached` is the elevation lines' flag (1 elsewhere). A comparison with an
// undefined value fails.
bool PassesTest(const PointTest& test, const DialData& dial, const DialPoint& p, int reached = 1);

// The drawing window.
struct Window {
    double xMin, xMax, yMin, yMax;
};
Window WindowOf(const DialData& dial);

// Where the straight line through the first two usable points of a traced curve meets the
// border of the drawing window: the first two of the four border candidates that lie inside
// (a vertical line: its x at YMin and at YMax). Nothing when fewer than two points are usable
// or the line misses the window.
struct Intercepts {
    double x1, y1, x2, y2;
};
template <class Usable>
std::optional<Intercepts> SearchIntercepts(const DialPoint* points, int count, const Window& w,
                                           Usable usable);
std::optional<Intercepts> InterceptsThrough(double x1, double y1, double x2, double y2,
                                            const Window& w);

template <class Usable>
std::optional<Intercepts> SearchIntercepts(const DialPoint* points, int count, const Window& w,
                                           Usable usable) {
    const DialPoint* first = nullptr;
    for (int i = 0; i < count; ++i) {
        const DialPoint& p = points[i];
        if (IsAbsentCoordinate(p.X, p.Y) || !usable(p)) continue;
        if (!first) {
            first = &p;
            continue;
        }
        return InterceptsThrough(first->X, first->Y, p.X, p.Y, w);
    }
    return std::nullopt;
}

}  // namespace qtables
