/*
 * Builds the start-up window around its bitmap and paints the texts over it. Create fixes the size
 * from the picture and keeps the resulting rectangle, which Show applies again. Painting reads the
 * version numbers from the public fields, so they must be set before the first paint.
 */
#include "app/gui/Splash.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/font.h>

#include "platform/text/Format.h"
#include "resources/Art.h"
#include "resources/Strings.h"
#include "widgets/gui/MessageBox.h"

bool CStartupSplash::Create(int id) {
    if (id == 185) Bitmap = qres::SplashPicture();
    // Without a valid bitmap the window still opens, at 536 by 418, but OnPaint then draws neither
    // picture nor text.
    const int w = Bitmap.IsOk() ? Bitmap.GetWidth() : 536;
    const int h = Bitmap.IsOk() ? Bitmap.GetHeight() : 418;
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const int x = screen.x + (screen.width - w) / 2;
    const int y = screen.y + (screen.height - h) / 2;
    if (!wxFrame::Create(nullptr, wxID_ANY, wxString(), wxPoint(x, y), wxSize(w, h),
                         wxBORDER_SIMPLE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP))
        return false;
    SetClientSize(w, h);
    // Taken after SetClientSize, so it holds the outer size that SetSize expects in Show.
    rect_ = GetRect();
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CStartupSplash::OnPaint, this);
    return true;
}

bool CStartupSplash::Show(bool show) {
    const bool changed = wxFrame::Show(show);
    if (show) SetSize(rect_);
    return changed;
}

std::string CStartupSplash::VersionText(int major, int minor) {
    return qtext::Format("v. %d.%d LE", major, minor);
}

void CStartupSplash::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (!Bitmap.IsOk()) return;
    const int w = Bitmap.GetWidth(), h = Bitmap.GetHeight();
    dc.DrawBitmap(Bitmap, 0, 0);

    struct Line {
        int height;
        double factor;
        wxString text;
    };
    // Heights and tops scale with the picture: at h = 418 the first line gets height 27 (418 / 15)
    // and top 146 (0.35 * 418, truncated).
    const Line lines[4] = {
        {h / 15, 0.35, qres::Str(40040)},
        {h / 10, 0.45, qres::Str(40041)},
        {h / 20, 0.60, "Vellanor"},
        {h / 30, 0.68, wxString::FromUTF8(VersionText(VersionMajor, VersionMinor))},
    };
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    for (const Line& line : lines) {
        wxFont font(wxFontInfo(wxSize(0, line.height)).FaceName("Arial"));
        if (!font.IsOk()) {
            qui::ShowMessage("error while creating font", qres::Str(qres::IDS_APP_TITLE), wxOK, this);
        } else {
            dc.SetFont(font);
        }
        const int top = static_cast<int>(line.factor * h);
        // Measured after SetFont, because centring needs the width in this line's own font.
        const wxSize extent = dc.GetTextExtent(line.text);
        dc.DrawText(line.text, w / 2 - extent.x / 2, top);
    }
}
