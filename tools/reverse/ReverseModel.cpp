/*
 * Predicts where the tip of a trial dial's gnomon throws its shadow at a measured hour and date. A
 * measured line or point is first turned into an Instant; the latitude and the declination give
 * the day's terms, InstantTime makes a clock time of the instant, SunAt finds the sun, and
 * ShadowOf with ShadowPoint brings the result down to x and y. The order is fixed, since Italian,
 * Babylonian and temporal hours need the sunset arc before they have a time. DialType selects the
 * formulas and also the meaning of the fields in SunTerms and Shadow, so stages made under one
 * type must not be reused under another.
 */
#include "tools/reverse/ReverseModel.h"

#include <cmath>

#include "astro/Angles.h"
#include "dial/DialMath.h"

namespace qreverse {
namespace {

// One turn at most is taken off or added: 190 becomes -170, but 600 would only come down to 240. A
// NaN fails both tests and is returned unchanged.
double FoldOnce(double angle) {
    if (angle > 180) return angle - 360;
    if (angle < -180) return angle + 360;
    return angle;
}

// As the sun routines: an undefined azimuth is 180, an undefined altitude 0.
double DefinedAzimuth(double A) { return A <= 1e40 && A >= -1e40 ? A : 180; }
double DefinedAltitude(double a) { return a <= 1e40 && a >= -1e40 ? a : 0; }

// A negative instant belongs to the day before; a NaN stays NaN.
double WrapDay(double T) { return T < 0 ? T + 24 : T; }

}  // namespace

// The date index is left at 0 because a Noon instant finds its declination from the cosine
// instead. The cosine is stored here so that it is worked out once per instant and not again for
// each trial latitude.
Instant NoonInstant(double h) { return Instant{InstantFamily::Noon, h, 0, std::cos(h * 15 * kDegToRad)}; }

// The kinds come in groups of three, and the offset within the group picks the date: kind 4 is
// Italian with kDate[1] = 6, the summer date line. The tests run upwards and each relies on the
// ones before it, so a new kind must keep that order. The kind must not be negative, as it is used
// as an index.
Instant MeasuredPointInstant(const CMeasuredPoint& point) {
    // Date index of the kinds on a date line: equinox, summer, winter.
    static constexpr int kDate[3] = {3, 6, 0};
    const double h = point.HourValue();
    const int kind = point.Kind;
    if (kind <= 2) return Instant{InstantFamily::French, h, kDate[kind]};
    if (kind <= 5) return Instant{InstantFamily::Italian, h, kDate[kind - 3]};
    // Noon falls h hours after sunset when sunset itself comes 24 - h hours after noon. For h = 17
    // the half day is 7 hours, so the instant is the same as that of Babylonian hour 7.
    if (kind == 6) return NoonInstant(24 - h);
    if (kind <= 9) return Instant{InstantFamily::Babylonian, h, kDate[kind - 7]};
    if (kind == 10) return NoonInstant(h);
    if (kind <= 13) return Instant{InstantFamily::Temporal, h, kDate[kind - 11]};
    if (kind <= 16) return Instant{InstantFamily::Italian, h + 0.5, kDate[kind - 14]};
    if (kind == 17) return NoonInstant(24 - (h + 0.5));
    // The remainder keeps the index inside kDate for whatever kind is left: 18 gives the
    // equinoxes, 19 the summer and 20 the winter date line.
    return Instant{InstantFamily::Twilight, h, kDate[(kind - 18) % 3]};
}

Instant MeasuredLineInstant(const CMeasuredLine& line, int k) {
    const double h = line.HourValue();
    switch (line.Kind) {
    case kLineFrench:
        return Instant{InstantFamily::French, h, k};
    case kLineItalian:
        return Instant{InstantFamily::Italian, h, k};
    case kLineBabylonian:
        return Instant{InstantFamily::Babylonian, h, k};
    case kLineTemporal:
        return Instant{InstantFamily::Temporal, h, k};
    case kLineBellTower:
        return Instant{InstantFamily::Italian, h + 0.5, k};
    default:  // the noon line: temporal hour 6
        // Temporal hour 6 is the middle of the day whatever its length, so InstantTime gives 12
        // for it on each date, while k still sets the declination and moves the point along the
        // line.
        return Instant{InstantFamily::Temporal, 6, k};
    }
}

int CheckDateOf(const CMeasuredLine& line) { return line.Kind == kLineNoon ? 6 : 3; }

LatitudeTerms MakeLatitudeTerms(double phi) { return LatitudeTerms{MakeSunObserver(phi), std::tan(phi * kDegToRad)}; }

// The arc solves cos H = -tan(phi) tan(declination); at declination 0 it is a quarter turn, so
// sunset is at 18. Where the sun does not set or does not rise that day the argument leaves [-1,
// 1], acos gives NaN, and the hours counted from sunrise or sunset become NaN with it.
DayTerms MakeDayTerms(const LatitudeTerms& latitude, double declination) {
    return DayTerms{MakeSunDeclination(latitude.observer, declination),
                    std::acos(-latitude.tanPhi * std::tan(declination * kDegToRad))};
}

// The sunset equation of MakeDayTerms solved for the declination. At latitude 45 and h = 7 the
// cosine is -0.259 and the result about 14.5 degrees, a day whose half is 7 hours long. The result
// is not limited to the declinations the sun reaches in a year.
double NoonDeclination(const LatitudeTerms& latitude, const Instant& noon) {
    return std::atan(-noon.noonCosine / latitude.tanPhi) * kRadToDeg;
}

double InstantTime(const Instant& instant, const DayTerms& day) {
    const double h = instant.h;
    switch (instant.family) {
    case InstantFamily::French:
        return h;
    case InstantFamily::Italian:
        // Sunset plus h, less a day. With the arc at 90 degrees, h = 18 gives 12, while h = 1
        // gives -5, which WrapDay turns into 19.
        return WrapDay((day.sunsetArc * kRadToDeg + 15 * h - 360) / 15 + 12);
    case InstantFamily::Babylonian:
        // Sunrise plus h, less a day: with the arc at 90 degrees, h = 1 gives -17 and so 7
        // o'clock.
        return WrapDay((15 * h - 360 - day.sunsetArc * kRadToDeg) / 15 + 12);
    case InstantFamily::Temporal: {
        // Half the day's length in hours; sunrise and sunset.
        const double H0h = day.sunsetArc * 12 / kDialPi;
        const double s1 = 12 - H0h, s2 = 12 + H0h;
        // With an arc of a quarter turn the day runs from 6 to 18, and hour 3 falls at 9. On
        // longer days the same twelfth is longer.
        return WrapDay(s1 + (s2 - s1) / 12 * h);
    }
    case InstantFamily::Twilight: {
        // The hour angle of the end of civil twilight (degrees).
        const double Ht =
            std::acos((std::sin(-6 * kDegToRad) - day.sun.sinPhiSinD) / day.sun.cosDcosPhi) * kRadToDeg;
        // Ht / 15 + 12 is the end of twilight and h is counted from there, less a day. At latitude
        // 45 on the equinox Ht is about 98.5 degrees, so h = 0 gives -5.43 and, wrapped, 18.57. If
        // the sun does not cross 6 degrees below the horizon that day, acos gives NaN.
        return WrapDay(Ht / 15 + h - 12);
    }
    case InstantFamily::Noon:
        break;
    }
    return 12;
}

SunPlace SunAt(const SunObserver& observer, const SunDeclination& day, const SunHour& hour) {
    return SunPlace{FoldOnce(SunAzimuthAt(observer, day, hour)), FoldOnce(SunAltitudeAt(day, hour))};
}

// c0 holds tan a for the vertical and horizontal dials but cos a for the inclined one. ShadowOf
// reads it by the same test on DialType, so the two branches must change together.
SunTerms ReverseModel::MakeSunTerms(const SunPlace& sun) const {
    if (DialType == DialKind::Vertical || DialType == DialKind::Horizontal)
        return SunTerms{sun.A, std::tan(sun.a * kDegToRad), 0, 0, 0};
    const double Ar = sun.A * kDegToRad, ar = sun.a * kDegToRad;
    return SunTerms{sun.A, std::cos(ar), std::sin(ar), std::sin(Ar), std::cos(Ar)};
}

// The vertical and horizontal formulas use only D, so the inclination passed for them has no
// effect.
PlaneTerms ReverseModel::MakePlaneTerms(double D, double I) const {
    if (DialType == DialKind::Vertical || DialType == DialKind::Horizontal) return PlaneTerms{D, 0, 0, 0, 0};
    const double Dr = D * kDegToRad, Ir = I * kDegToRad;
    return PlaneTerms{D, std::cos(Dr), std::sin(Dr), std::cos(Ir), std::sin(Ir)};
}

// For the vertical dial f1 is already a tangent and only f2 is still to be divided by g; for the
// others both are. ShadowPoint follows the same split. The sun's side of the plane is not tested:
// a sun behind it still gives a point, the one where the line through the tip meets the plane.
Shadow ReverseModel::ShadowOf(const SunTerms& sun, const PlaneTerms& plane) const {
    if (DialType == DialKind::Vertical) {
        const double d = (sun.A - plane.D) * kDegToRad;
        return Shadow{std::tan(d), sun.c0, std::cos(d)};
    }
    if (DialType == DialKind::Horizontal) {
        const double d = (sun.A - plane.D) * kDegToRad;
        return Shadow{std::sin(d), std::cos(d), sun.c0};
    }
    // The sun's unit vector turned into the plane's frame.
    const double cosar = sun.c0, sinar = sun.c1, sinAr = sun.c2, cosAr = sun.c3;
    const double u = -cosar * sinAr;
    const double v = cosar * cosAr;
    const double p = plane.cosD * u + plane.sinD * v;
    const double q = plane.cosD * v - plane.sinD * u;
    // r is the sun's component along the plane's normal, p and w those within the plane. With I =
    // 0 and D = 0, r is sin a and Ap is A, which is the horizontal formula; with I = 90 and D = 0
    // the point comes to x = L tan A, y = L tan a / cos A, as on a wall.
    const double r = plane.cosI * sinar + plane.sinI * q;
    const double w = plane.cosI * q - plane.sinI * sinar;
    const double ap = std::atan(r / std::sqrt(w * w + p * p));
    const double Ap = std::atan2(-p, w);
    return Shadow{std::sin(Ap), std::cos(Ap), std::tan(ap)};
}

// The point is proportional to L, so a trial that changes only the gnomon's length can keep the
// Shadow and repeat this step alone. A g of zero, the sun in the dial's plane, gives an infinite
// or undefined coordinate.
void ReverseModel::ShadowPoint(const Shadow& shadow, double L, double& x, double& y) const {
    if (DialType == DialKind::Vertical) {
        x = L * shadow.f1;
        y = L * shadow.f2 / shadow.g;
    } else {
        x = L * shadow.f1 / shadow.g;
        y = -L * shadow.f2 / shadow.g;
    }
}

bool ReverseModel::BehindTheWall(double A, double D) const {
    // Either way round: a wall facing north (D near 180) has the sun in front at A near -170.
    // Within 90 degrees the remainder is the difference itself.
    if (DialType != DialKind::Vertical) return false;
    // For A = -170 and D = 180 the difference is -350 and the remainder 10, so the sun is in
    // front. The negated test lets a NaN through to the second one, which it fails, so an
    // undefined azimuth is not reported as behind.
    const double d = A - D;
    return !(std::fabs(d) <= 90) && std::fabs(std::remainder(d, 360.0)) > 90;
}

void ReverseModel::Project(double A, double a, double D, double L, double I, double& x, double& y) const {
    ShadowPoint(ShadowOf(MakeSunTerms(SunPlace{A, a}), MakePlaneTerms(D, I)), L, x, y);
}

// The latitude comes first because a Noon instant takes its declination from it; the other
// families read theirs from date line k + 1. The time then needs the day's sunset arc, and the sun
// needs the time.
void ReverseModel::PointOf(const Instant& instant, double phi, double corr, double D, double L, double I, double& x,
                           double& y) const {
    const LatitudeTerms latitude = MakeLatitudeTerms(phi);
    const double declination = instant.family == InstantFamily::Noon ? NoonDeclination(latitude, instant)
                                                                     : DateLineDeclination(instant.k + 1);
    const DayTerms day = MakeDayTerms(latitude, declination);
    const SunPlace sun = SunAt(latitude.observer, day.sun, MakeSunHour(InstantTime(instant, day), corr));
    Project(sun.A, sun.a, D, L, I, x, y);
}

// Not const because it sets OutOfDial. The flag is only raised here, never cleared, so one hour
// behind the wall stays recorded over a series of calls. The point is still projected in that
// case.
void ReverseModel::ModelFrenchHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                        double& y) {
    const LatitudeTerms latitude = MakeLatitudeTerms(phi);
    const DayTerms day = MakeDayTerms(latitude, DateLineDeclination(k + 1));
    const SunPlace sun = SunAt(latitude.observer, day.sun, MakeSunHour(h, LongitudeCorrection));
    if (BehindTheWall(sun.A, D)) OutOfDial = 1;
    Project(sun.A, sun.a, D, L, I, x, y);
}

void ReverseModel::ModelInstantPoint(const Instant& instant, double phi, double D, double L, double I, double& x,
                                     double& y) {
    // The zone correction is for hours in zone time alone; the other families are counted from the
    // sun itself and get a correction of 0.
    if (instant.family == InstantFamily::French) ModelFrenchHourPoint(instant.h, phi, instant.k, D, L, I, x, y);
    else PointOf(instant, phi, 0, D, L, I, x, y);
}

void ReverseModel::ModelItalianHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                         double& y) const {
    PointOf(Instant{InstantFamily::Italian, h, k}, phi, 0, D, L, I, x, y);
}

void ReverseModel::ModelBellTowerHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                           double& y) const {
    ModelItalianHourPoint(h + 0.5, phi, k, D, L, I, x, y);
}

void ReverseModel::ModelBabylonianHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                            double& y) const {
    PointOf(Instant{InstantFamily::Babylonian, h, k}, phi, 0, D, L, I, x, y);
}

void ReverseModel::ModelTwilightHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                          double& y) const {
    PointOf(Instant{InstantFamily::Twilight, h, k}, phi, 0, D, L, I, x, y);
}

void ReverseModel::ModelTemporalHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                          double& y) const {
    PointOf(Instant{InstantFamily::Temporal, h, k}, phi, 0, D, L, I, x, y);
}

// The time and the declination are given directly, so no Instant and no day terms are made.
void ReverseModel::ModelMeridianPoint(double T, double phi, double delta, double D, double L, double I, double& x,
                                      double& y) const {
    const double A = FoldOnce(SunAzimuth(T, delta, 0, phi));
    const double a = FoldOnce(SunAltitude(T, delta, 0, phi));
    Project(A, a, D, L, I, x, y);
}

void ReverseModel::ModelItalianMeridianPoint(double h, double phi, double D, double L, double I, double& x,
                                             double& y) const {
    // The same instant as point kind 6 in MeasuredPointInstant; the two must stay alike for a
    // measured point and its prediction to match.
    PointOf(NoonInstant(24 - h), phi, 0, D, L, I, x, y);
}

void ReverseModel::ModelBellTowerMeridianPoint(double h, double phi, double D, double L, double I, double& x,
                                               double& y) const {
    PointOf(NoonInstant(24 - (h + 0.5)), phi, 0, D, L, I, x, y);
}

void ReverseModel::ModelBabylonianMeridianPoint(double h, double phi, double D, double L, double I, double& x,
                                                double& y) const {
    PointOf(NoonInstant(h), phi, 0, D, L, I, x, y);
}
// The vertical and inclined branches take the equinox sun at the hour angle of the substyle, the
// horizontal one takes it at noon and leaves D out. On a wall facing south at latitude 45 the hour
// angle is 0 and the altitude 45, so the point is x = 0, y = L.
void ReverseModel::ModelEquinoctialLine(double phi, double D, double L, double I, double& x, double& y) const {
    const double p = phi * kDegToRad, Dr = D * kDegToRad;
    if (DialType == DialKind::Vertical) {
        const double Hs = std::atan2(std::sin(Dr), std::cos(Dr) * std::sin(p));
        const double A = DefinedAzimuth(std::atan2(std::sin(Hs), std::cos(Hs) * std::sin(p)) * kRadToDeg) - D;
        const double a = DefinedAltitude(std::asin(std::cos(Hs) * std::cos(p)) * kRadToDeg);
        x = L * std::tan(A * kDegToRad);
        y = L * std::tan(a * kDegToRad) / std::cos(A * kDegToRad);
        return;
    }
    if (DialType == DialKind::Horizontal) {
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
    // asin gives only the acute angle, so the supplement is taken when exactly one of the two
    // conditions holds; when both hold they cancel. K then takes the sign of D.
    const double S1 = beyond != back ? 180 - S : S;
    const double K = D >= 0 ? std::fabs(S1) : -std::fabs(S1);
    // The half turn picks the point of the sky opposite the equinox sun. Its line through the
    // gnomon's tip is the same, and f1, f2 and g all change sign, so the projected point does not
    // move.
    const double M = (K + 180) * kDegToRad;
    const double A = DefinedAzimuth(std::atan2(std::sin(M), std::cos(M) * std::sin(p)) * kRadToDeg);
    const double a = DefinedAltitude(std::asin(std::cos(M) * std::cos(p)) * kRadToDeg);
    Project(A, a, D, L, I, x, y);
}

// The slope of the equinoctial line, without reference to the gnomon's length. The inclined branch
// finds an acute angle S2 and then its quadrant from v and the sign of E. For latitude 45, D = 30,
// I = 90, S2 is 26.6, T is 206.6 and T - 180 is 26.6, the same as the vertical formula gives.
double ReverseModel::EquinoctialDirection(double phi, double D, double I) const {
    const double p = phi * kDegToRad, Dr = D * kDegToRad;
    if (DialType == DialKind::Vertical) return std::atan2(std::cos(p) * std::sin(Dr), std::sin(p)) * kRadToDeg;
    if (DialType == DialKind::Horizontal) return 0;
    const double z = (90 - I) * kDegToRad;
    const double E = std::asin(std::sin(p) * std::sin(z) - std::cos(z) * std::cos(p) * std::cos(Dr)) * kRadToDeg;
    const double S2 = std::asin(std::cos(p) * std::sin(std::fabs(Dr)) / std::cos(E * kDegToRad)) * kRadToDeg;
    const double v = std::atan(-std::tan(z) * std::cos(Dr)) * kRadToDeg;
    double T;
    if (v > phi)
        T = E < 0 ? 360 - S2 : 180 - S2;
    else
        T = E >= 0 ? S2 : S2 + 180;
    // S2 was found from the size of D alone, so a plane turned to the other side gets the mirrored
    // angle here.
    if (D < 0) T = -T;
    return qastro::WrapDegrees(T - 180);
}

// The substyle is perpendicular to the equinoctial line, hence the quarter turn; on the horizontal
// dial that line has direction 0, which leaves -90.
double ReverseModel::SubstyleDirection(double phi, double D, double I) const {
    if (DialType == DialKind::Horizontal) return -90;
    return EquinoctialDirection(phi, D, I) - 90;
}

}  // namespace qreverse
