#pragma once
// The main view: the one view of the project document, shown as a scrolled drawing window
// filling the main frame's client area.
#include <wx/docview.h>
#include <wx/scrolwin.h>

class CScioteraView;

// The drawing window of the view: a scrolled window inside the main frame that paints through
// the view's OnDraw.
class CScioteraCanvas : public wxScrolledWindow {
public:
    CScioteraCanvas(CScioteraView* view, wxWindow* parent);
    CScioteraView* View() const { return view_; }
    void DetachView() { view_ = nullptr; }

private:
    void OnPaint(wxPaintEvent& event);
    CScioteraView* view_;
};

class CScioteraView : public wxView {
public:
    CScioteraView() = default;

    // Zoom factor: 1.0 shows the whole drawing window.
    double Zoom = 1.0;
    // Set when the user zooms or moves the drawing; 0 makes the next drawing fit again.
    int Zoomed = 0;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    bool OnClose(bool deleteWindow = true) override;

    CScioteraCanvas* Canvas() const { return canvas_; }

    // The window the view's drawing window is created in (the main frame). Set by the
    // application before the document and its view are created.
    static void SetHostFrame(wxFrame* frame);
    static wxFrame* HostFrame();

private:
    CScioteraCanvas* canvas_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CScioteraView);
};
