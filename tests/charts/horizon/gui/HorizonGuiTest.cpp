// The local horizon tool driven as a user would: load a grid, compute, look at the plot, save;
// the tool's buttons and close box do nothing while it works.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "charts/horizon/gui/HorizonDlg.h"
#include "charts/horizon/gui/HorizonPaint.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "platform/text/Format.h"
#include "tests/params/gui/RunSteps.h"
#include "tests/widgets/gui/ContextHelpSurvey.h"
#include "tests/widgets/gui/GuiTest.h"
#include "widgets/gui/FileDialogs.h"
#include "widgets/gui/MessageBox.h"

namespace {

namespace fs = std::filesystem;

// 600 × 600 cells of 3" around 45° N 10° E: gentle hills and a ridge 4 km south of the place,
// a lake to the west and a patch without data to the north-west.
std::string RidgeGrid() {
    // The lower-left corner lies 300 cells, or 0.25°, west and south of the place: 9.75° E, 44.75°
    // N. Rows run from north to south, so the place sits at the grid's middle, where rows 299 and
    // 300 meet columns 299 and 300.
    std::string text = qtext::Format(
        "ncols 600\nnrows 600\nxllcorner %.12f\nyllcorner %.12f\ncellsize %.12f\nNODATA_value -9999\n",
        10 - 300.0 / 1200, 45 - 300.0 / 1200, 1.0 / 1200);
    for (int r = 0; r < 600; ++r) {
        for (int c = 0; c < 600; ++c) {
            // The ridge peaks at row 345, 45 rows of about 93 m south of the middle, and adds 900
            // m there. Six rows to either side the addition has fallen to 900 / e, about 331 m.
            long h = std::lround(200 + 80 * std::sin(c * 0.05) * std::cos(r * 0.04) +
                                 900 * std::exp(-std::pow((r - 345) / 6.0, 2)));
            // A disc of 30 cells' radius, centred 100 cells west of the place. It replaces the
            // hill height with -25, a real height below sea level and not the missing-data mark.
            if ((c - 200) * (c - 200) + (r - 300) * (r - 300) < 900) h = -25;
            if (r < 60 && c < 60) h = -9999;
            text += std::to_string(h) + (c == 599 ? "\n" : " ");
        }
    }
    return text;
}

// Gives each test its own folder with the ridge grid, file dialogs answered from `openPath` and
// `savePath`, and a tool set to the place at the grid's middle.
class HorizonGui : public qtest::GuiTest {
protected:
    HorizonGui() : GuiTest({.make = false}) {}
    void SetUp() override {
        GuiTest::SetUp();
        // A fatal failure in the base's SetUp leaves only that function, so it is checked here.
        // `folder` then stays empty, which TearDown relies on.
        if (HasFatalFailure()) return;
        // The process number keeps test processes running at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("quadrelio-horizon-gui-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        grid = folder / "ridge.asc";
        std::ofstream(grid, std::ios::binary) << RidgeGrid();
        // The handlers read the paths when they are called, so a script step can set `openPath`
        // just before it clicks.
        qui::SetOpenPathHandler([this](const qui::SaveRequest&) { return wxString(openPath); });
        qui::SetSavePathHandler([this](const qui::SaveRequest&) { return wxString(savePath); });
        tool.Latitude = 45;
        // Longitudes count positive to the west: -10 here is the grid's 10° E.
        tool.Longitude = -10;
        tool.IgnoredRadius = 180;
        tool.ObserverHeight = 2;
    }
    void TearDown() override {
        // The handlers hold a pointer to this fixture, so they must be gone before it is
        // destroyed.
        qui::SetOpenPathHandler({});
        qui::SetSavePathHandler({});
        if (!folder.empty()) fs::remove_all(folder);
        GuiTest::TearDown();
    }

    wxWindow* Control(int id) { return tool.Window() ? tool.Window()->FindWindow(id) : nullptr; }
    // Sends the button event straight to its handler, without mouse or focus, so the handler has
    // run when this returns. A missing button ends only this function: the calling step goes on.
    void Click(int id) {
        wxWindow* b = Control(id);
        ASSERT_NE(b, nullptr);
        wxCommandEvent e(wxEVT_BUTTON, b->GetId());
        e.SetEventObject(b);
        b->GetEventHandler()->ProcessEvent(e);
    }
    // Finds the plot by its title among the shown top-level windows; null until it is up, so a
    // step can poll for it.
    static wxDialog* Plot() {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsShown() && d->GetTitle() == "Profilo dell'orizzonte")
                return d;
        return nullptr;
    }
    // Runs the tool modally while `script` is polled every 50 ms: each step returns true when
    // it is done, and the next one follows.
    void RunTool(std::vector<std::function<bool()>> script) {
        wxTimer timer;
        std::size_t next = 0;
        // The modal loop delivers these ticks, which is how the script runs while DoModal blocks.
        // An unfinished step is called again from its start on the next tick, so whatever it does
        // before returning false is repeated. The last step has to close the tool, or DoModal does
        // not return.
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (next < script.size() && script[next]()) ++next;
        });
        timer.Start(50);
        tool.DoModal(nullptr);
        timer.Stop();
        // A smaller count means the tool closed before the script was through.
        EXPECT_EQ(next, script.size());
    }

    fs::path folder, grid;
    std::string openPath, savePath;
    CHorizonDlg tool;
};

// F1 over each button and field gives its text in every help language.
TEST_F(HorizonGui, EveryControlHasItsContextHelp) {
    qtest::ContextHelpSurvey survey;
    RunTool({[&] {
        // The survey needs the live window, so it is taken inside the run and compared after it.
        survey = qtest::SurveyContextHelp(tool.Window());
        Click(CHorizonDlg::kExitId);
        return true;
    }});
    EXPECT_EQ(survey.pairedControls,
              (std::set<int>{CHorizonDlg::kLoadId, CHorizonDlg::kComputeId, CHorizonDlg::kObserverHeightId,
                             CHorizonDlg::kIgnoredRadiusId, CHorizonDlg::kSaveId, CHorizonDlg::kExitId,
                             CHorizonDlg::kHelpId}));
    EXPECT_TRUE(survey.missing.empty());
}

TEST_F(HorizonGui, LoadComputePlotAndSave) {
    openPath = grid.string();
    savePath = (folder / "ridge").string();  // the extension is added
    const char* shots = std::getenv("QUADRELIO_HORIZON_SHOTS_DIR");
    int waited = 0;
    RunTool({
        [&] {
            EXPECT_FALSE(Control(CHorizonDlg::kComputeId)->IsEnabled());
            EXPECT_FALSE(Control(CHorizonDlg::kSaveId)->IsEnabled());
            Click(CHorizonDlg::kLoadId);
            // Busy: "ESCI", the close box and the buttons do nothing.
            Click(CHorizonDlg::kExitId);
            tool.Window()->Close();
            Click(CHorizonDlg::kLoadId);
            EXPECT_TRUE(tool.Window()->IsShown());
            return true;
        },
        [&] { return Control(CHorizonDlg::kComputeId)->IsEnabled(); },
        [&] {
            // With pictures wanted, nine ticks return false and the tenth goes on, a delay of
            // about half a second.
            if (shots && ++waited < 10) return false;  // let the map be drawn
            if (shots) ShootScreen(tool.Window()->GetScreenRect(), wxString(shots) + "/horizon-dialog.png");
            Click(CHorizonDlg::kComputeId);
            return true;
        },
        [&] {
            wxDialog* plot = Plot();
            // The plot may not be up yet; returning false looks again on the next tick.
            if (!plot) return false;
            EXPECT_TRUE(plot->IsShownOnScreen());
            // Esc closes it, as it closes every window of the program.
            wxKeyEvent esc(wxEVT_CHAR_HOOK);
            esc.m_keyCode = WXK_ESCAPE;
            esc.SetEventObject(plot);
            plot->ProcessWindowEvent(esc);
            // If Esc did not end the plot, it is ended here, so that the test reports a failure
            // instead of waiting for ever.
            if (plot->IsModal()) {
                ADD_FAILURE() << "Esc left the plot open";
                plot->EndModal(wxID_CANCEL);
            }
            return true;
        },
        [&] {
            // Saving becomes possible only after the computation, so the step waits for the button
            // before it clicks.
            if (!Control(CHorizonDlg::kSaveId)->IsEnabled()) return false;
            Click(CHorizonDlg::kSaveId);
            Click(CHorizonDlg::kExitId);
            return true;
        },
    });
    // The message is streamed only when the check fails, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(tool.HeightWindow.PlaceCovered);
    // The crest stands roughly 870 m above the place at 4.2 km, about 12° up, well over the limit
    // of 5.
    EXPECT_GT(tool.Profile[0], 5);   // the ridge to the south
    EXPECT_LT(tool.Profile[360], 0); // open to the north
    std::ifstream ele(folder / "ridge.ele", std::ios::binary);
    std::string line;
    int lines = 0;
    while (std::getline(ele, line)) ++lines;
    // Five header lines and one line for each of the 720 directions.
    EXPECT_EQ(lines, 725);
}

TEST_F(HorizonGui, RefusalsAndOutOfRangeEntries) {
    const fs::path bad = folder / "bad.asc";
    // Lacks the `nrows` line, which the first refusal names.
    std::ofstream(bad, std::ios::binary) << "ncols 3\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n1 2 3\n";
    const fs::path far = folder / "far.asc";
    // Well formed, but it spans 20° to 21° E, far from the place at 10° E.
    std::ofstream(far, std::ios::binary) << "ncols 2\nnrows 2\nxllcorner 20\nyllcorner 45\ncellsize 0.5\n1 2 3 4\n";
    RunTool({
        [&] {
            openPath = bad.string();
            Click(CHorizonDlg::kLoadId);
            return true;
        },
        [&] { return messages.size() == 1; },
        [&] {
            // The tool ignores clicks while it works, so each load waits for the previous one's
            // message.
            openPath = far.string();
            Click(CHorizonDlg::kLoadId);
            return true;
        },
        [&] { return messages.size() == 2; },
        [&] {
            openPath = grid.string();
            Click(CHorizonDlg::kLoadId);
            return true;
        },
        [&] { return Control(CHorizonDlg::kComputeId)->IsEnabled(); },
        [&] {
            static_cast<wxTextCtrl*>(Control(CHorizonDlg::kObserverHeightId))->SetValue("abc");
            Click(CHorizonDlg::kComputeId);
            // A valid height again, so that the second attempt gets as far as the radius, where
            // 2500 is over the limit of 2000.
            static_cast<wxTextCtrl*>(Control(CHorizonDlg::kObserverHeightId))->SetValue("3");
            static_cast<wxTextCtrl*>(Control(CHorizonDlg::kIgnoredRadiusId))->SetValue("2500");
            Click(CHorizonDlg::kComputeId);
            // Both attempts were refused before any work began, so the tool is not busy and
            // accepts the exit.
            Click(CHorizonDlg::kExitId);
            return true;
        },
    });
    // Fatal, because the lines below index the four messages.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "File DEM non valido: manca «nrows» nell'intestazione.");
    EXPECT_EQ(messages[1], "Questo file non copre la zona circostante al quadrante.");
    EXPECT_EQ(messages[2], "Digitare un numero.");
    EXPECT_EQ(messages[3], "Digitare un numero compreso tra 0 e 2000.");
    EXPECT_EQ(tool.ObserverHeight, 3);  // exchanged before the radius was refused
}

// A grid of 30" cells whose values fall around the place but not on it: the user is told why
// the profile cannot be computed, and a grid of 3" cells then makes it possible.
TEST_F(HorizonGui, AGridThatMissesThePlacesCellSaysWhy) {
    const fs::path coarse = folder / "coarse.asc";
    // The place lies 30.5 cells from the west edge and 29.5 from the south edge, so half a cell
    // away from the nearest cell borders.
    std::string text = qtext::Format("ncols 60\nnrows 60\nxllcorner %.12f\nyllcorner %.12f\ncellsize %.12f\n"
                                     "NODATA_value -9999\n",
                                     10 - 30.5 / 120, 45 - 29.5 / 120, 1.0 / 120);
    for (int i = 0; i < 60 * 60; ++i) text += (i % 60 == 59) ? "300\n" : "300 ";
    std::ofstream(coarse, std::ios::binary) << text;
    // Bounds the wait for the message to about 101 ticks, some five seconds; if none comes, the
    // count below fails instead of the script hanging.
    int waited = 0;
    RunTool({
        [&] {
            openPath = coarse.string();
            Click(CHorizonDlg::kLoadId);
            return true;
        },
        [&] { return !messages.empty() || ++waited > 100; },
        [&] {
            EXPECT_FALSE(Control(CHorizonDlg::kComputeId)->IsEnabled());
            openPath = grid.string();
            Click(CHorizonDlg::kLoadId);
            return true;
        },
        [&] { return Control(CHorizonDlg::kComputeId)->IsEnabled(); },
        [&] {
            Click(CHorizonDlg::kExitId);
            return true;
        },
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Nessun file ha dato l'altezza del luogo del quadrante: il profilo non si può calcolare.\n"
              "Le celle di questo file sono più grandi di 3 secondi d'arco e nessuna cade sul luogo: "
              "serve un file con celle di 3 secondi d'arco o più piccole.");
}

// The map and the plot as pictures, for a look (QUADRELIO_HORIZON_SHOTS_DIR).
TEST_F(HorizonGui, MapAndPlotPictures) {
    const char* shots = std::getenv("QUADRELIO_HORIZON_SHOTS_DIR");
    if (!shots) GTEST_SKIP() << "set QUADRELIO_HORIZON_SHOTS_DIR";
    // Reset centres the window on the place and has to come before the load, which fills the
    // window from the grid.
    tool.HeightWindow.Reset(45, -10);
    ASSERT_EQ(qhorizon::LoadGridIntoWindow(grid, tool.HeightWindow).outcome, qhorizon::LoadOutcome::Loaded);
    qhorizon::HorizonProfile profile;
    // The same observer height and ignored radius as SetUp gives the tool.
    ASSERT_TRUE(qhorizon::ComputeHorizonProfile(tool.HeightWindow, qhorizon::ProfileInput{2, 180, 0}, profile));
    wxBitmap map(600, 500);
    {
        // The inner block destroys the DC before the bitmap is saved: a bitmap should not be used
        // elsewhere while it is selected into a wxMemoryDC.
        wxMemoryDC dc(map);
        // A new bitmap's pixels are undefined, so the background is filled before the map is
        // painted.
        dc.SetBackground(*wxLIGHT_GREY_BRUSH);
        dc.Clear();
        qhorizon::gui::PaintMap(dc, wxRect(0, 0, 600, 500), qhorizon::gui::MapImage(tool.HeightWindow));
    }
    map.SaveFile(wxString(shots) + "/horizon-map.png", wxBITMAP_TYPE_PNG);
    wxBitmap plot(1000, 450);
    {
        wxMemoryDC dc(plot);
        qhorizon::gui::PaintPlot(dc, wxSize(1000, 450), profile);
    }
    plot.SaveFile(wxString(shots) + "/horizon-plot-bitmap.png", wxBITMAP_TYPE_PNG);
}

}  // namespace

