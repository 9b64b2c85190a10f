// Dial types 8 and 10: the horizontal and vertical astrolabes. Every point is the sun's
// direction in a stereographic projection of radius R = EllipseRadius: onto the horizon (type 8:
// zenith at the centre, horizon on the circle of radius R, below the horizon outside it) or onto
// the wall (type 10: the wall's normal at the centre, the wall's plane on the circle of radius R,
// horizon on the X axis, behind the wall outside the circle).
#include <cmath>

#include "dial/PlaneProjections.h"
#include "dial/SkyMapFamilies.h"

namespace {

struct HorizontalAstrolabePlane {
    double R;
    double Azimuth(double A) const { return A; }
    void Project(double a, double h, double& x, double& y) const {
        const ScalePoint p = HorizontalAstrolabeProjection(a, h, R);
        x = p.X;
        y = p.Y;
    }
};

struct VerticalAstrolabePlane {
    double R, D;
    double Azimuth(double A) const { return A - D; }
    void Project(double a, double h, double& x, double& y) const {
        // The direction straight behind the wall (on the horizon, opposite the wall's normal)
        // has no image: it is stored as an absent point.
        const ScalePoint p = VerticalAstrolabeProjection(a, h, R);
        const bool finite = std::isfinite(p.X) && std::isfinite(p.Y);
        x = finite ? p.X : kAbsentPoint;
        y = finite ? p.Y : kAbsentPoint;
    }
};

}  // namespace

void ComputeHorizontalAstrolabeDial(DialData& d, const DialFrame& f) {
    skymap::SetPlaneConstants(d, false);
    skymap::FillSkyMap(d, f, HorizontalAstrolabePlane{d.EllipseRadius}, false, false);
}

void ComputeVerticalAstrolabeDial(DialData& d, const DialFrame& f) {
    skymap::SetPlaneConstants(d, true);
    skymap::FillSkyMap(d, f, VerticalAstrolabePlane{d.EllipseRadius, d.Declination}, true,
                       false);
}
