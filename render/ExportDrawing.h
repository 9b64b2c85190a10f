#pragma once
// The mapping of the dial drawn into a bitmap for a raster file, the clipboard or a snapshot.
// No wx: the caller makes the bitmap and its canvas.
#include "render/RenderContext.h"
#include "render/ViewState.h"

struct DialData;

namespace qrender {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Base size of a picture of the drawing window: 512 pixels on the longer side,
// trunc(other * 512 / longer + 1) on the other.
PixelSize DialExportBaseSize(const DialData& dial);
// Base size of a picture of the visible area: 512 wide.
PixelSize VisibleAreaExportBaseSize(const VisibleRectangle& visible);
// The size for a chosen width, keeping the drawing window's proportions the same way.
PixelSize DialExportSizeForWidth(const DialData& dial, int width);

// The drawing window exactly filling a bitmap `logicalWidth` logical units wide: origin 0,
// scale logicalWidth / (XMax - XMin) / Zoom, the view's zoom and offsets, no picture.
RenderContext WindowExportContext(const DialData& dial, const DialViewState& view, double logicalWidth);
// The visible area of the window (with the background picture) filling the bitmap's width:
// scale s' = logicalWidth / (x2 - x1) / Zoom, origin and offsets scaled by s' / Scale.
RenderContext VisibleAreaExportContext(const DialViewState& view, double logicalWidth);

}  // namespace qrender
