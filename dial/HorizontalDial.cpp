// Dial type 1: a horizontal plane with a vertical orthogonal style of length L. Dial
// coordinates: origin at the style's foot, X to the east, Y to the south. Points store the sun's
// own azimuth (from the south, west positive).
#include <cmath>

#include "dial/DialFamilies.h"
#include "dial/DialTypes.h"

namespace {

struct HorizontalPlane {
    double L;
    double Azimuth(double A) const { return A; }
    void Project(double a, double h, double& x, double& y) const {
        const double ar = a * kDegToRad;
        const double th = std::tan(h * kDegToRad);
        x = L * std::sin(ar) / th;
        y = -L * std::cos(ar) / th;
        // The sun on the horizon casts no shadow point (0/0 due south and north).
        if (!std::isfinite(x)) x = kAbsentPoint;
        if (!std::isfinite(y)) y = kAbsentPoint;
    }
};

}  // namespace

void ComputeHorizontalDial(DialData& d, const DialFrame& f) {
    const double phi = d.Latitude * kDegToRad;
    const double L = d.OrthoStileLength;

    d.SubstileHeight = d.Latitude;
    d.SubstileDistance = 0;
    d.AssoStileLength = L / std::sin(phi);

    dialfamilies::SetFrenchHours(d);
    for (HourLineRecord& line : d.FrenchLines) {
        const double Hh = (line.Hour - 12) * 15 - f.LongitudeError;
        const double Hr = Hh * kDegToRad;
        line.Angle = std::atan2(std::sin(Hr) * std::sin(phi), std::cos(Hr)) * kRadToDeg;
        const double psi = std::acos(std::cos(phi) * std::cos(line.Angle * kDegToRad)) * kRadToDeg;
        for (int j = 1; j <= 7; ++j) {
            const double delta = d.Latitude >= 0 ? DateLineDeclination(j) : -DateLineDeclination(j);
            const double dr = delta * kDegToRad;
            line.DatePoints[j - 1].Aux =
                std::fabs(d.AssoStileLength * std::cos(dr) / std::cos((psi - delta) * kDegToRad));
        }
    }

    dialfamilies::FillAllFamilies(d, f, HorizontalPlane{L});
}
