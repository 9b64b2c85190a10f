// Dial types 7 and 9: the horizontal and vertical orthographic azimuthal dials. Every point is
// the sun's direction on a celestial sphere of radius R = EllipseRadius, projected
// perpendicularly onto the horizon (type 7: zenith at the centre, horizon on the circle of
// radius R, noon on -Y, afternoon at +X) or onto the wall (type 9: the wall's normal at the
// centre, horizon on the X axis, zenith at (0, R), west of the normal at +X).
#include "dial/PlaneProjections.h"
#include "dial/SkyMapFamilies.h"

namespace {

using HorizontalOrthographicPlane = skymap::HorizonPlane<HorizontalOrthographicProjection>;
using VerticalOrthographicPlane = skymap::WallPlane<VerticalOrthographicProjection>;

}  // namespace

void ComputeHorizontalOrthographicDial(DialData& d, const DialFrame& f) {
    skymap::SetPlaneConstants(d, false);
    skymap::FillSkyMap(d, f, HorizontalOrthographicPlane{d.EllipseRadius}, false,
                       true);
}

void ComputeVerticalOrthographicDial(DialData& d, const DialFrame& f) {
    skymap::SetPlaneConstants(d, true);
    skymap::FillSkyMap(d, f, VerticalOrthographicPlane{d.EllipseRadius, d.Declination}, true,
                       true);
}
