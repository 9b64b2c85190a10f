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
#include <cmath>

#include "dial/DialFamilies.h"
#include "dial/DialTypes.h"

namespace {

using dialfamilies::EclipticDeclination;
using dialfamilies::EclipticLongitude;
using dialfamilies::kAscendantDeclinations;
using dialfamilies::kDayMarks;
using dialfamilies::kDeclinationStep;
using dialfamilies::kLongitudeStep;
using dialfamilies::kZodiacDeclinations;
using dialfamilies::ReduceOnce;
using dialfamilies::RightAscension;

double Sin(double deg) { return std::sin(deg * kDegToRad); }
double Cos(double deg) { return std::cos(deg * kDegToRad); }
double Tan(double deg) { return std::tan(deg * kDegToRad); }

// The sun's direction: from a declination, a date line or a day of the year.
struct SunDate {
    enum Kind { ByDeclination, ByLine, ByDay } kind;
    double declination;  // always set: the date's declination
    int index;           // date line 1..7 or day 0..364
};

SunDate OfDeclination(double delta) { return {SunDate::ByDeclination, delta, 0}; }
SunDate OfLine(int line) { return {SunDate::ByLine, DateLineDeclination(line), line}; }
SunDate OfDay(int day) { return {SunDate::ByDay, SunDeclinationByDay(day), day}; }

class ShepherdDial {
public:
    ShepherdDial(DialData& dial, const DialFrame& frame, bool byDay)
        : d_(dial), f_(frame), byDay_(byDay), phi_(frame.Latitude), g_(dial.OrthoStileLength) {}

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

    // Writes the sun of hour T on a date into a point placed at x.
    void Place(DialPoint& p, double T, const SunDate& s, double x, double corr) const {
        double A = 0, h = 0;
        switch (s.kind) {
            case SunDate::ByDeclination:
                A = SunAzimuth(T, s.declination, corr, phi_);
                h = SunAltitude(T, s.declination, corr, phi_);
                break;
            case SunDate::ByLine:
                A = SunAzimuthByDateLine(T, s.index, corr, phi_);
                h = SunAltitudeByDateLine(T, s.index, corr, phi_);
                break;
            case SunDate::ByDay:
                A = SunAzimuthByDay(T, s.index, corr, phi_);
                h = SunAltitudeByDay(T, s.index, corr, phi_);
                break;
        }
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
    SunDate DatePointDate(int i) const {
        return byDay_ ? OfDay(DayOfYear(1, i + 1) - 1) : OfLine(i + 1);
    }
    // The dates of the points of the hour curves and the azimuth curves.
    int CurveCount() const { return byDay_ ? 365 : 95; }
    template <class Fn>
    void ForEachCurveDate(Fn fn) const {
        if (byDay_) {
            for (int n = 0; n < 365; ++n) fn(n, OfDay(n));
        } else {
            double delta = -23.44;
            for (int n = 0; n < 95; ++n, delta += kDeclinationStep) fn(n, OfDeclination(delta));
        }
    }

    // Time of a sun at azimuth A and altitude h, in the dial's time, into 0..24.
    double TimeOfDirection(double A, double h) const {
        return dialfamilies::TimeOfDirection(f_, A, h);
    }

    void Window();
    void FrenchLines();
    void DateLines();
    template <class TimeFn>
    void HourFamily(LineRecord* lines, CurveRecord* curves, int count, TimeFn timeOf);
    void EclipticFamily(LineRecord* lines, CurveRecord* curves, bool ascendant);
    void Lemniscates();
    void AzimuthFamily();
    void ElevationFamily();

    DialData& d_;
    const DialFrame& f_;
    const bool byDay_;
    const double phi_;
    const double g_;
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

void ShepherdDial::FrenchLines() {
    for (int k = 0; k < 49; ++k) {
        HourLineRecord& r = d_.FrenchLines[k];
        r.Hour = 0.5 * k;
        d_.FrenchCurves[k].Value = 0.5 * k;
        for (int i = 0; i < DatePointCount(); ++i) {
            DialPoint& p = r.DatePoints[i];
            Place(p, r.Hour, DatePointDate(i));
            p.Aux = std::sqrt(p.X * p.X + p.Y * p.Y);
            r.Angle = std::atan2(-p.X, -p.Y) * kRadToDeg;
        }
        ForEachCurveDate([&](int n, const SunDate& s) {
            Place(d_.FrenchCurves[k].Points[n], r.Hour, s);
        });
    }
}

void ShepherdDial::DateLines() {
    auto line = [&](DateLineRecord& rec, const SunDate& s, double x) {
        double T = 0;
        for (int n = 0; n < 241; ++n, T += 0.1) Place(rec.Points[n], T, s, x, f_.LongitudeError);
    };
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
}

// Italian, Babylonian, temporal and twilight hours: a time for each record value and date.
template <class TimeFn>
void ShepherdDial::HourFamily(LineRecord* lines, CurveRecord* curves, int count, TimeFn timeOf) {
    for (int k = 0; k < count; ++k) {
        const double value = 0.5 * k;
        lines[k].Value = value;
        curves[k].Value = value;
        for (int i = 0; i < DatePointCount(); ++i) {
            const SunDate s = DatePointDate(i);
            const double T = timeOf(value, s.declination);
            DialPoint& p = lines[k].DatePoints[i];
            Place(p, T, s);
            p.Aux = T;
        }
        ForEachCurveDate([&](int n, const SunDate& s) {
            const double T = timeOf(value, s.declination);
            DialPoint& p = curves[k].Points[n];
            Place(p, T, s);
            p.Aux = T;
        });
    }
}

// Ascendant lines (the moment at which the ecliptic point of longitude 15 k - 90 rises) and
// ecliptic lines (the moment at which the point 7.5 k degrees beyond the sun rises).
void ShepherdDial::EclipticFamily(LineRecord* lines, CurveRecord* curves, bool ascendant) {
    const double c = f_.HoursCorrection;
    auto timeOf = [&](int k, double lambdaSun) {
        if (ascendant) {
            const double lambda = 15.0 * k - 90;
            return Sunrise(kAscendantDeclinations[k]) + RightAscension(lambda) -
                   RightAscension(lambdaSun) + c;
        }
        const double lambda = lambdaSun + 7.5 * k;
        return Sunrise(EclipticDeclination(lambda)) + RightAscension(lambda) -
               RightAscension(lambdaSun) + c;
    };
    for (int k = 0; k < 25; ++k) {
        lines[k].Value = 0.5 * k;
        curves[k].Value = 0.5 * k;
        for (int j = 0; j < 13; ++j) {
            double delta, x;
            if (byDay_) {
                const int day = DayOfYear(1, j + 1) - 1;
                delta = SunDeclinationByDay(day);
                x = XOfDay(day);
            } else {
                delta = kZodiacDeclinations[j];
                x = XOfDeclination(delta);
            }
            double T = timeOf(k, EclipticLongitude(delta, j > 6));
            if (T < 0) T += 24;
            if (T >= 24) T -= 24;
            DialPoint& p = lines[k].DatePoints[j];
            Place(p, T, OfDeclination(delta), x, f_.LongitudeError);
            p.Aux = T;
        }
        const int count = byDay_ ? 365 : 95;
        const double step = byDay_ ? 360.0 / 365 : kLongitudeStep;
        double lambda = -90;
        for (int n = 0; n < count; ++n, lambda += step) {
            const double delta = EclipticDeclination(lambda);
            double T = timeOf(k, lambda);
            if (T < 0) T += 24;
            double x;
            if (byDay_) {
                int day = 354 + n;
                if (day > 365) day -= 365;
                x = XOfDay(day);
            } else {
                x = XOfDeclination(delta);
            }
            DialPoint& p = curves[k].Points[n];
            Place(p, T, OfDeclination(delta), x, f_.LongitudeError);
            p.Aux = T;
        }
    }
}

void ShepherdDial::Lemniscates() {
    for (int k = 0; k < 49; ++k) {
        HourLineRecord& r = d_.FrenchLines[k];
        auto point = [&](DialPoint& p, int day) {
            const double T = r.Hour - EquationOfTimeByDay(day) / 3600;
            const SunDate s = OfDay(day);
            Place(p, T, s, XOf(s), f_.LemniscateCorrection);
        };
        for (int m = 0; m < 37; ++m) point(r.Lemniscate[m], kDayMarks[m] - 1);
        for (int day = 0; day < 365; ++day) point(r.Analemma[day], day);
    }
}

void ShepherdDial::AzimuthFamily() {
    for (int k = 0; k < 37; ++k) {
        double Ak = 10.0 * k;
        if (Ak > 180) Ak -= 360;
        d_.AzimuthLines[k].Value = Ak;
        d_.AzimuthCurves[k].Value = Ak;
        // The altitude at which the sun of declination delta stands at azimuth Ak.
        auto solve = [&](DialPoint& p, double delta, double x, bool datePoint, bool keepX) {
            double h;
            p.Azimuth = Ak;
            if (!dialfamilies::AltitudeAtAzimuth(phi_, Ak, delta, h)) {
                p.X = keepX ? x : kAbsentPoint;
                p.Y = kAbsentPoint;
                p.Altitude = -90;
                return;
            }
            p.X = x;
            p.Y = g_ * Tan(h);
            p.Altitude = h;
            if (datePoint) p.Aux = TimeOfDirection(Ak, h);
        };
        for (int i = 0; i < DatePointCount(); ++i) {
            const SunDate s = DatePointDate(i);
            solve(d_.AzimuthLines[k].DatePoints[i], s.declination, XOf(s), true, false);
        }
        ForEachCurveDate([&](int n, const SunDate& s) {
            solve(d_.AzimuthCurves[k].Points[n], s.declination, XOf(s), false, byDay_);
        });
    }
}

void ShepherdDial::ElevationFamily() {
    for (int k = 0; k < 19; ++k) {
        const double h = 5.0 * k;
        ElevationLineRecord& line = d_.ElevationLines[k];
        line.Branches[0].Value = h;
        line.Branches[1].Value = h;
        d_.ElevationCurves[k].Value = h;
        const double y = g_ * Tan(h);
        auto cosAzimuth = [&](double delta) {
            return (Sin(phi_) * Sin(h) - Sin(delta)) / (Cos(phi_) * Cos(h));
        };
        for (int i = 0; i < DatePointCount(); ++i) {
            const SunDate s = DatePointDate(i);
            const double c = cosAzimuth(s.declination);
            const bool valid = std::fabs(c) <= 1;
            const double A = valid ? std::acos(c) * kRadToDeg : 0;
            for (int b = 0; b < 2; ++b) {
                ElevationPoint& e = line.Branches[b].Points[i];
                const double az = b == 0 && valid ? -A : A;  // morning first; 0 in both when unreachable
                e.Valid = valid ? 1 : 0;
                e.Point.Aux = TimeOfDirection(az, h);
                e.Point.Azimuth = az;
                e.Point.Altitude = h;
                e.Point.X = XOf(s);
                e.Point.Y = y;
            }
        }
        auto curvePoint = [&](int n, const SunDate& s) {
            const double c = cosAzimuth(s.declination);
            const bool valid = std::fabs(c) <= 1;
            double az = valid ? -std::acos(c) * kRadToDeg : 0;
            if (az < -180) az += 360;
            if (az >= 180) az -= 360;
            ElevationPoint& e = d_.ElevationCurves[k].Points[n];
            e.Valid = valid ? 1 : 0;
            e.Point.Azimuth = az;
            e.Point.Altitude = h;
            e.Point.X = XOf(s);
            e.Point.Y = y;
        };
        if (byDay_) {
            for (int n = 0; n < 365; ++n) curvePoint(n, OfDay(n));
        } else {
            double delta = -23.44;
            for (int n = 0; n < 365; ++n, delta += 46.88 / 365) curvePoint(n, OfDeclination(delta));
        }
    }
}

void ShepherdDial::Compute() {
    Window();
    FrenchLines();
    DateLines();

    const double c = f_.HoursCorrection;
    const double phi = phi_;
    auto positive = [](double T) { return T < 0 ? T + 24 : T; };
    HourFamily(d_.ItalianLines.data(), d_.ItalianCurves.data(), 49,
               [&](double v, double delta) { return positive(Sunset(delta) + v - 24 + c); });
    HourFamily(d_.BabylonianLines.data(), d_.BabylonianCurves.data(), 49,
               [&](double v, double delta) { return positive(Sunrise(delta) + v - 24 + c); });
    HourFamily(d_.TemporalLines.data(), d_.TemporalCurves.data(), 25, [&](double v, double delta) {
        const double rise = Sunrise(delta), set = Sunset(delta);
        return positive(rise + v * (set - rise) / 12 + c);
    });
    const double twilight = d_.TwilightAngle;
    const bool evening = d_.MorningEvening != 0;
    HourFamily(d_.TwilightLines.data(), d_.TwilightCurves.data(), 49, [&](double v, double delta) {
        const double htw =
            std::acos((Sin(twilight) - Sin(phi) * Sin(delta)) / (Cos(phi) * Cos(delta))) *
            kRadToDeg;
        return positive((evening ? 12 + htw / 15 : 12 - htw / 15) + v - 24 + c);
    });
    EclipticFamily(d_.AscendantLines.data(), d_.AscendantCurves.data(), true);
    EclipticFamily(d_.EclipticLines.data(), d_.EclipticCurves.data(), false);
    Lemniscates();
    AzimuthFamily();
    ElevationFamily();
}

}  // namespace

void ComputeShepherdDialByDeclination(DialData& dial, const DialFrame& frame) {
    ShepherdDial(dial, frame, false).Compute();
}

void ComputeShepherdDialByDay(DialData& dial, const DialFrame& frame) {
    ShepherdDial(dial, frame, true).Compute();
}
