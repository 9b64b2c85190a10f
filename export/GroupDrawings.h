#pragma once
// The drawing of each group of dial types, called by DrawDialVector after the shared part.
#include "export/OutputPolicy.h"

namespace qexport {

void DrawVerticalDials(VectorSink& sink, const DialData& dial, const OutputPolicy& output);      // 0, 9, 10
void DrawHorizontalDial(VectorSink& sink, const DialData& dial, const OutputPolicy& output);     // 1
void DrawAzimuthalHorizontalDials(VectorSink& sink, const DialData& dial, const OutputPolicy& output);  // 7, 8
void DrawPolarDial(VectorSink& sink, const DialData& dial, const OutputPolicy& output);          // 2
void DrawEquatorialDials(VectorSink& sink, const DialData& dial, const OutputPolicy& output);    // 3, 4
void DrawAnalemmaticDials(VectorSink& sink, const DialData& dial, const OutputPolicy& output);   // 5, 6
void DrawInclinedDial(VectorSink& sink, const DialData& dial, const OutputPolicy& output);       // 11
void DrawSingleThreadDial(VectorSink& sink, const DialData& dial, const OutputPolicy& output);   // 12
void DrawShepherdDials(VectorSink& sink, const DialData& dial, const OutputPolicy& output);      // 13, 14

}  // namespace qexport
