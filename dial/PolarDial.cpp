// Dial type 2: the polar dial. The plane contains the east-west line and is parallel to the
// Earth's axis; the style runs along the pole's direction at height L over the substyle X = 0.
// Axes: +X east, +Y towards the south celestial pole (in the plane); the face looks towards the
// point where the celestial equator crosses the meridian above the horizon. The hour lines are
// the parallels X = L tan H to the style. Points store the sun's own azimuth.
#include <cmath>

#include "dial/DialFamilies.h"
#include "dial/DialTypes.h"
#include "dial/PlaneProjections.h"

namespace {

struct PolarPlane {
    PolarPlaneFrame frame;
    double Azimuth(double A) const { return A; }
    void Project(double a, double h, double& x, double& y) const {
        // A sun in the plane of the dial casts its shadow at infinity: X and Y come out
        // infinite, or 0/0 for the direction of the style itself; both are stored as absent.
        const ScalePoint p = PolarPlaneProjection(frame, a, h);
        const bool finite = std::isfinite(p.X) && std::isfinite(p.Y);
        x = finite ? p.X : kAbsentPoint;
        y = finite ? p.Y : kAbsentPoint;
    }
};

}  // namespace

void ComputePolarDial(DialData& d, const DialFrame& f) {
    d.SubstileHeight = 0;
    d.SubstileDistance = 0;
    d.AssoStileLength = kUnboundedLength;

    dialfamilies::SetFrenchHours(d);
    for (HourLineRecord& line : d.FrenchLines) {
        line.Angle = 0;  // every hour line runs parallel to the style
        for (int j = 0; j < 7; ++j) line.DatePoints[j].Aux = kUnboundedLength;
    }
    dialfamilies::FillAllFamilies(d, f, PolarPlane{MakePolarPlaneFrame(f.Latitude, d.OrthoStileLength)});
}
