// Shade tests against the roof and building outlines.
#include "dial/Obstacles.h"

#include <algorithm>
#include <cmath>

#include "astro/AstroMath.h"

namespace {

constexpr int kMaxRoofPoints = 5;
// Sizes the clipped outline of BuildingLitOnWall, which does not check its count itself;
// BuildingLitForDialType clamps it first.
constexpr int kMaxBuildingPoints = 10;
// Cutting an outline of n points at the wall's line gives at most 2 n points.
constexpr int kMaxClippedPoints = 2 * kMaxBuildingPoints;

// On the horizon a shadow has no finite length; a sun a hair above it casts a long one.
double ShadowTangent(double altitudeDeg) {
    double t = std::tan(DegToRad(altitudeDeg));
    // Only an exact zero is replaced, since the ground test divides by this value; a negative
    // altitude keeps its negative tangent.
    if (t == 0.0) t = std::tan(DegToRad(1e-7));
    return t;
}

// Crossing of the edge P -> Q with the wall's line (through the plan's origin, direction D).
ObstacleCorner WallCrossing(const ObstacleCorner& p, const ObstacleCorner& q, double declination) {
    ObstacleCorner i{};
    const double tanD = std::tan(DegToRad(declination));
    // At +/-90 the wall's line is the Y axis and has no usable slope, so X is 0 and Y is
    // interpolated: P (-2, 1) and Q (2, 3) cross at Y = 1 + 2 * 2 / 4 = 2.
    if (std::fabs(declination) == 90.0) {
        i.X = 0.0;
        i.Y = p.Y - (q.Y - p.Y) * p.X / (q.X - p.X);
    } else if (p.X == q.X) {
        i.X = p.X;
        i.Y = tanD * p.X;
    } else if (p.Y == q.Y) {
        // On a wall of declination 0, where tanD is 0, an edge of constant Y has both ends on one
        // side, so the caller never asks for its crossing.
        i.X = p.Y / tanD;
        i.Y = p.Y;
    } else {
        // Solves (x - P.X) / dx = (y - P.Y) / dy together with y = tanD x. The branches above take
        // the edges where dx or dy is 0 and this form would divide by zero.
        const double dx = q.X - p.X;
        const double dy = q.Y - p.Y;
        i.X = (p.X / dx - p.Y / dy) / (1.0 / dx - tanD / dy);
        i.Y = tanD * i.X;
    }
    // The height at the cut is interpolated along X, or along Y when X does not change over the
    // edge.
    if (p.X == q.X)
        i.Z = p.Z + (q.Z - p.Z) * (i.Y - p.Y) / (q.Y - p.Y);
    else
        i.Z = p.Z + (q.Z - p.Z) * (i.X - p.X) / (q.X - p.X);
    return i;
}

// Where the sun's ray through plan point P (horizontal direction a = A + 90) meets the wall's
// line through C: the distance from P to it and the position along the wall from C.
void ProjectOnWall(const ObstacleCorner& p, const ObstacleCorner& c, double declination,
                   double azimuth, double* dist, double* along) {
    const double d = DegToRad(declination);
    const double a = DegToRad(azimuth + 90.0);
    if (std::fabs(declination) == 90.0) {
        // The wall's line runs north-south; intersect the two lines in vector form.
        const double wx = std::cos(d), wy = std::sin(d);
        const double rx = std::cos(a), ry = std::sin(a);
        // Solves P + s r = C + t w by cross products. Both directions have length 1, so s and t
        // are lengths on the plan; a ray parallel to the wall makes den 0.
        const double den = rx * wy - ry * wx;
        const double s = ((c.X - p.X) * wy - (c.Y - p.Y) * wx) / den;
        const double t = ((c.X - p.X) * ry - (c.Y - p.Y) * rx) / den;
        *dist = std::fabs(s);
        *along = t;
        return;
    }
    const double tanA = std::tan(a);
    const double tanD = std::tan(d);
    // Equates the ray's line through P with the wall's line through C, both in slope form. With
    // declination 0, azimuth 0, P (3, 4) and C at the origin, u is 3 and w is 0: the distance is 4
    // and the position along the wall 3.
    const double u = (tanA * p.X - tanD * c.X + c.Y - p.Y) / (tanA - tanD);
    const double w = tanD * (u - c.X) + c.Y;
    *dist = std::sqrt((p.X - u) * (p.X - u) + (p.Y - w) * (p.Y - w));
    *along = (u - c.X) / std::cos(d);
}

}  // namespace

int OriginInQuadrilateral(const ObstacleCorner v[4]) {
    int side[4];
    for (int i = 0; i < 4; ++i) {
        const ObstacleCorner& a = v[i];
        const ObstacleCorner& b = v[(i + 1) % 4];
        // The cross product's sign tells on which side of edge A -> B the origin lies; for a
        // convex quadrilateral one sign all round means inside. An origin on just one edge gets 0
        // there and other signs elsewhere, so it counts as outside.
        side[i] = SignOf(a.X * (b.Y - a.Y) - a.Y * (b.X - a.X));
    }
    return side[0] == side[1] && side[1] == side[2] && side[2] == side[3] ? 1 : 0;
}

int RoofLit(double declination, const ObstacleCorner* roof, int count, double azimuth,
            double altitude) {
    const double a = DegToRad(azimuth - declination);
    const double t = std::tan(a);
    // A corner standing Z out of the wall casts its shadow t Z sideways and s Z downwards. With
    // the sun square to the wall at altitude 45, t is 0 and s is 1, so a corner at (0, -2) with Z
    // = 3 shades (0, 1).
    const double s = std::tan(DegToRad(altitude)) / std::cos(a);
    // The outline is an open chain: no edge joins the last corner to the first, and fewer than two
    // corners shade nothing.
    for (int k = 0; k + 1 < count; ++k) {
        const ObstacleCorner& p = roof[k];
        const ObstacleCorner& q = roof[k + 1];
        // The order corner, its shadow, next shadow, next corner goes round the shape; swapping
        // the two shadows would make its sides cross.
        const ObstacleCorner quad[4] = {
            p,
            {p.X + t * p.Z, p.Y + s * p.Z, 0.0},
            {q.X + t * q.Z, q.Y + s * q.Z, 0.0},
            q,
        };
        if (OriginInQuadrilateral(quad)) return 0;
    }
    return 1;
}

int BuildingLitOnWall(double declination, const ObstacleCorner* building, int count,
                      const ObstacleCorner& center, double azimuth, double altitude) {
    const double d = DegToRad(declination);
    const double cosD = std::cos(d), sinD = std::sin(d);

    // The part of the outline in front of the wall.
    ObstacleCorner clipped[kMaxClippedPoints];
    int n = 0;
    bool previousInFront = false;
    for (int k = 0; k < count; ++k) {
        const ObstacleCorner& q = building[k];
        // Signed distance from the wall's line; a corner exactly on the line counts as in front.
        const bool inFront = q.Y * cosD - q.X * sinD >= 0.0;
        // The crossing goes in before the corner itself so that the clipped corners keep the
        // outline's order. The first corner has no edge leading to it.
        if (k > 0 && inFront != previousInFront)
            clipped[n++] = WallCrossing(building[k - 1], q, declination);
        if (inFront) clipped[n++] = q;
        previousInFront = inFront;
    }

    const double tanH = ShadowTangent(altitude);
    for (int k = 0; k + 1 < n; ++k) {
        const ObstacleCorner& p = clipped[k];
        const ObstacleCorner& q = clipped[k + 1];
        double distP, alongP, distQ, alongQ;
        ProjectOnWall(p, center, declination, azimuth, &distP, &alongP);
        ProjectOnWall(q, center, declination, azimuth, &distQ, &alongQ);
        // The shadow of an upright face, base and top at each end, sinks by tanH times the
        // distance to the wall. A top 10 high at distance 5, altitude 45 and center.Z = 2 lands at
        // 10 - 5 - 2 = 3, its base at -7.
        const ObstacleCorner quad[4] = {
            {alongP, -tanH * distP - center.Z, 0.0},
            {alongP, p.Z - tanH * distP - center.Z, 0.0},
            {alongQ, q.Z - tanH * distQ - center.Z, 0.0},
            {alongQ, -tanH * distQ - center.Z, 0.0},
        };
        if (OriginInQuadrilateral(quad)) return 0;
    }
    return 1;
}

int BuildingLitOnGround(const ObstacleCorner* building, int count, const ObstacleCorner& center,
                        double azimuth, double altitude) {
    // This makes cosB the azimuth's sine and sinB its cosine: a south sun (0) throws shadows
    // towards -Y, a west sun (90) towards +X.
    const double b = DegToRad(90.0 - azimuth);
    const double tanH = ShadowTangent(altitude);
    const double cosB = std::cos(b), sinB = std::sin(b);
    for (int k = 0; k + 1 < count; ++k) {
        const ObstacleCorner& p = building[k];
        const ObstacleCorner& q = building[k + 1];
        // The center is added because it shifts the outline round the style's foot; the wall test
        // subtracts it, being the point tested there.
        const ObstacleCorner quad[4] = {
            {p.X + center.X, p.Y + center.Y, 0.0},
            {p.X + center.X + p.Z * cosB / tanH, p.Y + center.Y - p.Z * sinB / tanH, 0.0},
            {q.X + center.X + q.Z * cosB / tanH, q.Y + center.Y - q.Z * sinB / tanH, 0.0},
            {q.X + center.X, q.Y + center.Y, 0.0},
        };
        if (OriginInQuadrilateral(quad)) return 0;
    }
    return 1;
}

int RoofLitForDialType(DialKind dialType, double declination, const ObstacleCorner* roof, int count,
                       double azimuth, double altitude) {
    // A negative count becomes 0, which leaves no edge to test and so reads as lit.
    count = std::clamp(count, 0, kMaxRoofPoints);
    if (ObstacleSurfaceOf(dialType) != ObstacleSurface::Wall) return 1;
    return RoofLit(declination, roof, count, azimuth, altitude);
}

int BuildingLitForDialType(DialKind dialType, double declination, const ObstacleCorner* building,
                           int count, const ObstacleCorner& center, double azimuth,
                           double altitude) {
    count = std::clamp(count, 0, kMaxBuildingPoints);
    switch (ObstacleSurfaceOf(dialType)) {
        case ObstacleSurface::Wall:
            return BuildingLitOnWall(declination, building, count, center, azimuth, altitude);
        // No declination is passed, as the ground test takes the azimuth from the south and not
        // from a wall.
        case ObstacleSurface::Ground:
            return BuildingLitOnGround(building, count, center, azimuth, altitude);
        case ObstacleSurface::Nowhere:
            break;
    }
    return 1;
}

int DialData::IsLitByRoof(double azimuth, double altitude) const {
    return RoofLitForDialType(DialType, Declination, Roof.data(), RoofPoints, azimuth, altitude);
}

int DialData::IsLitByBuilding(double azimuth, double altitude) const {
    return BuildingLitForDialType(DialType, Declination, Building.data(), BuildingPoints,
                                  BuildingCenter, azimuth, altitude);
}
