/*
 * Paints one colour held elsewhere and lets a click replace it. A button release goes through
 * OnLeftUp to Click, which tests the point against a span derived from the edit's rectangle, asks
 * the installed chooser or the wx dialog for a colour, and writes it through the shared pointer.
 * The swatch caches nothing, so a repaint shows the current value.
 */
#include "settings/gui/ColorSwatch.h"

#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/textctrl.h>

#include "settings/Preferences.h"

namespace {

CColorSwatch::Chooser& ChooserOverride() {
    static CColorSwatch::Chooser chooser;
    return chooser;
}

// Red sits in the lowest byte: 0x00125492 gives 0x92, 0x54, 0x12, that is 146, 84, 18.
wxColour ToColour(std::int32_t c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

std::optional<std::int32_t> RunColourDialog(wxWindow* parent, std::int32_t start) {
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(ToColour(start));
    wxColourDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    const wxColour c = dialog.GetColourData().GetColour();
    if (!c.IsOk()) return std::nullopt;
    return Rgb(c.Red(), c.Green(), c.Blue());
}

// wxRect's right and bottom are the last pixels inside; adding one makes them exclusive, so left
// 10 and width 56 give 66.
qsettings::PixelRect PixelRectOf(const wxRect& r) { return {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1}; }

}  // namespace

void CColorSwatch::SetChooser(Chooser chooser) { ChooserOverride() = std::move(chooser); }

CColorSwatch::CColorSwatch(wxWindow* page, std::int32_t* color, wxTextCtrl* edit)
    : wxWindow(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE), color_(color), edit_(edit) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CColorSwatch::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &CColorSwatch::OnLeftUp, this);
}

void CColorSwatch::PlaceBesideEdit() {
    const qsettings::PixelRect s = qsettings::SwatchRect(PixelRectOf(edit_->GetRect()));
    SetSize(s.left, s.top, s.Width(), s.Height());
}

void CColorSwatch::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(ToColour(*color_)));
    dc.Clear();
}

bool CColorSwatch::Click(const wxPoint& point) {
    // The span is that of the page's own hit test, in the page's coordinates.
    const wxSize border = (GetSize() - GetClientSize()) / 2;
    // Mouse positions start inside the border, so the swatch's position and one border's thickness
    // are added.
    const wxPoint onPage = GetPosition() + wxPoint(border.x, border.y) + point;
    if (!qsettings::SwatchHit(PixelRectOf(edit_->GetRect()), onPage.x, onPage.y)) return false;
    const Chooser& chooser = ChooserOverride();
    const auto chosen = chooser ? chooser(GetParent(), *color_) : RunColourDialog(GetParent(), *color_);
    if (chosen) {
        *color_ = *chosen;
        Refresh(true);
    }
    // True after a cancelled choice too.
    return true;
}

void CColorSwatch::OnLeftUp(wxMouseEvent& event) { Click(event.GetPosition()); }
