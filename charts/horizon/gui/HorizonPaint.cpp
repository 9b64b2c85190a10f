/*
 * Turns the window of heights and the horizon profile into pictures on a wxDC. The map takes two
 * steps: MapImage colours the heights into an image, and PaintMap only scales that image, so a
 * repaint does not need the heights again. PaintPlot draws straight from the profile and works out
 * its layout from the client size at each call. The painters keep no state between calls.
 */
#include "charts/horizon/gui/HorizonPaint.h"

#include <wx/bitmap.h>
#include <wx/font.h>

#include "platform/text/Format.h"
#include "resources/Strings.h"

namespace qhorizon::gui {

wxImage MapImage(const HeightWindow& window) {
    // The false leaves the pixels uncleared; the loops below write each one, row by row from the
    // top, in the order wxImage stores them.
    wxImage image(WindowSize, WindowSize, false);
    unsigned char* rgb = image.GetData();
    for (int r = 0; r < WindowSize; ++r)
        for (int c = 0; c < WindowSize; ++c) {
            const Rgb colour = HeightColour(window.At(r, c));
            *rgb++ = colour.red;
            *rgb++ = colour.green;
            *rgb++ = colour.blue;
        }
    return image;
}

void PaintMap(wxDC& dc, const wxRect& area, const wxImage& map) {
    const int w = area.width, h = area.height;
    // A wxRect built from two points includes both corners: an area 400 wide at x 0 gives 20 to
    // 380, a frame 361 wide. Deflating by 2 leaves 357 from x 22, whose centre is 200, the same as
    // the area's.
    const wxRect frame(wxPoint(area.x + w / 20, area.y + h / 20),
                       wxPoint(area.GetRight() + 1 - w / 20, area.GetBottom() + 1 - h / 20));
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(frame);
    wxRect inner = frame;
    inner.Deflate(2);
    const int cx = inner.x + inner.width / 2, cy = inner.y + inner.height / 2;
    // A very small area can leave no inside, and an image cannot be scaled to a zero size.
    if (map.IsOk() && inner.width > 0 && inner.height > 0)
        dc.DrawBitmap(wxBitmap(map.Scale(inner.width, inner.height, wxIMAGE_QUALITY_BOX_AVERAGE)),
                      inner.x, inner.y);
    dc.SetPen(wxPen(wxColour(255, 0, 0), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawLine(cx - 10, cy, cx + 10, cy);
    dc.DrawLine(cx, cy - 10, cx, cy + 10);
    dc.DrawEllipse(cx - 10, cy - 10, 21, 21);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void PaintPlot(wxDC& dc, const wxSize& client, const HorizonProfile& profile) {
    const wxColour grey(150, 150, 150);
    const wxRect p(25, 25, client.x - 50, client.y - 50);
    const int left = p.x, top = p.y, right = p.x + p.width, bottom = p.y + p.height;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(240, 240, 240)));
    dc.DrawRectangle(0, 0, client.x, client.y);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(left, top, right - left + 1, bottom - top + 1);
    // For a client 770 wide, left is 25 and right 745, so azimuth 0 falls on 385 and a half-degree
    // bin is one pixel wide.
    auto x = [&](double a) { return static_cast<int>(left + (right - left) * (a + 180) / 360); };
    auto y = [&](double v) { return static_cast<int>(bottom + (top - bottom) * v / 90); };
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, 10)).FaceName("Arial")));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    const wxPen dotted(grey, 1, wxPENSTYLE_DOT);
    for (int a = -180; a <= 180; a += 30) {
        dc.SetPen(dotted);
        if (a != -180 && a != 180) dc.DrawLine(x(a), bottom, x(a), top);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(x(a), bottom + 2, x(a), bottom - 2);
        dc.DrawText(qtext::Format("%2d", a), x(a) - 5, bottom + 3);
    }
    const wxString azimuth = qres::Tr("azimut");
    dc.DrawText(azimuth, static_cast<int>(left + (right - left) * 0.5) - dc.GetTextExtent(azimuth).x / 2,
                bottom + 15);
    for (int v = 0; v <= 90; v += 10) {
        dc.SetPen(dotted);
        if (v != 0 && v != 90) dc.DrawLine(left, y(v), right, y(v));
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(left - 2, y(v), left + 2, y(v));
        dc.DrawText(qtext::Format("%2d", v), left - 15, y(v) - 7);
    }
    dc.DrawText(qres::Tr("altezza"), left - 15, top - 22);
    // North at both ends: by the east (bins 361..719) to the south, then by the west (0..360).
    dc.SetPen(wxPen(grey, 1));
    // Altitudes below 0 or above 90 map outside the frame and are cut off here.
    dc.SetClippingRegion(p);
    std::vector<wxPoint> line;
    // Bin 360 is used twice, here and as the last point at the right edge, so 720 bins give 721
    // points.
    line.emplace_back(left, y(profile[360]));
    for (int i = 361; i < kProfileBins; ++i) line.emplace_back(x(i * 0.5 - 360), y(profile[static_cast<std::size_t>(i)]));
    for (int i = 0; i <= 360; ++i) line.emplace_back(x(i * 0.5), y(profile[static_cast<std::size_t>(i)]));
    dc.DrawLines(static_cast<int>(line.size()), line.data());
    dc.DestroyClippingRegion();
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    dc.SetFont(wxNullFont);
}

}  // namespace qhorizon::gui
