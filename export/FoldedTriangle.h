#pragma once
// The folded style triangle that the inclined and the single-thread dials share.
#include "export/Procedures.h"

namespace qexport {

// The folded triangle of a plane dial in the stroke `dashes`: the orthogonal style folded to
// T = (L cos b, -L sin b), then (with `toFoot`) on to the style's foot C when the style meets
// the plane, or else the outline of the nearly parallel style.
void DrawFoldedTriangle(VectorSink& sink, const DialData& dial, Stroke dashes, bool toFoot);

}  // namespace qexport
