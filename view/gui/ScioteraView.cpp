#include "view/gui/ScioteraView.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <cmath>
#include <utility>

#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "params/gui/ParametersCommand.h"
#include "platform/canvas/wx/WindowPicture.h"
#include "platform/canvas/wx/WxCanvas.h"
#include "platform/threads/WorkerPool.h"
#include "print/ScaleFactor.h"
#include "render/DialFrame.h"
#include "render/bitmap/PictureLoad.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "settings/UserSettings.h"
#include "settings/gui/PreferencesSheet.h"
#include "view/gui/ViewInput.h"
#include "view/gui/dialogs/KeyboardHelpDlg.h"
#include "widgets/gui/PaintWhileWaiting.h"
#include "widgets/gui/PrintSetup.h"

namespace {

constexpr double kHimetricPerInch = 2540.0;
constexpr int kScrollStep = 10;  // pixels per scroll unit
// The drawing window's picture is drawn in this many bands side by side (twice the threads of
// an 8-core machine, so that one slow band does not hold up the rest).
constexpr int kScreenBands = 16;
// Bands take nearly twice the CPU of the picture in one piece (what crosses a band edge is drawn
// by each band it reaches). A full redraw with every family at 1600 x 1111 takes 12 ms in bands
// on 8 threads and 17 ms on 4, against 29 ms in one piece; on 3 threads 21 ms and on 2 as long as
// in one piece. With fewer threads than this the picture is drawn in one piece.
constexpr int kBandThreads = 4;

}  // namespace

wxIMPLEMENT_CLASS(CScioteraView, wxView);

// ---- drawing window ----

CScioteraCanvas::CScioteraCanvas(CScioteraView* view, wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
      view_(view) {
    // The paint handler covers every pixel: no background erasing, no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The drawing depends on the scroll position: scrolling repaints the whole window
    // instead of moving its pixels.
    EnableScrolling(false, false);
    Bind(wxEVT_PAINT, &CScioteraCanvas::OnPaint, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &CScioteraCanvas::OnColoursChanged, this);
    for (auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
                      wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                      wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &CScioteraCanvas::OnScroll, this);
}

void CScioteraCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (!view_) {
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
        dc.Clear();
        return;
    }
    const double ppi = view_->ScreenPpi();
    const wxSize client = GetClientSize();
    if (pictureStale_ || picture_.Size() != client || GetViewStart() != pictureViewStart_ || ppi != picturePpi_) {
        // Drawing may set the scroll sizes, which can refresh the window: the picture is fresh
        // only from here.
        pictureStale_ = false;
        pictureViewStart_ = GetViewStart();
        picturePpi_ = ppi;
        if (client.x > 0 && client.y > 0)
            picture_.Draw(*this, client, [&](wxDC& memory) { view_->DrawWindowPicture(memory, ppi); });
        ++drawCount_;
    }
    // The paint DC is clipped to the damaged region: only that part is copied.
    picture_.CopyTo(dc);
}

void CScioteraCanvas::GTKHandleRealized() {
    wxScrolledWindow::GTKHandleRealized();
    qcanvas::PaintStraightOntoWindow(*this);
}

void CScioteraCanvas::Refresh(bool eraseBackground, const wxRect* rect) {
    pictureStale_ = true;
    wxScrolledWindow::Refresh(eraseBackground, rect);
}

void CScioteraCanvas::OnColoursChanged(wxSysColourChangedEvent& event) {
    event.Skip();
    Refresh(false);
}

void CScioteraCanvas::OnScroll(wxScrollWinEvent& event) {
    event.Skip();  // the scrolled window moves its position
    Refresh(false);
}

// ---- view ----

CScioteraView::CScioteraView(const qui::AppServices& services) : services_(services) {}

bool CScioteraView::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags)) return false;
    wxFrame* frame = HostFrame();
    if (!frame) return false;
    SetFrame(frame);
    canvas_ = new CScioteraCanvas(this, frame);
    BindViewInput(*this, *canvas_);
    LeftButtonDown = RightButtonDown = 0;
    pictures_.SnapshotFolder.clear();
    ApplyScrollSizes(ScreenPpi());
    Bind(wxEVT_MENU, &CScioteraView::OnZoomAll, this, qres::WxId(qres::ID_ZOOM_ALL));
    Bind(wxEVT_MENU, &CScioteraView::OnParameters, this, qres::WxId(qres::ID_FILE_NEW));
    Bind(wxEVT_MENU, &CScioteraView::OnPreferences, this, qres::WxId(qres::ID_PREFERENCES));
    pictures_.Bind(*this);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CKeyboardHelpDlg dlg(HostFrame());
        dlg.ShowModal();
    }, qres::WxId(qres::ID_KEYBOARD_HELP));
    tools_.Bind(*this);
    tables_.Bind(*this);
    reverse_.Bind(*this);
    exports_.Bind(*this);
    scaledPrint_.Bind(*this);
    frame->SendSizeEvent();
    Activate(true);
    return true;
}

void CScioteraView::OnParameters(wxCommandEvent&) {
    DialData* dial = Dial();
    if (!dial) return;
    const UserSettings* settings = services_.settings;
    const qparams::gui::ParametersOutcome outcome = qparams::gui::RunParametersCommand(
        HostFrame(), *dial,
        settings ? qparams::gui::FormatsOf(settings->GeneralSettings) : qparams::AngleFormats{},
        qui::WindowPictureLoader());
    if (!outcome.Confirmed) return;
    if (outcome.PictureScale) PictureScale = *outcome.PictureScale;
    if (wxDocument* doc = GetDocument()) doc->Modify(true);
}

void CScioteraView::ShowChangedProject() {
    if (canvas_) canvas_->Refresh(false);
}

void CScioteraView::OnPreferences(wxCommandEvent&) {
    UserSettings* settings = services_.settings;
    if (!settings) return;
    // Widths are shown in pixels: the screen's and clipboard's at the resolution the view
    // draws with, the printer's at the printer's.
    const int screenPpi = static_cast<int>(std::lround(ScreenPpi()));
    if (!qsettings::gui::RunPreferences(HostFrame(), *settings, screenPpi, qui::PrinterPpi(services_.PrintSetup()),
                                     services_.HelpFile()))
        return;
    if (canvas_) canvas_->Refresh(true);
}

wxWindow* CScioteraView::DrawingWindow() const { return canvas_; }

void CScioteraView::Redraw(bool erase) {
    if (canvas_) canvas_->Refresh(erase);
}

DialData* CScioteraView::Dial() const {
    auto* doc = dynamic_cast<CScioteraDoc*>(GetDocument());
    return doc ? &doc->Dial() : nullptr;
}

double CScioteraView::ScreenPpi() const {
    wxScreenDC screen;
    const wxSize ppi = screen.GetPPI();
    return ppi.y > 0 ? ppi.y : 96.0;
}

qcanvas::Point CScioteraView::ScrollPositionLogical() const { return ScrollPositionLogical(ScreenPpi()); }

qcanvas::Point CScioteraView::ScrollPositionLogical(double ppi) const {
    if (!canvas_) return {0, 0};
    const wxPoint start = canvas_->GetViewStart();
    int ux = 0, uy = 0;
    canvas_->GetScrollPixelsPerUnit(&ux, &uy);
    const double perPixel = kHimetricPerInch / ppi;
    return qcanvas::Point{static_cast<int>(std::lround(start.x * ux * perPixel)),
                          -static_cast<int>(std::lround(start.y * uy * perPixel))};
}

qrender::DialMapping CScioteraView::ScreenMapping() const {
    qrender::DialMapping m;
    m.record = Mapping();
    m.DeviceOffsetX = DeviceOffsetX;
    m.DeviceOffsetY = DeviceOffsetY;
    if (const DialData* dial = Dial()) {
        m.XMin = dial->XMin;
        m.YMin = dial->YMin;
    }
    return m;
}

void CScioteraView::ApplyScrollSizes(double ppi) {
    if (!canvas_) return;
    const wxSize size(static_cast<int>(std::lround(LogicalPageWidth * ppi / kHimetricPerInch)),
                      static_cast<int>(std::lround(LogicalPageHeight * ppi / kHimetricPerInch)));
    if (size == scrollSizeInPixels_) return;
    scrollSizeInPixels_ = size;
    canvas_->SetScrollRate(kScrollStep, kScrollStep);
    canvas_->SetVirtualSize(size);
}

void CScioteraView::DrawOn(wxDC& dc, qrender::RenderContext context, double ppi, bool printing) {
    qcanvas::WxCanvasOptions options;
    options.ppiX = options.ppiY = ppi;
    options.printing = printing;
    qcanvas::WxCanvas canvas(dc, options);
    Draw(canvas, std::move(context));
}

void CScioteraView::Draw(qcanvas::Canvas& canvas, qrender::RenderContext context) {
    if (!context.styles) context.styles = &StylesFor(context.target);
    if (!context.report) context.report = [this](const std::string& m) { ReportProblem(m); };
    // The 1:X sheets on screen and in pictures are those the print will give.
    context.printerPage = qui::PrintableArea(services_.PrintSetup());
    if (DialData* dial = Dial()) {
        qrender::DrawDialView(canvas, *dial, *this, context);
    } else if (context.target == qrender::RenderTarget::Screen) {
        const qcanvas::Extent e = canvas.SurfaceExtent();
        canvas.FillRect({0, 0, e.cx, -e.cy}, context.windowColor);
    }
}

void CScioteraView::PaintOn(qcanvas::Canvas& canvas, double ppi) {
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    qrender::RenderContext context;
    context.target = qrender::RenderTarget::Screen;
    context.scrollPosition = ScrollPositionLogical(ppi);
    context.windowColor = qcanvas::Rgb(window.Red(), window.Green(), window.Blue());
    if (wxWindow* dialog = tools_.SimulationDlg) {
        context.simulationCaption = [dialog](const std::string& text) {
            dialog->SetLabel(qres::Tr(text.c_str()));
        };
    }
    Draw(canvas, std::move(context));
}

void CScioteraView::PaintWindow(wxDC& dc) {
    const wxBitmap picture = DrawWindowPicture(ScreenPpi());
    if (picture.IsOk()) dc.DrawBitmap(picture, 0, 0, false);
}

wxBitmap CScioteraView::DrawWindowPicture(double ppi) {
    const wxSize client = canvas_ ? canvas_->GetClientSize() : wxSize();
    if (client.x <= 0 || client.y <= 0) return {};
    wxBitmap picture(client.x, client.y);
    {
        wxMemoryDC memory(picture);
        DrawWindowPicture(memory, ppi);
    }
    return picture;
}

void CScioteraView::DrawWindowPicture(wxDC& memory, double ppi) {
    {
        qcanvas::WxCanvasOptions options;
        options.ppiX = options.ppiY = ppi;
        options.bands = qthreads::WorkerThreads() >= kBandThreads ? kScreenBands : 0;
        qcanvas::WxCanvas canvas(memory, options);
        PaintOn(canvas, ppi);
    }
    // The drawing fixes the logical page; the document keeps it and the scroll bars cover it.
    if (auto* doc = dynamic_cast<CScioteraDoc*>(GetDocument())) {
        doc->LogicalWidth = LogicalPageWidth;
        doc->LogicalHeight = LogicalPageHeight;
    }
    ApplyScrollSizes(ppi);
}

void CScioteraView::OnDraw(wxDC* dc) {
    if (!dc) return;
    qrender::RenderContext context;
    context.target = qrender::RenderTarget::DialPage;
    context.printPreview = prints_.Preview != 0;
    context.printLandscape = prints_.Landscape != 0;
    if (wxDocument* doc = GetDocument())
        context.documentTitle = doc->GetUserReadableName().utf8_string();
    DrawOn(*dc, context, 0, true);
}

void CScioteraView::OnUpdate(wxView*, wxObject*) {
    qprint::ForgetSheets(*this);
    if (canvas_) canvas_->Refresh(false);
}

void CScioteraView::OnPrintCommand(wxCommandEvent& event) { prints_.RunCommand(qres::CommandOf(event.GetId())); }

void CScioteraView::OnZoomAll(wxCommandEvent&) {
    Zoomed = 0;
    Zoom = 1.0;
    if (canvas_) canvas_->Refresh(false);
}

void CScioteraView::OnChangeFilename() {
    wxDocument* doc = GetDocument();
    wxWindow* frame = GetFrame();
    if (!doc || !frame || !doc->GetDocumentManager()) return;
    frame->SetLabel(doc->GetDocumentManager()->MakeFrameTitle(doc));
}

bool CScioteraView::OnClose(bool deleteWindow) {
    if (!wxView::OnClose(deleteWindow)) return false;
    Activate(false);
    if (canvas_) {
        canvas_->DetachView();
        if (deleteWindow) canvas_->Destroy();
        canvas_ = nullptr;
    }
    return true;
}

CScioteraView* MainViewOf(const CScioteraDoc& doc) {
    return dynamic_cast<CScioteraView*>(doc.GetFirstView());
}
