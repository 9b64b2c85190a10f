#include "render/SimulatedShadow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/AstroMath.h"
#include "dial/LitTest.h"

namespace qrender {
namespace {

double Sin(double deg) { return std::sin(DegToRad(deg)); }
double Cos(double deg) { return std::cos(DegToRad(deg)); }
double Tan(double deg) { return std::tan(DegToRad(deg)); }

bool Finite(DialXY p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Neither below the smaller nor above the larger of a and b.
bool Between(double c, double a, double b) { return !(c < std::min(a, b)) && !(c > std::max(a, b)); }

}  // namespace

SunOnPlane SunOnDialPlane(const DialData& dial, double az, double e) {
    SunOnPlane s;
    s.group = PlaneGroupOf(dial.DialType);
    s.azimuthDeg = az;
    s.elevationDeg = e;
    switch (s.group) {
        case PlaneGroup::Vertical: {
            double A = az - dial.Declination;
            if (A > 180) A -= 360;
            if (A < -180) A += 360;
            s.wallAzimuthDeg = A;
            s.lit = std::fabs(A) <= 89.99 && e >= 0;
            break;
        }
        case PlaneGroup::Horizontal: s.lit = dial.DialType == DialKind::HorizontalAnalemmatic ? e >= 0 : e > 0; break;
        case PlaneGroup::Tilted: {
            const double tau = dial.DialType == DialKind::Polar             ? dial.Latitude
                               : dial.DialType == DialKind::NorthEquatorial ? dial.Latitude - 90
                                                                            : dial.Latitude + 90;
            const qdial::PlaneFacing plane =
                qdial::PlaneFacing::Tilted(tau, qdial::PlaneFacing::Form::TiltAsinSunFirst, qdial::AngleTurn::Rounded);
            s.planeElevationDeg = plane.ElevationDeg(az, e);
            s.planeAzimuthDeg = plane.AzimuthDeg(az, e);
            s.lit = s.planeElevationDeg > 0 && e > 0;
            break;
        }
        case PlaneGroup::Inclined: {
            const qdial::PlaneFacing plane(dial.Inclination, dial.Declination, qdial::PlaneFacing::Form::HeightAtan,
                                           qdial::AngleTurn::Rounded);
            s.planeElevationDeg = plane.ElevationDeg(az, e);
            s.planeAzimuthDeg = plane.AzimuthDeg(az, e);
            s.lit = e >= 0 && s.planeElevationDeg >= 0;
            break;
        }
        case PlaneGroup::Shepherd: s.lit = e >= 0; break;
        case PlaneGroup::NotADial: break;
    }
    return s;
}

DialXY SunOnPlane::Shadow(double x0, double y0, double h) const {
    switch (group) {
        case PlaneGroup::Vertical:
            return {x0 + h * Tan(wallAzimuthDeg), y0 + h * Tan(elevationDeg) / Cos(wallAzimuthDeg)};
        case PlaneGroup::Horizontal:
            return {x0 + h * Sin(azimuthDeg) / Tan(elevationDeg), y0 - h * Cos(azimuthDeg) / Tan(elevationDeg)};
        case PlaneGroup::Tilted:
        case PlaneGroup::Inclined:
            return {x0 + h * Sin(planeAzimuthDeg) / Tan(planeElevationDeg),
                    y0 - h * Cos(planeAzimuthDeg) / Tan(planeElevationDeg)};
        case PlaneGroup::Shepherd:
        case PlaneGroup::NotADial: break;
    }
    return {x0, y0};
}

DialXY AnalemmaticGnomon(const DialData& dial, double sunDeclinationDeg) {
    const double r = dial.EllipseRadius * Tan(sunDeclinationDeg);
    if (dial.DialType == DialKind::VerticalAnalemmatic)
        return {-Sin(dial.Declination) * Cos(dial.Latitude) * r, -Sin(dial.Latitude) * r};
    return {0, -Cos(dial.Latitude) * r};
}

std::optional<DialXY> AnalemmaticHourPoint(const DialData& dial, DialXY g, DialXY t, double sunDeclinationDeg) {
    if (!Finite(g) || !Finite(t)) return std::nullopt;
    const double theta = std::atan2(t.y - g.y, t.x - g.x);
    const double step = 0.001 * dial.EllipseRadius;
    const double dx = step * std::cos(theta), dy = step * std::sin(theta);
    const bool wall = dial.DialType == DialKind::VerticalAnalemmatic;
    // Every date line is the whole ellipse, a point for each tenth of an hour; their Azimuths are
    // the sun's of the line's day at that hour, from the wall's normal.
    const auto& hours = dial.DateLines[0].Points;
    const auto& june = dial.DateLines[6].Points;
    auto inFront = [](const DialPoint& h) { return h.Azimuth > -90 && h.Azimuth < 90; };
    auto distance2 = [](DialXY p, const DialPoint& h) { return (p.x - h.X) * (p.x - h.X) + (p.y - h.Y) * (p.y - h.Y); };
    // The shadow's line reaches the hour's place on the ellipse R sin z / cos(declination) from
    // the gnomon, z the sun's angle from the plane's normal (the shadow of a gnomon L high is
    // L tan z long). Only the hour points nearest that place count: the nearest, and any at most
    // a quarter farther (the place about half-way between two tenths, where the line's steps
    // choose between them). Counting all of them, the search goes astray where the line meets
    // the ellipse twice ahead of the gnomon or runs along it (the gnomon on the ellipse, or
    // beyond it between the tropics about the solstices; the ellipse flat at the equator): the
    // other crossing's hours draw the steps, or points of neighbouring tenths lie closer to the
    // line than half a step and the steps' spacing chooses among them (10.9 for 11 h, 0.025 R
    // off, at 22.5 degrees on the summer solstice).
    const double shadow = std::hypot(t.x - g.x, t.y - g.y);
    const double reach =
        dial.EllipseRadius * shadow / std::hypot(dial.OrthoStileLength, shadow) / Cos(sunDeclinationDeg);
    const DialXY read{g.x + reach * std::cos(theta), g.y + reach * std::sin(theta)};
    // On the wall only the hours it sees on some day of the year count, those whose sun stands in
    // front of it on either solstice: the sun's side of the wall at an hour changes at most once
    // between the solstices (at an hour, the sun's direction along the wall's normal is
    // a cos d + b sin d in its declination d), so an hour the wall sees on any day it sees on one
    // of them. The December solstice's alone, the southern summer's sun, is behind a wall facing
    // the equator in the south most of the day: the hour the shadow read there had no point, and
    // the marker none or another hour's, up to R away.
    std::array<bool, std::tuple_size_v<decltype(DateLineRecord::Points)>> counts{};
    const bool byReading = Finite(read);
    double nearest2 = 1e30;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        counts[i] = !wall || inFront(hours[i]) || inFront(june[i]);
        if (counts[i] && byReading) nearest2 = std::min(nearest2, distance2(read, hours[i]));
    }
    if (byReading)
        for (std::size_t i = 0; i < hours.size(); ++i)
            counts[i] = counts[i] && !(distance2(read, hours[i]) > 1.25 * 1.25 * nearest2);
    if (std::find(counts.begin(), counts.end(), true) == counts.end()) return std::nullopt;
    double best = 1e30;
    std::optional<DialXY> found;
    for (int k = 0; k <= 9999; ++k) {
        const DialXY p{g.x + k * dx, g.y + k * dy};
        double nearest = 1e30;
        for (std::size_t i = 0; i < hours.size(); ++i)
            if (counts[i]) nearest = std::min(nearest, distance2(p, hours[i]));
        if (nearest < best) {
            best = nearest;
            found = p;
        }
    }
    return found;
}

DayCurveCrossings CrossDayCurve(const DialData& dial, int day, DialXY s1, DialXY s2, bool vertical) {
    DayCurveCrossings out;
    double a = 0, b = 0;
    if (dial.Data1A12) {
        a = dial.XMinimo + (dial.XMassimo - dial.XMinimo) * day / 365;
        b = dial.YMinimo + (dial.YMassimo - dial.YMinimo) * day / 365;
    } else {
        a = dial.XMassimo - (dial.XMassimo - dial.XMinimo) * day / 365;
        b = dial.YMassimo - (dial.YMassimo - dial.YMinimo) * day / 365;
    }
    const double cr = Cos(dial.Rotazione), sr = Sin(dial.Rotazione);
    // The line in the curve's frame: (x', y') = (x0 + kx t, y0 + ky t), t being x' for a
    // slanting line and y' for a vertical one; then u = x' cos r + y' sin r = u0 + ku t and
    // w = -x' sin r + y' cos r = w0 + kw t.
    const double x1 = s1.x - dial.CentroX, y1 = s1.y - dial.CentroY;
    double x0 = 0, y0 = 0, kx = 0, ky = 0;
    if (vertical) {
        x0 = x1;
        kx = 0;
        ky = 1;
    } else {
        const double m = (s2.y - s1.y) / (s2.x - s1.x);
        kx = 1;
        ky = m;
        y0 = y1 - m * x1;
    }
    const double u0 = x0 * cr + y0 * sr, ku = kx * cr + ky * sr;
    const double w0 = -x0 * sr + y0 * cr, kw = -kx * sr + ky * cr;
    auto at = [&](double t) {
        return DialXY{x0 + kx * t + dial.CentroX, y0 + ky * t + dial.CentroY};
    };
    DialXY found[2];
    int n = 0;
    if (dial.Ellisse) {
        const double A = ku * ku / (a * a) + kw * kw / (b * b);
        const double B = 2 * (ku * u0 / (a * a) + kw * w0 / (b * b));
        const double C = u0 * u0 / (a * a) + w0 * w0 / (b * b) - 1;
        const double disc = B * B - 4 * A * C;
        if (!(disc >= 0)) return out;
        found[0] = at((-B + std::sqrt(disc)) / (2 * A));
        found[1] = at((-B - std::sqrt(disc)) / (2 * A));
        n = 2;
    } else {
        // Sides u = a, u = -a, w = b, w = -b, each accepted when the other coordinate is
        // within its half-size.
        const struct {
            double k0, k, value, other0, otherK, otherHalf;
        } sides[] = {{u0, ku, a, w0, kw, b}, {u0, ku, -a, w0, kw, b}, {w0, kw, b, u0, ku, a}, {w0, kw, -b, u0, ku, a}};
        for (const auto& side : sides) {
            if (n == 2) break;
            if (side.k == 0) continue;
            const double t = (side.value - side.k0) / side.k;
            if (!(std::fabs(side.other0 + side.otherK * t) <= std::fabs(side.otherHalf))) continue;
            const DialXY p = at(t);
            // Through a corner the line meets two sides at one point: that is one crossing.
            if (n == 1 && p == found[0]) continue;
            found[n++] = p;
        }
        if (n < 2) return out;
    }
    if (!Finite(found[0]) || !Finite(found[1])) return out;
    out.count = 2;
    out.first = found[0];
    out.second = found[1];
    return out;
}

int ChooseDayCurveCrossing(const DialData& dial, const DayCurveCrossings& c, DialXY s1, DialXY s2,
                           double planeAzimuthDeg) {
    if (c.count < 2) return 0;
    auto inside = [&](DialXY p) { return Between(p.x, s1.x, s2.x) && Between(p.y, s1.y, s2.y); };
    auto outside = [&](DialXY p) { return !Between(p.x, s1.x, s2.x) && !Between(p.y, s1.y, s2.y); };
    if (inside(c.first) && outside(c.second)) return 1;
    if (inside(c.second) && outside(c.first)) return 2;
    if (dial.Style_P1_z != 0 && dial.Style_P2_z != 0) {
        const DialXY mid{(s1.x + s2.x) / 2, (s1.y + s2.y) / 2};
        const double d1 = std::hypot(c.first.x - mid.x, c.first.y - mid.y);
        const double d2 = std::hypot(c.second.x - mid.x, c.second.y - mid.y);
        return d1 < d2 ? 1 : 2;
    }
    double gamma = 180 - RadToDeg(std::atan2(c.first.x, c.first.y)) - planeAzimuthDeg;
    while (gamma > 180) gamma -= 360;
    while (gamma <= -180) gamma += 360;
    return std::fabs(gamma) > 90 ? 2 : 1;
}

std::vector<SpacePoint> BuildingInFrontOfWall(const DialData& dial) {
    const double D = dial.Declination;
    const double sinD = Sin(D), cosD = Cos(D), tanD = Tan(D);
    auto front = [&](const SpacePoint& p) { return cosD * p.Y - sinD * p.X >= 0; };
    auto crossing = [&](const SpacePoint& p0, const SpacePoint& p1) {
        SpacePoint c{0, 0, 0};
        if (std::fabs(D) == 90) {
            c.X = 0;
            c.Y = p0.Y - (p1.Y - p0.Y) * p0.X / (p1.X - p0.X);
            c.Z = p0.Z - (p1.Z - p0.Z) * p0.X / (p1.X - p0.X);
        } else if (p0.X == p1.X) {
            c.X = p0.X;
            c.Y = tanD * p0.X;
            c.Z = p0.Z + (p1.Z - p0.Z) * (c.Y - p0.Y) / (p1.Y - p0.Y);
        } else if (p0.Y == p1.Y) {
            c.X = p0.Y / tanD;
            c.Y = p0.Y;
            c.Z = p0.Z + (p1.Z - p0.Z) * (c.X - p0.X) / (p1.X - p0.X);
        } else {
            const double dx = p1.X - p0.X, dy = p1.Y - p0.Y;
            c.X = (p0.X / dx - p0.Y / dy) / (1 / dx - tanD / dy);
            c.Y = tanD * c.X;
            c.Z = p0.Z + (p1.Z - p0.Z) * (c.X - p0.X) / dx;
        }
        return c;
    };
    const int n = std::clamp(dial.BuildingPoints, 0, static_cast<int>(dial.Building.size()));
    std::vector<SpacePoint> kept;
    for (int k = 0; k < n; ++k) {
        const SpacePoint& p = dial.Building[static_cast<std::size_t>(k)];
        if (k > 0) {
            const SpacePoint& prev = dial.Building[static_cast<std::size_t>(k - 1)];
            if (front(prev) != front(p)) kept.push_back(crossing(prev, p));
        }
        if (front(p)) kept.push_back(p);
    }
    return kept;
}

}  // namespace qrender
