// The analysis tools' commands in the running program: the simulation over the view (its sun
// in the view's fields, the shadow's caption, the collapse), and the calculator.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <cstdlib>
#include <string>

#include "AppFixture.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "resources/CommandIds.h"
#include "tests/params/gui/RunSteps.h"
#include "tools/gui/ComputeDeclination.h"
#include "tools/gui/SimulationDlg.h"
#include "tools/gui/ToolsDlg.h"
#include "view/gui/ScioteraView.h"

namespace {

// The modal dialog of type T on screen, or null.
template <class T>
T* ModalOf() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<T*>(w); d && d->IsModal()) return d;
    return nullptr;
}

// Runs `steps` on the modal dialog of type T that `command` opens, one every 150 ms; the last
// step must end it.
template <class T>
void OnModal(AppTest& test, int command, std::vector<std::function<void(T&)>> steps,
             const std::function<void(int)>& run) {
    std::size_t next = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        T* dialog = ModalOf<T>();
        if (!dialog || next >= steps.size()) return;
        steps[next++](*dialog);
    });
    timer.Start(150);
    run(command);
    timer.Stop();
    (void)test;
}

int DateSliderPosOf21June() { return 472; }  // 472 x 0.365: day 172, 21 June

class ToolCommandsTest : public AppTest {
protected:
    CScioteraView* View() { return App().Document() ? MainViewOf(*App().Document()) : nullptr; }
};

// With QUADRELIO_TOOLS_SHOTS set, a picture of the screen (xwd) into that folder.
void Shot(const std::string& name) {
    const char* folder = std::getenv("QUADRELIO_TOOLS_SHOTS");
    // xwd reads the server's pixels as they are now (the toolkit's own screen copy can lag).
    if (folder) {
        EXPECT_EQ(std::system(("xwd -root -silent -out '" + std::string(folder) + "/" + name + ".xwd'").c_str()), 0);
    }
}

TEST_F(ToolCommandsTest, SimulationDrivesTheViewsShadowAndCaption) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    CScioteraView* view = View();
    ASSERT_NE(view, nullptr);
    std::string caption;
    int width = 0, x = 0;
    OnModal<CSimulationDlg>(
        *this, qres::ID_SIMULATION,
        {[&](CSimulationDlg& d) {
             EXPECT_EQ(view->SimulationDlg, &d);
             // A morning on the 21st of June, the clock stopped.
             d.OnStartStop();
             d.OnDateSlider(DateSliderPosOf21June());
             d.OnTimeSlider(410);
         },
         [&](CSimulationDlg&) {},
         [&](CSimulationDlg& d) {
             EXPECT_EQ(view->SimulationActive, 1);
             EXPECT_EQ(view->SimulationMode, 1);
             caption = d.GetTitle().utf8_string();
             Shot("simulation.png");
             width = d.GetSize().x;
             x = d.GetPosition().x;
             d.OnCollapse();
         },
         [&](CSimulationDlg&) {},
         [&](CSimulationDlg& d) {
             EXPECT_EQ(d.Collapsed, 1);
             EXPECT_EQ(d.TimerRunning, 0);  // collapsing leaves the clock as it was
             EXPECT_EQ(d.GetSize().x, width);
             EXPECT_EQ(d.GetPosition().x, x);
             Shot("simulation-collapsed.png");
             d.EndModal(wxID_OK);
         }},
        [this](int id) { Command(id); });
    EXPECT_TRUE(caption == "Il quadrante \xC3\xA8 illuminato" || caption == "Il quadrante \xC3\xA8 in ombra") << caption;
    EXPECT_EQ(view->SimulationActive, 0);
    EXPECT_EQ(view->SimulationDlg, nullptr);
}

TEST_F(ToolCommandsTest, CalculatorOpensOverTheProgram) {
    ASSERT_TRUE(Start());
    bool seen = false;
    OnModal<CToolsDlg>(*this, qres::ID_CALCULATION_TOOLS,
                       {[&](CToolsDlg& d) {
                            seen = true;
                            EXPECT_EQ(d.DmsText, "032:15:47");
                        },
                        [&](CToolsDlg& d) {
                            Shot("calculator.png");
                            d.EndModal(wxID_OK);
                        }},
                       [this](int id) { Command(id); });
    EXPECT_TRUE(seen);
}

// The wizard over the program: page by page to Finish with "Inserisci nel progetto", which
// changes the project's declination, marks it modified and draws it again.
TEST_F(ToolCommandsTest, DeclinationWizardInsertsIntoTheProject) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    const double before = App().Document()->Dial().Declination;
    CScioteraCanvas* canvas = View()->Canvas();
    canvas->Update();
    for (int i = 0; i < 200 && canvas->DrawCount() == 0; ++i) Yield();
    const int drawn = canvas->DrawCount();
    auto next = [](CComputeDeclination& w) {
        wxCommandEvent e(wxEVT_BUTTON, wxID_FORWARD);
        e.SetEventObject(w.FindWindow(wxID_FORWARD));
        w.FindWindow(wxID_FORWARD)->ProcessWindowEvent(e);
    };
    OnModal<CComputeDeclination>(
        *this, qres::ID_COMPUTE_DECLINATION,
        {[&](CComputeDeclination&) {}, [&](CComputeDeclination&) { Shot("wizard-1.png"); }, next,
         [&](CComputeDeclination&) { Shot("wizard-2.png"); }, next,
         [&](CComputeDeclination& w) {
             w.AngleEdit()->ChangeValue("75");
             Shot("wizard-3.png");
         },
         next,
         [&](CComputeDeclination& w) {
             wxCommandEvent e(wxEVT_BUTTON, CComputeDeclination::kInsertId);
             e.SetEventObject(w.FindWindow(CComputeDeclination::kInsertId));
             w.FindWindow(CComputeDeclination::kInsertId)->ProcessWindowEvent(e);
             Shot("wizard-4.png");
         },
         next},
        [this](int id) { Command(id); });
    EXPECT_NE(App().Document()->Dial().Declination, before);
    EXPECT_TRUE(App().Document()->IsModified());
    // The window shows the changed dial.
    canvas->Update();
    for (int i = 0; i < 200 && canvas->DrawCount() == drawn; ++i) Yield();
    EXPECT_GT(canvas->DrawCount(), drawn);
}

}  // namespace
