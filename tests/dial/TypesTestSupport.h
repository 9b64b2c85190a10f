#pragma once
// Helpers for the dial-type tests: a computed dial, the sun's vector and the independent
// shadow construction of a style tip on a plane.
#include <cmath>
#include <functional>
#include <memory>

#include "dial/DialData.h"
#include "tests/dial/TestDial.h"

namespace typetest {

constexpr double kPi = 3.14159265358979323846;
inline double Rad(double deg) { return deg * kPi / 180; }
inline double Deg(double rad) { return rad * 180 / kPi; }

struct Vec {
    double e, n, u;  // east, north, up
};
inline double Dot(const Vec& a, const Vec& b) { return a.e * b.e + a.n * b.n + a.u * b.u; }

// The unit vector towards a sun at azimuth A (from the south, west positive) and altitude h.
inline Vec SunVector(double A, double h) {
    return {-std::cos(Rad(h)) * std::sin(Rad(A)), -std::cos(Rad(h)) * std::cos(Rad(A)),
            std::sin(Rad(h))};
}

// The sun's altitude from the hour angle H and the declination, independently of the code.
inline double Altitude(double H, double delta, double phi) {
    return Deg(std::asin(std::sin(Rad(phi)) * std::sin(Rad(delta)) +
                         std::cos(Rad(phi)) * std::cos(Rad(delta)) * std::cos(Rad(H))));
}

// A plane through the origin with the face's normal and the dial's X and Y axes.
struct PlaneFrame {
    Vec normal, x, y;
};

// Where the shadow of the tip of a style of length L standing on the origin along the normal
// falls on the plane, for a sun of vector s (in front of the face).
inline void TipShadow(const PlaneFrame& f, const Vec& s, double L, double* X, double* Y) {
    const double t = L / Dot(s, f.normal);
    const Vec p{L * f.normal.e - t * s.e, L * f.normal.n - t * s.n, L * f.normal.u - t * s.u};
    *X = Dot(p, f.x);
    *Y = Dot(p, f.y);
}

// A dial with the common parameters of a test (local true time, no chosen date).
inline std::unique_ptr<DialData> MakeDial(int type, double latitude, double L = 1.0) {
    return qtest::TestDial(type)
        .Latitude(latitude)
        .Longitude(0)
        .Wall(0, 0)
        .Zone(99)
        .ZoneMinutes(0)
        .Gnomon(L)
        .ChosenDate(0, 0)
        .With([](DialData& d) {
            d.EllipseRadius = 10;
            d.TwilightAngle = -6;
            d.MorningEvening = 0;
        })
        .Uncomputed();
}

// Calls fn for every stored point of the families the plane dials share with the frame
// (French date points, Italian, Babylonian, temporal, twilight, ascendant and ecliptic date
// points, date lines 0..6), so a geometric property can be checked on all of them.
inline void ForEachSunPoint(const DialData& d, const std::function<void(const DialPoint&)>& fn) {
    for (const auto& r : d.FrenchLines)
        for (int j = 0; j < 7; ++j) fn(r.DatePoints[j]);
    for (const auto* family : {&d.ItalianLines, &d.BabylonianLines, &d.TwilightLines})
        for (const auto& r : *family)
            for (int j = 0; j < 7; ++j) fn(r.DatePoints[j]);
    for (const auto& r : d.TemporalLines)
        for (int j = 0; j < 7; ++j) fn(r.DatePoints[j]);
    for (const auto* family : {&d.AscendantLines, &d.EclipticLines})
        for (const auto& r : *family)
            for (int j = 0; j < 13; ++j) fn(r.DatePoints[j]);
    for (int s = 0; s < 7; ++s)
        for (const auto& p : d.DateLines[s].Points) fn(p);
}

}  // namespace typetest
