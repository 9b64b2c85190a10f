/*
 * Runs the two chart windows and lends their painters to callers with a device context of their
 * own. At each paint the base window clears itself, takes the chart area less a margin and passes
 * it to the derived window's Paint, which calls the chart's painter. The static DrawChart
 * functions reach the same painters without a window. The dial is only pointed to, so it must
 * outlive the window's painting.
 */
#include "charts/illumination/gui/IlluminationDlg.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>

#include "platform/canvas/wx/WxCanvas.h"
#include "resources/Strings.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/Help.h"

namespace {

qcanvas::WxCanvasOptions PixelUnits() {
    qcanvas::WxCanvasOptions options;
    // An inch is 2540 hundredths of a millimetre, so at 2540 pixels per inch a 0.01 mm unit is
    // exactly one pixel.
    options.ppiX = options.ppiY = 2540.0;  // one logical unit per pixel
    return options;
}

// Right and bottom are one past the last pixel: x 25 and width 100 give 125, where
// wxRect::GetRight() would give 124.
qcharts::ChartRect Edges(const wxRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

}  // namespace

CIlluminationChartDlg::CIlluminationChartDlg(wxWindow* parent, wxSize dialogUnits)
    : wxDialog(parent, wxID_ANY, qres::Tr("Illuminazione del quadrante"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX) {
    // wxAutoBufferedPaintDC needs this style; the system then no longer erases the background, so
    // OnPaint must clear it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(ConvertDialogToPixels(dialogUnits));
    Bind(wxEVT_PAINT, &CIlluminationChartDlg::OnPaint, this);
    Bind(wxEVT_HELP, [this](wxHelpEvent&) { OnHelp(); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_F1) {
            OnHelp();
            return;
        }
        // Passes other keys on; without it the hook would swallow them before the buttons saw
        // them.
        e.Skip();
    });
    qui::CloseOnEscape(this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // Lets the default handling lay out the sizer, which keeps the polar window's button row
        // at the bottom.
        e.Skip();
        Refresh(true);
    });
}

wxRect CIlluminationChartDlg::ChartArea() const { return wxRect(GetClientSize()); }

void CIlluminationChartDlg::OnPaint(wxPaintEvent&) {
    // Created before the dial is checked, since a paint handler must always make a paint DC, even
    // with nothing to chart.
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (!Dial) return;
    wxRect area = ChartArea();
    area.Deflate(25);
    qcanvas::WxCanvas canvas(dc, PixelUnits());
    Paint(canvas, Edges(area));
}

void CIlluminationChartDlg::OnHelp() { qui::OpenHelpTopic(this, kHelpTopic); }

CIlluminationCartesianDlg::CIlluminationCartesianDlg(wxWindow* parent)
    : CIlluminationChartDlg(parent, wxSize(635, 292)) {}

void CIlluminationCartesianDlg::Paint(qcanvas::Canvas& canvas, qcharts::ChartRect area) {
    qcharts::DrawCartesianChart(canvas, *Dial, area);
}

void CIlluminationCartesianDlg::DrawChart(wxDC& dc, const DialData& dial, const wxRect& chart) {
    qcanvas::WxCanvas canvas(dc, PixelUnits());
    qcharts::DrawCartesianChart(canvas, dial, Edges(chart));
}

CIlluminationPolarDlg::CIlluminationPolarDlg(wxWindow* parent) : CIlluminationChartDlg(parent, wxSize(583, 470)) {
    // "OK" and "?" in a row along the bottom, so that they are in view at every size.
    auto* row = new wxPanel(this);
    auto* ok = new wxButton(row, wxID_OK, "OK");
    auto* help = new wxButton(row, kHelpId, "?");
    auto* rowSizer = new wxBoxSizer(wxHORIZONTAL);
    rowSizer->AddStretchSpacer();
    rowSizer->Add(ok, 0, wxALL, 5);
    rowSizer->AddStretchSpacer();
    rowSizer->Add(help, 0, wxALL, 5);
    rowSizer->AddStretchSpacer();
    row->SetSizer(rowSizer);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The spacer takes all the spare height, pushing the row to the bottom and leaving the area
    // above it free for the chart.
    sizer->AddStretchSpacer();
    sizer->Add(row, 0, wxEXPAND);
    SetSizer(sizer);
    ok->SetDefault();
    help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { qui::OpenHelpTopic(this, kHelpTopic); });
    buttons_ = row;
    Layout();
}

wxRect CIlluminationPolarDlg::ChartArea() const {
    wxRect r(GetClientSize());
    // A client 500 high with a row of 40 leaves 460; a window shorter than its row gives 0, not a
    // negative height.
    if (buttons_) r.height = std::max(0, r.height - buttons_->GetSize().y);
    return r;
}

void CIlluminationPolarDlg::Paint(qcanvas::Canvas& canvas, qcharts::ChartRect area) {
    qcharts::DrawPolarChart(canvas, *Dial, area);
}

void CIlluminationPolarDlg::DrawChart(wxDC& dc, const DialData& dial, const wxRect& chart) {
    qcanvas::WxCanvas canvas(dc, PixelUnits());
    // A local copy, because DrawPolarChart squares the rectangle it is given in place.
    qcharts::ChartRect square = Edges(chart);
    qcharts::DrawPolarChart(canvas, dial, square);
}
