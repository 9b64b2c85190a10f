#include "tables/LightTests.h"

#include <cmath>

#include "astro/Angles.h"

namespace qtables {

namespace {

using qastro::kPi;
constexpr auto Rad = qastro::DegTimesPiTimesOneOver180;
constexpr auto Deg = qastro::RadTimes180OverPi;

double ClampedAsinDeg(double x) {
    if (x > 1) x = 1;
    if (x < -1) x = -1;
    return Deg(std::asin(x));
}

bool Inside(double x, double y, const Window& w) {
    return x >= w.xMin && x <= w.xMax && y >= w.yMin && y <= w.yMax;
}

}  // namespace

double PolarElevationDeg(double latitudeDeg, double azimuthDeg, double altitudeDeg) {
    const double L = Rad(latitudeDeg), A = Rad(azimuthDeg), h = Rad(altitudeDeg);
    return ClampedAsinDeg(std::cos(L) * std::sin(h) + std::sin(L) * std::cos(h) * std::cos(A));
}

double NorthEquatorialElevationDeg(double latitudeDeg, double azimuthDeg, double altitudeDeg) {
    return PolarElevationDeg(latitudeDeg - 90, azimuthDeg, altitudeDeg);
}

double SouthEquatorialElevationDeg(double latitudeDeg, double azimuthDeg, double altitudeDeg) {
    return PolarElevationDeg(latitudeDeg + 90, azimuthDeg, altitudeDeg);
}

double PlaneElevationDeg(double declinationDeg, double inclinationDeg, double azimuthDeg,
                         double altitudeDeg) {
    const double D = Rad(declinationDeg), I = Rad(inclinationDeg);
    const double A = Rad(azimuthDeg), h = Rad(altitudeDeg);
    const double a = -std::cos(h) * std::sin(A);
    const double c = std::cos(h) * std::cos(A);
    const double u = std::cos(D) * a + std::sin(D) * c;
    const double v = std::cos(D) * c - std::sin(D) * a;
    const double w = std::cos(I) * std::sin(h) + std::sin(I) * v;
    const double z = std::cos(I) * v - std::sin(I) * std::sin(h);
    // u and z both 0: w / 0 is infinite and the sun stands square to the plane.
    return Deg(std::atan(w / std::sqrt(u * u + z * z)));
}

double AzimuthFromNormalDeg(double azimuthDeg) {
    double a = std::fmod(azimuthDeg, 360.0);
    if (a <= -180) a += 360;
    if (a > 180) a -= 360;
    return a;
}

bool PassesTest(const PointTest& test, const DialData& dial, const DialPoint& p, int reached) {
    if (test.coordinateLimit > 0 &&
        !(std::fabs(p.X) < test.coordinateLimit && std::fabs(p.Y) < test.coordinateLimit))
        return false;
    if (test.needsReached && reached == 0) return false;
    const auto plane = [&] {
        return PlaneElevationDeg(dial.Declination, dial.Inclination, p.Azimuth, p.Altitude);
    };
    switch (test.sun) {
        case SunTest::None: return true;
        case SunTest::InFrontOfWall: {
            const double a = AzimuthFromNormalDeg(p.Azimuth);
            return a > -90 && a < 90;
        }
        case SunTest::AboveHorizon: return p.Altitude > 0;
        case SunTest::AboveMinusHundredth: return p.Altitude > -0.01;
        case SunTest::AtOrAboveHorizon: return p.Altitude >= 0;
        case SunTest::PolarAbove:
            return PolarElevationDeg(dial.Latitude, p.Azimuth, p.Altitude) > 0;
        case SunTest::NorthEquatorialAbove:
            return NorthEquatorialElevationDeg(dial.Latitude, p.Azimuth, p.Altitude) > 0;
        case SunTest::SouthEquatorialAbove:
            return SouthEquatorialElevationDeg(dial.Latitude, p.Azimuth, p.Altitude) > 0;
        case SunTest::AboveHorizonFacingPlane: return p.Altitude > 0 && plane() >= 0;
        case SunTest::FacingPlane: return plane() >= 0;
        case SunTest::AbovePlane: return plane() > 0;
        case SunTest::AtOrAboveMinusHundredth: return p.Altitude >= -0.01;
    }
    return false;
}

Window WindowOf(const DialData& dial) { return {dial.XMin, dial.XMax, dial.YMin, dial.YMax}; }

std::optional<Intercepts> InterceptsThrough(double x1, double y1, double x2, double y2,
                                            const Window& w) {
    const double theta = kPi - std::atan2(y2 - y1, x1 - x2);
    if (std::fabs(theta - kPi / 2) <= 1e-10 || std::fabs(theta - 3 * kPi / 2) <= 1e-10)
        return Intercepts{x2, w.yMin, x2, w.yMax};
    const double t = std::tan(theta);
    const double candidates[4][2] = {
        {w.xMin, t * (w.xMin - x2) + y2},
        {w.xMax, t * (w.xMax - x2) + y2},
        {(w.yMin - y2) / t + x2, w.yMin},
        {(w.yMax - y2) / t + x2, w.yMax},
    };
    const double* found[2] = {nullptr, nullptr};
    int n = 0;
    for (const auto& c : candidates) {
        // An infinite or undefined coordinate (t = 0) fails the closed bounds.
        if (!Inside(c[0], c[1], w)) continue;
        found[n++] = c;
        if (n == 2) return Intercepts{found[0][0], found[0][1], found[1][0], found[1][1]};
    }
    return std::nullopt;
}

}  // namespace qtables
