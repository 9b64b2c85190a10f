#pragma once
// The fifteen dial types, and what each one is: the one place that says which plane a type's
// simulation uses, which table layout, which drawing, which sheet family, how its points count
// the sun's azimuth and whether it has lemniscates. Every grouping of types elsewhere (the
// tables' TypeGroup, the simulation's PlaneGroup, the vector drawings, the screen saver's
// painters, the menu rules, the print options' boxes) reads its column of DialKindTraits.
//
// A type's value is the number stored in the project (DialType): the record can hold any int,
// and a value outside 0..14 is no dial type (IsDialKind).
#include <array>
#include <optional>

enum class DialKind : int {
    Vertical = 0,
    Horizontal = 1,
    Polar = 2,
    NorthEquatorial = 3,
    SouthEquatorial = 4,
    HorizontalAnalemmatic = 5,
    VerticalAnalemmatic = 6,
    HorizontalOrthographic = 7,
    HorizontalAstrolabe = 8,
    VerticalOrthographic = 9,
    VerticalAstrolabe = 10,
    Inclined = 11,
    SingleThread = 12,
    ShepherdByDeclination = 13,
    ShepherdByDay = 14,
};

inline constexpr int kDialKindCount = 15;

// The number stored in the project.
constexpr int DialKindIndex(DialKind kind) { return static_cast<int>(kind); }
constexpr bool IsDialKind(DialKind kind) {
    return DialKindIndex(kind) >= 0 && DialKindIndex(kind) < kDialKindCount;
}
// The type of a stored number, also one outside 0..14 (which IsDialKind refuses).
constexpr DialKind DialKindOf(int value) { return static_cast<DialKind>(value); }

// How the sun stands on the plane, for the simulated shadow: walls see the sun's azimuth from
// their normal; the polar and equatorial planes are the horizon tilted about the east-west line;
// an inclined plane has any declination and inclination; on a shepherd's dial only the sun's
// altitude matters.
enum class DialPlane { Vertical, Horizontal, Tilted, Inclined, Shepherd, NotADial };

// The types that share a table layout (the order is that of the tables' per-group arrays).
enum class DialTableGroup {
    Vertical,
    Horizontal,
    Polar,
    NorthEquatorial,
    SouthEquatorial,
    Analemmatic,
    Inclined,
    SingleThread,
    Shepherd,
};

// The figure a type draws: a plane dial's straight or projected hour lines (by projection), the
// ellipse of an analemmatic dial, the thread's curves, the shepherd's cylinder.
enum class DialDrawing {
    Vertical,
    Horizontal,
    Polar,
    Equatorial,
    Analemmatic,
    HorizontalAzimuthal,
    VerticalAzimuthal,
    Inclined,
    SingleThread,
    Shepherd,
};

// The family a type belongs to in the parameters sheet, which also decides the simulation's
// gnomon: a polar style for the hour-angle dials, the upright style for the azimuthal ones and
// the thread, none for the shepherd's dials.
enum class DialFamily { HourAngle, Azimuthal, Altitude, SingleThread };

// Where a computed point's Azimuth counts from: the south, or the wall's normal (the sun's
// azimuth less the Declination).
enum class AzimuthOrigin { South, WallNormal };

// Where the outlines of a roof and of a facing building cast the shadow the dial shows: the
// wall of the vertical dials, the ground of the horizontal ones, nowhere on the others.
enum class ObstacleSurface { Nowhere, Wall, Ground };

struct DialKindTraits {
    DialKind kind;
    DialPlane plane;
    DialTableGroup tables;
    DialDrawing drawing;
    DialFamily family;
    AzimuthOrigin azimuth;
    bool lemniscates;  // the lemniscate lines and their table
    ObstacleSurface obstacles;
};

inline constexpr std::array<DialKindTraits, kDialKindCount> kDialKindTraits = {{
    {DialKind::Vertical, DialPlane::Vertical, DialTableGroup::Vertical, DialDrawing::Vertical,
     DialFamily::HourAngle, AzimuthOrigin::WallNormal, true, ObstacleSurface::Wall},
    {DialKind::Horizontal, DialPlane::Horizontal, DialTableGroup::Horizontal, DialDrawing::Horizontal,
     DialFamily::HourAngle, AzimuthOrigin::South, true, ObstacleSurface::Ground},
    {DialKind::Polar, DialPlane::Tilted, DialTableGroup::Polar, DialDrawing::Polar,
     DialFamily::HourAngle, AzimuthOrigin::South, true, ObstacleSurface::Nowhere},
    {DialKind::NorthEquatorial, DialPlane::Tilted, DialTableGroup::NorthEquatorial,
     DialDrawing::Equatorial, DialFamily::HourAngle, AzimuthOrigin::South, true, ObstacleSurface::Nowhere},
    {DialKind::SouthEquatorial, DialPlane::Tilted, DialTableGroup::SouthEquatorial,
     DialDrawing::Equatorial, DialFamily::HourAngle, AzimuthOrigin::South, true, ObstacleSurface::Nowhere},
    {DialKind::HorizontalAnalemmatic, DialPlane::Horizontal, DialTableGroup::Analemmatic,
     DialDrawing::Analemmatic, DialFamily::Azimuthal, AzimuthOrigin::South, false, ObstacleSurface::Nowhere},
    {DialKind::VerticalAnalemmatic, DialPlane::Vertical, DialTableGroup::Analemmatic,
     DialDrawing::Analemmatic, DialFamily::Azimuthal, AzimuthOrigin::WallNormal, false, ObstacleSurface::Nowhere},
    {DialKind::HorizontalOrthographic, DialPlane::Horizontal, DialTableGroup::Horizontal,
     DialDrawing::HorizontalAzimuthal, DialFamily::Azimuthal, AzimuthOrigin::South, false, ObstacleSurface::Ground},
    {DialKind::HorizontalAstrolabe, DialPlane::Horizontal, DialTableGroup::Horizontal,
     DialDrawing::HorizontalAzimuthal, DialFamily::Azimuthal, AzimuthOrigin::South, false, ObstacleSurface::Ground},
    {DialKind::VerticalOrthographic, DialPlane::Vertical, DialTableGroup::Vertical,
     DialDrawing::VerticalAzimuthal, DialFamily::Azimuthal, AzimuthOrigin::WallNormal, false, ObstacleSurface::Wall},
    {DialKind::VerticalAstrolabe, DialPlane::Vertical, DialTableGroup::Vertical,
     DialDrawing::VerticalAzimuthal, DialFamily::Azimuthal, AzimuthOrigin::WallNormal, false, ObstacleSurface::Wall},
    {DialKind::Inclined, DialPlane::Inclined, DialTableGroup::Inclined, DialDrawing::Inclined,
     DialFamily::HourAngle, AzimuthOrigin::South, true, ObstacleSurface::Nowhere},
    {DialKind::SingleThread, DialPlane::Inclined, DialTableGroup::SingleThread,
     DialDrawing::SingleThread, DialFamily::SingleThread, AzimuthOrigin::South, false, ObstacleSurface::Nowhere},
    {DialKind::ShepherdByDeclination, DialPlane::Shepherd, DialTableGroup::Horizontal,
     DialDrawing::Shepherd, DialFamily::Altitude, AzimuthOrigin::South, true, ObstacleSurface::Nowhere},
    {DialKind::ShepherdByDay, DialPlane::Shepherd, DialTableGroup::Shepherd, DialDrawing::Shepherd,
     DialFamily::Altitude, AzimuthOrigin::South, true, ObstacleSurface::Nowhere},
}};

constexpr bool TraitsInTypeOrder() {
    for (int i = 0; i < kDialKindCount; ++i)
        if (DialKindIndex(kDialKindTraits[i].kind) != i) return false;
    return true;
}
static_assert(TraitsInTypeOrder(), "kDialKindTraits is indexed by the type's number");

// The traits of a type; nothing for a number outside 0..14.
constexpr const DialKindTraits* TraitsOf(DialKind kind) {
    return IsDialKind(kind) ? &kDialKindTraits[DialKindIndex(kind)] : nullptr;
}

// The two faces of the equator's plane.
constexpr bool IsEquatorial(DialKind kind) {
    return kind == DialKind::NorthEquatorial || kind == DialKind::SouthEquatorial;
}

// The shepherd's dials: a cylinder whose lines follow the dates, not the gnomon.
constexpr bool IsShepherd(DialKind kind) {
    return kind == DialKind::ShepherdByDeclination || kind == DialKind::ShepherdByDay;
}

// The orthographic and astrolabe dials: the sky projected onto a horizontal or vertical plane.
constexpr bool IsAzimuthalProjection(DialKind kind) {
    const DialKindTraits* t = TraitsOf(kind);
    return t && (t->drawing == DialDrawing::HorizontalAzimuthal || t->drawing == DialDrawing::VerticalAzimuthal);
}

constexpr bool InFamily(DialKind kind, DialFamily family) {
    const DialKindTraits* t = TraitsOf(kind);
    return t && t->family == family;
}

constexpr ObstacleSurface ObstacleSurfaceOf(DialKind kind) {
    const DialKindTraits* t = TraitsOf(kind);
    return t ? t->obstacles : ObstacleSurface::Nowhere;
}
