#pragma once
// The constants of a plane of any declination and inclination with an orthostyle of length L:
// those of the inclined dial (type 11), which the single-thread dial (type 12) writes for its
// plane as well. Angles in degrees: latitude phi, declination D of the plane's normal from the
// south (west positive), inclination I (0 horizontal face up, 90 vertical wall).
//
// Where rounding carries an arcsine's argument a hair past 1 (a wall of declination 45 at the
// equator: sin 45 / cos 45), the argument is taken as 1. A plane parallel to the equator
// (SubstileHeight ±90) has its polar style standing on the orthostyle's foot and no substyle:
// where its formulas meet 0/0 the substyle is taken as for a plane of declination 0 (the
// equatorial dials write 0 for the same reason), and the hour lines come from the plane itself.

struct SubstyleValues {
    double height;    // SubstileHeight: the polar style over the plane
    double distance;  // SubstileDistance: the substyle from the dial centre, from +Y towards +X
    double length;    // AssoStileLength: |L / sin height|
    bool parallelToEquator;  // height ±90
    bool undefinedSubstyle;  // parallel to the equator, and the formula's ratio was 0/0
};
SubstyleValues InclinedSubstyle(double latitude, double declination, double inclination,
                                double orthoStyleLength);
