#pragma once
// The main view: the one view of the project document, shown as a scrolled drawing window
// filling the main frame's client area. It draws the document's dial through the shared
// drawing routine (render/), double-buffered, and keeps the drawing's state: the fitted scale
// and origin, the zoom, the scroll offsets and the 1:X sheet grid. Its commands live in small
// groups (view/*Commands.h) that keep their own state and see the view as a ViewCommandHost.
#include <array>
#include <functional>
#include <string>

#include <wx/bitmap.h>
#include <wx/docview.h>
#include <wx/scrolwin.h>

#include "document/gui/ScioteraDoc.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/wx/WindowPicture.h"
#include "render/RenderContext.h"
#include "render/ViewState.h"
#include "view/gui/ExportCommands.h"
#include "view/gui/PictureCommands.h"
#include "view/gui/PrintCommands.h"
#include "view/gui/ReverseCommands.h"
#include "view/gui/ScaledPrintCommands.h"
#include "view/gui/TableCommands.h"
#include "view/gui/ToolCommands.h"
#include "view/gui/ViewCommandHost.h"
#include "widgets/gui/AppServices.h"

class CScioteraView;
struct DialData;

// The drawing window of the view: a scrolled window inside the main frame that paints through
// the view. It never erases its background and never scrolls its pixels. The drawn window is
// kept as a picture: a paint copies the damaged part of it, and the view draws it again only
// after a refresh (every change of the dial or of the view's state asks for one), a scroll or a
// new size.
class CScioteraCanvas : public wxScrolledWindow {
public:
    CScioteraCanvas(CScioteraView* view, wxWindow* parent);
    CScioteraView* View() const { return view_; }
    void DetachView() { view_ = nullptr; }
    // Something drawn changed: the next paint draws the window again.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    // Paints the window (or `rect` of it) again with nothing changed, as when it is uncovered.
    void RefreshUnchanged(const wxRect* rect = nullptr) { wxScrolledWindow::Refresh(false, rect); }
    // How many times the window was drawn (not copied) since it was made.
    int DrawCount() const { return drawCount_; }
    // The window paints straight onto its own X window (see qcanvas::PaintStraightOntoWindow).
    void GTKHandleRealized() override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnColoursChanged(wxSysColourChangedEvent& event);
    CScioteraView* view_;
    qcanvas::WindowPicture picture_;
    wxPoint pictureViewStart_;
    double picturePpi_ = 0;
    bool pictureStale_ = true;
    int drawCount_ = 0;
};

// The view's own fields (Scale, OriginX, OriginY, Zoom, Zoomed, DeviceOffsetX, ...) are those
// of DialViewState, which the drawing routine reads and writes.
class CScioteraView : public wxView, public qrender::DialViewState, public ProjectView, public ViewCommandHost {
    // The command groups: each keeps its own state and binds its own commands on the view.
    ExportCommands exports_{*this};
    ScaledPrintCommands scaledPrint_{*this};
    PrintCommands prints_{*this};
    TableCommands tables_{*this};
    ReverseCommands reverse_{*this};
    PictureCommands pictures_{*this};
    ToolCommands tools_{*this, [this](int hour, int minute, int second, int day, int month, int year) {
                            pictures_.SaveSnapshot(hour, minute, second, day, month, year);
                        }};

public:
    // The groups' state under the names the program's callers and tests know on the view.
    CHourTableDlg& TableDlg = tables_.Window;
    std::array<int, 10>& ReverseHoldFixed = reverse_.HoldFixed;
    std::array<double, 12>& SearchRanges = reverse_.SearchRanges;
    std::function<int(CReverseDesignDlg&)>& RunReverseDialog = reverse_.RunDialog;
    wxWindow*& SimulationDlg = tools_.SimulationDlg;
    std::string& SnapshotFolder = pictures_.SnapshotFolder;

    // The view lives on `services` (the application's, or a test's), which outlive it.
    explicit CScioteraView(const qui::AppServices& services);

    // ProjectView
    void ResetZoom() override {
        Zoom = 1.0;
        Zoomed = 0;
    }
    void SetPictureScale(double pixelsPerUnit) override { PictureScale = pixelsPerUnit; }
    void ShowChangedProject() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    // Draws the dial page on a printer or print-preview DC (the screen paints through
    // PaintWindow).
    void OnDraw(wxDC* dc) override;
    // Every change of the document hides the 1:X sheet grid, forgets the selected sheets and
    // repaints the whole window.
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    bool OnClose(bool deleteWindow = true) override;
    // The main window's title is the project's name followed by the program's, whether the
    // project is modified or not (wx's own rule would append "*" and drop the program's name).
    void OnChangeFilename() override;

    CScioteraCanvas* Canvas() const { return canvas_; }

    // Paints the whole client area of the drawing window on `dc`: the dial drawn into a
    // memory bitmap of the client's size, then copied in one go.
    void PaintWindow(wxDC& dc);
    // The drawing window's client area drawn at `ppi` into a bitmap in the screen's format
    // (what PaintWindow copies); an invalid bitmap for an empty window.
    wxBitmap DrawWindowPicture(double ppi);
    // The same on `memory`, a memory DC of the client's size (the window's kept picture).
    void DrawWindowPicture(wxDC& memory, double ppi);
    // What a paint draws, on any canvas of the client's size at `ppi` (tests record it).
    void PaintOn(qcanvas::Canvas& canvas, double ppi);
    // Draws the dial on any DC for `context` (its styles are filled in from the user settings
    // of the target when empty). `ppi` is the DC's resolution (0: the DC's own).
    void DrawOn(wxDC& dc, qrender::RenderContext context, double ppi = 0, bool printing = false);

    // The mapping of the last screen drawing (for the mouse read-out and the tools).
    qrender::DialMapping ScreenMapping() const;
    // The scroll position in logical units (x >= 0, y <= 0).
    qcanvas::Point ScrollPositionLogical() const;

    // "Zoom tutto il quadrante": fit the whole drawing window again.
    void OnZoomAll(wxCommandEvent& event);
    // "Parametri...": the dial parameters sheet; on OK the dial is computed again and redrawn.
    void OnParameters(wxCommandEvent& event);
    // "Preferenze...": the preferences sheet over the application's user settings; on OK the
    // window is drawn again with them.
    void OnPreferences(wxCommandEvent& event);

    // ViewCommandHost
    DialData* Dial() const override;
    wxDocument* Document() const override { return GetDocument(); }
    qrender::DialViewState& DrawingState() override { return *this; }
    wxWindow* DrawingWindow() const override;
    void Redraw(bool erase) override;
    const qui::AppServices& Services() const override { return services_; }
    double ScreenPpi() const override;

    // Saves the simulation's stamped JPEG of the visible area for the instant given; the path
    // written, or empty when nothing was written.
    std::string SaveSimulationSnapshot(int hour, int minute, int second, int day, int month, int year) {
        return pictures_.SaveSnapshot(hour, minute, second, day, month, year);
    }

    // Print, print without the print dialog (the command line's print verbs) and print preview,
    // which the application sends the view.
    using PrintMode = PrintCommands::Mode;
    void RunPrintJob(PrintMode mode, const std::string& printer = {}) { prints_.Run(mode, printer); }
    void OnPrintCommand(wxCommandEvent& event);

    // The window the view's drawing window is created in (the main frame).
    wxFrame* HostFrame() const { return services_.hostFrame; }

private:
    // Draws the dial (or, without one, the window's colour) on `canvas` for `context`.
    void Draw(qcanvas::Canvas& canvas, qrender::RenderContext context);
    qcanvas::Point ScrollPositionLogical(double ppi) const;
    // Scroll bars covering the logical page at `ppi` pixels per inch.
    void ApplyScrollSizes(double ppi);

    const qui::AppServices& services_;
    CScioteraCanvas* canvas_ = nullptr;
    wxSize scrollSizeInPixels_;

    wxDECLARE_CLASS(CScioteraView);
};

// The main view of `doc`, if it has one.
CScioteraView* MainViewOf(const CScioteraDoc& doc);
