#include "dial/SunDirection.h"

#include <cmath>
#include <limits>

#include "dial/DailyTables.h"
#include "dial/DialMath.h"

namespace {

constexpr double kDateLineDeclinations[7] = {-23.44, -20, -11.5, 0, 11.5, 20, 23.44};

double Azimuth(double T, double declination, double corr, double latitude) {
    const double H = ((T - 12) * 15 - corr) * kDegToRad;
    const double phi = latitude * kDegToRad;
    const double delta = declination * kDegToRad;
    const double A =
        std::atan2(std::sin(H), std::cos(H) * std::sin(phi) - std::tan(delta) * std::cos(phi)) *
        kRadToDeg;
    if (std::isnan(A) || A > 1e40 || A < -1e40) return 180;
    return A;
}

double Altitude(double T, double declination, double corr, double latitude) {
    const double H = ((T - 12) * 15 - corr) * kDegToRad;
    const double phi = latitude * kDegToRad;
    const double delta = declination * kDegToRad;
    const double h = std::asin(std::sin(phi) * std::sin(delta) +
                               std::cos(delta) * std::cos(phi) * std::cos(H)) *
                     kRadToDeg;
    if (std::isnan(h) || h > 1e40 || h < -1e40) return 0;
    return h;
}

}  // namespace

double DateLineDeclination(int line) {
    if (line < 1 || line > 7) return std::numeric_limits<double>::quiet_NaN();
    return kDateLineDeclinations[line - 1];
}

double SunAzimuth(double T, double declination, double corr, double latitude) {
    return Azimuth(T, declination, corr, latitude);
}

double SunAltitude(double T, double declination, double corr, double latitude) {
    return Altitude(T, declination, corr, latitude);
}

double SunAzimuthByDateLine(double T, int line, double corr, double latitude) {
    return Azimuth(T, DateLineDeclination(line), corr, latitude);
}

double SunAltitudeByDateLine(double T, int line, double corr, double latitude) {
    return Altitude(T, DateLineDeclination(line), corr, latitude);
}

double SunAzimuthByDay(double T, int day, double corr, double latitude) {
    return Azimuth(T, SunDeclinationByDay(day), corr, latitude);
}

double SunAltitudeByDay(double T, int day, double corr, double latitude) {
    return Altitude(T, SunDeclinationByDay(day), corr, latitude);
}
