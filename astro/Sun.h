#pragma once
// The Sun's apparent position: Delta T, the Earth's heliocentric position (abridged VSOP87),
// the FK5 frame corrections, nutation (IAU 1980) and the obliquity of the ecliptic, Greenwich
// sidereal time and the equation of time.
//
// Every function takes a Julian day. The Sun, nutation and obliquity functions expect a Julian
// ephemeris day (dynamical time, JDE); the two sidereal-time functions and DeltaT a Julian day
// in universal time. Angles in degrees unless a name says otherwise. Nothing is cached.

// Delta T = TT - UT in seconds for a Julian day in universal time.
double DeltaT(double jd);

double EarthHeliocentricLongitude(double jde);  // degrees, [0, 360]
double EarthHeliocentricLatitude(double jde);   // degrees
double EarthRadiusVector(double jde);           // astronomical units

double SunGeometricLongitude(double jde);  // degrees, [0, 360]
double SunGeometricLatitude(double jde);   // degrees

// Corrections from the VSOP87 dynamical frame to FK5, in degrees.
double Fk5LongitudeCorrection(double longitude, double latitude, double jde);
double Fk5LatitudeCorrection(double longitude, double jde);
double SunFk5Longitude(double jde);
double SunFk5Latitude(double jde);

double NutationInLongitude(double jde);  // delta psi, arcseconds
double NutationInObliquity(double jde);  // delta epsilon, arcseconds
double MeanObliquity(double jde);        // degrees
double TrueObliquity(double jde);        // degrees

double SunApparentLongitude(double jde);  // degrees (not wrapped again after the corrections)
double SunApparentLatitude(double jde);   // degrees

double MeanSiderealTime(double jd);      // Greenwich, hours, [0, 24]
double ApparentSiderealTime(double jd);  // Greenwich, hours, [0, 24]

// Apparent minus mean solar time in minutes, wrapped into [0, 1440] (a sundial 14 minutes
// behind the clock gives about 1426).
double EquationOfTime(double jde);

// Nutation in longitude and in obliquity (arcseconds) from one pass over the series.
struct Nutation {
    double longitude;  // delta psi
    double obliquity;  // delta epsilon
};
Nutation NutationAt(double jde);

// The Sun's apparent place at one instant with every series evaluated once, for callers that
// need several of the quantities above at the same jde; each value is the one the function of
// the same name gives.
struct ApparentSun {
    double longitude;            // SunApparentLongitude
    double latitude;             // SunApparentLatitude
    double trueObliquity;        // TrueObliquity
    double nutationInLongitude;  // NutationInLongitude
};
ApparentSun ApparentSunAt(double jde);
double EquationOfTime(double jde, const ApparentSun& sun);
