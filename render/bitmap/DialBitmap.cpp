#include "render/bitmap/DialBitmap.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "platform/canvas/wx/WxCanvas.h"
#include "render/DialFrame.h"

namespace qview {

wxImage DrawDialBitmap(const DialData& dial, DialViewState& view, const RenderContext& context, int width,
                       int height, double ppi) {
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        qcanvas::WxCanvasOptions options;
        options.ppiX = options.ppiY = ppi;
        options.deviceSize = wxSize(width, height);
        qcanvas::WxCanvas canvas(dc, options);
        DrawDialView(canvas, dial, view, context);
    }
    return bitmap.ConvertToImage();
}

}  // namespace qview
