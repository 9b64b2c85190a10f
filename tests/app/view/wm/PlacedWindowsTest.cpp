// The windows that the program sizes or places, under a window manager (openbox) as users run
// it: the simulation opened over the view after a table window, its strip and its way back, read
// from the X server as the screen shows them.
#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <string>

#include "AppFixture.h"
#include "app/gui/MainFrame.h"
#include "document/gui/ScioteraDoc.h"
#include "resources/CommandIds.h"
#include "tools/gui/SimulationDlg.h"
#include "view/gui/ScioteraView.h"

namespace {

// A window as the X server holds it: its frame (the window manager's decorations included) on
// the screen, and its own (client) size.
struct Shown {
    wxRect frame;
    wxSize client;
};

Shown ShownOnScreen(wxWindow* window) {
    GdkWindow* g = gtk_widget_get_window(window->GetHandle());
    gdk_display_sync(gdk_window_get_display(g));
    GdkRectangle r;
    gdk_window_get_frame_extents(g, &r);
    return {wxRect(r.x, r.y, r.width, r.height), wxSize(gdk_window_get_width(g), gdk_window_get_height(g))};
}

// The modal dialog on screen, or null.
wxDialog* Modal() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) return d;
    return nullptr;
}

// Runs `command`, whose window is modal, and calls `step` on that window every 100 ms (the first
// time 100 ms after it is shown) with the count of calls before; `step` ends the window. A window
// still open after 20 s is ended and fails the test.
void WhileModal(AppTest& test, const std::function<void(int)>& command, const std::function<void(wxDialog&, int)>& step) {
    int calls = 0;
    const wxLongLong start = wxGetLocalTimeMillis();
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* dialog = Modal();
        if (!dialog) return;
        if (wxGetLocalTimeMillis() - start > 20000) {
            ADD_FAILURE() << "the window stayed open";
            dialog->EndModal(wxID_CANCEL);
            return;
        }
        step(*dialog, calls++);
    });
    timer.Start(100);
    command(0);
    timer.Stop();
    (void)test;
}

class PlacedWindowsTest : public AppTest {
protected:
    CScioteraView* View() { return App().Document() ? MainViewOf(*App().Document()) : nullptr; }
    // The view's drawing window on the screen.
    wxRect ViewRect() {
        wxWindow* w = View()->Canvas();
        return wxRect(w->ClientToScreen(wxPoint(0, 0)), w->GetClientSize());
    }
    // The lemniscate's table window, shown and ended with a real Esc.
    void TableWindowThenEsc() {
        bool shown = false;
        WhileModal(*this, [this](int) { Command(qres::ID_LEMNISCATE_TABLE); },
                   [&](wxDialog& table, int calls) {
                       shown = true;
                       if (calls == 2) {
                           wxUIActionSimulator keys;
                           keys.Char(WXK_ESCAPE);
                       } else if (calls > 20) {
                           ADD_FAILURE() << "Esc did not end the table window";
                           table.EndModal(wxID_CANCEL);
                       }
                   });
        EXPECT_TRUE(shown);
    }
};

// The simulation opened after the table window shows the whole dialog, at least its fitted
// size, centred at the foot of the view and inside the screen, every time: the window manager
// settling its frame after the show no longer leaves a window one pixel wide.
TEST_F(PlacedWindowsTest, TheSimulationOpensWholeAfterATableWindowEveryTime) {
    ASSERT_TRUE(Start({WriteProject("verticale.qdl").string()}));
    const wxRect screen = wxDisplay(0u).GetClientArea();
    for (int opening = 0; opening < 10; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening + 1));
        TableWindowThenEsc();
        Shown shown;
        wxSize fitted;
        WhileModal(*this, [this](int) { Command(qres::ID_SIMULATION); }, [&](wxDialog& d, int calls) {
            if (calls < 5) return;  // half a second for the window manager
            shown = ShownOnScreen(&d);
            fitted = d.GetSizer()->GetMinSize();
            d.EndModal(wxID_OK);
        });
        EXPECT_GE(shown.client.x, fitted.x);
        EXPECT_GE(shown.client.y, fitted.y);
        const wxRect view = ViewRect();
        EXPECT_NEAR(shown.frame.x, view.x + (view.width - shown.frame.width) / 2, 1) << "centred over the view";
        EXPECT_TRUE(screen.Contains(shown.frame)) << shown.frame.x << "," << shown.frame.y << " "
                                                 << shown.frame.width << "x" << shown.frame.height;
        if (HasFailure()) break;
    }
}

}  // namespace
