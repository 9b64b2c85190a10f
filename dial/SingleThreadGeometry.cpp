/*
 * Finds where the polar style stands over a declining, inclined plane: its signed height first,
 * then the substyle distance, which needs that height, and last the style's length.
 */
#include "dial/SingleThreadGeometry.h"

#include <cmath>

namespace singlethread {

SubstyleValues ComputeSubstyle(double latitude, double declination, double inclination,
                               double orthoStyleLength) {
    const double phi = latitude * kDegToRad;
    const double D = declination * kDegToRad;
    const double z = (90.0 - inclination) * kDegToRad;

    SubstyleValues r;
    r.height = std::asin(std::sin(phi) * std::sin(z) - std::cos(phi) * std::cos(D) * std::cos(z)) *
               kRadToDeg;
    double sd = std::asin(std::cos(phi) * std::sin(std::fabs(declination) * kDegToRad) /
                          std::cos(r.height * kDegToRad)) *
                kRadToDeg;
    // Quadrant of the substyle, from the latitude at which the polar axis turns.
    const double turning = std::atan(-std::cos(D) * std::tan(z)) * kRadToDeg;
    if (turning <= latitude) {
        // At latitude 45 a vertical south wall has height -45 and sd 0, which becomes 180 here and
        // 0 after the shift below.
        if (r.height < 0.0) sd = sd + 180.0;
    } else {
        sd = r.height >= 0.0 ? 180.0 - sd : 360.0 - sd;
    }
    if (declination < 0.0) sd = -sd;
    sd = sd - 180.0;
    while (sd > 180.0) sd = sd - 360.0;
    while (sd < -180.0) sd = sd + 360.0;
    r.distance = sd;
    // As the height nears 0 the style runs parallel to the plane and its length grows without
    // bound.
    r.length = std::fabs(orthoStyleLength / std::sin(r.height * kDegToRad));
    return r;
}

}  // namespace singlethread
