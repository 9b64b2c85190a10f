#include "tools/reverse/KnownDial.h"

#include <cmath>

#include "dial/DialMath.h"
#include "dial/SunDirection.h"
#include "tools/reverse/ReverseDesign.h"

namespace qreverse {

namespace {

// Whether the sun lights the dial's face at solar time T on date line k + 1: above the horizon
// and on the face's side of the plane (the model's frame: a wall is inclined 90, the horizontal
// dial 0). A user measures only the shadows the dial shows.
bool Lit(const KnownDial& t, double T, int k) {
    const double a = SunAltitudeByDateLine(T, k + 1, 0, t.latitude) * kDegToRad;
    if (!(a > 0)) return false;
    const double A = SunAzimuthByDateLine(T, k + 1, 0, t.latitude) * kDegToRad;
    const double D = t.declination * kDegToRad;
    const double I = (t.type == DialKind::Vertical ? 90 : t.type == DialKind::Horizontal ? 0 : t.inclination) * kDegToRad;
    const double east = -std::cos(a) * std::sin(A), south = std::cos(a) * std::cos(A);
    const double facing = std::cos(D) * south - std::sin(D) * east;
    return std::cos(I) * std::sin(a) + std::sin(I) * facing > 0;
}

// The solar time of Italian hour h (hours since sunset) on date line k + 1.
double ItalianInstant(double h, double latitude, int k) {
    const double sunset =
        std::acos(-std::tan(latitude * kDegToRad) * std::tan(DateLineDeclination(k + 1) * kDegToRad)) * kRadToDeg;
    const double T = (sunset + 15 * h - 360) / 15 + 12;
    return T < 0 ? T + 24 : T;
}

}  // namespace

DialWindow MeasuringWindow(const KnownDial& t) { return t.window ? *t.window : NewProjectWindow(t.gnomon); }

KnownDialMeasure MeasureKnownDial(const KnownDial& t, MeasuredLines& lines, MeasuredPoints& points) {
    lines = {};
    points = {};
    ReverseDesign model;
    model.DialType = t.type;
    model.ZoneHours = 99;
    model.ApplyOpeningRules();
    KnownDialMeasure result;
    result.needed = (model.UnknownCount() + 1) / 2;
    const DialWindow w = MeasuringWindow(t);
    // A point of the dial's frame that lies on the drawing window, carried into the measuring
    // frame; false for one off the window (which no user measures).
    const auto measure = [&](double x, double y, double& X, double& Y) {
        if (!(x >= w.XMin && x <= w.XMax && y >= w.YMin && y <= w.YMax)) return false;
        X = x + t.footX;
        Y = t.distortion * y + t.footY;
        return true;
    };
    const std::array<double, kSlotCount> v{t.latitude, 0, t.declination, t.gnomon, 0, 0, t.inclination, 1};
    // A line keeps its lit points on the window; one with fewer than two is not measured.
    int row = 0;
    const auto keep = [&](const CMeasuredLine& l) {
        if (l.PointCount >= 2) lines[row++] = l;
    };
    const auto add = [&](CMeasuredLine& l, double x, double y) {
        if (!measure(x, y, l.X[l.PointCount], l.Y[l.PointCount])) return;
        l.Used[l.PointCount++] = 1;
    };
    for (int h : {9, 10, 11, 13, 14, 15}) {
        CMeasuredLine l{};
        l.Kind = kLineFrench;
        l.Hour = h;
        // French hour points on the winter solstice, -11.5, the equinox, +11.5, the summer solstice.
        for (int k : {0, 2, 3, 4, 6}) {
            if (!Lit(t, h, k)) continue;
            double x, y;
            model.ModelFrenchHourPoint(h, t.latitude, k, t.declination, t.gnomon, t.inclination, x, y);
            add(l, x, y);
        }
        // The search fits a French line through its dates -11.5, 0 and +11.5 and refuses a fit
        // that puts the sun behind a wall on one of them: such a line is not measured.
        if (Lit(t, h, 2) && Lit(t, h, 3) && Lit(t, h, 4)) keep(l);
    }
    CMeasuredLine noon{};
    noon.Kind = kLineNoon;
    for (int k : {0, 3, 6}) {
        if (!Lit(t, 12, k)) continue;
        double x, y;
        model.ModelTemporalHourPoint(6, t.latitude, k, t.declination, t.gnomon, t.inclination, x, y);
        add(noon, x, y);
    }
    keep(noon);
    // French 10 at the equinox, 14 in summer, noon in winter, Italian 21 at the equinox (kind,
    // hour, date line).
    const int kinds[4][3] = {{0, 10, 3}, {1, 14, 6}, {2, 12, 0}, {3, 21, 3}};
    int n = 0;
    for (const auto& [kind, hour, k] : kinds) {
        const double T = kind == 3 ? ItalianInstant(hour, t.latitude, k) : hour;
        if (!Lit(t, T, k)) continue;
        // The predicted point in the dial's frame: the point residual of a point measured at
        // the foot, with the foot at the origin and no distortion.
        CMeasuredPoint p{1, 0, 0, kind, hour, 0};
        double x, y;
        model.PointResidual(p, v, x, y);
        if (!measure(x, y, p.X, p.Y)) continue;
        points[n++] = p;
    }
    result.measured = row + n;
    return result;
}

}  // namespace qreverse
