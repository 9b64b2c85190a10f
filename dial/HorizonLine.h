#pragma once
// The horizon line of the plane dials whose drawing stops at it (the polar, equatorial and
// inclined dials), in the window, on the page and in the vector drawings: the Y of the sunrise
// curve's last point, which lies on it. An inclined plane parallel to the horizon (inclination 0
// or 180) has that line at infinity, and the point's altitude, a hair above or below 0 by
// rounding, throws it to either side: a face turned up then lay wholly below the horizon at some
// latitudes and a face turned down wholly above it at others. There the line is taken beyond
// every window on the side of the plane's face: above a face turned up (nothing is hidden),
// below one turned down (everything is). No wx.
#include <cmath>

#include "dial/DialData.h"
#include "dial/DialMath.h"

namespace qdial {

inline double HorizonLineY(const DialData& dial) {
    const double y = dial.TemporalCurves[0].Points[94].Y;
    if (dial.DialType != DialKind::Inclined || (y > -kAbsentLimit && y < kAbsentLimit)) return y;
    return std::cos(dial.Inclination * kDegToRad) > 0 ? -kAbsentPoint : kAbsentPoint;
}

// The horizon of the vertical analemmatic dial with `Orizzonte`, in the window and in the drawing
// files alike: the Y of its date scale's point of the local summer solstice (the June one north
// of the equator and on it, the December one south of it); nothing of its ellipse above is drawn.
inline double AnalemmaticWallHorizonY(const DialData& dial) {
    return dial.AnalemmaticScale[dial.Latitude >= 0 ? 6 : 0].Y;
}

}  // namespace qdial
