#pragma once
// A dial drawn as `qtool render` draws it: the window's drawing at a given width in pixels
// (96 per inch), every visible part of the dial, on a canvas the test brings.
#include "dial/DialData.h"
#include "platform/canvas/Canvas.h"
#include "render/DialFrame.h"
#include "render/ExportDrawing.h"
#include "settings/UserSettings.h"

namespace qrender::test {

struct WindowDrawing {
    qcanvas::Extent extent;  // of the canvas, in logical units
    double unitsPerPixel;
    double width;  // of the drawing, in logical units
};

inline WindowDrawing WindowDrawingOf(const DialData& dial, int widthPixels) {
    const PixelSize size = DialExportSizeForWidth(dial, widthPixels);
    return WindowDrawing{qcanvas::Extent{static_cast<int>(size.width * 2540.0 / 96), static_cast<int>(size.height * 2540.0 / 96)},
                         2540.0 / 96, size.width * 2540.0 / 96};
}

// Draws the dial on the canvas (made with the drawing's extent and units per pixel) in the
// given line styles; returns the context it was drawn with.
inline RenderContext DrawAsWindow(qcanvas::Canvas& canvas, const DialData& dial, const LineStyleSettings& styles,
                                  const WindowDrawing& drawing) {
    DialViewState view;
    view.VisibleRect = VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    RenderContext context = WindowExportContext(dial, view, drawing.width);
    context.styles = &styles;
    DrawDialView(canvas, dial, view, context);
    return context;
}

}  // namespace qrender::test
