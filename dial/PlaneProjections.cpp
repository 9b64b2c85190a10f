// Projections of a sun direction onto the planes of the polar, equatorial, orthographic
// azimuthal and astrolabe dials.
#include "dial/PlaneProjections.h"

#include <cmath>

#include "dial/DialMath.h"

PolarPlaneFrame MakePolarPlaneFrame(double planeLatitude, double L) {
    const double lambda = planeLatitude * kDegToRad;
    return {std::sin(lambda), std::cos(lambda), L};
}

ScalePoint PolarPlaneProjection(const PolarPlaneFrame& plane, double a, double h) {
    const double A = a * kDegToRad;
    const double hr = h * kDegToRad;
    // c, e and s are the sun's unit vector towards south, west and up. q and u turn c and s by
    // lambda about the east-west line, which leaves e unchanged.
    const double c = std::cos(hr) * std::cos(A);
    const double e = std::cos(hr) * std::sin(A);
    const double s = std::sin(hr);
    const double q = plane.sinLambda * c + plane.cosLambda * s;  // sun's height over the plane
    const double u = plane.cosLambda * c - plane.sinLambda * s;
    const double hp = std::asin(q) * kRadToDeg * kDegToRad;
    const double psi = std::atan2(e, u) * kRadToDeg * kDegToRad;
    const double L = plane.L;
    // A sun in the plane has hp = 0 and gives infinite or undefined coordinates, which the caller
    // must catch.
    return {L * std::sin(psi) / std::tan(hp), -(L * std::cos(psi) / std::tan(hp))};
}

double EquatorialRadius(double delta, double L) {
    // At declination 0 the tangent is 0, so a nonzero L gives infinity.
    return std::fabs(L / std::tan(delta * kDegToRad));
}

ScalePoint HorizontalOrthographicProjection(double a, double h, double R) {
    const double ar = a * kDegToRad, hr = h * kDegToRad;
    return {R * std::sin(ar) * std::cos(hr), -R * std::cos(ar) * std::cos(hr)};
}

ScalePoint VerticalOrthographicProjection(double a, double h, double R) {
    const double ar = a * kDegToRad, hr = h * kDegToRad;
    return {R * std::cos(hr) * std::sin(ar), R * std::sin(hr)};
}

ScalePoint HorizontalAstrolabeProjection(double a, double h, double R) {
    const double ar = a * kDegToRad;
    // The zenith falls on the centre, altitude 30 at R tan 30 = 0.577 R and the horizon at R.
    const double rho = R * std::tan((45.0 - h / 2) * kDegToRad);
    return {rho * std::sin(ar), -rho * std::cos(ar)};
}

ScalePoint VerticalAstrolabeProjection(double a, double h, double R) {
    const double ar = a * kDegToRad, hr = h * kDegToRad;
    // d is the plan distance to the sun's point from the sphere's point opposite the wall's
    // normal, and theta its angle from that normal. d cos(theta) equals R (1 + cos h cos a), so
    // the zenith lands at Y = R.
    const double d = R * std::sqrt(1 + 2 * std::cos(hr) * std::cos(ar) + std::cos(hr) * std::cos(hr));
    const double theta = std::asin(R * std::cos(hr) * std::sin(ar) / d);
    return {R * std::tan(theta), R * R * std::sin(hr) / (d * std::cos(theta))};
}
