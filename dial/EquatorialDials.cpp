// Dial types 3 and 4: the north and south faces of a plane parallel to the celestial equator,
// with the style along the Earth's axis standing on the origin. Type 3 faces the north celestial
// pole (lit from the March to the September equinox), type 4 the south one. Axes: +Y towards
// where the equator crosses the meridian above the horizon on both faces, +X east on type 3 and
// west on type 4, so that noon runs from the foot towards -Y and the afternoon lies at +X on
// type 3 and at -X on type 4.
//
// The French hour lines, the French curves and the date lines are placed directly from the hour
// angle and the radius |L / tan(declination)|; every other family by the polar-plane projection
// with the plane latitude shifted by -90 (type 3) or +90 (type 4), turned half round on type 4.
// Both faces carry the whole year; the stored sun direction tells which half lights the face.
#include <array>
#include <cmath>

#include "astro/Angles.h"
#include "dial/DialFamilies.h"
#include "dial/DialTypes.h"
#include "dial/PlaneProjections.h"

namespace {

double FiniteOrAbsent(double v) { return std::isfinite(v) ? v : kAbsentPoint; }

struct EquatorialPlane {
    PolarPlaneFrame frame;  // plane latitude: latitude -90 (north face) or +90 (south face)
    double sign;            // +1 north face, -1 south face
    double Azimuth(double A) const { return A; }
    void Project(double a, double h, double& x, double& y) const {
        const ScalePoint p = PolarPlaneProjection(frame, a, h);
        x = FiniteOrAbsent(sign * p.X);
        y = FiniteOrAbsent(sign * p.Y);
    }
};

// A direction from the foot: the sine and cosine of its angle (degrees, from -Y towards +X).
struct Direction {
    double s, c;
};
Direction DirectionOf(double angle) {
    return {std::sin(angle * kDegToRad), std::cos(angle * kDegToRad)};
}

// Point in the direction `dir` at distance r from the foot.
void PutAnalytic(DialPoint& p, const Direction& dir, double r) {
    p.X = FiniteOrAbsent(dir.s * r);
    p.Y = FiniteOrAbsent(-dir.c * r);
}

void ComputeEquatorial(DialData& d, const DialFrame& f, bool south) {
    const double sign = south ? -1.0 : 1.0;
    const double L = d.OrthoStileLength;
    d.SubstileHeight = 90;
    d.SubstileDistance = 0;
    d.AssoStileLength = L;

    dialfamilies::SetFrenchHours(d);
    for (HourLineRecord& line : d.FrenchLines) {
        line.Angle = sign * qastro::WrapDegrees((line.Hour - 12) * 15 - f.LongitudeError);
    }

    // Everything by the projection first; the analytic group is placed over it below (its sun
    // directions are the same).
    const EquatorialPlane plane{MakePolarPlaneFrame(f.Latitude + (south ? 90.0 : -90.0), L), sign};
    dialfamilies::FillAllFamilies(d, f, plane);

    // The radii of the date lines and of the curves' declinations, and the directions of the
    // date lines' hours, are the same for every line that meets them.
    const double R = d.AssoStileLength;
    std::array<double, 7> dateRadius;
    for (int j = 0; j < 7; ++j) dateRadius[j] = FiniteOrAbsent(EquatorialRadius(DateLineDeclination(j + 1), R));
    std::array<double, dialfamilies::kCurvePoints> curveRadius;
    double delta = dialfamilies::kFirstDeclination;
    for (int n = 0; n < dialfamilies::kCurvePoints; ++n) {
        curveRadius[n] = EquatorialRadius(delta, R);
        delta += dialfamilies::kDeclinationStep;
    }
    for (int k = 0; k < 49; ++k) {
        HourLineRecord& line = d.FrenchLines[k];
        const Direction dir = DirectionOf(line.Angle);
        for (int j = 0; j < 7; ++j) {
            DialPoint& p = line.DatePoints[j];
            p.Aux = dateRadius[j];
            PutAnalytic(p, dir, p.Aux);
        }
        CurveRecord& curve = d.FrenchCurves[k];
        for (int n = 0; n < dialfamilies::kCurvePoints; ++n) PutAnalytic(curve.Points[n], dir, curveRadius[n]);
    }
    std::array<Direction, dialfamilies::kDateLinePoints> hourDirection;
    double T = 0;
    for (int n = 0; n < dialfamilies::kDateLinePoints; ++n) {
        const double Hn = (T - 12) * 15 - f.LongitudeError;
        hourDirection[n] = DirectionOf(sign * Hn);
        T += 0.1;
    }
    auto dateLine = [&](DateLineRecord& line, double delta) {
        const double r = EquatorialRadius(delta, R);
        for (int n = 0; n < dialfamilies::kDateLinePoints; ++n) PutAnalytic(line.Points[n], hourDirection[n], r);
    };
    for (int j = 1; j <= 7; ++j) dateLine(d.DateLines[j - 1], DateLineDeclination(j));
    if (d.AdditionalDay != 0 && d.AdditionalMonth != 0) {
        const int day = DayOfYear(d.AdditionalDay, d.AdditionalMonth) - 1;
        if (day >= 0 && day <= 364) dateLine(d.DateLines[7], SunDeclinationByDay(day));
    }
}

}  // namespace

void ComputeNorthEquatorialDial(DialData& d, const DialFrame& f) { ComputeEquatorial(d, f, false); }

void ComputeSouthEquatorialDial(DialData& d, const DialFrame& f) { ComputeEquatorial(d, f, true); }
