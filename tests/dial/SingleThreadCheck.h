#pragma once
// Independent geometry for the single-thread dial's tests: the plane, the sun and the thread's
// shadow built with 3-D vectors in the horizontal frame (east, north, up), and the residuals of a
// point against a shadow line and a date figure.
#include <algorithm>
#include <cmath>

namespace threadcheck {

constexpr double kRad = 3.14159265358979323846 / 180.0;

struct Vec {
    double e, n, u;
};
inline Vec operator*(double k, Vec a) { return {k * a.e, k * a.n, k * a.u}; }
inline Vec operator+(Vec a, Vec b) { return {a.e + b.e, a.n + b.n, a.u + b.u}; }
inline Vec operator-(Vec a, Vec b) { return {a.e - b.e, a.n - b.n, a.u - b.u}; }
inline double Dot(Vec a, Vec b) { return a.e * b.e + a.n * b.n + a.u * b.u; }
inline Vec Cross(Vec a, Vec b) {
    return {a.n * b.u - a.u * b.n, a.u * b.e - a.e * b.u, a.e * b.n - a.n * b.e};
}

// The dial plane: its face's normal points to azimuth D (from the south, west positive) at
// altitude 90 - I. X runs along the plane's horizontal line (east on a south-facing wall), Y is
// X x normal (down a wall, south on a horizontal face).
struct Plane {
    Vec ex, ey, normal;
};
inline Plane MakePlane(double declination, double inclination) {
    const double D = declination * kRad;
    const double z = (90.0 - inclination) * kRad;
    Plane p;
    p.normal = {-std::cos(z) * std::sin(D), -std::cos(z) * std::cos(D), std::sin(z)};
    p.ex = {std::cos(D), -std::sin(D), 0.0};
    p.ey = Cross(p.ex, p.normal);
    return p;
}

// Unit vector toward the sun of azimuth A (from the south, west positive) and altitude h.
inline Vec SunVector(double A, double h) {
    return {-std::cos(h * kRad) * std::sin(A * kRad), -std::cos(h * kRad) * std::cos(A * kRad),
            std::sin(h * kRad)};
}

struct P2 {
    double x, y;
};

// Shadow on the plane of the point (x, y) lifted by z along the normal.
inline P2 Shadow(const Plane& p, Vec sun, double x, double y, double z) {
    const Vec point = x * p.ex + y * p.ey + z * p.normal;
    const Vec onPlane = point - (z / Dot(sun, p.normal)) * sun;
    return {Dot(onPlane, p.ex), Dot(onPlane, p.ey)};
}

// Distance of k from the line through s1 and s2, relative to the size of the figures involved.
inline double LineResidual(P2 k, P2 s1, P2 s2) {
    const double dx = s2.x - s1.x, dy = s2.y - s1.y;
    const double len = std::hypot(dx, dy);
    const double dist = std::fabs((k.x - s1.x) * dy - (k.y - s1.y) * dx) / len;
    const double scale = std::max({1.0, std::hypot(k.x, k.y), std::hypot(s1.x, s1.y),
                                   std::hypot(s2.x, s2.y)});
    return dist / scale;
}

// Residual of k on the figure of half-sizes a, b: 0 on the outline.
inline double FigureResidual(P2 k, bool ellipse, double cx, double cy, double rotation, double a,
                             double b) {
    const double c = std::cos(rotation * kRad), s = std::sin(rotation * kRad);
    const double u = (k.x - cx) * c + (k.y - cy) * s;
    const double v = -(k.x - cx) * s + (k.y - cy) * c;
    if (ellipse) return std::fabs(std::sqrt((u / a) * (u / a) + (v / b) * (v / b)) - 1.0);
    return std::fabs(std::max(std::fabs(u) / a, std::fabs(v) / b) - 1.0);
}

}  // namespace threadcheck
