/*
 * Paints a dial's gnomon construction as a column of text lines with a picture beside it. Nothing
 * is cached: each paint builds the design again from the dial record and scales the text to the
 * current client size. The opener must set Dial before showing the window and keep the dial alive
 * while it is open; with no dial or no design only the background is painted.
 */
#include "view/gui/dialogs/StyleDesignDlg.h"

#include <wx/dcclient.h>

#include "platform/canvas/wx/WxCanvas.h"
#include "render/Mapping.h"
#include "render/StyleDesign.h"
#include "render/StylePictures.h"
#include "resources/Strings.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/Help.h"

CStyleDesignDlg::CStyleDesignDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, qres::Tr("Progetto dello stilo"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    // Tells the toolkit not to erase the background itself, which avoids flicker but obliges
    // OnPaint to clear the window before anything else, its early returns included.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // 491 x 342 dialog units, and never so small that the picture leaves the window.
    const wxSize size = ConvertDialogToPixels(wxSize(491, 342));
    SetClientSize(wxSize(std::max(size.x, 660), std::max(size.y, 430)));
    Bind(wxEVT_PAINT, &CStyleDesignDlg::OnPaint, this);
    Bind(wxEVT_HELP, &CStyleDesignDlg::OnHelp, this);
    Bind(wxEVT_CHAR_HOOK, &CStyleDesignDlg::OnKey, this);
    qui::CloseOnEscape(this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // The text's size and positions follow the client size, so a resize must redraw the whole
        // window and not just the newly exposed strip.
        Refresh(false);
        e.Skip();
    });
}

void CStyleDesignDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (!Dial) return;
    const auto design = qrender::BuildStyleDesign(
        *Dial, [](const char* italian) { return qres::Tr(italian).utf8_string(); });
    if (!design) return;
    const wxSize client = GetClientSize();
    const qrender::AxisRect r{0, 0, client.x, client.y};
    // u is the vertical unit, a fortieth of the height in whole pixels: a client height of 430
    // gives u = 10 and a font 15 pixels high.
    const int u = client.y / 40, w = client.x / design->widthDivisor;
    // Arial of height 1.5u and width w; the toolkit keeps the face's own proportions.
    wxFont font(wxSize(0, static_cast<int>(1.5 * u)), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                false, "Liberation Sans");
    (void)w;
    dc.SetFont(font);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(GetForegroundColour());
    const int x0 = qrender::MapToRectX(0.01, r, 0, 10) + 5 * w;
    const int y0 = qrender::MapToRectY(0.01, r, 0, 10);
    int y = y0;
    for (const auto& line : design->lines) {
        // The gap is added before drawing, so it separates a line from the one above. With u = 10
        // a gapU of 1.5 moves down 15 pixels; fractions are dropped line by line.
        y += static_cast<int>(line.gapU * u);
        dc.DrawText(wxString::FromUTF8(line.text), x0, y);
    }
    qcanvas::WxCanvasOptions options;
    options.ppiX = options.ppiY = 2540.0;  // one logical unit per pixel
    qcanvas::WxCanvas canvas(dc, options);
    // The picture starts two units below the text's origin y0, and its y is passed negated, unlike
    // the text's.
    qrender::DrawStylePicture(canvas, design->picture, {qrender::MapToRectX(3.0, r, 0, 10), -(y0 + 2 * u)});
}

void CStyleDesignDlg::OnHelp(wxHelpEvent&) { qui::OpenHelpTopic(this, "html\\Visualizza.htm"); }

void CStyleDesignDlg::OnKey(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_F1) {
        qui::OpenHelpTopic(this, "html\\Visualizza.htm");
        return;
    }
    // A key not skipped in this hook goes no further, so everything except F1 is passed on.
    event.Skip();
}
