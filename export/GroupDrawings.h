#pragma once
// The drawing of each group of dial types, called by DrawDialVector after the shared part.
#include "export/Procedures.h"

namespace qexport {

void DrawVerticalDials(VectorSink& sink, const DialData& dial, Target target);      // 0, 9, 10
void DrawHorizontalDial(VectorSink& sink, const DialData& dial, Target target);     // 1
void DrawAzimuthalHorizontalDials(VectorSink& sink, const DialData& dial, Target target);  // 7, 8
void DrawPolarDial(VectorSink& sink, const DialData& dial, Target target);          // 2
void DrawEquatorialDials(VectorSink& sink, const DialData& dial, Target target);    // 3, 4
void DrawAnalemmaticDials(VectorSink& sink, const DialData& dial, Target target);   // 5, 6
void DrawInclinedDial(VectorSink& sink, const DialData& dial, Target target);       // 11
void DrawSingleThreadDial(VectorSink& sink, const DialData& dial, Target target);   // 12
void DrawShepherdDials(VectorSink& sink, const DialData& dial, Target target);      // 13, 14

}  // namespace qexport
