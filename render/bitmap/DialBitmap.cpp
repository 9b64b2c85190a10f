/*
 * Renders the dial, then any overlay, through a canvas on a memory DC and returns the pixels as an
 * image.
 */
#include "render/bitmap/DialBitmap.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "platform/canvas/wx/WxCanvas.h"
#include "render/DialFrame.h"

namespace qrender {

wxImage DrawDialBitmap(const DialData& dial, DialViewState& view, const RenderContext& context, int width,
                       int height, double ppi, const std::function<void(qcanvas::Canvas&)>& overlay) {
    if (width < 1 || height < 1) return wxImage();
    wxBitmap bitmap(width, height, 24);
    if (!bitmap.IsOk()) return wxImage();
    {
        // The inner block ends the canvas and then the DC before the conversion, so the bitmap is
        // no longer selected into a DC when its pixels are read.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        qcanvas::WxCanvasOptions options;
        options.ppiX = options.ppiY = ppi;
        options.deviceSize = wxSize(width, height);
        qcanvas::WxCanvas canvas(dc, options);
        DrawDialView(canvas, dial, view, context);
        if (overlay) overlay(canvas);
    }
    return bitmap.ConvertToImage();
}

}  // namespace qrender
