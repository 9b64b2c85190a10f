#pragma once
// Internal to the dial computation: the line families that every plane dial fills in the same
// way. A dial type supplies a plane, an object with
//
//     double Azimuth(double A) const;                          // plane azimuth a(A) of a sun
//                                                              // azimuth A (south, west +)
//     void Project(double a, double h, double& x, double& y) const;  // point of (a, altitude h)
//
// and calls the family functions below (FillAllFamilies runs them in the usual order). Each
// family writes, for every point, X and Y from the plane's projection, the plane azimuth as the
// family reduces it and the sun's altitude; Aux as the family says. Types that place some
// families differently call the others one by one.
//
// A family function works out the terms its records share and adds the records to a batch
// (platform/threads/WorkerPool.h); they are written when the batch runs, side by side on the
// worker threads.
// A record reads the computation's inputs and the terms the family took by value, and writes
// only itself: no family reads what another writes, so the batch holds them all.
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "astro/AstroMath.h"
#include "dial/DailyTables.h"
#include "dial/DialData.h"
#include "dial/DialMath.h"
#include "dial/DialTypes.h"
#include "dial/LitTest.h"
#include "dial/SunDirection.h"
#include "platform/threads/WorkerPool.h"

namespace dialfamilies {

// Days 1, 11 and 21 of every month of a common year, and 31 December.
inline constexpr std::array<int, 37> kDayMarks = {
    1,   11,  21,  32,  42,  52,  60,  70,  80,  91,  101, 111, 121, 131, 141, 152, 162, 172, 182,
    192, 202, 213, 223, 233, 244, 254, 264, 274, 284, 294, 305, 315, 325, 335, 345, 355, 365};
// Month starts of a common year as day indexes, and as indexes of tenth-of-a-day arrays: the
// points of the monofilar dial's curves of 3,650 points at the first days of January to December
// and the year's last point (the month columns of its tables).
inline constexpr std::array<int, 13> kMonthStartDays = {0,   31,  59,  90,  120, 151, 181,
                                                        212, 243, 273, 304, 334, 364};
inline constexpr std::array<int, 13> MonoMonthStartIndex = {
    0, 315, 595, 905, 1205, 1515, 1815, 2125, 2435, 2735, 3045, 3345, 3649};
// Date declinations of the ascendant and ecliptic date points (0..6 first half of the year).
inline constexpr std::array<double, 13> ZodiacDeclinations = {
    -23.44, -20, -11.5, 0, 11.5, 20, 23.44, 20, 11.5, 0, -11.5, -20, -23.44};
// Declination of the ecliptic point of each ascendant record.
inline constexpr std::array<double, 25> AscendantDeclinations = {
    -23.44, -23,  -20, -16.5, -11.5, -6,    0,   6,   11.5, 16.5, 20,    23, 23.44,
    23,     20,   16.5, 11.5, 6,     0,     -6,  -11.5, -16.5, -20,  -23, -23.44};

inline constexpr double kFirstDeclination = -23.44;
inline constexpr double kDeclinationStep = 0.4987234042553192;  // 46.88 / 94
inline constexpr double kFirstLongitude = -90;
inline constexpr double kLongitudeStep = 3.8297872340425534;  // 360 / 94
inline constexpr int kCurvePoints = 95;
inline constexpr int kDateLinePoints = 241;
inline constexpr int kElevationCurvePoints = 361;

// The plane azimuth brought into -180..180 by one addition or subtraction of 360.
inline double ReduceOnce(double a) {
    if (a > 180) return a - 360;
    if (a < -180) return a + 360;
    return a;
}

// Half day arc, degrees; sunrise and sunset in hours of local true solar time.
inline double HalfDayArc(double phi, double delta) {
    return std::acos(-std::tan(phi * kDegToRad) * std::tan(delta * kDegToRad)) * kRadToDeg;
}
inline double Sunrise(double phi, double delta) { return 12 - HalfDayArc(phi, delta) / 15; }
inline double Sunset(double phi, double delta) { return 12 + HalfDayArc(phi, delta) / 15; }

// Right ascension (hours) and declination (degrees) of an ecliptic longitude (degrees).
inline double RightAscension(double lambda) {
    const double l = lambda * kDegToRad;
    return std::atan2(std::cos(kObliquity) * std::sin(l), std::cos(l)) * 12 / kDialPi;
}
inline double EclipticDeclination(double lambda) {
    return std::asin(std::sin(kObliquity) * std::sin(lambda * kDegToRad)) * kRadToDeg;
}
// Ecliptic longitude of the sun at a date declination, first or second half of the year.
inline double EclipticLongitude(double delta, bool secondHalf) {
    const double l = std::asin(std::sin(delta * kDegToRad) / std::sin(kObliquity)) * kRadToDeg;
    return secondHalf ? 180 - l : l;
}

// Time of the point where the sun stands at azimuth A (degrees) and altitude h (degrees).
inline double TimeOfDirection(const DialFrame& f, double A, double h) {
    const double phi = f.Latitude * kDegToRad;
    const double Ar = A * kDegToRad;
    const double H = std::atan2(std::sin(Ar),
                                std::cos(Ar) * std::sin(phi) + std::tan(h * kDegToRad) * std::cos(phi));
    double T = 12 + H * 12 / kDialPi + f.HoursCorrection;
    if (T > 24) T -= 24;
    if (T < 0) T += 24;
    return T;
}

// The declinations that the families walk, with their terms: the seven date lines and the
// curves' declinations from -23.44 in 94 equal steps (accumulated, as the curves always did).
struct DateLineTerms {
    std::array<SunDeclination, 7> at;  // date line j at j - 1
    explicit DateLineTerms(const SunObserver& o) {
        for (int j = 1; j <= 7; ++j) at[j - 1] = MakeSunDeclination(o, DateLineDeclination(j));
    }
};
struct CurveDeclinations {
    std::array<double, kCurvePoints> delta;
    std::array<SunDeclination, kCurvePoints> at;
    explicit CurveDeclinations(const SunObserver& o) {
        double d = kFirstDeclination;
        for (int n = 0; n < kCurvePoints; ++n) {
            delta[n] = d;
            at[n] = MakeSunDeclination(o, d);
            d += kDeclinationStep;
        }
    }
};

// Writes X, Y, the reduced plane azimuth and the altitude of the sun (A, h) into p.
template <class Plane>
inline void PutPoint(DialPoint& p, const Plane& plane, double A, double h) {
    const double a = plane.Azimuth(A);
    double x, y;
    plane.Project(a, h, x, y);
    p.X = x;
    p.Y = y;
    p.Azimuth = ReduceOnce(a);
    p.Altitude = h;
}

// French hour records: Hour of FrenchLines and Value of FrenchCurves.
inline void SetFrenchHours(DialData& d) {
    for (int k = 0; k < 49; ++k) {
        d.FrenchLines[k].Hour = 0.5 * k;
        d.FrenchCurves[k].Value = 0.5 * k;
    }
}

// French hour lines: the seven date points (their Aux is left to the type) and the curves.
template <class Plane>
void FillFrenchPoints(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane) {
    const SunObserver o = MakeSunObserver(f.Latitude);
    batch.Add(49, [&d, f, plane, o, dates = DateLineTerms(o), curves = CurveDeclinations(o)](int k) {
        HourLineRecord& line = d.FrenchLines[k];
        const SunHour t = MakeSunHour(line.Hour, f.LongitudeError);
        for (int j = 0; j < 7; ++j)
            PutPoint(line.DatePoints[j], plane, SunAzimuthAt(o, dates.at[j], t),
                     SunAltitudeAt(dates.at[j], t));
        CurveRecord& curve = d.FrenchCurves[k];
        for (int n = 0; n < kCurvePoints; ++n)
            PutPoint(curve.Points[n], plane, SunAzimuthAt(o, curves.at[n], t),
                     SunAltitudeAt(curves.at[n], t));
    });
}

// Date lines 0..6 and, with a chosen date, slot 7: the tip's shadow over the day.
template <class Plane>
void FillDateLines(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane) {
    const SunObserver o = MakeSunObserver(f.Latitude);
    const DateLineTerms dates(o);
    // The hours every tenth of an hour from 0, accumulated as the lines always were.
    std::array<SunHour, kDateLinePoints> hours;
    double T = 0;
    for (SunHour& t : hours) {
        t = MakeSunHour(T, f.LongitudeError);
        T += 0.1;
    }
    const bool chosen = d.AdditionalDay != 0 && d.AdditionalMonth != 0;
    const SunDeclination day =
        chosen ? MakeSunDeclination(o, SunDeclinationByDay(DayOfYear(d.AdditionalDay, d.AdditionalMonth) - 1))
               : SunDeclination{};
    batch.Add(chosen ? 8 : 7, [&d, plane, o, dates, day, hours](int j) {
        const SunDeclination& delta = j < 7 ? dates.at[j] : day;
        DateLineRecord& line = d.DateLines[j];
        for (int n = 0; n < kDateLinePoints; ++n)
            PutPoint(line.Points[n], plane, SunAzimuthAt(o, delta, hours[n]),
                     SunAltitudeAt(delta, hours[n]));
    });
}

// A family of lines defined by a time of the day that depends on the declination: prepare(delta)
// works out what the time needs of a declination, once for each, and time(value, prepared) gives
// the point's time. Date points on the seven date lines, curves by declination.
template <class Plane, class Prepare, class TimeFn, class Lines, class Curves>
void FillTimeFamily(qthreads::WorkBatch& batch, Lines& lines, Curves& curves, const DialFrame& f,
                    const Plane& plane, Prepare prepare, TimeFn time) {
    const SunObserver o = MakeSunObserver(f.Latitude);
    const DateLineTerms dates(o);
    const CurveDeclinations curveDeltas(o);
    using Prepared = decltype(prepare(0.0));
    std::array<Prepared, 7> datePrepared;
    for (int j = 1; j <= 7; ++j) datePrepared[j - 1] = prepare(DateLineDeclination(j));
    std::array<Prepared, kCurvePoints> curvePrepared;
    for (int n = 0; n < kCurvePoints; ++n) curvePrepared[n] = prepare(curveDeltas.delta[n]);
    batch.Add(static_cast<int>(lines.size()), [&lines, &curves, f, plane, time, o, dates, curveDeltas,
                                                datePrepared, curvePrepared](int k) {
        auto put = [&](DialPoint& p, double T, const SunDeclination& delta) {
            const SunHour t = MakeSunHour(T, f.LongitudeError);
            p.Aux = T;
            PutPoint(p, plane, SunAzimuthAt(o, delta, t), SunAltitudeAt(delta, t));
        };
        const double value = 0.5 * static_cast<double>(k);
        lines[k].Value = value;
        curves[k].Value = value;
        for (int j = 0; j < 7; ++j)
            put(lines[k].DatePoints[j], time(value, datePrepared[j]), dates.at[j]);
        for (int n = 0; n < kCurvePoints; ++n)
            put(curves[k].Points[n], time(value, curvePrepared[n]), curveDeltas.at[n]);
    });
}

inline double PlusDayWhenNegative(double T) { return T < 0 ? T + 24 : T; }

template <class Plane>
void FillItalianLines(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane) {
    const double phi = f.Latitude, c = f.HoursCorrection;
    FillTimeFamily(
        batch, d.ItalianLines, d.ItalianCurves, f, plane, [=](double delta) { return Sunset(phi, delta); },
        [=](double value, double set) { return PlusDayWhenNegative(set + value - 24 + c); });
}

template <class Plane>
void FillBabylonianLines(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane) {
    const double phi = f.Latitude, c = f.HoursCorrection;
    FillTimeFamily(
        batch, d.BabylonianLines, d.BabylonianCurves, f, plane,
        [=](double delta) { return Sunrise(phi, delta); },
        [=](double value, double rise) { return PlusDayWhenNegative(rise + value - 24 + c); });
}

template <class Plane>
void FillTemporalLines(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane) {
    const double phi = f.Latitude, c = f.HoursCorrection;
    struct DayArc {
        double rise, set;
    };
    FillTimeFamily(
        batch, d.TemporalLines, d.TemporalCurves, f, plane,
        [=](double delta) { return DayArc{Sunrise(phi, delta), Sunset(phi, delta)}; },
        [=](double value, const DayArc& arc) {
            return PlusDayWhenNegative(arc.rise + value * (arc.set - arc.rise) / 12 + c);
        });
}

template <class Plane>
void FillTwilightLines(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane) {
    const double phi = f.Latitude, c = f.HoursCorrection;
    const double sinTwilight = std::sin(d.TwilightAngle * kDegToRad);
    const bool evening = d.MorningEvening != 0;
    // The twilight's hour angle, degrees.
    auto twilight = [=](double delta) {
        const double p = phi * kDegToRad, dl = delta * kDegToRad;
        return std::acos((sinTwilight - std::sin(p) * std::sin(dl)) / (std::cos(p) * std::cos(dl))) *
               kRadToDeg;
    };
    FillTimeFamily(batch, d.TwilightLines, d.TwilightCurves, f, plane, twilight,
                   [=](double value, double htw) {
                       const double T = evening ? 12 + htw / 15 + value - 24 + c
                                                : 12 - htw / 15 + value - 24 + c;
                       return PlusDayWhenNegative(T);
                   });
}

// The sun's places that the ascendant and ecliptic lines walk: the zodiac declinations of the
// date points (their ecliptic longitude in the first or second half of the year) and the
// ecliptic longitudes of the curves from -90 in 94 equal steps, with their right ascensions.
struct RisingTerms {
    SunObserver observer;
    std::array<double, 13> dateLongitude, dateRightAscension;
    std::array<SunDeclination, 13> dateDeclination;
    std::array<double, kCurvePoints> curveLongitude, curveRightAscension;
    std::array<SunDeclination, kCurvePoints> curveDeclination;
    explicit RisingTerms(double latitude) : observer(MakeSunObserver(latitude)) {
        for (int j = 0; j < 13; ++j) {
            const double delta = ZodiacDeclinations[j];
            dateLongitude[j] = EclipticLongitude(delta, j > 6);
            dateRightAscension[j] = RightAscension(dateLongitude[j]);
            dateDeclination[j] = MakeSunDeclination(observer, delta);
        }
        double lambdaSun = kFirstLongitude;
        for (int n = 0; n < kCurvePoints; ++n) {
            curveLongitude[n] = lambdaSun;
            curveRightAscension[n] = RightAscension(lambdaSun);
            curveDeclination[n] = MakeSunDeclination(observer, EclipticDeclination(lambdaSun));
            lambdaSun += kLongitudeStep;
        }
    }
};

// Fills one record of the ascendant or ecliptic lines: the date points at the zodiac
// declinations and the curve by ecliptic longitude, timeOf(lambdaSun, raSun) giving the time of
// the point for the sun at ecliptic longitude lambdaSun and right ascension raSun.
template <class Plane, class TimeOf>
void FillRisingLine(LineRecord& line, CurveRecord& curve, const DialFrame& f, const Plane& plane,
                    const RisingTerms& sun, TimeOf timeOf) {
    auto put = [&](DialPoint& p, double T, const SunDeclination& delta) {
        const SunHour t = MakeSunHour(T, f.LongitudeError);
        p.Aux = T;
        PutPoint(p, plane, SunAzimuthAt(sun.observer, delta, t), SunAltitudeAt(delta, t));
    };
    for (int j = 0; j < 13; ++j) {
        double T = timeOf(sun.dateLongitude[j], sun.dateRightAscension[j]);
        if (T < 0)
            T += 24;
        else if (T >= 24)
            T -= 24;
        put(line.DatePoints[j], T, sun.dateDeclination[j]);
    }
    for (int n = 0; n < kCurvePoints; ++n)
        put(curve.Points[n],
            PlusDayWhenNegative(timeOf(sun.curveLongitude[n], sun.curveRightAscension[n])),
            sun.curveDeclination[n]);
}

// Ascendant lines: record k is the rising of the ecliptic point of longitude 15 k - 90.
template <class Plane>
void FillAscendantLines(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane) {
    const double phi = f.Latitude, c = f.HoursCorrection;
    batch.Add(25, [&d, f, plane, phi, c, sun = RisingTerms(phi)](int k) {
        const double value = 0.5 * k;
        LineRecord& line = d.AscendantLines[k];
        CurveRecord& curve = d.AscendantCurves[k];
        line.Value = value;
        curve.Value = value;
        const double lambdaK = 15 * k - 90;
        const double rise = Sunrise(phi, AscendantDeclinations[k]);
        const double raK = RightAscension(lambdaK);
        FillRisingLine(line, curve, f, plane, sun,
                       [=](double, double raSun) { return rise + raK - raSun + c; });
    });
}

// Ecliptic lines: record k is the moment at which the ecliptic point 7.5 k degrees beyond the
// sun rises.
template <class Plane>
void FillEclipticLines(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane) {
    const double phi = f.Latitude, c = f.HoursCorrection;
    batch.Add(25, [&d, f, plane, phi, c, sun = RisingTerms(phi)](int k) {
        const double value = 0.5 * k;
        LineRecord& line = d.EclipticLines[k];
        CurveRecord& curve = d.EclipticCurves[k];
        line.Value = value;
        curve.Value = value;
        FillRisingLine(line, curve, f, plane, sun, [=](double lambdaSun, double raSun) {
            const double lambda = lambdaSun + 7.5 * k;
            return Sunrise(phi, EclipticDeclination(lambda)) + RightAscension(lambda) - raSun + c;
        });
    });
}

// Lemniscates (37 day marks) and analemmas (every day) of every French hour: the tip's shadow at
// mean time Hour of the lemniscates' own time reference.
template <class Plane>
void FillLemniscates(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane) {
    const SunObserver o = MakeSunObserver(f.Latitude);
    std::array<SunDeclination, 365> days;
    std::array<double, 365> equation;  // hours
    for (int day = 0; day < 365; ++day) {
        days[day] = MakeSunDeclination(o, SunDeclinationByDay(day));
        equation[day] = EquationOfTimeByDay(day) / 3600;
    }
    batch.Add(49, [&d, f, plane, o, days, equation](int k) {
        auto put = [&](DialPoint& p, double hour, int day) {
            const SunHour t = MakeSunHour(hour - equation[day], f.LemniscateCorrection);
            PutPoint(p, plane, SunAzimuthAt(o, days[day], t), SunAltitudeAt(days[day], t));
        };
        HourLineRecord& line = d.FrenchLines[k];
        for (int m = 0; m < 37; ++m) put(line.Lemniscate[m], line.Hour, kDayMarks[m] - 1);
        for (int day = 0; day < 365; ++day) put(line.Analemma[day], line.Hour, day);
    });
}

// Altitude (degrees) at which the sun of declination delta stands at azimuth A, from the
// half-angle tangent t = tan(h/2). Only roots with |t| <= 1 (altitudes within +-90 degrees) are
// directions of azimuth A. Where both are, the sun crosses that azimuth twice on the date (in
// the tropics, or once above the horizon and once below it): the crossing that lights the dial,
// `lit(t)` saying whether it lights the dial at a root. Where both do (the tropics, on the dates
// the sun passes between the zenith and the pole), the lower one: the crossing nearer sunrise or
// sunset, which goes on into the dates on which the sun crosses that azimuth once, where the
// higher one is born at the zenith. Where neither does, the root the northern form gives first.
// The roots are ordered as at the northern mirror (latitude, declination and the cosine of the
// azimuth turned over), so that a dial south of the equator takes the mirror of the northern
// dial's crossing; on the equator, which is its own mirror, the one above the horizon. False
// when the sun never stands at that azimuth on that date.
// The sun at the zenith stands at every azimuth at once and at none alone (its time there is
// no time of that azimuth): a root within kZenithHalfAngle of it is none.
// The same from s = sin(phi), q = -cos(phi) cos(A) and sd = sin(delta), giving t itself: the
// roots of (sd + q) t^2 - 2 s t + (sd - q) = 0, (2 s -+ sqrt(disc)) / (2 (sd + q)).
// Where sd + q all but vanishes beside sd - q (below kGrazingCulmination of it: the sun's
// other culmination grazes the horizon, phi + delta = 90 on the meridian), one root runs off to
// infinity and the other, whose numerator is then a difference that cancels (the first north
// of the equator, the second south of it), is taken as the product of the roots over the
// other, 2 (sd - q) / (2 s +- sqrt(disc)): divided by sd + q, the noon point at 70 N on 21 May
// stood at 40.6 degrees, the sun at 40.0. Where both vanish (the sun on the horizon due east or
// west at the equinox) the quotient's difference is exactly 0, as is the root.
inline constexpr double kZenithHalfAngle = 1e-9;
inline constexpr double kGrazingCulmination = 1e-6;
template <class Lit>
inline bool HalfAngleAltitudeAtAzimuth(double s, double q, double sd, double& t, Lit lit) {
    const double disc = 4 * (s * s + q * q - sd * sd);
    if (disc < 0) return false;
    const double r = -2 * (sd + q);
    const double root = std::sqrt(disc);
    t = (root - 2 * s) / r;
    double second = (-2 * s - root) / r;
    if (std::fabs(r) < kGrazingCulmination * std::fabs(sd - q)) {
        if (s > 0) t = 2 * (sd - q) / (2 * s + root);
        if (s < 0) second = 2 * (sd - q) / (2 * s - root);
    }
    if (s < 0) std::swap(t, second);
    const auto direction = [](double u) { return std::fabs(u) < 1 - kZenithHalfAngle; };
    if (!direction(t)) {
        t = second;
        return direction(t);
    }
    if (!direction(second)) return true;
    const bool litFirst = lit(t), litSecond = lit(second);
    if (litFirst && litSecond) {
        if (second < t) t = second;
    } else if (litSecond || (!litFirst && s == 0 && second > t)) {
        t = second;
    }
    return true;
}

// The altitude (degrees) of a root t.
inline double AltitudeOfHalfAngle(double t) { return 2 * std::atan(t) * kRadToDeg; }

// Whether the sun at azimuth A (degrees, from the south) and the altitude of the root t lights
// a dial of `face`: above the horizon and on the face's side.
struct LitAtAzimuth {
    qdial::PlaneFacing face;
    double A;
    bool operator()(double t) const {
        const double h = AltitudeOfHalfAngle(t);
        return h > 0 && face.Lights(A, h, false);
    }
};

// Azimuth lines: record k is the sun azimuth 10 k (above 180 less 360). The plane azimuth
// a(Ak) is brought below 180 too unless `reducePlaneAzimuth` is false (it is then projected
// and stored as it is).
template <class Plane>
void FillAzimuthLines(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane,
                      bool reducePlaneAzimuth = true) {
    const double phi = f.Latitude * kDegToRad;
    const double sinPhi = std::sin(phi);
    std::array<double, 7> dateSin;
    for (int j = 1; j <= 7; ++j) dateSin[j - 1] = std::sin(DateLineDeclination(j) * kDegToRad);
    std::array<double, kCurvePoints> curveSin;
    double delta = kFirstDeclination;
    for (int n = 0; n < kCurvePoints; ++n) {
        curveSin[n] = std::sin(delta * kDegToRad);
        delta += kDeclinationStep;
    }
    const qdial::PlaneFacing face = qdial::DialFace(d);
    batch.Add(37, [&d, f, plane, reducePlaneAzimuth, phi, sinPhi, dateSin, curveSin, face](int k) {
        double Ak = 10 * k;
        if (Ak > 180) Ak -= 360;
        LineRecord& line = d.AzimuthLines[k];
        CurveRecord& curve = d.AzimuthCurves[k];
        line.Value = Ak;
        curve.Value = Ak;
        double a = plane.Azimuth(Ak);
        if (reducePlaneAzimuth && a > 180) a -= 360;
        const double q = -std::cos(phi) * std::cos(Ak * kDegToRad);
        const LitAtAzimuth lit{face, Ak};
        auto put = [&](DialPoint& p, double sinDelta, bool withTime) {
            double t;
            if (!HalfAngleAltitudeAtAzimuth(sinPhi, q, sinDelta, t, lit)) {
                p.X = kAbsentPoint;
                p.Y = kAbsentPoint;
                p.Azimuth = a;
                p.Altitude = -90;
                return;
            }
            const double h = AltitudeOfHalfAngle(t);
            double x, y;
            plane.Project(a, h, x, y);
            if (withTime) p.Aux = TimeOfDirection(f, Ak, h);
            p.X = x;
            p.Y = y;
            p.Azimuth = a;
            p.Altitude = h;
        };
        for (int j = 0; j < 7; ++j) put(line.DatePoints[j], dateSin[j], true);
        for (int n = 0; n < kCurvePoints; ++n) put(curve.Points[n], curveSin[n], false);
    });
}

// Elevation lines: record k is the sun altitude 5 k, branch 0 afternoon, branch 1 morning.
// The curves project the plane azimuth before bringing it into -180..180, or after it when
// `projectReducedCurves` is set.
template <class Plane>
void FillElevationLines(qthreads::WorkBatch& batch, DialData& d, const DialFrame& f, const Plane& plane,
                        bool projectReducedCurves = false) {
    const double phi = f.Latitude * kDegToRad;
    std::array<double, kElevationCurvePoints> cosA;
    for (int n = 0; n < kElevationCurvePoints; ++n) cosA[n] = std::cos(n * kDegToRad);
    batch.Add(19, [&d, f, plane, projectReducedCurves, phi, cosA](int k) {
        const double hk = 5 * k;
        const double hr = hk * kDegToRad;
        ElevationLineRecord& line = d.ElevationLines[k];
        ElevationCurveRecord& curve = d.ElevationCurves[k];
        line.Branches[0].Value = hk;
        line.Branches[1].Value = hk;
        curve.Value = hk;
        for (int j = 1; j <= 7; ++j) {
            const double delta = DateLineDeclination(j) * kDegToRad;
            const double q = (std::sin(phi) * std::sin(hr) - std::sin(delta)) /
                             (std::cos(phi) * std::cos(hr));
            if (std::fabs(q) > 1) {
                line.Branches[0].Points[j - 1].Valid = 0;
                line.Branches[1].Points[j - 1].Valid = 0;
                continue;
            }
            const double A = std::acos(q) * kRadToDeg;
            for (int branch = 0; branch < 2; ++branch) {
                const double As = branch == 0 ? A : -A;
                ElevationPoint& e = line.Branches[branch].Points[j - 1];
                const double a = plane.Azimuth(As);
                double x, y;
                plane.Project(a, hk, x, y);
                e.Valid = 1;
                e.Point.Aux = TimeOfDirection(f, As, hk);
                e.Point.X = x;
                e.Point.Y = y;
                e.Point.Azimuth = a;
                e.Point.Altitude = hk;
            }
        }
        const double sinPhiSinH = std::sin(phi) * std::sin(hr);
        const double cosPhiCosH = std::cos(phi) * std::cos(hr);
        for (int n = 0; n < kElevationCurvePoints; ++n) {
            const double A = n;
            ElevationPoint& e = curve.Points[n];
            double a = plane.Azimuth(A);
            double x, y;
            if (!projectReducedCurves) plane.Project(a, hk, x, y);
            if (a < -180)
                a += 360;
            else if (a >= 180)
                a -= 360;
            if (projectReducedCurves) plane.Project(a, hk, x, y);
            const double delta = std::asin(sinPhiSinH - cosPhiCosH * cosA[n]) * kRadToDeg;
            e.Valid = (delta >= -23.44 && delta <= 23.44) ? 1 : 0;
            e.Point.X = x;
            e.Point.Y = y;
            e.Point.Azimuth = a;
            e.Point.Altitude = hk;
        }
    });
}

// Every family after the French hour lines' Hour, Angle and date-point lengths, in the usual
// order: French date points and curves, date lines, Italian, Babylonian, temporal, twilight,
// ascendant, ecliptic, lemniscates and analemmas, azimuth and elevation lines; written when it
// returns.
template <class Plane>
void FillAllFamilies(DialData& d, const DialFrame& f, const Plane& plane) {
    qthreads::WorkBatch batch;
    FillFrenchPoints(batch, d, f, plane);
    FillDateLines(batch, d, f, plane);
    FillItalianLines(batch, d, f, plane);
    FillBabylonianLines(batch, d, f, plane);
    FillTemporalLines(batch, d, f, plane);
    FillTwilightLines(batch, d, f, plane);
    FillAscendantLines(batch, d, f, plane);
    FillEclipticLines(batch, d, f, plane);
    FillLemniscates(batch, d, f, plane);
    FillAzimuthLines(batch, d, f, plane);
    FillElevationLines(batch, d, f, plane);
    batch.Run();
}

}  // namespace dialfamilies
