#pragma once
// The constants of a plane of any declination and inclination with an orthostyle of length L:
// those of the inclined dial (type 11), which the single-thread dial (type 12) writes for its
// plane as well. Angles in degrees: latitude phi, declination D of the plane's normal from the
// south (west positive), inclination I (0 horizontal face up, 90 vertical wall).
//
// Where rounding carries an arcsine's argument a hair past 1 (a wall of declination 45 at the
// equator: sin 45 / cos 45), the argument is taken as 1. A plane parallel to the equator
// (SubstileHeight ±90) has its polar style standing on the orthostyle's foot and no substyle:
// its formulas meet 0/0 there, and the substyle's angle is taken as 0, as for such a plane of
// declination 0 (the equatorial dials write 0 for the same reason).
#include <cmath>

#include "dial/DialMath.h"

struct SubstyleValues {
    double height;    // SubstileHeight: the polar style over the plane
    double distance;  // SubstileDistance: the substyle from the dial centre, from +Y towards +X
    double length;    // AssoStileLength: |L / sin height|
    bool parallelToEquator;  // height ±90: no substyle, the hour lines turn about the foot
};
SubstyleValues InclinedSubstyle(double latitude, double declination, double inclination,
                                double orthoStyleLength);

// A plane whose polar style stands at SubstileHeight ±90 (the arcsine's largest value).
inline bool IsParallelToEquator(double substyleHeight) { return std::fabs(substyleHeight) >= 90; }

// The substyle's angle SD0 = asin(ratio), in radians (0..pi/2), from the ratio
// sin |D| cos phi / cos SubstileHeight. On a plane parallel to the equator the ratio is 0/0,
// rounding's noise, and the angle is 0.
inline double SubstyleAngleRad(double ratio, double substyleHeight) {
    return IsParallelToEquator(substyleHeight) ? 0.0 : ClampedAsin(ratio);
}
