#pragma once
// Independent gnomonic geometry for the dial tests: vectors in the observer's frame (east, north,
// up), the plane's normal and axes, the shadow of the style's tip as the intersection of the sun
// ray through the tip with the plane. Shares nothing with the dial computation.
#include <cmath>
#include <numbers>

namespace dialcheck {

struct Vec {
    double e, n, u;
};
inline Vec operator+(Vec a, Vec b) { return {a.e + b.e, a.n + b.n, a.u + b.u}; }
inline Vec operator-(Vec a, Vec b) { return {a.e - b.e, a.n - b.n, a.u - b.u}; }
inline Vec operator*(double k, Vec a) { return {k * a.e, k * a.n, k * a.u}; }
inline double Dot(Vec a, Vec b) { return a.e * b.e + a.n * b.n + a.u * b.u; }
inline Vec Cross(Vec a, Vec b) {
    return {a.n * b.u - a.u * b.n, a.u * b.e - a.e * b.u, a.e * b.n - a.n * b.e};
}
inline double Norm(Vec a) { return std::sqrt(Dot(a, a)); }

inline double Rad(double degrees) { return degrees * std::numbers::pi / 180; }

// Unit vector toward azimuth A (from the south, west positive) and altitude h, degrees.
inline Vec Direction(double A, double h) {
    return {-std::cos(Rad(h)) * std::sin(Rad(A)), -std::cos(Rad(h)) * std::cos(Rad(A)),
            std::sin(Rad(h))};
}

// The sun at hour angle H (degrees, positive west) and declination delta, latitude phi.
inline Vec SunFromHourAngle(double phi, double H, double delta) {
    const Vec pole{0, std::cos(Rad(phi)), std::sin(Rad(phi))};
    const Vec meridian{0, -std::sin(Rad(phi)), std::cos(Rad(phi))};
    const Vec west{-1, 0, 0};
    return std::cos(Rad(delta)) * std::cos(Rad(H)) * meridian +
           std::cos(Rad(delta)) * std::sin(Rad(H)) * west + std::sin(Rad(delta)) * pole;
}

inline double AltitudeOf(Vec s) { return std::asin(s.u / Norm(s)) * 180 / std::numbers::pi; }
inline double AzimuthOf(Vec s) { return std::atan2(-s.e, -s.n) * 180 / std::numbers::pi; }

// A dial plane: normal at azimuth D and altitude 90 - I; X along the plane's horizontal line,
// Y = X x normal (down the slope on a wall, south on a horizontal plane).
struct Plane {
    double phi, D, I, L;
    Vec normal, xAxis, yAxis;

    Plane(double latitude, double declination, double inclination, double length)
        : phi(latitude), D(declination), I(inclination), L(length) {
        const double z = 90 - I;
        normal = {-std::sin(Rad(D)) * std::cos(Rad(z)), -std::cos(Rad(D)) * std::cos(Rad(z)),
                  std::sin(Rad(z))};
        xAxis = {std::cos(Rad(D)), -std::sin(Rad(D)), 0};
        yAxis = Cross(xAxis, normal);
    }

    Vec Tip() const { return L * normal; }

    // Shadow of the tip for a sun in direction s; false when the ray is parallel to the plane.
    bool Shadow(Vec s, double& x, double& y) const {
        const double ns = Dot(normal, s);
        if (ns == 0) return false;
        const Vec p = Tip() - (L / ns) * s;
        x = Dot(p, xAxis);
        y = Dot(p, yAxis);
        return true;
    }

    bool Lit(Vec s) const { return Dot(normal, s) > 0 && s.u > 0; }

    // Where the polar style through the tip meets the plane, in dial coordinates.
    void Centre(double& x, double& y) const {
        const Vec pole{0, std::cos(Rad(phi)), std::sin(Rad(phi))};
        const Vec c = Tip() - (L / Dot(normal, pole)) * pole;
        x = Dot(c, xAxis);
        y = Dot(c, yAxis);
    }
};

}  // namespace dialcheck
