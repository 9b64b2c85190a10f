#include "dial/SingleThreadDial.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "astro/AstroMath.h"
#include "dial/DailyTables.h"
#include "dial/DialFamilies.h"
#include "dial/DialMath.h"
#include "dial/DialTypes.h"
#include "dial/InclinedPlane.h"
#include "dial/SingleThreadGeometry.h"
#include "dial/SunDirection.h"
#include "platform/threads/WorkerPool.h"

using namespace singlethread;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using dialfamilies::AscendantDeclinations;
constexpr const auto& kMonthDays = dialfamilies::kMonthStartDays;
using dialfamilies::MonoMonthStartIndex;

// The sun's azimuth and altitude for an hour T and a declination, exactly as SunAzimuth and
// SunAltitude compute them, with the terms that depend only on the latitude and the declination
// worked out once.
struct Observer {
    double sinPhi, cosPhi, tanPhi;
    double corr;  // LongitudeError, degrees
};

struct Declination {
    double degrees;
    double tanDcosPhi;  // tan(delta) cos(phi)
    double sinPhiSinD;  // sin(phi) sin(delta)
    double cosDcosPhi;  // cos(delta) cos(phi)
};

Declination MakeDeclination(const Observer& o, double delta) {
    const double d = delta * kDegToRad;
    return Declination{delta, std::tan(d) * o.cosPhi, o.sinPhi * std::sin(d),
                       std::cos(d) * o.cosPhi};
}

struct SunDirection {
    double azimuth;
    double altitude;
};

// Sine and cosine of the hour angle of the hour T: the same for every day.
struct HourAngle {
    double sH, cH;
};
inline HourAngle HourAngleOf(const Observer& o, double T) {
    const double H = ((T - 12.0) * 15.0 - o.corr) * kDegToRad;
    return HourAngle{std::sin(H), std::cos(H)};
}

inline SunDirection SunAt(const Observer& o, const Declination& d, const HourAngle& t) {
    const double sH = t.sH;
    const double cH = t.cH;
    double A = std::atan2(sH, cH * o.sinPhi - d.tanDcosPhi) * kRadToDeg;
    double h = std::asin(d.sinPhiSinD + d.cosDcosPhi * cH) * kRadToDeg;
    if (!(A <= 1e40 && A >= -1e40)) A = 180.0;
    if (!(h <= 1e40 && h >= -1e40)) h = 0.0;
    return SunDirection{A, h};
}
inline SunDirection SunAt(const Observer& o, const Declination& d, double T) {
    return SunAt(o, d, HourAngleOf(o, T));
}

// Into -180..180 by adding or subtracting 360 once.
inline double ReduceAzimuth(double A) {
    if (A > 180.0) return A - 360.0;
    if (A < -180.0) return A + 360.0;
    return A;
}
// Into (-180, 180], as the hour families traced through the year keep it.
inline double ReduceAzimuthHalfOpen(double A) {
    if (A > 180.0) return A - 360.0;
    if (A <= -180.0) return A + 360.0;
    return A;
}

// Everything the computation reads, taken out of the record once.
struct Context {
    ThreadSetup setup;
    Observer observer;
    double latitude;
    double L;
    double c;  // LongitudeError in hours
    int forward;  // Data1A12
    int meanTime;  // Lemniscata_est_aut
    double aMin, bMin, aStep, bStep;
    double twilightAngle;
    int evening;
};

Context MakeContext(const DialData& d, const DialFrame& f) {
    Context x;
    x.setup.plane = MakePlaneFrame(d.Declination, d.Inclination);
    x.setup.thread = Thread{d.Style_P1_z, d.Style_P2_x, d.Style_P2_y, d.Style_P2_z};
    x.setup.figure = MakeFigure(d.Ellisse != 0, d.CentroX, d.CentroY, d.Rotazione);
    const double phi = f.Latitude * kDegToRad;
    x.observer = Observer{std::sin(phi), std::cos(phi), std::tan(phi), f.LongitudeError};
    x.latitude = f.Latitude;
    x.L = d.OrthoStileLength;
    x.c = f.HoursCorrection;
    x.forward = d.Data1A12;
    x.meanTime = d.Lemniscata_est_aut;
    x.aMin = d.XMinimo;
    x.bMin = d.YMinimo;
    x.aStep = (d.XMassimo - d.XMinimo) * kYearStepFraction;
    x.bStep = (d.YMassimo - d.YMinimo) * kYearStepFraction;
    x.twilightAngle = d.TwilightAngle;
    x.evening = d.MorningEvening;
    return x;
}

// The day index handled by step n of the year.
inline int DayOfStep(const Context& x, int n) { return x.forward != 0 ? n : kYearSteps - 1 - n; }

// Steps of the year that one worker takes at a time: the points of a run lie side by side in
// every curve record.
constexpr int kStepsPerRun = 50;

// Runs fn(n) for every step n of the year, side by side on the record pool. Each step writes
// only its own day's points.
template <typename Fn>
void ForEachStep(Fn fn) {
    qthreads::RunTasks((kYearSteps + kStepsPerRun - 1) / kStepsPerRun, [&](int run) {
        const int end = std::min(kYearSteps, (run + 1) * kStepsPerRun);
        for (int n = run * kStepsPerRun; n < end; ++n) fn(n);
    });
}

// The figures' half-sizes of every step: they grow by one equal addition a step, accumulated in
// step order.
struct FigureSizes {
    std::vector<double> a, b;
    explicit FigureSizes(const Context& x) : a(kYearSteps), b(kYearSteps) {
        double an = x.aMin, bn = x.bMin;
        for (int n = 0; n < kYearSteps; ++n) {
            a[n] = an;
            b[n] = bn;
            an += x.aStep;
            bn += x.bStep;
        }
    }
};

// Runs step(n, day, figure) for every step n of the year, side by side on the record pool.
template <typename Step>
void ForEachYearStep(const Context& x, Step step) {
    const FigureSizes sizes(x);
    ForEachStep([&](int n) {
        step(n, DayOfStep(x, n), MakeFigureStep(x.setup.figure, sizes.a[n], sizes.b[n]));
    });
}

// Half day arc, sunrise and sunset (hours of local true time) for a declination in degrees.
inline double HalfDayArc(const Context& x, double delta) {
    return std::acos(-x.observer.tanPhi * std::tan(delta * kDegToRad)) * kRadToDeg;
}

// Right ascension (hours) and declination (degrees) of an ecliptic longitude in degrees.
inline double RightAscension(double lambda) {
    const double l = lambda * kDegToRad;
    return std::atan2(std::cos(kObliquity) * std::sin(l), std::cos(l)) * 12.0 / kDialPi;
}
inline double EclipticDeclination(double lambda) {
    return std::asin(std::sin(kObliquity) * std::sin(lambda * kDegToRad)) * kRadToDeg;
}

// The solar time at which the sun stands at azimuth A and altitude h (degrees).
// sA, cA: sine and cosine of A; tanH: tangent of h.
inline double TimeOfDirection(const Context& x, double sA, double cA, double tanH) {
    const double H = std::atan2(sA, cA * x.observer.sinPhi + tanH * x.observer.cosPhi);
    double T = 12.0 + H * 12.0 / kDialPi + x.c;
    if (T > 24.0) T -= 24.0;
    if (T < 0.0) T += 24.0;
    return T;
}

inline void Store(DialPoint& p, const Point2& k, double azimuth, double altitude) {
    p.X = k.x;
    p.Y = k.y;
    p.Azimuth = azimuth;
    p.Altitude = altitude;
}

// ---- Point gnomon of height L at the origin ------------------------------------------------

void PointGnomon(const Context& x, DialData& d) {
    auto project = [&](DialPoint& p, const SunDirection& sun) {
        const PlaneSun ps = SunInPlane(x.setup.plane, sun.azimuth, sun.altitude);
        const double th = std::tan(ps.altitude * kDegToRad);
        p.X = x.L * std::sin(ps.azimuth * kDegToRad) / th;
        p.Y = -x.L * std::cos(ps.azimuth * kDegToRad) / th;
        p.Azimuth = ReduceAzimuth(sun.azimuth);
        p.Altitude = sun.altitude;
    };
    // Every hour curve runs through the same 95 declinations.
    Declination curveDecl[95];
    double delta = -23.44;
    for (int n = 0; n < 95; ++n) {
        curveDecl[n] = MakeDeclination(x.observer, delta);
        delta += 0.4987234042553192;
    }
    // The 49 hour curves, then the 7 date lines.
    qthreads::RunTasks(49 + 7, [&](int k) {
        if (k < 49) {
            const double hour = k * 0.5;
            d.FrenchLines[k].Hour = hour;
            d.FrenchCurves[k].Value = hour;
            const HourAngle t = HourAngleOf(x.observer, hour);
            for (int n = 0; n < 95; ++n)
                project(d.FrenchCurves[k].Points[n], SunAt(x.observer, curveDecl[n], t));
            return;
        }
        const int j = k - 49;
        const Declination decl = MakeDeclination(x.observer, DateLineDeclination(j + 1));
        double T = 0.0;
        for (int n = 0; n < 241; ++n) {
            project(d.DateLines[j].Points[n], SunAt(x.observer, decl, T));
            T += 0.1;
        }
    });
}

// ---- French hour curves --------------------------------------------------------------------

void FrenchCurves(const Context& x, DialData& d) {
    // In true solar time an hour curve keeps its hour angle all the year.
    HourAngle fixed[49];
    for (int i = 0; i < 49; ++i) {
        d.MonoFrenchCurves[i].Value = i * 0.5;
        d.FrenchLines[i].Hour = i * 0.5;
        if (x.meanTime == 0) fixed[i] = HourAngleOf(x.observer, d.MonoFrenchCurves[i].Value);
    }
    ForEachYearStep(x, [&](int, int day, const FigureStep& fig) {
        const Declination decl = MakeDeclination(x.observer, SunDeclinationAt(day * 0.1));
        const double eot = x.meanTime != 0 ? EquationOfTimeAt(day * 0.1) : 0.0;
        for (int i = 0; i < 49; ++i) {
            const SunDirection sun =
                x.meanTime != 0
                    ? SunAt(x.observer, decl,
                            d.MonoFrenchCurves[i].Value - eot * 0.0002777777777777778)
                    : SunAt(x.observer, decl, fixed[i]);
            const double A = ReduceAzimuth(sun.azimuth);
            Store(d.MonoFrenchCurves[i].Points[day],
                  ReadingPoint(x.setup, fig, A, sun.altitude, true), A, sun.altitude);
        }
    });
}

// ---- Date lines on the figures -------------------------------------------------------------

// The hour angles of the date lines' times j * 0.01 without a shift, shared by those lines.
using UnshiftedHours = std::vector<HourAngle>;

// A date line on the figure of its day: the sun of every hundredth of an hour from 0, its
// hours shifted by the equation of time in mean time.
struct DateLineOnFigure {
    MonoDateLineRecord* line;
    Declination decl;
    FigureStep fig;
    double shift;
};

constexpr int kDateLinePoints = 2410;
constexpr int kDateLinePointsPerRun = 241;

void MonthDateLines(const Context& x, DialData& d) {
    UnshiftedHours unshifted(kDateLinePoints);
    for (int j = 0; j < kDateLinePoints; ++j) unshifted[j] = HourAngleOf(x.observer, j * 0.01);
    std::vector<DateLineOnFigure> lines;
    auto add = [&](MonoDateLineRecord& line, const Declination& decl, double a, double b,
                   double shift) {
        lines.push_back({&line, decl, MakeFigureStep(x.setup.figure, a, b), shift});
    };
    for (int n = 0; n < 13; ++n) {
        const int slot = x.forward != 0 ? n : 12 - n;
        const int step = MonoMonthStartIndex[n];
        const int day = kMonthDays[slot];
        const double a = x.aMin + (d.XMassimo - d.XMinimo) * step * kYearStepFraction;
        const double b = x.bMin + (d.YMassimo - d.YMinimo) * step * kYearStepFraction;
        const double shift = x.meanTime != 0 ? EquationOfTimeByDay(day) / 3600.0 : 0.0;
        add(d.MonoDateLines[slot], MakeDeclination(x.observer, SunDeclinationByDay(day)), a, b,
            shift);
    }
    if (d.AdditionalDay != 0 && d.AdditionalMonth != 0) {
        const int doy = DayOfYear(d.AdditionalDay, d.AdditionalMonth);
        // In floating point, so that a damaged day number cannot overflow.
        const double N = 10.0 * doy - 1.0;
        double a, b;
        if (x.forward != 0) {
            a = d.XMinimo + N * (d.XMassimo - d.XMinimo) * kYearStepFraction;
            b = d.YMinimo + N * (d.YMassimo - d.YMinimo) * kYearStepFraction;
        } else {
            a = d.XMassimo - N * (d.XMassimo - d.XMinimo) * kYearStepFraction;
            b = d.YMassimo - N * (d.YMassimo - d.YMinimo) * kYearStepFraction;
        }
        // The sun of that day as SunAzimuthByDay and SunAltitudeByDay take it: a day outside the
        // common year has no declination.
        const double delta = doy - 1 >= 0 && doy - 1 <= 364 ? SunDeclinationByDay(doy - 1) : kNaN;
        add(d.MonoDateLines[13], MakeDeclination(x.observer, delta), a, b, 0.0);
    }
    // Every line in runs of its points, side by side on the record pool.
    constexpr int runsPerLine = kDateLinePoints / kDateLinePointsPerRun;
    qthreads::RunTasks(static_cast<int>(lines.size()) * runsPerLine, [&](int run) {
        const DateLineOnFigure& l = lines[run / runsPerLine];
        const int first = run % runsPerLine * kDateLinePointsPerRun;
        for (int j = first; j < first + kDateLinePointsPerRun; ++j) {
            const SunDirection sun = l.shift == 0.0 ? SunAt(x.observer, l.decl, unshifted[j])
                                                    : SunAt(x.observer, l.decl, j * 0.01 - l.shift);
            const double A = ReduceAzimuth(sun.azimuth);
            Store(l.line->Points[j], ReadingPoint(x.setup, l.fig, A, sun.altitude, false), A,
                  sun.altitude);
        }
    });
}

// ---- Hour families traced through the year -------------------------------------------------

// Runs the step loop of one family: for every step, prepare(day) gives the per-step state and
// point(record, state) the sun's direction and time of a record; the reading point follows.
template <typename Curves, typename Prepare, typename Time>
void HourFamily(const Context& x, Curves& curves, Prepare prepare, Time time) {
    const int records = static_cast<int>(curves.size());
    ForEachYearStep(x, [&](int n, int day, const FigureStep& fig) {
        const auto& state = prepare(n, day);
        for (int k = 0; k < records; ++k) {
            const double T = time(k, curves[k].Value, state);
            const SunDirection sun = SunAt(x.observer, state.decl, T);
            const double A = ReduceAzimuthHalfOpen(sun.azimuth);
            DialPoint& p = curves[k].Points[day];
            p.Aux = T;
            Store(p, ReadingPoint(x.setup, fig, A, sun.altitude, false), A, sun.altitude);
        }
    });
}

struct DayState {
    Declination decl;
    double sunrise, sunset, twilight;
};

template <typename Curves, typename Lines>
void SetValues(Curves& curves, Lines& lines) {
    for (std::size_t k = 0; k < curves.size(); ++k) {
        curves[k].Value = k * 0.5;
        lines[k].Value = k * 0.5;
    }
}

void TimeFamilies(const Context& x, DialData& d) {
    auto byTable = [&](int, int day) {
        DayState s;
        const double delta = SunDeclinationAt(day * 0.1);
        s.decl = MakeDeclination(x.observer, delta);
        const double h0 = HalfDayArc(x, delta);
        s.sunrise = 12.0 - h0 / 15.0;
        s.sunset = 12.0 + h0 / 15.0;
        const double htw =
            std::acos((std::sin(x.twilightAngle * kDegToRad) -
                       x.observer.sinPhi * std::sin(delta * kDegToRad)) /
                      (x.observer.cosPhi * std::cos(delta * kDegToRad))) *
            kRadToDeg;
        s.twilight = x.evening != 0 ? 12.0 + htw / 15.0 : 12.0 - htw / 15.0;
        return s;
    };
    // The four families share the sun of every step: it is worked out once, in step order.
    std::vector<DayState> states(kYearSteps);
    ForEachStep([&](int n) { states[n] = byTable(n, DayOfStep(x, n)); });
    auto shared = [&](int n, int) -> const DayState& { return states[n]; };
    auto wrap = [](double T) { return T < 0.0 ? T + 24.0 : T; };

    SetValues(d.MonoItalianCurves, d.ItalianLines);
    HourFamily(x, d.MonoItalianCurves, shared, [&](int, double v, const DayState& s) {
        return wrap(s.sunset + v - 24.0 + x.c);
    });
    SetValues(d.MonoBabylonianCurves, d.BabylonianLines);
    HourFamily(x, d.MonoBabylonianCurves, shared, [&](int, double v, const DayState& s) {
        return wrap(s.sunrise + v - 24.0 + x.c);
    });
    SetValues(d.MonoTemporalCurves, d.TemporalLines);
    HourFamily(x, d.MonoTemporalCurves, shared, [&](int, double v, const DayState& s) {
        return wrap(s.sunrise + v * (s.sunset - s.sunrise) / 12.0 + x.c);
    });
    SetValues(d.MonoTwilightCurves, d.TwilightLines);
    HourFamily(x, d.MonoTwilightCurves, shared, [&](int, double v, const DayState& s) {
        return wrap(s.twilight + v - 24.0 + x.c);
    });
}

// The ascendant and ecliptic lines follow a uniform sun: 281 degrees of ecliptic longitude at
// day index 0, growing by 360/3650 per step (or 280 at day index 3649, falling, when the dates
// run the other way).
struct UniformSun {
    Declination decl;
    double lambda;
    double ra;
};

void EclipticFamilies(const Context& x, DialData& d) {
    const double lambdaStep = 0.09863013698630137;
    // The running longitude of every step, accumulated in step order; the sun's place of each
    // step after it. Both families share the sun of every step: it is worked out once.
    std::vector<UniformSun> suns(kYearSteps);
    double lambda = x.forward != 0 ? 281.0 : 280.0;
    for (int n = 0; n < kYearSteps; ++n) {
        if (n > 0) lambda = x.forward != 0 ? lambda + lambdaStep : lambda - lambdaStep;
        suns[n].lambda = lambda;
    }
    ForEachStep([&](int n) {
        UniformSun& s = suns[n];
        s.decl = MakeDeclination(x.observer, EclipticDeclination(s.lambda));
        s.ra = RightAscension(s.lambda);
    });
    auto shared = [&](int n, int) -> const UniformSun& { return suns[n]; };
    auto wrap = [](double T) { return T < 0.0 ? T + 24.0 : T; };

    // Ascendant line k: the ecliptic point of longitude 15 k - 90 rises.
    double rising[25];
    for (int k = 0; k < 25; ++k)
        rising[k] = 12.0 - HalfDayArc(x, AscendantDeclinations[k]) / 15.0 +
                    RightAscension(15.0 * k - 90.0);
    SetValues(d.MonoAscendantCurves, d.AscendantLines);
    HourFamily(x, d.MonoAscendantCurves, shared, [&](int k, double, const UniformSun& s) {
        return wrap(rising[k] - s.ra + x.c);
    });

    // Ecliptic line k: the ecliptic point 7.5 k degrees beyond the sun rises.
    SetValues(d.MonoEclipticCurves, d.EclipticLines);
    HourFamily(x, d.MonoEclipticCurves, shared, [&](int k, double, const UniformSun& s) {
        const double l = s.lambda + 7.5 * k;
        return wrap(12.0 - HalfDayArc(x, EclipticDeclination(l)) / 15.0 + RightAscension(l) -
                    s.ra + x.c);
    });
}

void AzimuthFamily(const Context& x, DialData& d) {
    // The azimuth of a line is fixed: its sine and cosine are worked out once.
    double az[37], cosPhiCosAz[37], sinAz[37], cosAz[37];
    for (int k = 0; k < 37; ++k) {
        az[k] = 10.0 * k;
        if (az[k] > 180.0) az[k] -= 360.0;
        d.MonoAzimuthCurves[k].Value = az[k];
        d.AzimuthLines[k].Value = az[k];
        sinAz[k] = std::sin(az[k] * kDegToRad);
        cosAz[k] = std::cos(az[k] * kDegToRad);
        cosPhiCosAz[k] = -x.observer.cosPhi * cosAz[k];
    }
    const double s = x.observer.sinPhi;
    const qdial::PlaneFacing face = qdial::DialFace(d);
    ForEachYearStep(x, [&](int, int day, const FigureStep& fig) {
        const double sinDelta = std::sin(SunDeclinationAt(day * 0.1) * kDegToRad);
        for (int k = 0; k < 37; ++k) {
            DialPoint& p = d.MonoAzimuthCurves[k].Points[day];
            double t;
            if (!dialfamilies::HalfAngleAltitudeAtAzimuth(s, cosPhiCosAz[k], sinDelta, t,
                                                          dialfamilies::LitAtAzimuth{face, az[k]})) {
                p.Aux = kNaN;  // the sun never stands at this azimuth on this day
                p.X = 1e40;
                p.Y = 1e40;
                p.Azimuth = 10.0 * k;
                p.Altitude = -90.0;
                continue;
            }
            const double h = dialfamilies::AltitudeOfHalfAngle(t);
            p.Aux = TimeOfDirection(x, sinAz[k], cosAz[k], std::tan(h * kDegToRad));
            const PlaneSun sun = SunInPlaneTrig(x.setup.plane, sinAz[k], cosAz[k],
                                                std::sin(h * kDegToRad), std::cos(h * kDegToRad));
            Store(p, ReadingPointInPlane(x.setup, fig, sun, false), 10.0 * k, h);
        }
    });
}

void ElevationFamily(const Context& x, DialData& d) {
    // The altitude of a line is fixed: its sine, cosine and tangent are worked out once.
    double sinH[19], cosPhiCosH[19], sinHk[19], cosHk[19], tanHk[19];
    for (int k = 0; k < 19; ++k) {
        const double hk = 5.0 * k;
        d.MonoElevationCurves[k].Branches[0].Value = hk;
        d.MonoElevationCurves[k].Branches[1].Value = hk;
        sinHk[k] = std::sin(hk * kDegToRad);
        cosHk[k] = std::cos(hk * kDegToRad);
        tanHk[k] = std::tan(hk * kDegToRad);
        sinH[k] = x.observer.sinPhi * sinHk[k];
        cosPhiCosH[k] = x.observer.cosPhi * cosHk[k];
    }
    ForEachYearStep(x, [&](int, int day, const FigureStep& fig) {
        const double sinDelta = std::sin(SunDeclinationAt(day * 0.1) * kDegToRad);
        for (int k = 0; k < 19; ++k) {
            const double hk = 5.0 * k;
            const double A = std::acos((sinH[k] - sinDelta) / cosPhiCosH[k]) * kRadToDeg;
            for (int branch = 0; branch < 2; ++branch) {
                const double az = branch == 0 ? -A : A;
                ElevationPoint& e = d.MonoElevationCurves[k].Branches[branch].Points[day];
                DialPoint& p = e.Point;
                const double sA = std::sin(az * kDegToRad);
                const double cA = std::cos(az * kDegToRad);
                p.Aux = TimeOfDirection(x, sA, cA, tanHk[k]);
                const PlaneSun sun = SunInPlaneTrig(x.setup.plane, sA, cA, sinHk[k], cosHk[k]);
                const Point2 r = ReadingPointInPlane(x.setup, fig, sun, false);
                Store(p, r, az, hk);
                // The sun stands here on this day exactly when the point exists.
                e.Valid = IsAbsentCoordinate(r.x, r.y) ? 0 : 1;
            }
        }
    });
}

}  // namespace

int SingleThreadMonthDay(int slot) { return kMonthDays[slot]; }

int SingleThreadMonthStep(int slot, int data1A12) {
    return MonoMonthStartIndex[data1A12 != 0 ? slot : 12 - slot];
}

void ComputeSingleThreadDial(DialData& d, const DialFrame& frame) {
    const SubstyleValues sv =
        InclinedSubstyle(d.Latitude, d.Declination, d.Inclination, d.OrthoStileLength);
    d.SubstileHeight = sv.height;
    d.SubstileDistance = sv.distance;
    d.AssoStileLength = sv.length;

    const Context x = MakeContext(d, frame);
    PointGnomon(x, d);
    FrenchCurves(x, d);
    MonthDateLines(x, d);
    TimeFamilies(x, d);
    EclipticFamilies(x, d);
    AzimuthFamily(x, d);
    ElevationFamily(x, d);
}
