#include "widgets/gui/PaintWhileWaiting.h"

#include <gdk/gdk.h>
#include <glib.h>

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/thread.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace qui {

namespace {

// How often a held close looks whether the program is back at rest.
constexpr guint kRestCheckMilliseconds = 50;

// A close asked of `window` while the program waited. `program`: the window had no parent (the
// main window, or the splash that start-up replaces with it), so that its close is the
// program's own, asked of the program's main window should the window have gone meanwhile.
struct HeldClose {
    wxWeakRef<wxWindow> window;
    bool program = false;
};

std::vector<HeldClose>& HeldCloses() {
    static std::vector<HeldClose> held;
    return held;
}

guint g_restCheck = 0;  // the source that closes the held windows once the program is at rest

// The program is at rest when it runs no event's handler: the event loop's own dispatching is
// all there is on the stack (a handler's wait, message box or yield dispatches one level deeper),
// and the toolkit has no event waiting. The input it held through the wait (a command's keys
// typed after the close) goes first: asked between two of those events, the close would leave
// the main window on the screen until it is destroyed at idle time, and the next key would open
// its command's window (a file dialog) over a window that goes from under it. Handled first,
// the command's window comes over the main window, and the close waits until it is closed.
bool AtRest() { return g_main_depth() <= 1 && !gdk_events_pending(); }

// Once the program is at rest, closes the windows whose close was held as their close buttons
// would, asking about unsaved changes as usual.
gboolean CloseHeldWindows(gpointer) {
    if (!AtRest()) return G_SOURCE_CONTINUE;
    g_restCheck = 0;
    std::vector<HeldClose> held;
    held.swap(HeldCloses());
    std::vector<wxWindow*> closed;
    for (const HeldClose& close : held) {
        wxWindow* window = close.window;
        if (window && wxTheApp->IsScheduledForDestruction(window)) window = nullptr;
        if (!window && close.program) window = wxTheApp->GetTopWindow();
        if (!window || wxTheApp->IsScheduledForDestruction(window)) continue;
        if (std::find(closed.begin(), closed.end(), window) != closed.end()) continue;
        closed.push_back(window);
        window->Close();
    }
    return G_SOURCE_REMOVE;
}

// While the windows are painted for a wait: a close is held until the program is back at rest
// (the window manager's, the title bar's or a command's), and the user's input (keys, the
// mouse, menu and toolbar commands, the controls' notices) is dropped. The toolkit keeps the
// input it holds itself (keys and buttons) until the wait is over.
class WaitingEvents : public wxEventFilter {
public:
    WaitingEvents() { wxEvtHandler::AddFilter(this); }
    ~WaitingEvents() override { wxEvtHandler::RemoveFilter(this); }
    WaitingEvents(const WaitingEvents&) = delete;
    WaitingEvents& operator=(const WaitingEvents&) = delete;

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_CLOSE_WINDOW) {
            Hold(dynamic_cast<wxWindow*>(event.GetEventObject()));
            if (auto& close = static_cast<wxCloseEvent&>(event); close.CanVeto()) close.Veto();
            return Event_Ignore;
        }
        // A window made or destroyed is told so whatever its kind.
        if (event.GetEventCategory() == wxEVT_CATEGORY_USER_INPUT && type != wxEVT_CREATE && type != wxEVT_DESTROY)
            return Event_Ignore;
        return Event_Skip;
    }

private:
    static void Hold(wxWindow* window) {
        if (!window) return;
        std::vector<HeldClose>& held = HeldCloses();
        for (const HeldClose& close : held)
            if (close.window == window) return;
        held.push_back({window, window->IsTopLevel() && !window->GetParent()});
        if (!g_restCheck) g_restCheck = g_timeout_add(kRestCheckMilliseconds, CloseHeldWindows, nullptr);
    }
};

}  // namespace

void PaintWhileWaiting() {
    if (!wxThread::IsMain()) return;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop || loop->IsYielding()) return;
    WaitingEvents waiting;
    loop->YieldFor(wxEVT_CATEGORY_UI);
}

qrender::PictureLoader WindowPictureLoader() {
    return [load = qrender::LoadingDialPictureWhile(PaintWhileWaiting)](DialData& dial, std::string* refusal) {
        wxBusyCursor wait;
        return load(dial, refusal);
    };
}

}  // namespace qui
