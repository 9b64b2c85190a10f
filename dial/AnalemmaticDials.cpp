// Dial types 5 and 6: the horizontal and vertical analemmatic dials. The hours are points on an
// ellipse, the orthographic image of a circle of radius R = EllipseRadius in the plane of the
// celestial equator, on the ground (type 5) or on a wall of declination D (type 6); a gnomon
// moved each day to the date's place on a straight date scale (AnalemmaticScale) casts its
// shadow through the hour point at that hour. Only the French hour records, the French curves,
// the date lines and the date scale are written; every point of one hour shares the hour point,
// and every date line is the whole ellipse.
#include <cmath>

#include "dial/AnalemmaticDials.h"
#include "dial/DialFamilies.h"
#include "dial/DialTypes.h"

namespace {

using dialfamilies::kDeclinationStep;
using dialfamilies::ReduceOnce;

void ComputeAnalemmatic(DialData& dial, const DialFrame& frame, bool vertical) {
    const double phi = frame.Latitude;
    const double LE = frame.LongitudeError;
    const double D = vertical ? dial.Declination : 0.0;
    const double R = dial.EllipseRadius;

    dial.SubstileHeight = 90;
    dial.SubstileDistance = 0;
    dial.AssoStileLength = dial.OrthoStileLength;

    auto hourPoint = [&](double H, DialPoint& p) {
        const ScalePoint q = vertical ? VerticalAnalemmaticHourPoint(H, phi, D, R)
                                      : HorizontalAnalemmaticHourPoint(H, phi, R);
        p.X = q.X;
        p.Y = q.Y;
    };
    auto sun = [&](DialPoint& p, double A, double h) {
        p.Azimuth = ReduceOnce(A - D);
        p.Altitude = ReduceOnce(h);
    };

    for (int k = 0; k < 49; ++k) {
        HourLineRecord& r = dial.FrenchLines[k];
        r.Hour = 0.5 * k;
        dial.FrenchCurves[k].Value = 0.5 * k;
        const double H = (r.Hour - 12) * 15 - LE;
        for (int j = 1; j <= 7; ++j) {
            DialPoint& p = r.DatePoints[j - 1];
            sun(p, SunAzimuthByDateLine(r.Hour, j, LE, phi),
                SunAltitudeByDateLine(r.Hour, j, LE, phi));
            hourPoint(H, p);
            p.Aux = std::sqrt(p.X * p.X + p.Y * p.Y);
            r.Angle = std::atan2(-p.X, -p.Y) * kRadToDeg;
        }
        double delta = -23.44;
        for (int n = 0; n < 95; ++n, delta += kDeclinationStep) {
            DialPoint& p = dial.FrenchCurves[k].Points[n];
            sun(p, SunAzimuth(r.Hour, delta, LE, phi), SunAltitude(r.Hour, delta, LE, phi));
            hourPoint(H, p);
        }
    }

    auto scale = [&](int slot, double delta) {
        const ScalePoint s = vertical ? VerticalAnalemmaticScalePoint(delta, phi, D, R)
                                      : HorizontalAnalemmaticScalePoint(delta, phi, R);
        dial.AnalemmaticScale[slot] = s;
        // The date scale's direction from the centre towards this date.
        if (vertical) dial.SubstileDistance = std::atan2(s.X, s.Y) * kRadToDeg;
    };
    for (int s = 0; s < 7; ++s) {
        const int j = s + 1;
        scale(s, DateLineDeclination(j));
        double T = 0;
        for (int n = 0; n < 241; ++n, T += 0.1) {
            DialPoint& p = dial.DateLines[s].Points[n];
            sun(p, SunAzimuthByDateLine(T, j, LE, phi), SunAltitudeByDateLine(T, j, LE, phi));
            hourPoint((T - 12) * 15 - LE, p);
        }
    }
    const int d = DayOfYear(dial.AdditionalDay, dial.AdditionalMonth) - 1;
    // A day that no month has (a damaged project) has no scale point: slot 7 keeps its content.
    if (dial.AdditionalDay != 0 && dial.AdditionalMonth != 0 && d >= 0 && d <= 364) {
        scale(7, SunDeclinationByDay(d));
        double T = 0;
        for (int n = 0; n < 241; ++n, T += 0.1) {
            DialPoint& p = dial.DateLines[7].Points[n];
            sun(p, SunAzimuthByDay(T, d, LE, phi), SunAltitudeByDay(T, d, LE, phi));
            hourPoint((T - 12) * 15 - LE, p);
        }
    }
}

double Sin(double deg) { return std::sin(deg * kDegToRad); }
double Cos(double deg) { return std::cos(deg * kDegToRad); }
double Tan(double deg) { return std::tan(deg * kDegToRad); }

}  // namespace

ScalePoint HorizontalAnalemmaticHourPoint(double H, double latitude, double R) {
    return {R * Sin(H), -R * Sin(latitude) * Cos(H)};
}

ScalePoint VerticalAnalemmaticHourPoint(double H, double latitude, double D, double R) {
    const double a = R * Sin(H);
    const double b = -R * Cos(H);
    return {Cos(D) * a + Sin(D) * Sin(latitude) * b, -Cos(latitude) * b};
}

ScalePoint HorizontalAnalemmaticScalePoint(double delta, double latitude, double R) {
    return {0, -R * Cos(latitude) * Tan(delta)};
}

ScalePoint VerticalAnalemmaticScalePoint(double delta, double latitude, double D, double R) {
    const double t = R * Tan(delta);
    return {Sin(D) * (-Cos(latitude) * t), -Sin(latitude) * t};
}

void ComputeHorizontalAnalemmaticDial(DialData& dial, const DialFrame& frame) {
    ComputeAnalemmatic(dial, frame, false);
}

void ComputeVerticalAnalemmaticDial(DialData& dial, const DialFrame& frame) {
    ComputeAnalemmatic(dial, frame, true);
}
