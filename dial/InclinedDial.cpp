// Dial type 11: a flat dial on a plane of any declination D and inclination I (0 = horizontal
// face turned to the zenith, 90 = vertical wall), with an orthostyle of length L whose foot is
// the origin. Every sun direction is turned into the plane's own frame and placed with the
// horizontal dial's formula there, so that X runs along the plane's horizontal line and Y along
// its line of greatest slope. Points store the sun's own azimuth and altitude.
#include <cmath>

#include "astro/Angles.h"
#include "dial/DialFamilies.h"
#include "dial/DialMath.h"
#include "dial/DialTypes.h"
#include "dial/InclinedPlane.h"

namespace {

struct InclinedPlane {
    double L;
    double sinD, cosD, sinI, cosI;

    double Azimuth(double A) const { return A; }
    void Project(double A, double h, double& x, double& y) const {
        const double Ar = A * kDegToRad;
        const double hr = h * kDegToRad;
        // The sun's unit vector: up, east, south.
        const double a = std::sin(hr);
        const double b = -std::cos(hr) * std::sin(Ar);
        const double c = std::cos(hr) * std::cos(Ar);
        // Turned by the declination, then tilted by the inclination.
        const double p = cosD * b + sinD * c;
        const double q = cosD * c - sinD * b;
        const double u = sinI * q + cosI * a;
        const double w = cosI * q - sinI * a;
        const double hp = std::atan(u / std::sqrt(w * w + p * p)) * kRadToDeg;
        const double Ap = std::atan2(-p, w) * kRadToDeg;
        const double tanHp = std::tan(hp * kDegToRad);
        x = L * std::sin(Ap * kDegToRad) / tanHp;
        y = -L * std::cos(Ap * kDegToRad) / tanHp;
        // A sun in the plane casts no shadow point (infinite, or 0/0).
        if (!std::isfinite(x)) x = kAbsentPoint;
        if (!std::isfinite(y)) y = kAbsentPoint;
    }
};

}  // namespace

SubstyleValues InclinedSubstyle(double latitude, double declination, double inclination,
                                double orthoStyleLength) {
    const double phi = latitude * kDegToRad;
    const double Dr = declination * kDegToRad;
    const double absDr = std::fabs(declination) * kDegToRad;
    const double z = (90 - inclination) * kDegToRad;

    SubstyleValues r;
    const double sinSH = std::sin(phi) * std::sin(z) - std::cos(phi) * std::cos(Dr) * std::cos(z);
    const double SH = ClampedAsin(sinSH) * kRadToDeg;
    const double SHr = SH * kDegToRad;
    const double ratio = std::sin(absDr) * std::cos(phi) / std::cos(SHr);
    r.parallelToEquator = IsParallelToEquator(SH);
    const double SD0 = SubstyleAngleRad(ratio, SH) * kRadToDeg;
    // Quadrant of the substyle, from the latitude at which the polar axis turns.
    const double phiC = std::atan(-std::cos(Dr) * std::tan(z)) * kRadToDeg;
    double SD;
    if (latitude >= phiC)
        SD = SH >= 0 ? SD0 : SD0 + 180;
    else
        SD = SH >= 0 ? 180 - SD0 : 360 - SD0;
    if (declination < 0) SD = -SD;
    r.height = SH;
    r.distance = qastro::WrapDegrees(SD - 180);
    r.length = std::fabs(orthoStyleLength / std::sin(SHr));
    return r;
}

void ComputeInclinedDial(DialData& d, const DialFrame& f) {
    const double phiDeg = d.Latitude;
    const double phi = phiDeg * kDegToRad;
    const double D = d.Declination;
    const double Dr = D * kDegToRad;
    const double absDr = std::fabs(D) * kDegToRad;
    const double I = d.Inclination;
    const double z = (90 - I) * kDegToRad;
    const double Ir = I * kDegToRad;
    const double L = d.OrthoStileLength;

    // Plane constants.
    const SubstyleValues sv = InclinedSubstyle(phiDeg, D, I, L);
    const double SH = sv.height;
    const double SHr = SH * kDegToRad;
    const double SD = sv.distance;
    d.SubstileHeight = SH;
    d.SubstileDistance = SD;
    d.AssoStileLength = sv.length;

    const double SDr = SD * kDegToRad;
    const double centreDistance = std::fabs(L / std::tan(SHr));
    double rho;
    if (sv.parallelToEquator) {
        // The ratio of beta is 0/0 as well. The hour lines turn about the foot with the hour
        // angle, from the meridian's direction in the plane: the azimuth A0 there of the
        // equator's highest point (up cos phi, south sin phi), turned as the sun is below.
        // Angle = SD -/+ Hx then puts noon at 180 - A0, where its shadow falls.
        const double c = std::sin(phi);
        const double w = std::cos(Ir) * std::cos(Dr) * c - std::sin(Ir) * std::cos(phi);
        const double A0 = std::atan2(-std::sin(Dr) * c, w) * kRadToDeg;
        rho = SH > 0 ? 360 - A0 - SD : SD + A0;
    } else {
        const double beta = ClampedAsin(std::sin(absDr) * std::cos(z) / std::cos(SHr)) * kRadToDeg;
        // The branch turns at the latitude phiD, and which side of it is the near one turns with
        // the sign of cos D: both are read from the same cos D. Facing due east or west, cos D is
        // rounding's 6e-17, phiD the limit -/+90 from |D| < 90, and the branch the limit from
        // either side (near below inclination 90, far above it).
        const double cosD = std::cos(Dr);
        const double phiD = std::atan(-std::tan(z) / cosD) * kRadToDeg;
        const bool near = (phiDeg >= phiD) == (cosD >= 0);
        const double v = near ? beta : 180 - beta;
        rho = D >= 0 ? 180 + std::fabs(v) : 180 - std::fabs(v);
    }

    // Hour-line angles through the centre, from +Y towards +X. With the polar style in the plane
    // the centre lies at infinity (by the points' rule), every hour line runs along the substyle
    // and the sun lights the plane over the hours whose turn from it is 0: so is the angle of
    // each, the hour whose line lies at infinity too, where the formula's 0/0 gave rounding's.
    const bool centreAtInfinity = IsAbsentCoordinate(centreDistance, 0);
    dialfamilies::SetFrenchHours(d);
    for (HourLineRecord& line : d.FrenchLines) {
        const double Hx = ((line.Hour - 12) * 15 + 180 - f.LongitudeError - rho) * kDegToRad;
        const double turn =
            centreAtInfinity ? 0.0 : std::atan2(std::sin(Hx) * std::sin(SHr), std::cos(Hx)) * kRadToDeg;
        double angle = SD - turn;
        while (angle > 180) angle -= 360;
        while (angle <= -180) angle += 360;
        line.Angle = angle;
    }

    const InclinedPlane plane{L, std::sin(Dr), std::cos(Dr), std::sin(Ir), std::cos(Ir)};
    dialfamilies::FillAllFamilies(d, f, plane);

    // Date-point lengths: the distance from the dial centre C = (-d sin SD, -d cos SD).
    const double cx = centreDistance * std::sin(SDr);
    const double cy = centreDistance * std::cos(SDr);
    for (HourLineRecord& line : d.FrenchLines)
        for (int j = 0; j < 7; ++j) {
            DialPoint& p = line.DatePoints[j];
            p.Aux = std::sqrt((p.X + cx) * (p.X + cx) + (p.Y + cy) * (p.Y + cy));
        }
}
