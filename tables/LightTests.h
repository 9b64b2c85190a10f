#pragma once
// What decides whether a table shows a point: the dial-type groups, the light tests, and the
// intercept search that prolongs a straight line to the border of the drawing window. Shared by
// every table family and by the printed tables.
#include <array>
#include <cmath>
#include <optional>

#include "dial/DialData.h"
#include "dial/LitTest.h"

namespace qtables {

// The dial types that share a table layout: the `tables` column of the dial types' traits.
using TypeGroup = DialTableGroup;

// The group of a dial type; nothing outside 0..14.
constexpr std::optional<TypeGroup> GroupOfType(DialKind dialType) {
    if (const DialKindTraits* t = TraitsOf(dialType)) return t->tables;
    return std::nullopt;
}

// What a point must pass to be shown: a lit test, whose plane (DialPlane) the dial it is used
// on gives (LitRule::For).
using qdial::LitRule;
using qdial::LitTest;

// One test per TypeGroup, in its order.
using GroupTests = std::array<LitRule, 9>;

// The sun on the horizon counts as above it (qdial::kHorizonAltitude): at sunrise and sunset (the
// Italian, Babylonian and temporal hours that begin or end the day, the ascendant lines on their
// own signs, the elevation line of 0 degrees) its computed altitude is rounding's either side of
// 0, and which side it falls on must not decide whether a table shows the point. Every table and
// printed page asks its points' sun to stand above this, whatever the family.
inline constexpr LitTest kAboveHorizon = LitTest::Altitude(qdial::kHorizonAltitude);

// The light tests of the groups: what a date or month point of an hour-line table must pass
// besides the horizon (CellLight adds it). The planes are measured as the tables have always
// worked them out: the polar and equatorial faces as a held arc sine, the inclined plane as an
// arc tangent, degrees turned as x * pi * (1/180). The horizontal dials' and the second
// shepherd's dial's face is the horizon itself.
inline constexpr GroupTests kStandardLightTests = {{
    LitTest::Wall(90),
    kAboveHorizon,
    LitTest::ElevationOver(LitTest::DialPlane::Polar),
    LitTest::ElevationOver(LitTest::DialPlane::NorthEquatorial),
    LitTest::ElevationOver(LitTest::DialPlane::SouthEquatorial),
    LitTest{},
    LitTest::ElevationOver(LitTest::DialPlane::Inclined).OrAtLimit(),
    LitTest::ElevationOver(LitTest::DialPlane::Inclined).IfPresent(),
    kAboveHorizon.IfPresent(),
}};

constexpr const LitRule& StandardLightTest(TypeGroup group) {
    return kStandardLightTests[static_cast<int>(group)];
}

// `tests` with the test of one group replaced.
constexpr GroupTests WithTest(GroupTests tests, TypeGroup group, LitRule test) {
    tests[static_cast<int>(group)] = test;
    return tests;
}

// A curve point usable for the intercept search (it must be present as well): the light test
// of its group, the horizontal dials' strictly above the horizon (the points near it lie far
// out, and any two points give the line); on the inclined dial the sun may stand below the
// horizon.
inline constexpr GroupTests kStandardInterceptTests =
    WithTest(kStandardLightTests, TypeGroup::Horizontal, LitTest::Altitude(0));

// `tests` with the elevation lines' "sun reaches the altitude" flag required on every group.
constexpr GroupTests NeedingReached(GroupTests tests) {
    for (LitRule& t : tests) t = t.IfDefined();
    return tests;
}

// The computation's stand-in for a moment that a day does not have (no sunrise or sunset in the
// polar day or night, so no temporal, ecliptic, ascendant, Italian or Babylonian hour; no
// twilight in the white nights): its time is not a number and its sun a placeholder on the
// horizon (azimuth 180, altitude 0), which the horizon would let through. No table or page shows
// it, and no line's intercepts are drawn through it.
inline bool IsStandIn(const DialPoint& p) { return std::isnan(p.Aux); }

// What a point of a table must be to fill its cells: a sun of its day (not a stand-in), lit by
// the test of its group (bound to the dial), present, and with the sun above the horizon, as
// the dial is drawn. The analemmatic dial on a wall is lit while the sun stands in front of the
// wall.
class CellLight {
public:
    CellLight(const LitRule& test, const DialData& dial);
    bool operator()(const DialPoint& p, int definedFlag = 1) const;

private:
    LitTest face_;
    LitTest horizon_ = kAboveHorizon.IfPresent();
    LitTest wall_;  // the wall of the analemmatic dial; elsewhere it lights every point
};

// The drawing window.
struct Window {
    double xMin, xMax, yMin, yMax;
};
Window WindowOf(const DialData& dial);

// Where the straight line through the first two usable points of a traced curve (present, and
// not a stand-in) meets the border of the drawing window: the first two of the four border
// candidates that lie inside (a vertical line: its x at YMin and at YMax). Nothing when fewer
// than two points are usable or the line misses the window.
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
        if (IsAbsentCoordinate(p.X, p.Y) || IsStandIn(p) || !usable(p)) continue;
        if (!first) {
            first = &p;
            continue;
        }
        return InterceptsThrough(first->X, first->Y, p.X, p.Y, w);
    }
    return std::nullopt;
}

}  // namespace qtables
