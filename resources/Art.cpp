/*
 * Paints the toolbar pictures and the splash background with wx drawing calls into 24-bit bitmaps,
 * and rasterises the program icon from SVG text. Each painter selects its bitmap into a memory DC,
 * draws from back to front and deselects the bitmap before returning it. Nothing is cached, so a
 * second call paints again. wx must be initialised first, because bitmaps and DCs need its
 * graphics layer.
 */
#include "resources/Art.h"

#include <cmath>

#include <wx/bmpbndl.h>
#include <wx/dcmemory.h>
#include <wx/icon.h>

#include "IconSvg.h"

namespace qres {

namespace {

// Three upright stripes inside a margin of one pixel at the sides and two at top and bottom. The
// last stripe takes what the integer division leaves: with a width of 16, (16 - 2) / 3 is 4, so
// the stripes start at x = 1, 5 and 9 and are 4, 4 and 6 wide.
void FlagStripes(wxDC& dc, const wxColour& a, const wxColour& b, const wxColour& c) {
    const int w = kToolbarImageWidth, h = kToolbarImageHeight;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(a));
    dc.DrawRectangle(1, 2, (w - 2) / 3, h - 4);
    dc.SetBrush(wxBrush(b));
    dc.DrawRectangle(1 + (w - 2) / 3, 2, (w - 2) / 3, h - 4);
    dc.SetBrush(wxBrush(c));
    dc.DrawRectangle(1 + 2 * ((w - 2) / 3), 2, w - 2 - 2 * ((w - 2) / 3), h - 4);
}

}  // namespace

wxBitmap ToolbarImage(int index) {
    const int w = kToolbarImageWidth, h = kToolbarImageHeight;
    wxBitmap bmp(w, h, 24);
    wxMemoryDC dc(bmp);
    const wxColour face(0xD4, 0xD0, 0xC8);
    // A new bitmap's pixels are undefined, so all of it is filled first. The margins keep this
    // colour, and an index without a case gives a plain blank.
    dc.SetBackground(wxBrush(face));
    dc.Clear();
    const wxColour dark(0x40, 0x40, 0x40);
    switch (index) {
        case 0: {  // parameters: a small dial with its gnomon
            dc.SetPen(wxPen(dark));
            dc.SetBrush(wxBrush(wxColour(0xF4, 0xE7, 0xC5)));
            dc.DrawRectangle(1, 1, 14, 13);
            for (int x : {2, 5, 8, 11, 14}) dc.DrawLine(8, 3, x, 13);
            dc.SetPen(wxPen(*wxRED, 2));
            dc.DrawLine(8, 3, 8, 9);
            break;
        }
        case 1: {  // open: a folder
            dc.SetPen(wxPen(dark));
            dc.SetBrush(wxBrush(wxColour(0xE8, 0xC0, 0x50)));
            dc.DrawRectangle(1, 4, 13, 9);
            dc.DrawRectangle(1, 2, 6, 3);
            dc.SetBrush(wxBrush(wxColour(0xF8, 0xD8, 0x70)));
            wxPoint lid[] = {{3, 7}, {15, 7}, {13, 12}, {1, 12}};
            dc.DrawPolygon(4, lid);
            break;
        }
        case 2: {  // save: a diskette
            dc.SetPen(wxPen(dark));
            dc.SetBrush(wxBrush(wxColour(0x30, 0x50, 0x90)));
            dc.DrawRectangle(1, 1, 14, 13);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(4, 1, 8, 5);
            dc.SetBrush(wxBrush(wxColour(0xC0, 0xC0, 0xC0)));
            dc.DrawRectangle(4, 9, 8, 5);
            break;
        }
        case 3: {  // print: a printer
            dc.SetPen(wxPen(dark));
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(4, 1, 8, 6);
            dc.SetBrush(wxBrush(wxColour(0x90, 0x90, 0x90)));
            dc.DrawRectangle(1, 6, 14, 6);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(4, 10, 8, 4);
            break;
        }
        case 4: {  // help: a question mark
            dc.SetPen(wxPen(wxColour(0x20, 0x40, 0xA0)));
            dc.SetBrush(wxBrush(wxColour(0xE0, 0xE8, 0xFF)));
            dc.DrawEllipse(1, 0, 14, 14);
            wxFont font(wxFontInfo(wxSize(0, 11)).Bold());
            dc.SetFont(font);
            dc.SetTextForeground(wxColour(0x20, 0x40, 0xA0));
            // The glyph's size depends on the font found, so it is measured: an extent of 6 by 13
            // goes to x = 5, y = 0. The 14 below is the ellipse's height, not the bitmap's.
            const wxSize t = dc.GetTextExtent("?");
            dc.DrawText("?", (w - t.x) / 2, (14 - t.y) / 2);
            break;
        }
        case 5:  // Italian
            FlagStripes(dc, wxColour(0x00, 0x92, 0x46), *wxWHITE, wxColour(0xCE, 0x2B, 0x37));
            break;
        case 6: {  // English
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(0x01, 0x21, 0x69)));
            dc.DrawRectangle(1, 2, 14, 11);
            dc.SetPen(wxPen(*wxWHITE, 3));
            dc.DrawLine(1, 2, 15, 13);
            dc.DrawLine(15, 2, 1, 13);
            dc.DrawLine(8, 2, 8, 13);
            dc.DrawLine(1, 7, 15, 7);
            // Red goes last and is 1 wide over white strokes 3 wide, so white stays visible on
            // both sides of it.
            dc.SetPen(wxPen(wxColour(0xC8, 0x10, 0x2E), 1));
            dc.DrawLine(8, 2, 8, 13);
            dc.DrawLine(1, 7, 15, 7);
            break;
        }
        case 7: {  // Czech
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(1, 2, 14, 6);
            dc.SetBrush(wxBrush(wxColour(0xD7, 0x14, 0x1A)));
            // Begins on row 7, the last row of the white rectangle, and covers it: white keeps 5
            // rows and red has 6.
            dc.DrawRectangle(1, 7, 14, 6);
            dc.SetBrush(wxBrush(wxColour(0x11, 0x45, 0x7E)));
            wxPoint wedge[] = {{1, 2}, {8, 7}, {1, 12}};
            dc.DrawPolygon(3, wedge);
            break;
        }
        case 8: {  // Portuguese (Brazil)
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(0x00, 0x9C, 0x3B)));
            dc.DrawRectangle(1, 2, 14, 11);
            dc.SetBrush(wxBrush(wxColour(0xFF, 0xDF, 0x00)));
            wxPoint diamond[] = {{8, 3}, {14, 7}, {8, 12}, {2, 7}};
            dc.DrawPolygon(4, diamond);
            dc.SetBrush(wxBrush(wxColour(0x00, 0x27, 0x76)));
            dc.DrawCircle(8, 7, 3);
            break;
        }
        default:
            break;
    }
    // The DC must let go of the bitmap before the caller uses it elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

wxBitmap SplashPicture() {
    const int w = 536, h = 418;
    wxBitmap bmp(w, h, 24);
    wxMemoryDC dc(bmp);
    dc.GradientFillLinear(wxRect(0, 0, w, h), wxColour(0xFB, 0xF3, 0xDC),
                          wxColour(0xE6, 0xD2, 0xA0), wxSOUTH);
    // A vertical dial drawn faintly behind the texts: hour lines fanning from the gnomon's
    // foot and two date curves.
    const wxPoint foot(w / 2, 40);
    dc.SetPen(wxPen(wxColour(0xC8, 0xB0, 0x78), 2));
    for (int hour = -6; hour <= 6; ++hour) {
        const double a = hour * 15.0 * M_PI / 180.0;
        const double len = 360.0;
        dc.DrawLine(foot.x, foot.y, foot.x + static_cast<int>(std::sin(a) * len),
                    foot.y + static_cast<int>(std::cos(a) * len * 0.9));
    }
    dc.SetPen(wxPen(wxColour(0x9C, 0xC4, 0x8C), 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Angles count counter-clockwise from three o'clock, so 200 to 340 passes through the bottom
    // and the curve sags. The transparent brush keeps the arc from being filled over the hour
    // lines.
    dc.DrawEllipticArc(40, 160, w - 80, 200, 200, 340);
    dc.DrawEllipticArc(80, 260, w - 160, 160, 200, 340);
    dc.SetPen(wxPen(wxColour(0x8A, 0x6D, 0x3B), 3));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(1, 1, w - 2, h - 2);
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

const char* ProgramIconSvg() { return generated::kProgramIconSvg; }

wxIconBundle ProgramIcon() {
    wxIconBundle icons;
    for (int size : {16, 32, 48, 64}) {
        wxBitmap bmp = wxBitmapBundle::FromSVG(ProgramIconSvg(), wxSize(size, size))
                           .GetBitmap(wxSize(size, size));
        // A size that cannot be rendered is left out, so the bundle may hold fewer sizes, or none.
        if (!bmp.IsOk()) continue;
        wxIcon icon;
        icon.CopyFromBitmap(bmp);
        icons.AddIcon(icon);
    }
    return icons;
}

}  // namespace qres
