// The illumination charts' bitmaps and windows on a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "charts/illumination/gui/IlluminationDlg.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MessageBox.h"

// Last: Xlib's macros (None, Bool, Status) must not meet the headers above.
#include "tests/dial/TestDial.h"
#include "tests/widgets/gui/GuiTest.h"
#include "tests/widgets/gui/ScreenPixels.h"

namespace {

// Checks the illumination charts in two ways: by painting them into memory bitmaps and reading
// pixels back, and by opening their dialogs and reading the screen. The fixture owns the dial that
// the charts draw and the list of help requests, so both outlive the dialogs that use them. In the
// window tests a timer works through a list of steps while the modal dialog runs, and the last
// step closes it.
std::unique_ptr<DialData> SouthWall() {
    return qtest::TestDial().Defined();
}

class IlluminationGui : public qtest::GuiTest {
protected:
    IlluminationGui() : GuiTest({.make = false}) {}
    void SetUp() override {
        GuiTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the set-up would carry on.
        if (HasFatalFailure()) return;
        wxInitAllImageHandlers();
        dial = SouthWall();
        // Help requests are recorded instead of opening anything; only the last argument is kept.
        qui::SetHelpLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv.back());
            return true;
        });
    }
    void TearDown() override {
        // The launcher holds a pointer to this fixture, so it is cleared before the fixture is
        // destroyed.
        qui::SetHelpLauncher({});
        GuiTest::TearDown();
    }

    std::unique_ptr<DialData> dial;
    std::vector<std::string> launched;
};

// Whatever the painter leaves untouched stays magenta, which SentinelPixels can then count.
wxImage PaintOnSentinel(int w, int h, const std::function<void(wxDC&)>& paint) {
    wxBitmap bitmap(w, h, 24);
    {
        // The inner scope ends the DC's life, releasing the bitmap before it is converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

int SentinelPixels(const wxImage& image) {
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            n += image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 255;
    return n;
}

::testing::AssertionResult Is(const wxImage& image, int x, int y, int r, int g, int b) {
    if (image.GetRed(x, y) == r && image.GetGreen(x, y) == g && image.GetBlue(x, y) == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << int(image.GetRed(x, y)) << ","
                                         << int(image.GetGreen(x, y)) << "," << int(image.GetBlue(x, y));
}

TEST_F(IlluminationGui, CartesianBitmapPaintedToItsEdges) {
    // The rectangle leaves 30 pixels on every side: 512 - 60 = 452 and 256 - 60 = 196. The painter
    // must still cover that margin.
    const wxImage image = PaintOnSentinel(512, 256, [&](wxDC& dc) {
        CIlluminationCartesianDlg::DrawChart(dc, *dial, wxRect(30, 30, 452, 196));
    });
    EXPECT_EQ(SentinelPixels(image), 0);
    // A black border along the edges (the toolkit blends the four corner pixels), light grey
    // inside, the chart's own outline at 30.
    for (auto [x, y] : {std::pair{1, 0}, {510, 0}, {0, 254}, {511, 1}, {200, 0}, {0, 100}, {511, 100}, {200, 255}})
        EXPECT_TRUE(Is(image, x, y, 0, 0, 0)) << x << "," << y;
    EXPECT_TRUE(Is(image, 5, 5, 0xF0, 0xF0, 0xF0));
    EXPECT_TRUE(Is(image, 30, 100, 0, 0, 0));
    // Pictures are saved only when the variable is set, and a failed save does not fail the test.
    const char* shots = std::getenv("QUADRELIO_CHART_SHOTS_DIR");
    if (shots) image.SaveFile(wxString(shots) + "/cartesian-512.png", wxBITMAP_TYPE_PNG);
}

TEST_F(IlluminationGui, PolarBitmapFillsItsSquare) {
    // Here the chart's rectangle is the whole bitmap, so its border falls on columns 0 and 511.
    const wxImage image = PaintOnSentinel(512, 512, [&](wxDC& dc) {
        CIlluminationPolarDlg::DrawChart(dc, *dial, wxRect(0, 0, 512, 512));
    });
    EXPECT_EQ(SentinelPixels(image), 0);
    EXPECT_TRUE(Is(image, 0, 100, 0, 0, 0));
    EXPECT_TRUE(Is(image, 511, 100, 0, 0, 0));
    EXPECT_TRUE(Is(image, 5, 5, 0xF0, 0xF0, 0xF0));
}

// Pixels of the sun's paths (golden yellow, 238, 191, 26) and of the chart's black lines.
struct ChartInk {
    int paths = 0;
    int black = 0;
    // Both inks are required, so a blank window, or one showing only black text or lines, does not
    // count as drawn.
    bool Drawn() const { return paths > 100 && black > 500; }
};
ChartInk InkOf(const wxImage& image) {
    ChartInk ink;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            // Ranges rather than exact values let slightly blended pixels count. The light grey
            // ground (240, 240, 240) stays out, since its green is not below 220.
            ink.paths += r > 200 && g > 150 && g < 220 && b < 90;
            ink.black += r < 40 && g < 40 && b < 40;
        }
    return ink;
}

// Opens the window, gives it two sizes and looks at the screen after each: the chart is drawn
// again at the new size. Each step returns true when it is done.
template <class Dlg>
void OpenResizeAndClose(const DialData& dial, const char* name, std::vector<std::string>& launched,
                        std::vector<std::string>& messages) {
    Dlg dlg(nullptr);
    // The dialog is given a pointer, so the dial must outlive it.
    dlg.Dial = &dial;
    const char* shots = std::getenv("QUADRELIO_CHART_SHOTS_DIR");
    const wxSize sizes[] = {{700, 420}, {1000, 760}};
    std::vector<std::function<bool()>> steps;
    // An idle step gives the window one timer tick after opening before the first resize.
    steps.push_back([] { return true; });
    for (int i = 0; i < 2; ++i) {
        steps.push_back([&dlg, size = sizes[i]] {
            dlg.SetClientSize(size);
            return true;
        });
        // The size is checked one tick after it was set, so that the event loop can handle the
        // resize in between.
        steps.push_back([&dlg, size = sizes[i]] {
            EXPECT_EQ(dlg.GetClientSize(), size);
            return true;
        });
        // The screen shows the chart within three seconds, not a blank window.
        steps.push_back([&dlg, shots, name, i, looks = 0]() mutable {
            // The picture comes from the screen, where another window could cover this one.
            dlg.Raise();
            const wxImage shown = ClientOnScreen(dlg);
            const ChartInk ink = InkOf(shown);
            // The count lives in the closure between ticks. Nineteen looks may ask for another
            // try; the twentieth goes on to the expectation, and 20 looks at 150 ms make the three
            // seconds.
            if (!ink.Drawn() && ++looks < 20) return false;
            EXPECT_TRUE(ink.Drawn()) << name << " at size " << i + 1 << ": " << ink.paths << " path and "
                                     << ink.black << " black pixels";
            if (shots)
                shown.SaveFile(wxString(shots) + "/" + name + "-" + std::to_string(i + 1) + ".png", wxBITMAP_TYPE_PNG);
            return true;
        });
    }
    // The event is handed straight to the dialog's handler, so the test does not depend on
    // keyboard focus.
    steps.push_back([&dlg] {
        // F1 asks for the charts' help topic.
        wxKeyEvent f1(wxEVT_CHAR_HOOK);
        f1.m_keyCode = WXK_F1;
        f1.SetEventObject(&dlg);
        dlg.GetEventHandler()->ProcessEvent(f1);
        return true;
    });
    steps.push_back([&dlg] {
        dlg.EndModal(wxID_OK);
        return true;
    });
    wxTimer timer;
    std::size_t next = 0;
    // ShowModal runs its own event loop, which delivers these ticks. Each tick runs at most one
    // step, and a step that returns false is run again on the next.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (next < steps.size() && steps[next]()) ++next;
    });
    timer.Start(150);
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    timer.Stop();
    // The closing step is counted too, because EndModal returns to it before ShowModal ends. A
    // dialog closed early leaves next short of the nine steps.
    EXPECT_EQ(next, steps.size());
    // With nothing launched, the last message is examined instead; either one must name the topic.
    const std::string asked = launched.empty() ? (messages.empty() ? "" : messages.back()) : launched.back();
    EXPECT_NE(asked.find("Illuminazione"), std::string::npos) << asked;
}

TEST_F(IlluminationGui, CartesianWindowOpensResizesAndCloses) {
    OpenResizeAndClose<CIlluminationCartesianDlg>(*dial, "cartesian-window", launched, messages);
}

TEST_F(IlluminationGui, PolarWindowKeepsItsButtonsInView) {
    OpenResizeAndClose<CIlluminationPolarDlg>(*dial, "polar-window", launched, messages);
    CIlluminationPolarDlg dlg(nullptr);
    dlg.SetClientSize(wxSize(600, 500));
    dlg.Layout();
    const wxRect client(dlg.GetClientSize());
    for (int id : {int(wxID_OK), int(CIlluminationChartDlg::kHelpId)}) {
        wxWindow* button = dlg.FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        // A button's position is relative to its parent, which need not be the dialog, so both
        // rectangles are compared in screen coordinates.
        const wxRect r(button->GetParent()->ClientToScreen(button->GetPosition()), button->GetSize());
        EXPECT_TRUE(wxRect(dlg.ClientToScreen(wxPoint(0, 0)), client.GetSize()).Contains(r)) << id;
    }
    EXPECT_EQ(dlg.GetTitle(), "Illuminazione del quadrante");
}

}  // namespace
