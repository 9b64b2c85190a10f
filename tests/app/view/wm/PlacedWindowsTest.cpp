// The windows that the program sizes or places, under a window manager (openbox) as users run
// it: the simulation opened over the view after a table window, its strip and its way back, and
// the main window under the print verbs' messages, read from the X server as the screen shows
// them.
#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "AppFixture.h"
#include "app/gui/MainFrame.h"
#include "document/gui/ScioteraDoc.h"
#include "resources/CommandIds.h"
#include "tests/wm/Settled.h"
#include "tools/gui/SimulationDlg.h"
#include "view/gui/ScioteraView.h"

namespace {

// A window as the X server holds it: its frame (the window manager's decorations included) on
// the screen, and its own (client) size.
struct Shown {
    wxRect frame;
    wxSize client;
    bool operator==(const Shown&) const = default;
};

Shown ShownOnScreen(wxWindow* window) {
    GdkWindow* g = gtk_widget_get_window(window->GetHandle());
    gdk_display_sync(gdk_window_get_display(g));
    GdkRectangle r;
    gdk_window_get_frame_extents(g, &r);
    return {wxRect(r.x, r.y, r.width, r.height), wxSize(gdk_window_get_width(g), gdk_window_get_height(g))};
}

// With QUADRELIO_WM_SHOTS set, a picture of the screen (xwd) into that folder.
void Shot(const std::string& name) {
    const char* folder = std::getenv("QUADRELIO_WM_SHOTS");
    if (folder) {
        EXPECT_EQ(std::system(("xwd -root -silent -out '" + std::string(folder) + "/" + name + ".xwd'").c_str()), 0);
    }
}

// The modal dialog on screen, or null.
wxDialog* Modal() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) return d;
    return nullptr;
}

// Runs `command`, whose window is modal, and calls `step` on that window every 100 ms (the first
// time 100 ms after it is shown) with the count of calls before; `step` ends the window. A window
// still open after 60 s is ended and fails the test. A step may run the events while it waits:
// the next call comes after it has returned.
void WhileModal(AppTest& test, const std::function<void(int)>& command, const std::function<void(wxDialog&, int)>& step) {
    int calls = 0;
    bool stepping = false;
    const wxLongLong start = wxGetLocalTimeMillis();
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* dialog = Modal();
        if (!dialog || stepping) return;
        if (wxGetLocalTimeMillis() - start > 60000) {
            ADD_FAILURE() << "the window stayed open";
            dialog->EndModal(wxID_CANCEL);
            return;
        }
        stepping = true;
        step(*dialog, calls++);
        stepping = false;
    });
    timer.Start(100);
    command(0);
    timer.Stop();
    (void)test;
}

class PlacedWindowsTest : public AppTest {
protected:
    // The window on the screen once the window manager has settled it where the program last
    // asked, or has told the program where it put it instead (the toolkit's rectangle and the
    // X server's agree), and `wanted` holds.
    Shown Settled(wxWindow* window, const std::function<bool(const Shown&)>& wanted = [](const Shown&) { return true; }) {
        return wmtest::Settled(
            [window] { return std::pair(ShownOnScreen(window), window->GetScreenRect()); },
            [this](std::chrono::milliseconds time) {
                const auto end = std::chrono::steady_clock::now() + time;
                do {
                    Yield();
                    wxMilliSleep(5);
                } while (std::chrono::steady_clock::now() < end);
            },
            [&](const std::pair<Shown, wxRect>& seen) { return seen.second == seen.first.frame && wanted(seen.first); })
            .first;
    }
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
            shown = Settled(&d);
            fitted = d.GetSizer()->GetMinSize();
            Shot("simulation-opening-" + std::to_string(opening + 1));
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

// "min" under the window manager makes the simulation the 140-pixel strip at the foot of the view
// with no value cut and no label without its field, and "max" gives back the whole dialog in its
// place.
TEST_F(PlacedWindowsTest, MinGivesTheStripAndMaxTheWholeDialog) {
    ASSERT_TRUE(Start({WriteProject("verticale.qdl").string()}));
    const wxRect screen = wxDisplay(0u).GetClientArea();
    Shown whole, strip, back;
    wxSize fitted;
    std::vector<std::string> halfRows, cut;
    WhileModal(*this, [this](int) { Command(qres::ID_SIMULATION); }, [&](wxDialog& dialog, int calls) {
        auto& d = dynamic_cast<CSimulationDlg&>(dialog);
        wxCommandEvent press(wxEVT_BUTTON, CSimulationDlg::kCollapseId);
        if (calls == 5) {
            whole = Settled(&d);
            fitted = d.GetSizer()->GetMinSize();
            Shot("simulation-whole");
            d.Button(CSimulationDlg::kCollapseId)->ProcessWindowEvent(press);
        } else if (calls == 10) {
            strip = Settled(&d, [&](const Shown& s) { return s.frame != whole.frame; });
            Shot("simulation-strip");
            // A label and the field beside it (the same row of one sizer) are shown together;
            // nothing shown runs past the strip's foot.
            for (wxWindow* a : d.GetChildren()) {
                if (a->IsShown() && a->GetRect().GetBottom() >= strip.client.y) cut.push_back(a->GetLabel().utf8_string());
                for (wxWindow* b : d.GetChildren()) {
                    const bool sameRow = a->GetContainingSizer() && a->GetContainingSizer() == b->GetContainingSizer() &&
                                         a->GetRect().y < b->GetRect().GetBottom() && b->GetRect().y < a->GetRect().GetBottom();
                    if (sameRow && dynamic_cast<wxStaticText*>(a) && a->IsShown() && !b->IsShown())
                        halfRows.push_back(a->GetLabel().utf8_string());
                }
            }
            d.Button(CSimulationDlg::kCollapseId)->ProcessWindowEvent(press);
        } else if (calls == 15) {
            back = Settled(&d, [&](const Shown& s) { return s.frame != strip.frame; });
            Shot("simulation-back");
            d.EndModal(wxID_OK);
        }
    });
    const wxRect view = ViewRect();
    EXPECT_EQ(strip.frame.height, 140);
    EXPECT_EQ(strip.frame.width, whole.frame.width);
    EXPECT_EQ(strip.frame.x, whole.frame.x);
    EXPECT_EQ(strip.frame.GetBottom(), std::min(view.GetBottom(), screen.GetBottom())) << "at the foot of the view";
    EXPECT_TRUE(screen.Contains(strip.frame));
    EXPECT_TRUE(cut.empty()) << cut.front();
    EXPECT_TRUE(halfRows.empty()) << "\"" << halfRows.front() << "\" without its field";
    EXPECT_EQ(back.client, whole.client);
    EXPECT_GE(back.client.x, fitted.x);
    EXPECT_GE(back.client.y, fitted.y);
    EXPECT_EQ(back.frame, whole.frame);
}

// Started from the desktop's print verb, the program lets the window manager maximise the main
// window, and GTK lay it out so, before the print job asks or says anything: GTK centres a
// message box on its parent as GTK last saw the parent, which a moment after the show was the
// window still unmaximised in the screen's corner.
TEST_F(PlacedWindowsTest, PrintVerbsSpeakOverTheMainWindowAsTheScreenShowsIt) {
    const wxRect area = wxGetClientDisplayRect();
    std::vector<wxRect> seen;
    App().SetCommandLinePrinter([&](CScioteraDoc&, const std::string&) {
        GtkWidget* widget = App().MainFrame()->GetHandle();
        GdkWindow* g = gtk_widget_get_window(widget);
        wxPoint origin;
        gdk_window_get_origin(g, &origin.x, &origin.y);
        seen.emplace_back(origin, wxSize(gdk_window_get_width(g), gdk_window_get_height(g)));
        EXPECT_EQ(gtk_widget_get_allocated_width(widget), seen.back().width) << "laid out at its size";
        EXPECT_EQ(gtk_widget_get_allocated_height(widget), seen.back().height) << "laid out at its size";
    });
    EXPECT_FALSE(Start({"/p", WriteProject("stampa.qdl").string()}));
    App().SetCommandLinePrinter(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].GetLeft(), area.GetLeft());
    EXPECT_EQ(seen[0].GetRight(), area.GetRight());
    EXPECT_EQ(seen[0].GetBottom(), area.GetBottom());
    EXPECT_GT(seen[0].height, area.height - 100) << "maximised, under its title bar";
}

}  // namespace
