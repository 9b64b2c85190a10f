#pragma once
// The vector drawing of a computed dial, written once for every vector output: the frame, the
// axes and the substyle that every dial shares, then the drawing of the dial type's group,
// each line family on its own layer. The DXF file and the PDF page are sinks (VectorSink.h);
// where the PDF page departs from the DXF file, the drawing reads the output's record
// (OutputPolicy.h).
//
// To add a dial type: a drawing function of its group in a file of this folder (see
// GroupDrawings.h), built from the procedures (Procedures.h) and the family plans
// (Families.h), and one case line in DrawDialVector.
#include "export/OutputPolicy.h"
#include "export/VectorSink.h"

namespace qexport {

// Draws `dial` (computed) on `sink`. False when the dial type is outside 0..14: then only the
// shared part (frame, axes, substyle) was drawn.
bool DrawDialVector(VectorSink& sink, const DialData& dial, const OutputPolicy& output);
// The same with the record of `target`.
bool DrawDialVector(VectorSink& sink, const DialData& dial, Target target);

}  // namespace qexport
