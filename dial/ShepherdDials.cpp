// Dial types 13 and 14: the shepherd's dials. An upright cylinder with a horizontal gnomon of
// length g at its top, unrolled into the drawing window: X stands for the time of the year, Y for
// the depth g tan(h) of the gnomon tip's shadow below the gnomon. Type 13 spreads the sun's
// declination over the width (-23.44 at XMin, +23.44 at XMax), type 14 the days of a common year
// (1 January at XMin, one 365th of the width per day, 1 January again at XMax).
//
// Every family of the plane dials is computed, with its own date positions: type 14 has 13 date
// points per line (the first day of every month and 1 January again), 365 points per curve and
// date lines for the first day of every month. The elevation lines keep their morning branch in
// branch 0 and their afternoon branch in branch 1.
//
// Each family works out what its records share and adds them to one batch
// (platform/threads/WorkerPool.h), which writes them side by side on the worker threads once
// every family is in.
#include <array>
#include <cmath>
#include <vector>

#include "dial/DialFamilies.h"
#include "dial/DialTypes.h"
#include "dial/SunDirection.h"
#include "platform/threads/WorkerPool.h"

namespace {

using dialfamilies::EclipticDeclination;
using dialfamilies::EclipticLongitude;
using dialfamilies::AscendantDeclinations;
using dialfamilies::kDayMarks;
using dialfamilies::kDeclinationStep;
using dialfamilies::kLongitudeStep;
using dialfamilies::ZodiacDeclinations;
using dialfamilies::ReduceOnce;
using dialfamilies::RightAscension;

double Sin(double deg) { return std::sin(deg * kDegToRad); }
double Cos(double deg) { return std::cos(deg * kDegToRad); }
double Tan(double deg) { return std::tan(deg * kDegToRad); }

// A date of the sun: its declination (from a declination, a date line or a day of the year:
// day 0..364) with the terms of the sun's direction that depend only on it.
struct SunDate {
    double declination;
    int index;  // date line 1..7 or day 0..364; 0 for a declination
    SunDeclination terms;
};

class ShepherdDial {
public:
    ShepherdDial(DialData& dial, const DialFrame& frame, bool byDay)
        : d_(dial),
          f_(frame),
          byDay_(byDay),
          phi_(frame.Latitude),
          g_(dial.OrthoStileLength),
          observer_(MakeSunObserver(frame.Latitude)) {
        for (int day = 0; day < 365; ++day) days_.push_back(OfDay(day));
        for (int i = 0; i < DatePointCount(); ++i)
            datePoints_.push_back(byDay_ ? days_[DayOfYear(1, i + 1) - 1] : OfLine(i + 1));
        if (byDay_) {
            curveDates_ = days_;
        } else {
            double delta = -23.44;
            for (int n = 0; n < 95; ++n, delta += kDeclinationStep) curveDates_.push_back(OfDeclination(delta));
        }
    }

    void Compute();

private:
    // Date position of a declination (type 13) or a day index (type 14).
    double XOfDeclination(double delta) const {
        const double d1 = DateLineDeclination(1), d7 = DateLineDeclination(7);
        return d_.XMin + (delta - d1) * (d_.XMax - d_.XMin) / (d7 - d1);
    }
    double XOfDay(double day) const { return d_.XMin + day * (d_.XMax - d_.XMin) / 365; }
    double XOf(const SunDate& s) const {
        return byDay_ ? XOfDay(s.index) : XOfDeclination(s.declination);
    }

    double Sunrise(double delta) const { return dialfamilies::Sunrise(phi_, delta); }
    double Sunset(double delta) const { return dialfamilies::Sunset(phi_, delta); }

    SunDate OfDeclination(double delta) const {
        return {delta, 0, MakeSunDeclination(observer_, delta)};
    }
    SunDate OfLine(int line) const {
        const double delta = DateLineDeclination(line);
        return {delta, line, MakeSunDeclination(observer_, delta)};
    }
    SunDate OfDay(int day) const {
        const double delta = SunDeclinationByDay(day);
        return {delta, day, MakeSunDeclination(observer_, delta)};
    }

    // Writes the sun of hour T on a date into a point placed at x.
    void Place(DialPoint& p, double T, const SunDate& s, double x, double corr) const {
        Place(p, MakeSunHour(T, corr), s, x);
    }
    void Place(DialPoint& p, const SunHour& hour, const SunDate& s, double x) const {
        const double A = SunAzimuthAt(observer_, s.terms, hour);
        const double h = SunAltitudeAt(s.terms, hour);
        p.X = x;
        p.Y = g_ * Tan(ReduceOnce(h));
        p.Azimuth = ReduceOnce(A);
        p.Altitude = ReduceOnce(h);
    }
    void Place(DialPoint& p, double T, const SunDate& s) const {
        Place(p, T, s, XOf(s), f_.LongitudeError);
    }

    // The dates of the date points of the hour, azimuth and elevation lines.
    int DatePointCount() const { return byDay_ ? 13 : 7; }
    const SunDate& DatePointDate(int i) const { return datePoints_[i]; }
    // The dates of the points of the hour curves and the azimuth curves.
    int CurveCount() const { return byDay_ ? 365 : 95; }
    template <class Fn>
    void ForEachCurveDate(Fn fn) const {
        for (int n = 0; n < CurveCount(); ++n) fn(n, curveDates_[n]);
    }

    // Time of a sun at azimuth A and altitude h, in the dial's time, into 0..24.
    double TimeOfDirection(double A, double h) const {
        return dialfamilies::TimeOfDirection(f_, A, h);
    }

    void Window();
    void FrenchLines(qthreads::WorkBatch& batch);
    void DateLines(qthreads::WorkBatch& batch);
    template <class BaseFn, class TimeFn>
    void HourFamily(qthreads::WorkBatch& batch, LineRecord* lines, CurveRecord* curves, int count,
                    BaseFn baseOf, TimeFn timeOf);
    void EclipticFamily(qthreads::WorkBatch& batch, LineRecord* lines, CurveRecord* curves,
                        bool ascendant);
    void Lemniscates(qthreads::WorkBatch& batch);
    void AzimuthFamily(qthreads::WorkBatch& batch);
    void ElevationFamily(qthreads::WorkBatch& batch);

    DialData& d_;
    const DialFrame& f_;
    const bool byDay_;
    const double phi_;
    const double g_;
    const SunObserver observer_;
    std::vector<SunDate> days_;  // 0..364
    std::vector<SunDate> datePoints_;
    std::vector<SunDate> curveDates_;
};

void ShepherdDial::Window() {
    d_.SubstileHeight = 90;
    d_.SubstileDistance = 0;
    d_.AssoStileLength = g_ / std::sin(d_.SubstileHeight * kDegToRad);
    d_.XMax = d_.XMax - d_.XMin;
    d_.XMin = 0;
    d_.YMax = d_.YMax - d_.YMin;
    d_.YMin = 0;
}

void ShepherdDial::FrenchLines(qthreads::WorkBatch& batch) {
    batch.Add(49, [this](int k) {
        HourLineRecord& r = d_.FrenchLines[k];
        r.Hour = 0.5 * k;
        d_.FrenchCurves[k].Value = 0.5 * k;
        for (int i = 0; i < DatePointCount(); ++i) {
            DialPoint& p = r.DatePoints[i];
            Place(p, r.Hour, DatePointDate(i));
            p.Aux = std::sqrt(p.X * p.X + p.Y * p.Y);
            r.Angle = std::atan2(-p.X, -p.Y) * kRadToDeg;
        }
        const SunHour hour = MakeSunHour(r.Hour, f_.LongitudeError);
        ForEachCurveDate([&](int n, const SunDate& s) { Place(d_.FrenchCurves[k].Points[n], hour, s, XOf(s)); });
    });
}

void ShepherdDial::DateLines(qthreads::WorkBatch& batch) {
    struct DateLine {
        DateLineRecord* record;
        SunDate date;
        double x;
    };
    std::vector<DateLine> lines;
    auto line = [&](DateLineRecord& rec, const SunDate& s, double x) { lines.push_back({&rec, s, x}); };
    if (byDay_) {
        for (int m = 0; m <= 12; ++m) {
            const SunDate s = OfDay(DayOfYear(1, m + 1) - 1);
            line(d_.DateLines[m], s, m == 12 ? d_.XMax : XOf(s));
        }
    } else {
        for (int j = 1; j <= 7; ++j) line(d_.DateLines[j - 1], OfLine(j), XOf(OfLine(j)));
    }
    if (d_.AdditionalDay != 0 && d_.AdditionalMonth != 0) {
        // A day that no month has (a damaged project) draws no line: the slot keeps its content.
        const int day = DayOfYear(d_.AdditionalDay, d_.AdditionalMonth) - 1;
        if (day >= 0 && day <= 364) line(d_.DateLines[byDay_ ? 13 : 7], OfDay(day), XOf(OfDay(day)));
    }
    const int count = static_cast<int>(lines.size());
    batch.Add(count, [this, lines = std::move(lines)](int j) {
        const DateLine& l = lines[j];
        double T = 0;
        for (int n = 0; n < 241; ++n, T += 0.1) Place(l.record->Points[n], T, l.date, l.x, f_.LongitudeError);
    });
}

// Italian, Babylonian, temporal and twilight hours: a time for each record value and date,
// from what the date alone gives (baseOf(declination), worked out once per date).
template <class BaseFn, class TimeFn>
void ShepherdDial::HourFamily(qthreads::WorkBatch& batch, LineRecord* lines, CurveRecord* curves,
                              int count, BaseFn baseOf, TimeFn timeOf) {
    using Base = decltype(baseOf(0.0));
    std::vector<Base> pointBases, curveBases;
    for (const SunDate& s : datePoints_) pointBases.push_back(baseOf(s.declination));
    for (const SunDate& s : curveDates_) curveBases.push_back(baseOf(s.declination));
    batch.Add(count, [this, lines, curves, timeOf, pointBases = std::move(pointBases),
                      curveBases = std::move(curveBases)](int k) {
        const double value = 0.5 * k;
        lines[k].Value = value;
        curves[k].Value = value;
        for (int i = 0; i < DatePointCount(); ++i) {
            const SunDate& s = DatePointDate(i);
            const double T = timeOf(value, pointBases[i]);
            DialPoint& p = lines[k].DatePoints[i];
            Place(p, T, s);
            p.Aux = T;
        }
        ForEachCurveDate([&](int n, const SunDate& s) {
            const double T = timeOf(value, curveBases[n]);
            DialPoint& p = curves[k].Points[n];
            Place(p, T, s);
            p.Aux = T;
        });
    });
}

// Ascendant lines (the moment at which the ecliptic point of longitude 15 k - 90 rises) and
// ecliptic lines (the moment at which the point 7.5 k degrees beyond the sun rises). What
// depends on the date alone (the sun's longitude, its right ascension, its declination and
// place) is worked out once per date.
void ShepherdDial::EclipticFamily(qthreads::WorkBatch& batch, LineRecord* lines, CurveRecord* curves,
                                  bool ascendant) {
    const double c = f_.HoursCorrection;
    struct EclipticDate {
        double lambdaSun, raSun, x;
        SunDate sun;
    };
    // Sunrise of ascendant line k's ecliptic point plus its right ascension: the same at every date.
    std::array<double, 25> rising{};
    if (ascendant)
        for (int k = 0; k < 25; ++k)
            rising[k] = Sunrise(AscendantDeclinations[k]) + RightAscension(15.0 * k - 90);
    auto timeOf = [this, c, ascendant, rising](int k, const EclipticDate& e) {
        if (ascendant) return rising[k] - e.raSun + c;
        const double lambda = e.lambdaSun + 7.5 * k;
        return Sunrise(EclipticDeclination(lambda)) + RightAscension(lambda) - e.raSun + c;
    };
    std::vector<EclipticDate> points, curvePoints;
    for (int j = 0; j < 13; ++j) {
        double delta, x;
        if (byDay_) {
            const int day = DayOfYear(1, j + 1) - 1;
            delta = SunDeclinationByDay(day);
            x = XOfDay(day);
        } else {
            delta = ZodiacDeclinations[j];
            x = XOfDeclination(delta);
        }
        const double lambdaSun = EclipticLongitude(delta, j > 6);
        points.push_back({lambdaSun, RightAscension(lambdaSun), x, OfDeclination(delta)});
    }
    const int count = byDay_ ? 365 : 95;
    const double step = byDay_ ? 360.0 / 365 : kLongitudeStep;
    double lambda = -90;
    for (int n = 0; n < count; ++n, lambda += step) {
        const double delta = EclipticDeclination(lambda);
        double x;
        if (byDay_) {
            int day = 354 + n;
            if (day > 365) day -= 365;
            x = XOfDay(day);
        } else {
            x = XOfDeclination(delta);
        }
        curvePoints.push_back({lambda, RightAscension(lambda), x, OfDeclination(delta)});
    }
    batch.Add(25, [this, lines, curves, count, timeOf, points = std::move(points),
                   curvePoints = std::move(curvePoints)](int k) {
        lines[k].Value = 0.5 * k;
        curves[k].Value = 0.5 * k;
        for (int j = 0; j < 13; ++j) {
            const EclipticDate& e = points[j];
            double T = timeOf(k, e);
            if (T < 0) T += 24;
            if (T >= 24) T -= 24;
            DialPoint& p = lines[k].DatePoints[j];
            Place(p, T, e.sun, e.x, f_.LongitudeError);
            p.Aux = T;
        }
        for (int n = 0; n < count; ++n) {
            const EclipticDate& e = curvePoints[n];
            double T = timeOf(k, e);
            if (T < 0) T += 24;
            DialPoint& p = curves[k].Points[n];
            Place(p, T, e.sun, e.x, f_.LongitudeError);
            p.Aux = T;
        }
    });
}

void ShepherdDial::Lemniscates(qthreads::WorkBatch& batch) {
    batch.Add(49, [this](int k) {
        HourLineRecord& r = d_.FrenchLines[k];
        const double hour = 0.5 * k;  // r.Hour, which the French lines write side by side
        auto point = [&](DialPoint& p, int day) {
            const double T = hour - EquationOfTimeByDay(day) / 3600;
            const SunDate& s = days_[day];
            Place(p, T, s, XOf(s), f_.LemniscateCorrection);
        };
        for (int m = 0; m < 37; ++m) point(r.Lemniscate[m], kDayMarks[m] - 1);
        for (int day = 0; day < 365; ++day) point(r.Analemma[day], day);
    });
}

void ShepherdDial::AzimuthFamily(qthreads::WorkBatch& batch) {
    // The sines of the latitude and of every date's declination, as the altitude at an azimuth
    // takes them.
    const double sinPhi = std::sin(phi_ * kDegToRad);
    std::vector<double> pointSin, curveSin;
    for (int i = 0; i < DatePointCount(); ++i) pointSin.push_back(std::sin(DatePointDate(i).declination * kDegToRad));
    ForEachCurveDate([&](int, const SunDate& s) { curveSin.push_back(std::sin(s.declination * kDegToRad)); });
    batch.Add(37, [this, sinPhi, pointSin = std::move(pointSin), curveSin = std::move(curveSin)](int k) {
        double Ak = 10.0 * k;
        if (Ak > 180) Ak -= 360;
        d_.AzimuthLines[k].Value = Ak;
        d_.AzimuthCurves[k].Value = Ak;
        const double q = -std::cos(phi_ * kDegToRad) * std::cos(Ak * kDegToRad);
        const dialfamilies::LitAtAzimuth lit{qdial::DialFace(d_), Ak};
        // The altitude at which the sun of declination delta (its sine sinDelta) stands at
        // azimuth Ak.
        auto solve = [&](DialPoint& p, double sinDelta, double x, bool datePoint, bool keepX) {
            double t;
            p.Azimuth = Ak;
            if (!dialfamilies::HalfAngleAltitudeAtAzimuth(sinPhi, q, sinDelta, t, lit)) {
                p.X = keepX ? x : kAbsentPoint;
                p.Y = kAbsentPoint;
                p.Altitude = -90;
                return;
            }
            const double h = dialfamilies::AltitudeOfHalfAngle(t);
            p.X = x;
            p.Y = g_ * Tan(h);
            p.Altitude = h;
            if (datePoint) p.Aux = TimeOfDirection(Ak, h);
        };
        for (int i = 0; i < DatePointCount(); ++i)
            solve(d_.AzimuthLines[k].DatePoints[i], pointSin[i], XOf(DatePointDate(i)), true, false);
        ForEachCurveDate([&](int n, const SunDate& s) {
            solve(d_.AzimuthCurves[k].Points[n], curveSin[n], XOf(s), false, byDay_);
        });
    });
}

void ShepherdDial::ElevationFamily(qthreads::WorkBatch& batch) {
    // Every date's position and the sine of its declination: the date points, then the 365
    // points of the curves (the days, or declinations from -23.44 in equal steps).
    struct Date {
        double x, sinDelta;
    };
    auto date = [&](const SunDate& s) { return Date{XOf(s), Sin(s.declination)}; };
    std::vector<Date> points, curve;
    for (int i = 0; i < DatePointCount(); ++i) points.push_back(date(DatePointDate(i)));
    if (byDay_) {
        for (int n = 0; n < 365; ++n) curve.push_back(date(days_[n]));
    } else {
        double delta = -23.44;
        for (int n = 0; n < 365; ++n, delta += 46.88 / 365) curve.push_back(date(SunDate{delta, 0, {}}));
    }
    batch.Add(19, [this, points = std::move(points), curve = std::move(curve)](int k) {
        const double h = 5.0 * k;
        ElevationLineRecord& line = d_.ElevationLines[k];
        line.Branches[0].Value = h;
        line.Branches[1].Value = h;
        d_.ElevationCurves[k].Value = h;
        const double y = g_ * Tan(h);
        const double sinPhiSinH = Sin(phi_) * Sin(h), cosPhiCosH = Cos(phi_) * Cos(h);
        auto cosAzimuth = [&](const Date& s) { return (sinPhiSinH - s.sinDelta) / cosPhiCosH; };
        for (int i = 0; i < DatePointCount(); ++i) {
            const Date& s = points[i];
            const double c = cosAzimuth(s);
            const bool valid = std::fabs(c) <= 1;
            const double A = valid ? std::acos(c) * kRadToDeg : 0;
            for (int b = 0; b < 2; ++b) {
                ElevationPoint& e = line.Branches[b].Points[i];
                const double az = b == 0 && valid ? -A : A;  // morning first; 0 in both when unreachable
                e.Valid = valid ? 1 : 0;
                e.Point.Aux = TimeOfDirection(az, h);
                e.Point.Azimuth = az;
                e.Point.Altitude = h;
                e.Point.X = s.x;
                e.Point.Y = y;
            }
        }
        for (int n = 0; n < 365; ++n) {
            const Date& s = curve[n];
            const double c = cosAzimuth(s);
            const bool valid = std::fabs(c) <= 1;
            double az = valid ? -std::acos(c) * kRadToDeg : 0;
            if (az < -180) az += 360;
            if (az >= 180) az -= 360;
            ElevationPoint& e = d_.ElevationCurves[k].Points[n];
            e.Valid = valid ? 1 : 0;
            e.Point.Azimuth = az;
            e.Point.Altitude = h;
            e.Point.X = s.x;
            e.Point.Y = y;
        }
    });
}

void ShepherdDial::Compute() {
    Window();
    qthreads::WorkBatch batch;
    FrenchLines(batch);
    DateLines(batch);

    const double c = f_.HoursCorrection;
    const double phi = phi_;
    auto positive = [](double T) { return T < 0 ? T + 24 : T; };
    HourFamily(
        batch, d_.ItalianLines.data(), d_.ItalianCurves.data(), 49, [&](double delta) { return Sunset(delta); },
        [&](double v, double set) { return positive(set + v - 24 + c); });
    HourFamily(
        batch, d_.BabylonianLines.data(), d_.BabylonianCurves.data(), 49, [&](double delta) { return Sunrise(delta); },
        [&](double v, double rise) { return positive(rise + v - 24 + c); });
    struct DayArc {
        double rise, set;
    };
    HourFamily(
        batch, d_.TemporalLines.data(), d_.TemporalCurves.data(), 25,
        [&](double delta) { return DayArc{Sunrise(delta), Sunset(delta)}; },
        [&](double v, const DayArc& arc) { return positive(arc.rise + v * (arc.set - arc.rise) / 12 + c); });
    const double twilight = d_.TwilightAngle;
    const bool evening = d_.MorningEvening != 0;
    HourFamily(
        batch, d_.TwilightLines.data(), d_.TwilightCurves.data(), 49,
        [&](double delta) {
            return std::acos((Sin(twilight) - Sin(phi) * Sin(delta)) / (Cos(phi) * Cos(delta))) * kRadToDeg;
        },
        [&](double v, double htw) { return positive((evening ? 12 + htw / 15 : 12 - htw / 15) + v - 24 + c); });
    EclipticFamily(batch, d_.AscendantLines.data(), d_.AscendantCurves.data(), true);
    EclipticFamily(batch, d_.EclipticLines.data(), d_.EclipticCurves.data(), false);
    Lemniscates(batch);
    AzimuthFamily(batch);
    ElevationFamily(batch);
    batch.Run();
}

}  // namespace

void ComputeShepherdDialByDeclination(DialData& dial, const DialFrame& frame) {
    ShepherdDial(dial, frame, false).Compute();
}

void ComputeShepherdDialByDay(DialData& dial, const DialFrame& frame) {
    ShepherdDial(dial, frame, true).Compute();
}
