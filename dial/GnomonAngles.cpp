#include "dial/GnomonAngles.h"

#include <cmath>

#include "astro/Angles.h"
#include "dial/DialData.h"
#include "dial/DialMath.h"
#include "dial/InclinedPlane.h"

namespace {

constexpr auto Rad = qastro::DegTimesPiOver180;
constexpr auto Deg = qastro::RadTimes180OverPi;

// The wall's substyle, atan2(sin D, tan phi), lies beyond 90 degrees from the upward vertical
// where tan phi < 0: south of the equator it is counted from the downward one. The angle at B
// is then its supplement, on the same side (west positive), as its northern mirror's
// atan2(sin D, -tan phi); elsewhere it is the stored value itself.
double AngleFromTheVertical(double substyleDistanceDeg) {
    if (!(std::fabs(substyleDistanceDeg) > 90)) return substyleDistanceDeg;
    return std::copysign(180.0, substyleDistanceDeg) - substyleDistanceDeg;
}

// The types whose record keeps a wall's substyle distance: the vertical dial, and the vertical
// orthographic and astrolabe dials on their wall.
bool KeepsAWallsSubstyle(DialKind type) {
    return type == DialKind::Vertical || type == DialKind::VerticalOrthographic || type == DialKind::VerticalAstrolabe;
}

// A wall parallel to the equator (at the equator, facing due north or south) has no substyle,
// and its angle is 0, as on the walls of its declination at every other latitude: the record's
// atan2(sin D, tan phi) is there atan2 of rounding's 1.2e-16 (the sine of 180 degrees) and 0,
// 90. The wall's style height as the vertical dial computes it.
bool WallParallelToEquator(const DialData& d) {
    return IsParallelToEquator(
        std::asin(std::cos(d.Latitude * kDegToRad) * std::cos(d.Declination * kDegToRad)) * kRadToDeg);
}

}  // namespace

GnomonAngles ConstructionAngles(const DialData& d) {
    const double height = d.SubstileHeight;
    switch (d.DialType) {
        case DialKind::Inclined:
            return {Deg(SubstyleAngleRad(
                        std::sin(Rad(std::fabs(d.Declination))) * std::cos(Rad(d.Latitude)) / std::cos(Rad(height)), height)),
                    std::fabs(height)};
        case DialKind::SingleThread: {
            const double ab = std::sqrt(d.Style_P2_x * d.Style_P2_x + d.Style_P2_y * d.Style_P2_y);
            return {Deg(std::atan2(d.Style_P2_x, d.Style_P2_y)), Deg(std::atan2(d.Style_P2_z - d.Style_P1_z, ab))};
        }
        default: break;
    }
    if (!KeepsAWallsSubstyle(d.DialType)) return {d.SubstileDistance, std::fabs(height)};
    return {WallParallelToEquator(d) ? 0.0 : AngleFromTheVertical(d.SubstileDistance), std::fabs(height)};
}
