#pragma once
// The drawing of each group of dial types (the `drawing` column of the dial types' traits, the
// vertical and vertical azimuthal ones drawn by one function), called by DrawDialVector after the
// shared part.
#include "export/OutputPolicy.h"

namespace qexport {

void DrawVerticalDials(VectorSink& sink, const DialData& dial, const OutputPolicy& output);
void DrawHorizontalDial(VectorSink& sink, const DialData& dial, const OutputPolicy& output);
void DrawAzimuthalHorizontalDials(VectorSink& sink, const DialData& dial, const OutputPolicy& output);
void DrawPolarDial(VectorSink& sink, const DialData& dial, const OutputPolicy& output);
void DrawEquatorialDials(VectorSink& sink, const DialData& dial, const OutputPolicy& output);
void DrawAnalemmaticDials(VectorSink& sink, const DialData& dial, const OutputPolicy& output);
void DrawInclinedDial(VectorSink& sink, const DialData& dial, const OutputPolicy& output);
void DrawSingleThreadDial(VectorSink& sink, const DialData& dial, const OutputPolicy& output);
void DrawShepherdDials(VectorSink& sink, const DialData& dial, const OutputPolicy& output);

}  // namespace qexport
