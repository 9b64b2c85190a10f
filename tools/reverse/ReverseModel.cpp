#include "tools/reverse/ReverseModel.h"

#include <cmath>

#include "dial/DialMath.h"
#include "dial/SunDirection.h"

namespace qreverse {
namespace {

double FoldOnce(double angle) {
    if (angle > 180) return angle - 360;
    if (angle < -180) return angle + 360;
    return angle;
}

// As the sun routines: an undefined azimuth is 180, an undefined altitude 0.
double DefinedAzimuth(double A) { return A <= 1e40 && A >= -1e40 ? A : 180; }
double DefinedAltitude(double a) { return a <= 1e40 && a >= -1e40 ? a : 0; }

// Sunset hour angle (degrees) on declination delta.
double SunsetHourAngle(double phi, double delta) {
    return std::acos(-std::tan(phi * kDegToRad) * std::tan(delta * kDegToRad)) * kRadToDeg;
}

// A negative instant belongs to the day before; a NaN stays NaN.
double WrapDay(double T) { return T < 0 ? T + 24 : T; }

}  // namespace

void ReverseModel::Project(double A, double a, double D, double L, double I, double& x, double& y) const {
    if (DialType == 0) {
        const double d = (A - D) * kDegToRad;
        x = L * std::tan(d);
        y = L * std::tan(a * kDegToRad) / std::cos(d);
    } else if (DialType == 1) {
        const double d = (A - D) * kDegToRad;
        const double t = std::tan(a * kDegToRad);
        x = L * std::sin(d) / t;
        y = -L * std::cos(d) / t;
    } else {
        const double Ar = A * kDegToRad, ar = a * kDegToRad, Dr = D * kDegToRad, Ir = I * kDegToRad;
        const double u = -std::cos(ar) * std::sin(Ar);
        const double v = std::cos(ar) * std::cos(Ar);
        const double p = std::cos(Dr) * u + std::sin(Dr) * v;
        const double q = std::cos(Dr) * v - std::sin(Dr) * u;
        const double r = std::cos(Ir) * std::sin(ar) + std::sin(Ir) * q;
        const double w = std::cos(Ir) * q - std::sin(Ir) * std::sin(ar);
        const double ap = std::atan(r / std::sqrt(w * w + p * p));
        const double Ap = std::atan2(-p, w);
        x = L * std::sin(Ap) / std::tan(ap);
        y = -L * std::cos(Ap) / std::tan(ap);
    }
}

void ReverseModel::PointAtDateLine(double T, int k, double D, double L, double I, double phi, double& x,
                                   double& y) const {
    const double A = FoldOnce(SunAzimuthByDateLine(T, k + 1, 0, phi));
    const double a = FoldOnce(SunAltitudeByDateLine(T, k + 1, 0, phi));
    Project(A, a, D, L, I, x, y);
}

void ReverseModel::ModelFrenchHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                        double& y) {
    const double A = FoldOnce(SunAzimuthByDateLine(h, k + 1, LongitudeCorrection, phi));
    const double a = FoldOnce(SunAltitudeByDateLine(h, k + 1, LongitudeCorrection, phi));
    // The sun is behind the wall when its azimuth lies more than 90 degrees from the wall's normal
    // either way round: a wall facing north (D near 180) has the sun in front at A near -170.
    if (DialType == 0 && std::fabs(std::remainder(A - D, 360.0)) > 90) OutOfDial = 1;
    Project(A, a, D, L, I, x, y);
}

void ReverseModel::ModelItalianHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                         double& y) const {
    const double H0 = SunsetHourAngle(phi, DateLineDeclination(k + 1));
    PointAtDateLine(WrapDay((H0 + 15 * h - 360) / 15 + 12), k, D, L, I, phi, x, y);
}

void ReverseModel::ModelBellTowerHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                           double& y) const {
    ModelItalianHourPoint(h + 0.5, phi, k, D, L, I, x, y);
}

void ReverseModel::ModelBabylonianHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                            double& y) const {
    const double H0 = SunsetHourAngle(phi, DateLineDeclination(k + 1));
    PointAtDateLine(WrapDay((15 * h - 360 - H0) / 15 + 12), k, D, L, I, phi, x, y);
}

void ReverseModel::ModelTwilightHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                          double& y) const {
    const double delta = DateLineDeclination(k + 1) * kDegToRad, p = phi * kDegToRad;
    const double Ht =
        std::acos((std::sin(-6 * kDegToRad) - std::sin(p) * std::sin(delta)) / (std::cos(p) * std::cos(delta))) *
        kRadToDeg;
    PointAtDateLine(WrapDay(Ht / 15 + h - 12), k, D, L, I, phi, x, y);
}

void ReverseModel::ModelTemporalHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                          double& y) const {
    const double delta = DateLineDeclination(k + 1);
    const double H0h =
        std::acos(-std::tan(phi * kDegToRad) * std::tan(delta * kDegToRad)) * 12 / kDialPi;
    const double s1 = 12 - H0h, s2 = 12 + H0h;
    PointAtDateLine(WrapDay(s1 + (s2 - s1) / 12 * h), k, D, L, I, phi, x, y);
}

void ReverseModel::ModelMeridianPoint(double T, double phi, double delta, double D, double L, double I, double& x,
                                      double& y) const {
    const double A = FoldOnce(SunAzimuth(T, delta, 0, phi));
    const double a = FoldOnce(SunAltitude(T, delta, 0, phi));
    Project(A, a, D, L, I, x, y);
}

void ReverseModel::ModelItalianMeridianPoint(double h, double phi, double D, double L, double I, double& x,
                                             double& y) const {
    const double delta = std::atan(-std::cos((24 - h) * 15 * kDegToRad) / std::tan(phi * kDegToRad)) * kRadToDeg;
    ModelMeridianPoint(12, phi, delta, D, L, I, x, y);
}

void ReverseModel::ModelBellTowerMeridianPoint(double h, double phi, double D, double L, double I, double& x,
                                               double& y) const {
    const double delta =
        std::atan(-std::cos((24 - (h + 0.5)) * 15 * kDegToRad) / std::tan(phi * kDegToRad)) * kRadToDeg;
    ModelMeridianPoint(12, phi, delta, D, L, I, x, y);
}

void ReverseModel::ModelBabylonianMeridianPoint(double h, double phi, double D, double L, double I, double& x,
                                                double& y) const {
    const double delta = std::atan(-std::cos(h * 15 * kDegToRad) / std::tan(phi * kDegToRad)) * kRadToDeg;
    ModelMeridianPoint(12, phi, delta, D, L, I, x, y);
}

void ReverseModel::ModelEquinoctialLine(double phi, double D, double L, double I, double& x, double& y) const {
    const double p = phi * kDegToRad, Dr = D * kDegToRad;
    if (DialType == 0) {
        const double Hs = std::atan2(std::sin(Dr), std::cos(Dr) * std::sin(p));
        const double A = DefinedAzimuth(std::atan2(std::sin(Hs), std::cos(Hs) * std::sin(p)) * kRadToDeg) - D;
        const double a = DefinedAltitude(std::asin(std::cos(Hs) * std::cos(p)) * kRadToDeg);
        x = L * std::tan(A * kDegToRad);
        y = L * std::tan(a * kDegToRad) / std::cos(A * kDegToRad);
        return;
    }
    if (DialType == 1) {
        const double A = DefinedAzimuth(std::atan2(0.0, std::sin(p)) * kRadToDeg) * kDegToRad;
        const double a = DefinedAltitude(std::asin(std::cos(p)) * kRadToDeg) * kDegToRad;
        x = L * std::sin(A) / std::tan(a);
        y = -L * std::cos(A) / std::tan(a);
        return;
    }
    const double z = (90 - I) * kDegToRad;
    const double E = std::asin(std::sin(p) * std::sin(z) - std::cos(z) * std::cos(p) * std::cos(Dr)) * kRadToDeg;
    const double S =
        std::asin(std::cos(z) * std::sin(std::fabs(Dr)) / std::cos(std::fabs(E) * kDegToRad)) * kRadToDeg;
    const double v = std::atan(-std::tan(z) / std::cos(Dr)) * kRadToDeg;
    const bool beyond = v > phi, back = std::fabs(D) >= 90;
    const double S1 = beyond != back ? 180 - S : S;
    const double K = D >= 0 ? std::fabs(S1) : -std::fabs(S1);
    const double M = (K + 180) * kDegToRad;
    const double A = DefinedAzimuth(std::atan2(std::sin(M), std::cos(M) * std::sin(p)) * kRadToDeg);
    const double a = DefinedAltitude(std::asin(std::cos(M) * std::cos(p)) * kRadToDeg);
    Project(A, a, D, L, I, x, y);
}

double ReverseModel::EquinoctialDirection(double phi, double D, double I) const {
    const double p = phi * kDegToRad, Dr = D * kDegToRad;
    if (DialType == 0) return std::atan2(std::cos(p) * std::sin(Dr), std::sin(p)) * kRadToDeg;
    if (DialType == 1) return 0;
    const double z = (90 - I) * kDegToRad;
    const double E = std::asin(std::sin(p) * std::sin(z) - std::cos(z) * std::cos(p) * std::cos(Dr)) * kRadToDeg;
    const double S2 = std::asin(std::cos(p) * std::sin(std::fabs(Dr)) / std::cos(E * kDegToRad)) * kRadToDeg;
    const double v = std::atan(-std::tan(z) * std::cos(Dr)) * kRadToDeg;
    double T;
    if (v > phi)
        T = E < 0 ? 360 - S2 : 180 - S2;
    else
        T = E >= 0 ? S2 : S2 + 180;
    if (D < 0) T = -T;
    double r = T - 180;
    if (std::isfinite(r)) {
        while (r > 180) r -= 360;
        while (r < -180) r += 360;
    }
    return r;
}

double ReverseModel::SubstyleDirection(double phi, double D, double I) const {
    if (DialType == 1) return -90;
    return EquinoctialDirection(phi, D, I) - 90;
}

}  // namespace qreverse
