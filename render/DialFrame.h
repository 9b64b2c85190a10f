#pragma once
// The drawing routine of the dial: one routine for every target. It prepares the mapping,
// the pens, brushes and fonts of the target's line styles, draws what every dial type shares
// (background, picture, drawing window, 1:X sheet grid, measured marks, axes, substyle), hands
// over to the renderer of the dial type, then to the overlays. No wx: the screen's back buffer,
// the printer page and the export bitmap are all just canvases.
#include "dial/DialData.h"
#include "platform/canvas/Canvas.h"
#include "render/DialDrawing.h"
#include "render/RenderContext.h"
#include "render/ViewState.h"

namespace qrender {

// Draws `dial` on `canvas` for `context`'s target. Reads and writes the view's drawing fields
// in `view` (the fit on screen and on a dial page, the offsets, the logical page, the visible
// rectangle, the 1:X sheet size and the forgotten sheet selections).
void DrawDialView(qcanvas::Canvas& canvas, const DialData& dial, DialViewState& view, const RenderContext& context);

// The label height of a drawing: trunc((DialToDeviceY(YMax) - DialToDeviceY(YMin)) *
// FontPercentage * 0.001), negative (a character height).
int LabelHeight(const DialMapping& mapping, const DialData& dial, int fontPercentage);

// Steps other parts of the program fill in (they draw nothing until then).
void DrawMeasuredMarks(DialDrawing& d);  // the reverse design's measured points
void DrawOverlays(DialDrawing& d);       // measured lines and the simulated shadow

}  // namespace qrender
