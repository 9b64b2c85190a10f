// Dial type 0: a vertical wall of declination D (the azimuth of its outward normal from the south,
// west positive) with an orthogonal style of length L. Dial coordinates: origin at the style's
// foot, X to the right of a viewer facing the wall, Y downwards. Points store the sun's azimuth
// measured from the wall's normal, A - D.
#include <cmath>

#include "dial/DialFamilies.h"
#include "dial/DialTypes.h"

namespace {

struct VerticalPlane {
    double L;
    double D;
    double Azimuth(double A) const { return A - D; }
    void Project(double a, double h, double& x, double& y) const {
        const double ar = a * kDegToRad;
        x = L * std::tan(ar);
        y = L * std::tan(h * kDegToRad) / std::cos(ar);
    }
};

}  // namespace

void ComputeVerticalDial(DialData& d, const DialFrame& f) {
    const double phi = d.Latitude * kDegToRad;
    const double D = d.Declination;
    const double Dr = D * kDegToRad;
    const double L = d.OrthoStileLength;

    d.SubstileHeight = std::asin(std::cos(phi) * std::cos(Dr)) * kRadToDeg;
    d.SubstileDistance = std::atan2(std::sin(Dr), std::tan(phi)) * kRadToDeg;
    d.AssoStileLength = L / std::sin(d.SubstileHeight * kDegToRad);

    dialfamilies::SetFrenchHours(d);
    for (HourLineRecord& line : d.FrenchLines) {
        const double Hh = (line.Hour - 12) * 15 - f.LongitudeError;
        const double Hr = Hh * kDegToRad;
        double angle = std::atan2(std::tan(Hr) * std::cos(phi),
                                  std::cos(Dr) + std::sin(Dr) * std::sin(phi) * std::tan(Hr)) *
                       kRadToDeg;
        if (Hh > 90) angle += 180;
        if (Hh < -90) angle -= 180;
        line.Angle = angle;
        const double ar = angle * kDegToRad;
        const double psi =
            std::acos(std::cos(ar) * std::sin(phi) + std::sin(ar) * std::cos(phi) * std::sin(Dr)) *
            kRadToDeg;
        for (int j = 1; j <= 7; ++j) {
            double delta = d.Latitude >= 0 ? -DateLineDeclination(j) : DateLineDeclination(j);
            if (std::fabs(D) > 90) delta = -delta;
            const double dr = delta * kDegToRad;
            line.DatePoints[j - 1].Aux =
                std::fabs(d.AssoStileLength * std::cos(dr) / std::cos((psi - delta) * kDegToRad));
        }
    }

    dialfamilies::FillAllFamilies(d, f, VerticalPlane{L, D});

    // South of the equator the length above is measured to the date line of the opposite
    // declination. There the date points take their true distance from the dial centre C, where
    // the polar style meets the wall: C = (-L tan D, -L tan(phi) / cos D).
    if (d.Latitude < 0) {
        const double cx = -L * std::tan(Dr);
        const double cy = -L * std::tan(phi) / std::cos(Dr);
        for (HourLineRecord& line : d.FrenchLines)
            for (int j = 0; j < 7; ++j) {
                DialPoint& p = line.DatePoints[j];
                p.Aux = std::sqrt((p.X - cx) * (p.X - cx) + (p.Y - cy) * (p.Y - cy));
            }
    }
}
