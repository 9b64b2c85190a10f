#pragma once
// The sun's height over an inclined plane, and the folded style triangle that the inclined and
// the single-thread dials share.
#include <cmath>

#include "export/Procedures.h"

namespace qexport {

class InclinedLight {
public:
    // The plane's declination and inclination, degrees.
    InclinedLight(double declinationDeg, double inclinationDeg);
    // The height over the plane, degrees, of a sun at (azimuth from the south, altitude).
    double SunHeightDeg(double azimuthDeg, double altitudeDeg) const;

private:
    double sinD_, cosD_, sinI_, cosI_;
};

// The folded triangle of a plane dial in the stroke `dashes`: the orthogonal style folded to
// T = (L cos b, -L sin b), then (with `toFoot`) on to the style's foot C when the style meets
// the plane, or else the outline of the nearly parallel style.
void DrawFoldedTriangle(VectorSink& sink, const DialData& dial, Stroke dashes, bool toFoot);

}  // namespace qexport
