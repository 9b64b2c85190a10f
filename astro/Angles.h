#pragma once
// Pi and the turns between degrees and radians, for the whole program. The files and pictures
// the program writes were worked out with several roundings of the same turn, and their bytes
// depend on which one each computation takes; so every form has a name that says its
// arithmetic, and a computation keeps the form it has. New code takes DegToRad and RadToDeg.
//
//  - kPi is the double nearest pi: what 4 * atan(1) and M_PI give.
//  - kTruncatedPi is the dial computation's pi, cut at 3.14159265358979, with its own two
//    factors (see dial/DialMath.h).
// No floating-point contraction is allowed in the build, so a form gives the same bits inline
// or out of line.

#include <cmath>

namespace qastro {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kOneOver180 = 1.0 / 180;
inline constexpr double kDegToRad = 0.017453292519943295;  // kPi / 180, rounded once
inline constexpr double kRadToDeg = 57.29577951308232;     // 180 / kPi, rounded once

inline constexpr double kTruncatedPi = 3.14159265358979;
inline constexpr double kTruncatedDegToRad = 0.017453292519943278;
inline constexpr double kTruncatedRadToDeg = 57.29577951308239;

// x times the rounded factor: one product.
constexpr double DegToRad(double deg) { return deg * kDegToRad; }
constexpr double RadToDeg(double rad) { return rad * kRadToDeg; }

// (x * pi) / 180 and (x * 180) / pi: a product then a quotient, as the drawings and the live
// dial turn their angles.
constexpr double DegTimesPiOver180(double deg) { return deg * kPi / 180; }
constexpr double RadTimes180OverPi(double rad) { return rad * 180 / kPi; }

// (x * pi) * (1 / 180): the light tests of the tables and the illumination charts.
constexpr double DegTimesPiTimesOneOver180(double deg) { return deg * kPi * kOneOver180; }

// Into -180..180 by whole turns: 360 off while above 180, 360 on while below -180 (both ends
// stay). A value that is not finite comes back as it is.
inline double WrapDegrees(double deg) {
    if (!std::isfinite(deg)) return deg;
    while (deg > 180) deg -= 360;
    while (deg < -180) deg += 360;
    return deg;
}

}  // namespace qastro
