// Dial types 8 and 10: the horizontal and vertical astrolabes. Every point is the sun's
// direction in a stereographic projection of radius R = EllipseRadius: onto the horizon (type 8:
// zenith at the centre, horizon on the circle of radius R, below the horizon outside it) or onto
// the wall (type 10: the wall's normal at the centre, the wall's plane on the circle of radius R,
// horizon on the X axis, behind the wall outside the circle).
#include <cmath>

#include "dial/PlaneProjections.h"
#include "dial/SkyMapFamilies.h"

namespace {

// The direction straight behind the wall (on the horizon, opposite the wall's normal) has no
// image: it is stored as an absent point.
ScalePoint VerticalAstrolabePoint(double a, double h, double R) {
    const ScalePoint p = VerticalAstrolabeProjection(a, h, R);
    const bool finite = std::isfinite(p.X) && std::isfinite(p.Y);
    return {finite ? p.X : kAbsentPoint, finite ? p.Y : kAbsentPoint};
}

using HorizontalAstrolabePlane = skymap::HorizonPlane<HorizontalAstrolabeProjection>;
using VerticalAstrolabePlane = skymap::WallPlane<VerticalAstrolabePoint>;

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
