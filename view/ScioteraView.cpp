/*
 * Creates a document view's drawing window inside a shared host frame and sends its paint events
 * back to the view's OnDraw, which is empty here. The frame pointer is common to all views and
 * must be set before OnCreate, which otherwise returns false. OnClose undoes the link between
 * window and view.
 */
#include "view/ScioteraView.h"

#include <wx/dcclient.h>
#include <wx/frame.h>

namespace {
wxFrame* g_hostFrame = nullptr;
}

wxIMPLEMENT_DYNAMIC_CLASS(CScioteraView, wxView);

CScioteraCanvas::CScioteraCanvas(CScioteraView* view, wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE),
      view_(view) {
    // Stops the system erasing the background first, so OnPaint must clear the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CScioteraCanvas::OnPaint, this);
}

void CScioteraCanvas::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    DoPrepareDC(dc);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (view_) view_->OnDraw(&dc);
}

void CScioteraView::SetHostFrame(wxFrame* frame) { g_hostFrame = frame; }
wxFrame* CScioteraView::HostFrame() { return g_hostFrame; }

bool CScioteraView::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags)) return false;
    wxFrame* frame = g_hostFrame;
    if (!frame) return false;
    SetFrame(frame);
    canvas_ = new CScioteraCanvas(this, frame);
    // Makes the frame lay itself out again, so the new canvas gets its size.
    frame->SendSizeEvent();
    Activate(true);
    return true;
}

void CScioteraView::OnDraw(wxDC*) {}

void CScioteraView::OnUpdate(wxView*, wxObject*) {
    if (canvas_) canvas_->Refresh(true);
}

bool CScioteraView::OnClose(bool deleteWindow) {
    if (!wxView::OnClose(deleteWindow)) return false;
    Activate(false);
    if (canvas_) {
        // Detached first because the window can outlive the view; a late paint then finds a null
        // view_ and skips drawing.
        canvas_->DetachView();
        if (deleteWindow) canvas_->Destroy();
        canvas_ = nullptr;
    }
    return true;
}
