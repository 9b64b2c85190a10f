/*
 * Sizes a bitmap from the dial's or view's extents and builds the context that fits the drawing to
 * it. Width alone sets the scale, so the height must come from the same extents.
 */
#include "render/ExportDrawing.h"

#include "dial/DialData.h"

namespace qrender {

PixelSize DialExportBaseSize(const DialData& dial) {
    const double w = dial.XMax - dial.XMin, h = dial.YMax - dial.YMin;
    // The 1 is added even to an exact quotient: 200 by 400 gives 257 by 512, and a square gives
    // 513 by 512.
    if (h >= w) return PixelSize{TruncToInt(w * 512 / h + 1), 512};
    return PixelSize{512, TruncToInt(h * 512 / w + 1)};
}

PixelSize VisibleAreaExportBaseSize(const VisibleRectangle& v) {
    return PixelSize{512, TruncToInt((v.y2 - v.y1) * 512 / (v.x2 - v.x1) + 1)};
}

PixelSize DialExportSizeForWidth(const DialData& dial, int width) {
    const double w = dial.XMax - dial.XMin, h = dial.YMax - dial.YMin;
    return PixelSize{width, TruncToInt(h * width / w + 1)};
}

RenderContext WindowExportContext(const DialData& dial, const DialViewState& view, double logicalWidth) {
    RenderContext c;
    c.target = RenderTarget::Export;
    // Zoom is divided out because the mapping carries it separately: 1000 units over 100 at zoom 2
    // give scale 5.
    c.mapping = MappingRecord{0, 0, logicalWidth / (dial.XMax - dial.XMin) / view.Zoom, view.Zoom};
    c.deviceOffsetX = view.DeviceOffsetX;
    c.deviceOffsetY = view.DeviceOffsetY;
    c.visibleRect = view.VisibleRect;
    c.drawPicture = false;
    return c;
}

RenderContext VisibleAreaExportContext(const DialViewState& view, double logicalWidth) {
    RenderContext c;
    c.target = RenderTarget::Export;
    const VisibleRectangle& v = view.VisibleRect;
    const double scale = logicalWidth / (v.x2 - v.x1) / view.Zoom;
    // Origin and offsets belong to the view's nonzero Scale, so they are rescaled: from 2.5 to 5,
    // -301 becomes -602.
    const double ratio = scale / view.Scale;
    c.mapping = MappingRecord{TruncToInt(view.OriginX * ratio), TruncToInt(view.OriginY * ratio), scale, view.Zoom};
    c.deviceOffsetX = TruncToInt(view.DeviceOffsetX * ratio);
    c.deviceOffsetY = TruncToInt(view.DeviceOffsetY * ratio);
    c.visibleRect = v;
    c.drawPicture = true;
    return c;
}

}  // namespace qrender
