#pragma once
// The renderers of the dial types, each entered from the drawing frame with the drawing state
// (DialDrawing); they only read the record. No wx.
#include "render/LineFamilies.h"

namespace qview {

// Lit tests.
bool LitByWallAzimuth(const DialPoint& p);      // the sun in front of a vertical wall
bool DateLitByWallAzimuth(const DialPoint& p);  // the same for date lines (±89.99, |Altitude| != 90)
bool LitByAltitude(const DialPoint& p);         // the sun above the horizon

// Type 0, vertical dial: gnomon, style triangle, horizon clip, the line families, noon line.
void RenderVerticalDial(DialDrawing& d);
// Type 1, horizontal dial.
void RenderHorizontalDial(DialDrawing& d);

// The gnomon foot dot: an ellipse of half-width u and half-height v / 3 around the foot.
void DrawGnomonFootDot(DialDrawing& d);

// The gnomon of a plane dial (polar or low style, with its foot dot) and, with `DrawTriangle`,
// its style triangle laid flat. The polar style ends `polarLength` along the substyle
// (negative: the other way); the low style's triangle leans by `lean` (1 or -1) times the tangent
// of the style height.
void DrawPlaneGnomon(DialDrawing& d, double polarLength, double lean);

// Picks the renderer of the record's dial type; false for a type outside 0..14.
bool RenderDialType(DialDrawing& d);

}  // namespace qview
