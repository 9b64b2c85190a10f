#pragma once
// Projections of a sun direction onto the planes of the polar, equatorial, orthographic
// azimuthal and astrolabe dials. Azimuth a in degrees from the south (or from the wall's normal
// for the vertical kinds), west positive; altitude h in degrees above the horizon.
#include "dial/DialData.h"

// Polar-plane projection: the shadow of a style parallel to the plane at height L, on a plane
// through the east-west line parallel to the axis of a sphere of latitude `planeLatitude`
// (the polar dial uses the place's latitude, the equatorial dials that latitude -/+ 90).
// A sun at hour angle H and declination delta falls at X = L tan H, Y = L tan delta / cos H.
// The plane's sine and cosine are worked out once for all its points.
struct PolarPlaneFrame {
    double sinLambda, cosLambda;
    double L;
};
PolarPlaneFrame MakePolarPlaneFrame(double planeLatitude, double L);
ScalePoint PolarPlaneProjection(const PolarPlaneFrame& plane, double a, double h);

// Distance from the equatorial dial's foot to the date line of declination delta: |L / tan delta|.
double EquatorialRadius(double delta, double L);

// Orthographic projection of the celestial sphere of radius R: onto the horizon (zenith at the
// centre, the horizon on the circle of radius R) and onto the wall (its normal at the centre,
// the horizon on the X axis, the zenith at (0, R)).
ScalePoint HorizontalOrthographicProjection(double a, double h, double R);
ScalePoint VerticalOrthographicProjection(double a, double h, double R);

// Stereographic projection of the celestial sphere of radius R, onto the horizon and onto the
// wall, with the same centres and circles as the orthographic ones.
ScalePoint HorizontalAstrolabeProjection(double a, double h, double R);
ScalePoint VerticalAstrolabeProjection(double a, double h, double R);
