/*
 * Evaluates the Sun's apparent place and the time quantities that go with it from constant series
 * and polynomials. The Earth's heliocentric series are summed, turned round to give the Sun as
 * seen from the Earth, corrected to FK5, and then shifted by nutation and aberration.
 * ApparentSunAt runs that chain once and hands the result to the two-argument EquationOfTime,
 * while the single-value functions evaluate what they need again on each call. The only shared
 * data are constant tables, so calls may come in any order.
 */
#include "astro/Sun.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "astro/AstroMath.h"
#include "astro/SunSeries.h"

using namespace sunseries;

namespace {

// Time arguments from J2000.0.
double Millennia(double jd) { return (jd - 2451545) * 2.737850787132101e-06; }
// Julian centuries of 36525 days: jd 2488070 gives 1. The nutation, sidereal time and FK5
// polynomials take this unit, so it must not be swapped with the other two scales.
double Centuries(double jd) { return (jd - 2451545) * 2.7378507871321012e-05; }
// Units of 3652500 days, used by the obliquity polynomial alone.
double TenMillennia(double jd) { return (jd - 2451545) * 2.737850787132101e-07; }

// N is deduced from the table's declared size, so a table that changes length is still summed in
// full. The result keeps the unit of the amplitudes; callers scale it.
template <int N>
double SumSeries(const SeriesTerm (&terms)[N], double tau) {
    double sum = 0;
    for (const SeriesTerm& t : terms) sum += t.Amplitude * std::cos(t.Phase + t.Frequency * tau);
    return sum;
}

// sums[0] + sums[1] tau + sums[2] tau^2 + ..., added in that order; each power is the one before
// times tau.
double PowerSeries(std::initializer_list<double> sums, double tau) {
    // The first sum is read unconditionally, so the list must hold at least one. Sums {2, 3, 4}
    // with tau 0.5 give 2 + 1.5 + 1 = 4.5.
    const double* s = sums.begin();
    double value = s[0];
    double power = 1;
    for (std::size_t k = 1; k < sums.size(); ++k) {
        power *= tau;
        value += s[k] * power;
    }
    return value;
}

// Delta T in seconds at the start of the years 1620, 1622, ..., 1998.
const double kDeltaTTable[190] = {
    121, 112, 103, 95, 88, 82, 77, 72, 68, 63,  // 1620
    60, 56, 53, 51, 48, 46, 44, 42, 40, 38,  // 1640
    35, 33, 31, 29, 26, 24, 22, 20, 18, 16,  // 1660
    14, 12, 11, 10, 9, 8, 7, 7, 7, 7,  // 1680
    7, 7, 8, 8, 9, 9, 9, 9, 9, 10,  // 1700
    10, 10, 10, 10, 10, 10, 10, 11, 11, 11,  // 1720
    11, 11, 12, 12, 12, 12, 13, 13, 13, 14,  // 1740
    14, 14, 14, 15, 15, 15, 15, 15, 16, 16,  // 1760
    16, 16, 16, 16, 16, 16, 15, 15, 14, 13,  // 1780
    13.1, 12.5, 12.2, 12, 12, 12, 12, 12, 12, 11.9,  // 1800
    11.6, 11, 10.2, 9.2, 8.2, 7.1, 6.2, 5.6, 5.4, 5.3,  // 1820
    5.4, 5.6, 5.9, 6.2, 6.5, 6.8, 7.1, 7.3, 7.5, 7.6,  // 1840
    7.7, 7.3, 6.2, 5.2, 2.7, 1.4, -1.2, -2.8, -3.8, -4.8,  // 1860
    -5.5, -5.3, -5.6, -5.7, -5.9, -6, -6.3, -6.5, -6.2, -4.7,  // 1880
    -2.8, -0.1, 2.6, 5.3, 7.7, 10.4, 13.3, 16, 18.2, 20.2,  // 1900
    21.2, 22.4, 23.5, 23.8, 24.3, 24, 23.9, 23.9, 23.7, 24,  // 1920
    24.3, 25.3, 26.2, 27.3, 28.2, 29.1, 30, 30.7, 31.4, 32.2,  // 1940
    33.1, 34, 35, 36.5, 38.3, 40.18, 42.2, 44.5, 46.5, 48.5,  // 1960
    50.54, 52.2, 53.8, 54.9, 55.8, 56.86, 58.31, 59.99, 61.63, 62.97,  // 1980
};

// The five fundamental arguments of the nutation series, in degrees.
struct NutationArguments {
    // Same order as NutationTerm::Multiplier, because TermArgument pairs the two arrays by index.
    double Value[5];
};

// T is in Julian centuries. Wrapping each argument is harmless because the multipliers are
// integers: whole turns dropped here remain whole turns in the sum and leave its sine and cosine
// unchanged.
NutationArguments ArgumentsAt(double T) {
    const double T2 = T * T;
    const double T3 = T2 * T;
    NutationArguments a;
    a.Value[0] = Normalize360(297.85036 + 445267.11148 * T - 0.0019142 * T2 + T3 / 189474);
    a.Value[1] = Normalize360(357.52772 + 35999.05034 * T - 0.0001603 * T2 - T3 / 300000);
    a.Value[2] = Normalize360(134.96298 + 477198.867398 * T + 0.0086972 * T2 + T3 / 56250);
    a.Value[3] = Normalize360(93.27191 + 483202.017538 * T - 0.0036825 * T2 + T3 / 327270);
    a.Value[4] = Normalize360(125.04452 - 1934.136261 * T + 0.0020708 * T2 + T3 / 450000);
    return a;
}

double TermArgument(const NutationTerm& term, const NutationArguments& a) {
    double sum = 0;
    for (int k = 0; k < 5; ++k) sum += term.Multiplier[k] * a.Value[k];
    return DegToRad(sum);
}


// The apparent longitude from the FK5 longitude, the nutation in longitude and the radius
// vector: nutation added, aberration taken off.
double ApparentLongitude(double fk5Longitude, double nutationInLongitude, double radiusVector) {
    // Nutation comes in arcseconds while the longitude is in degrees. Aberration is also computed
    // in arcseconds, and shrinks as the distance grows: at radius 1 it is 20.4898", about 0.00569
    // degrees.
    const double nutation = nutationInLongitude / 3600;
    const double aberration = (20.4898 / radiusVector) / 3600;
    return fk5Longitude + nutation - aberration;
}

// The longitude argument of the FK5 corrections, radians.
double Fk5LambdaPrime(double longitude, double jde) {
    const double T = Centuries(jde);
    return DegToRad(longitude - 1.397 * T - 0.00031 * T * T);
}

}  // namespace

// Picks a formula by decimal year. The tests run in ascending order and the first match returns,
// so each branch relies on the earlier ones for its lower bound; a new span has to be inserted in
// order.
double DeltaT(double jd) {
    const double y = CJulianDate(jd, 1).DecimalYear();
    const double u = y - 2000;
    const double t = u / 100;
    if (y < 948) return 2177 + 497 * t + 44.1 * t * t;
    if (y < 1620) return 102 + 102 * t + 25.3 * t * t;
    if (y < 1998) {
        // Linear interpolation between two-year entries; y / 2 - i - 810 is the fraction of the
        // step. For y = 1997, i is 188 and the fraction 0.5, giving 61.63 + 0.5 * 1.34 = 62.3. As
        // y stays below 1998, i + 1 never passes the last index, 189.
        const int i = FloorToInt((y - 1620) / 2);
        return kDeltaTTable[i] + (y / 2 - i - 810) * (kDeltaTTable[i + 1] - kDeltaTTable[i]);
    }
    // Equals the last table entry, so the value does not jump at 1998.
    if (y < 2000) return 62.97;
    if (y < 2001) return 63.83;
    if (y < 2002) return 64.09;
    if (y < 2003) return 64.3;
    if (y < 2004) return 64.47;
    if (y < 2005) return 64.57;
    if (y < 2006) return 64.69;
    if (y < 2007) return 64.85;
    if (y < 2008) return 65.15;
    if (y < 2050) return 62.92 + 0.32217 * u + 0.005589 * u * u;
    if (y < 2150) {
        // Meets the previous branch at 2050, where both give about 93 s.
        const double c = (y - 1820) / 100;
        return -20 + 32 * (c * c) - 0.5628 * (2150 - y);
    }
    if (y >= 2150) return 102 + 102 * t + 25.3 * t * t;
    return y;  // not a number: the input was not one either
}

double EarthHeliocentricLongitude(double jde) {
    const double tau = Millennia(jde);
    // The series sum to units of 1e-8 radian. The total grows by many turns per millennium, so it
    // is wrapped only after the conversion to degrees.
    const double value = PowerSeries({SumSeries(kEarthL0, tau), SumSeries(kEarthL1, tau),
                                      SumSeries(kEarthL2, tau), SumSeries(kEarthL3, tau),
                                      SumSeries(kEarthL4, tau), SumSeries(kEarthL5, tau)},
                                     tau) *
                         1e-8;
    return Normalize360(RadToDeg(value));
}

double EarthHeliocentricLatitude(double jde) {
    const double tau = Millennia(jde);
    // Left unwrapped because latitude is signed: Normalize360 would turn a small negative value
    // into one near 360.
    return RadToDeg(PowerSeries({SumSeries(kEarthB0, tau), SumSeries(kEarthB1, tau)}, tau) * 1e-8);
}

double EarthRadiusVector(double jde) {
    const double tau = Millennia(jde);
    // Only the 1e-8 scale applies here: the radius is a length, so there is no conversion from
    // radians.
    return PowerSeries({SumSeries(kEarthR0, tau), SumSeries(kEarthR1, tau),
                        SumSeries(kEarthR2, tau), SumSeries(kEarthR3, tau),
                        SumSeries(kEarthR4, tau)},
                       tau) *
           1e-8;
}

// The Sun lies opposite to the direction of the Earth seen from the Sun, so the longitude turns by
// half a circle (300 becomes 120) and the latitude below changes sign.
double SunGeometricLongitude(double jde) {
    return Normalize360(EarthHeliocentricLongitude(jde) + 180);
}

double SunGeometricLatitude(double jde) { return -EarthHeliocentricLatitude(jde); }

double Fk5LongitudeCorrection(double longitude, double latitude, double jde) {
    const double lambdaPrime = Fk5LambdaPrime(longitude, jde);
    // In arcseconds. The Sun's latitude is tiny, so the tangent nearly cancels the second term and
    // the constant dominates.
    const double seconds =
        -0.09033 + 0.03916 * (std::cos(lambdaPrime) + std::sin(lambdaPrime)) *
                       std::tan(DegToRad(latitude));
    return DmsToDegrees(0, 0, seconds, 1);
}

double Fk5LatitudeCorrection(double longitude, double jde) {
    const double lambdaPrime = Fk5LambdaPrime(longitude, jde);
    return DmsToDegrees(0, 0, 0.03916 * (std::cos(lambdaPrime) - std::sin(lambdaPrime)), 1);
}

double SunFk5Longitude(double jde) {
    const double longitude = SunGeometricLongitude(jde);
    const double latitude = SunGeometricLatitude(jde);
    // The correction is computed from the uncorrected longitude and latitude; feeding it corrected
    // values would apply part of the shift twice.
    return longitude + Fk5LongitudeCorrection(longitude, latitude, jde);
}

double SunFk5Latitude(double jde) {
    const double longitude = SunGeometricLongitude(jde);
    const double latitude = SunGeometricLatitude(jde);
    return latitude + Fk5LatitudeCorrection(longitude, jde);
}

Nutation NutationAt(double jde) {
    const double T = Centuries(jde);
    const NutationArguments a = ArgumentsAt(T);
    Nutation n{0, 0};
    // Table coefficients are in 0.0001", hence the final factor: a coefficient of 10000
    // contributes at most 1". Longitude takes sines and obliquity cosines of the same argument,
    // which is why one pass yields both.
    for (const NutationTerm& term : kNutation) {
        const double argument = TermArgument(term, a);
        n.longitude += (term.Psi + term.PsiT * T) * std::sin(argument) * 0.0001;
        n.obliquity += (term.Eps + term.EpsT * T) * std::cos(argument) * 0.0001;
    }
    return n;
}

double NutationInLongitude(double jde) { return NutationAt(jde).longitude; }

double NutationInObliquity(double jde) { return NutationAt(jde).obliquity; }

// Each coefficient is converted from arcseconds to degrees before use. At J2000.0 U is 0 and only
// the first term remains, 23.43929 degrees. Once U exceeds 1 in size, more than 10,000 years away,
// the high powers grow quickly and the result loses meaning.
double MeanObliquity(double jde) {
    const double U = TenMillennia(jde);
    const double U2 = U * U;
    const double U3 = U2 * U;
    const double U4 = U3 * U;
    const double U5 = U4 * U;
    const double U6 = U5 * U;
    const double U7 = U6 * U;
    const double U8 = U7 * U;
    const double U9 = U8 * U;
    const double U10 = U9 * U;
    return DmsToDegrees(23, 26, 21.448, 1) - DmsToDegrees(0, 0, 4680.93, 1) * U -
           DmsToDegrees(0, 0, 1.55, 1) * U2 + DmsToDegrees(0, 0, 1999.25, 1) * U3 -
           DmsToDegrees(0, 0, 51.38, 1) * U4 - DmsToDegrees(0, 0, 249.67, 1) * U5 -
           DmsToDegrees(0, 0, 39.05, 1) * U6 + DmsToDegrees(0, 0, 7.12, 1) * U7 +
           DmsToDegrees(0, 0, 27.87, 1) * U8 + DmsToDegrees(0, 0, 5.79, 1) * U9 +
           DmsToDegrees(0, 0, 2.45, 1) * U10;
}

double TrueObliquity(double jde) { return MeanObliquity(jde) + NutationInObliquity(jde) / 3600; }

double SunApparentLongitude(double jde) {
    return ApparentLongitude(SunFk5Longitude(jde), NutationInLongitude(jde), EarthRadiusVector(jde));
}

double SunApparentLatitude(double jde) { return SunFk5Latitude(jde); }

double MeanSiderealTime(double jd) {
    const CJulianDate date(jd, 1);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    date.GetCalendar(&year, &month, &day, &hour, &minute, &second);
    // T is taken at 0 h of the date, not at jd itself; the time of day is added separately below.
    // Using jd here would count the elapsed hours twice.
    const double T = Centuries(JulianDay(year, month, day, 1));
    const double T2 = T * T;
    const double T3 = T2 * T;
    const double theta0 = 100.46061837 + 36000.770053608 * T + 0.000387933 * T2 -
                          T3 * 2.5833118057349522e-08;
    // Clock time becomes degrees (15 per hour, 0.25 per minute, 1/240 per second) and is stretched
    // by the ratio of sidereal to solar rate: 6 h gives 90 * 1.0027379 = 90.246 degrees.
    const double theta = theta0 + (15 * hour + 0.25 * minute + second / 240) * 1.00273790935;
    return Normalize24(theta / 15);
}

double ApparentSiderealTime(double jd) {
    const Nutation nutation = NutationAt(jd);
    const double epsilon = MeanObliquity(jd) + nutation.obliquity / 3600;
    const double deltaPsi = nutation.longitude;
    // The factor is 1/54000, from arcseconds to hours (3600 * 15). A nutation of -17" shifts the
    // result by about -0.00029 h, roughly one second.
    return Normalize24(MeanSiderealTime(jd) +
                       std::cos(DegToRad(epsilon)) * deltaPsi * 1.8518518518518518e-05);
}

double EquationOfTime(double jde) { return EquationOfTime(jde, ApparentSunAt(jde)); }

// Repeats the steps of the single-value functions through the same helpers while sharing the
// longitude, latitude and nutation. A change to a correction there must be made here too, or the
// two routes disagree.
ApparentSun ApparentSunAt(double jde) {
    const double longitude = SunGeometricLongitude(jde);
    const double latitude = SunGeometricLatitude(jde);
    const Nutation nutation = NutationAt(jde);
    ApparentSun sun;
    sun.longitude = ApparentLongitude(longitude + Fk5LongitudeCorrection(longitude, latitude, jde),
                                      nutation.longitude, EarthRadiusVector(jde));
    sun.latitude = latitude + Fk5LatitudeCorrection(longitude, jde);
    sun.trueObliquity = MeanObliquity(jde) + nutation.obliquity / 3600;
    sun.nutationInLongitude = nutation.longitude;
    return sun;
}

// The sun argument must come from the same jde, since its right ascension is compared with the
// mean longitude of that instant.
double EquationOfTime(double jde, const ApparentSun& sun) {
    const double rho = Millennia(jde);
    const double rho2 = rho * rho;
    const double rho3 = rho2 * rho;
    const double rho4 = rho3 * rho;
    const double rho5 = rho4 * rho;
    const double meanLongitude = Normalize360(280.4664567 + 360007.6982779 * rho +
                                              0.03032028 * rho2 + rho3 / 49931 -
                                              rho4 / 15300 - rho5 / 2000000);
    const double epsilon = sun.trueObliquity;
    const EquatorialCoords equatorial = EclipticToEquatorial(sun.longitude, sun.latitude, epsilon);
    const double deltaPsi = sun.nutationInLongitude;
    // Right ascension goes from hours to degrees, and each degree of difference is 4 minutes of
    // time. A difference of -3.5 degrees wraps to 356.5 and returns 1426, so callers wanting a
    // signed value must unwrap it.
    return 4 * Normalize360(meanLongitude - 0.0057183 - 15 * equatorial.RightAscension +
                            (deltaPsi / 3600) * std::cos(DegToRad(epsilon)));
}
