#pragma once
// The geometry of the simulated shadow: where the sun of a simulated instant stands relative
// to the dial plane, the shadow of a raised point, the hour read on an analemmatic dial, the
// crossing of a single-thread dial's shadow with the day's curve and the part of a building
// outline in front of a wall. Pure functions over the record; the drawing is in Overlays.cpp.
// Angles in degrees, lengths in dial units (x to the right, y downward, the foot at (0, 0)).
#include <optional>
#include <vector>

#include "dial/DialData.h"

namespace qrender {

struct DialXY {
    double x = 0;
    double y = 0;
    friend bool operator==(const DialXY&, const DialXY&) = default;
};

// How each dial type sees the sun: the lit test and the shadow formula of its group, the
// `plane` column of the dial types' traits (None for a number that is no type: nothing is
// simulated).
using PlaneGroup = DialPlane;
constexpr PlaneGroup PlaneGroupOf(DialKind dialType) {
    const DialKindTraits* t = TraitsOf(dialType);
    return t ? t->plane : PlaneGroup::NotADial;
}

struct SunOnPlane {
    PlaneGroup group = PlaneGroup::NotADial;
    bool lit = false;
    double azimuthDeg = 0;    // the sun's, with the origin and sense of `Declination`
    double elevationDeg = 0;  // above the horizon
    double wallAzimuthDeg = 0;  // Vertical: azimuth less `Declination`, in -180..180
    double planeAzimuthDeg = 0;    // Tilted, Inclined: azimuth in the plane
    double planeElevationDeg = 0;  // Tilted, Inclined: altitude above the plane

    // The shadow of the point raised h above the plane point (x0, y0).
    DialXY Shadow(double x0, double y0, double h) const;
};

SunOnPlane SunOnDialPlane(const DialData& dial, double azimuthDeg, double elevationDeg);

// Analemmatic dials (types 5 and 6): where the movable gnomon stands on the date scale on a day
// of the sun's declination.
DialXY AnalemmaticGnomon(const DialData& dial, double sunDeclinationDeg);
// The hour the gnomon's shadow reads: the first point of the shadow line from the gnomon G
// towards the shadow's tip T, in 10,000 steps of 0.001 `EllipseRadius`, that comes nearest to
// the points of the ellipse of hours (date line 0; on the wall only the points whose azimuth on
// date line 0 or 6, the solstices, is within 90 degrees of the wall's normal: the hours the wall
// sees on some day of the year) nearest the place where the line reaches the
// hour's crossing (the sun's declination tells how far from G): the nearest point and any at
// most a quarter farther; all the points when that place is not finite. None when no point
// qualifies or the tip is not finite.
std::optional<DialXY> AnalemmaticHourPoint(const DialData& dial, DialXY gnomon, DialXY tip, double sunDeclinationDeg);

// Single-thread dial: the crossings of the straight line through the thread's shadow ends s1,
// s2 (taken as the vertical x = s1.x when `vertical`) with the day's ellipse or rectangle.
struct DayCurveCrossings {
    int count = 0;  // 0 or 2
    DialXY first, second;
};
DayCurveCrossings CrossDayCurve(const DialData& dial, int dayOfYear, DialXY s1, DialXY s2, bool vertical);
// Which crossing the hour marker goes to (1 or 2), by the rules of the thread's two ends.
int ChooseDayCurveCrossing(const DialData& dial, const DayCurveCrossings& c, DialXY s1, DialXY s2,
                           double planeAzimuthDeg);

// A vertical dial's building outline walked as an open polyline, cut to the side of the wall
// (cos D y - sin D x >= 0), with a crossing point where it goes behind or comes back.
std::vector<SpacePoint> BuildingInFrontOfWall(const DialData& dial);

}  // namespace qrender
