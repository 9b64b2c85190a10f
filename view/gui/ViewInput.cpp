#include "view/gui/ViewInput.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "dial/DialData.h"
#include "view/ViewInteraction.h"
#include "view/gui/ScioteraView.h"

namespace {

constexpr double kHimetricPerInch = 2540.0;

class WxInteractionHost : public qview::InteractionHost {
public:
    WxInteractionHost(CScioteraView& view, CScioteraCanvas& canvas) : view_(view), canvas_(canvas) {}
    ~WxInteractionHost() override { EndBusy(); }
    WxInteractionHost(const WxInteractionHost&) = delete;
    WxInteractionHost& operator=(const WxInteractionHost&) = delete;

    void ComputeDial() override {
        if (DialData* dial = view_.Dial()) dial->ComputeDial();
    }
    void MarkModified() override {
        if (wxDocument* doc = view_.GetDocument()) doc->Modify(true);
    }
    void Repaint() override { canvas_.Refresh(false); }
    void SetStatusText(int pane, const std::string& text) override {
        wxFrame* frame = view_.HostFrame();
        wxStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
        if (!bar || pane >= bar->GetFieldsCount()) return;
        bar->SetStatusText(wxString::FromUTF8(text), pane);
        bar->Update();
    }
    void SetCursor(qview::ViewCursor cursor) override {
        // The wait cursor shows at once, over the whole program, until the next cursor.
        if (cursor == qview::ViewCursor::Wait) {
            if (!busy_) wxBeginBusyCursor();
            busy_ = true;
            return;
        }
        EndBusy();
        wxStockCursor stock = wxCURSOR_ARROW;
        switch (cursor) {
            case qview::ViewCursor::SizeWE: stock = wxCURSOR_SIZEWE; break;
            case qview::ViewCursor::SizeNS: stock = wxCURSOR_SIZENS; break;
            case qview::ViewCursor::SizeAll: stock = wxCURSOR_SIZING; break;
            default: break;
        }
        canvas_.SetCursor(wxCursor(stock));
    }
    double LogicalPerPixel() const override { return kHimetricPerInch / view_.ScreenPpi(); }
    std::array<int, 2> CursorPosition() const override {
        const wxPoint p = canvas_.ScreenToClient(wxGetMousePosition());
        return {p.x, p.y};
    }

private:
    void EndBusy() {
        if (busy_) wxEndBusyCursor();
        busy_ = false;
    }
    CScioteraView& view_;
    CScioteraCanvas& canvas_;
    bool busy_ = false;
};

// Runs `action` on the view's interaction, if the view still has a project.
template <class Action>
void WithInteraction(CScioteraCanvas& canvas, Action action) {
    CScioteraView* view = canvas.View();
    DialData* dial = view ? view->Dial() : nullptr;
    if (!dial) return;
    WxInteractionHost host(*view, canvas);
    qview::ViewInteraction input(*view, *dial, host);
    action(input, host);
}

// A modal dialog is open over the window that holds `window`. Its keys and clicks are the
// dialog's; yet a popup over the dialog that a click outside it closes sends that click on to
// the window under the pointer, and never the release.
bool BehindModalDialog(wxWindow* window) {
    const wxWindow* own = wxGetTopLevelParent(window);
    for (const wxWindow* top : wxTopLevelWindows) {
        const auto* dialog = dynamic_cast<const wxDialog*>(top);
        if (dialog && dialog != own && dialog->IsModal()) return true;
    }
    return false;
}

// The buttons a mouse event says are held.
qview::HeldButtons HeldOf(const wxMouseEvent& e) { return {e.LeftIsDown(), e.RightIsDown()}; }

}  // namespace

int ViewKeyOf(int code, bool altOrControl) {
    namespace keys = qview::keys;
    if (altOrControl) return 0;
    switch (code) {
        case WXK_LEFT: case WXK_NUMPAD_LEFT: return keys::Left;
        case WXK_RIGHT: case WXK_NUMPAD_RIGHT: return keys::Right;
        case WXK_UP: case WXK_NUMPAD_UP: return keys::Up;
        case WXK_DOWN: case WXK_NUMPAD_DOWN: return keys::Down;
        case WXK_PAGEUP: case WXK_NUMPAD_PAGEUP: return keys::PageUp;
        case WXK_PAGEDOWN: case WXK_NUMPAD_PAGEDOWN: return keys::PageDown;
        case WXK_ESCAPE: return keys::Escape;
        case WXK_NUMPAD_ADD: return keys::NumPlus;
        case WXK_NUMPAD_SUBTRACT: return keys::NumMinus;
        case '+': case '=': return keys::Plus;
        case '-': case '_': return keys::Minus;
        default: break;
    }
    if (code >= 'a' && code <= 'z') code = code - 'a' + 'A';
    return qview::ViewInteraction::IsTableKey(code) ? code : 0;
}

void BindViewInput(CScioteraView&, CScioteraCanvas& canvas) {
    // Arrows and page keys belong to the key table, not to the scrolled window.
    canvas.DisableKeyboardScrolling();
    CScioteraCanvas* c = &canvas;
    // Between two moves the window shows the arrow unless a handler sets another cursor (an
    // edge, a drag).
    auto arrow = [c] { c->SetCursor(wxCursor(wxCURSOR_ARROW)); };
    // A click on the view behind a modal dialog is not taken.
    canvas.Bind(wxEVT_LEFT_DOWN, [c](wxMouseEvent& e) {
        if (BehindModalDialog(c)) return;
        c->SetFocus();
        WithInteraction(*c, [&](qview::ViewInteraction& in, auto&) { in.OnLButtonDown(e.GetX(), e.GetY()); });
        e.Skip();
    });
    canvas.Bind(wxEVT_LEFT_UP, [c](wxMouseEvent& e) {
        WithInteraction(*c, [&](qview::ViewInteraction& in, auto&) { in.OnLButtonUp(); });
        e.Skip();
    });
    canvas.Bind(wxEVT_LEFT_DCLICK, [c](wxMouseEvent& e) {
        if (BehindModalDialog(c)) return;
        WithInteraction(*c, [&](qview::ViewInteraction& in, auto&) { in.OnLButtonDblClk(e.GetX(), e.GetY()); });
        e.Skip();
    });
    canvas.Bind(wxEVT_RIGHT_DOWN, [c](wxMouseEvent& e) {
        if (BehindModalDialog(c)) return;
        c->SetFocus();
        WithInteraction(*c, [&](qview::ViewInteraction& in, auto&) { in.OnRButtonDown(e.GetX(), e.GetY()); });
        e.Skip();
    });
    canvas.Bind(wxEVT_RIGHT_UP, [c](wxMouseEvent& e) {
        WithInteraction(*c, [&](qview::ViewInteraction& in, auto&) { in.OnRButtonUp(); });
        e.Skip();
    });
    canvas.Bind(wxEVT_MOTION, [c, arrow](wxMouseEvent& e) {
        arrow();
        WithInteraction(*c, [&](qview::ViewInteraction& in, auto&) { in.OnMouseMove(e.GetX(), e.GetY(), HeldOf(e)); });
        e.Skip();
    });
    // Handled here and not skipped: the wheel zooms and never scrolls the window.
    canvas.Bind(wxEVT_MOUSEWHEEL, [c](wxMouseEvent& e) {
        if (e.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return;
        WithInteraction(*c, [&](qview::ViewInteraction& in, auto&) { in.OnMouseWheel(e.GetWheelRotation()); });
    });
    canvas.Bind(wxEVT_KEY_DOWN, [c](wxKeyEvent& e) {
        const int key = ViewKeyOf(e.GetKeyCode(), e.AltDown() || e.ControlDown() || e.RawControlDown());
        if (!key) {
            e.Skip();
            return;
        }
        WithInteraction(*c, [&](qview::ViewInteraction& in, auto&) { in.OnKeyDown(key); });
    });
}
