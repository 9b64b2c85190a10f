// The analysis tools' windows on a real display (Xvfb): the calculator's buttons, the
// declination wizard walked with its own buttons, the simulation's ticks, gnomon choice and
// collapse.
#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/datectrl.h>
#include <wx/display.h>
#include <wx/dialog.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/gdicmn.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "dial/DialData.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "render/ViewState.h"
#include "resources/Translation.h"
#include "settings/UserSettings.h"
#include "tests/params/gui/RunSteps.h"
#include "tests/platform/time/ZoneClock.h"
#include "tests/resources/TestCatalog.h"
#include "tests/widgets/gui/ContextHelpSurvey.h"
#include "tests/widgets/gui/GuiTest.h"
#include "tools/gui/ComputeDeclination.h"
#include "tools/gui/SimulationDlg.h"
#include "tools/gui/ToolsDlg.h"
#include "widgets/gui/MaskEdit.h"
#include "widgets/gui/MessageBox.h"

namespace {

// With QUADRELIO_SHOTS set, a picture of `window` goes into that folder.
void Shot(wxWindow* window, const std::string& name) {
    const char* folder = std::getenv("QUADRELIO_SHOTS");
    if (!folder) return;
    wxTheApp->Yield(true);
    // The server's pixels as they are now (xwd; the toolkit's own screen copy can lag), with
    // the window's rectangle beside them for cutting out.
    const std::string base = std::string(folder) + "/" + name;
    const wxRect r = window->GetScreenRect();
    if (std::system(("xwd -root -silent -out '" + base + ".xwd'").c_str()) != 0) return;
    if (FILE* f = std::fopen((base + ".rect").c_str(), "w")) {
        std::fprintf(f, "%d %d %d %d\n", r.x, r.y, r.width, r.height);
        std::fclose(f);
    }
}

class ToolsGui : public qtest::GuiTest {
protected:
    ToolsGui() : GuiTest({.position = wxPoint(0, 0), .size = wxSize(1000, 800), .show = true}) {}
    void TearDown() override {
        GuiTest::TearDown();
        // Without a display the set-up failed and wx has no application object.
        if (wxTheApp)
            for (int i = 0; i < 3; ++i) wxTheApp->Yield(true);
    }
};

std::string Value(wxTextCtrl* t) { return t->GetValue().utf8_string(); }

// F1 over every paired control of the calculator, the wizard's pages and the simulation gives its
// text in every help language.
TEST_F(ToolsGui, EveryPairedControlHasItsContextHelp) {
    CToolsDlg tools(frame);
    CComputeDeclination wizard(frame, "Calcolo declinazione di una parete verticale");
    const clocktest::ZoneClock clock("UTC0", 1395316800);
    CSimulationDlg simulation(frame, SimulationView{}, clock);
    struct Case {
        wxWindow* dialog;
        std::size_t paired;
    };
    for (const Case& c : {Case{&tools, 12}, Case{&wizard, 20}, Case{&simulation, 36}}) {
        const qtest::ContextHelpSurvey survey = qtest::SurveyContextHelp(c.dialog);
        EXPECT_EQ(survey.pairedControls.size(), c.paired) << c.dialog->GetLabel();
        EXPECT_TRUE(survey.missing.empty()) << survey.missing.front();
    }
}

TEST_F(ToolsGui, CalculatorConvertsAndSolves) {
    CToolsDlg dlg(frame);
    EXPECT_EQ(Value(dlg.AngleEdit()), "032:15:47");
    EXPECT_EQ(Value(dlg.Field(CToolsDlg::kDecimalId)), "32.263");
    EXPECT_EQ(Value(dlg.Field(CToolsDlg::kOppositeId)), "5.77");
    EXPECT_EQ(Value(dlg.Field(CToolsDlg::kHypotenuseId)), "11.55");
    EXPECT_FALSE(dlg.Field(CToolsDlg::kHypotenuseId)->IsEnabled());

    dlg.Field(CToolsDlg::kDecimalId)->ChangeValue("-30");
    dlg.OnDecimalToDms();
    EXPECT_EQ(Value(dlg.Field(CToolsDlg::kDecimalId)), "330.000");
    EXPECT_EQ(Value(dlg.AngleEdit()), "330:00:00");
    dlg.Field(CToolsDlg::kDecimalId)->ChangeValue("1e20");  // reduced at once
    dlg.OnDecimalToDms();
    EXPECT_EQ(Value(dlg.AngleEdit()), "280:00:00");
    dlg.Field(CToolsDlg::kDecimalId)->ChangeValue("abc");
    dlg.OnDecimalToDms();
    EXPECT_EQ(messages, std::vector<std::string>{"Digitare un numero."});
    EXPECT_EQ(Value(dlg.AngleEdit()), "280:00:00");
    dlg.AngleEdit()->SetProgramText("032:15:47");
    dlg.OnDmsToDecimal();
    EXPECT_EQ(Value(dlg.Field(CToolsDlg::kDecimalId)), "32.263");

    dlg.Field(CToolsDlg::kAlphaId)->ChangeValue("120");
    dlg.Field(CToolsDlg::kAdjacentId)->ChangeValue("-3");
    dlg.OnSolveTriangle(CToolsDlg::kSolveOppositeId);
    EXPECT_EQ(Value(dlg.Field(CToolsDlg::kAlphaId)), "90.00");
    EXPECT_EQ(Value(dlg.Field(CToolsDlg::kAdjacentId)), "0.00");
    dlg.Field(CToolsDlg::kAlphaId)->ChangeValue("0");
    dlg.OnSolveTriangle(CToolsDlg::kSolveAdjacentId);
    EXPECT_EQ(messages.back(), "Con un angolo di 0 gradi il triangolo non esiste.");
    dlg.Field(CToolsDlg::kAdjacentId)->ChangeValue("10");
    dlg.Field(CToolsDlg::kOppositeId)->ChangeValue("10");
    dlg.OnSolveTriangle(CToolsDlg::kSolveAlphaId);
    EXPECT_EQ(Value(dlg.Field(CToolsDlg::kAlphaId)), "45.00");
    EXPECT_EQ(Value(dlg.Field(CToolsDlg::kHypotenuseId)), "14.14");

    // OK keeps the dialog open on a decimal angle outside 0..360.
    dlg.Field(CToolsDlg::kDecimalId)->ChangeValue("400");
    EXPECT_FALSE(dlg.Validate());
    EXPECT_EQ(messages.back(), "Digitare un numero compreso tra 0 e 360.");
    dlg.Field(CToolsDlg::kDecimalId)->ChangeValue("12.5");
    EXPECT_TRUE(dlg.Validate());
    EXPECT_EQ(dlg.DecimalAngle, 12.5);

    dlg.Field(CToolsDlg::kDecimalId)->ChangeValue("32.263");
    dlg.OnDecimalToDms();
    dlg.Show();
    Shot(&dlg, "calculator.png");
}

// Typed characters, each through the edit's own key handling as a key press delivers it.
void Type(wxTextCtrl* edit, const std::string& keys) {
    for (char c : keys) {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = static_cast<unsigned char>(c);
        key.m_uniChar = static_cast<unsigned char>(c);
        key.SetEventObject(edit);
        edit->ProcessWindowEvent(key);
    }
}

// Enter in a field presses the dialog's default button.
void PressEnter(wxDialog& dialog) {
    auto* button = wxDynamicCast(dialog.GetDefaultItem(), wxButton);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// Enter converts from the field just typed in, the d:m:s field as well as the decimal one.
TEST_F(ToolsGui, EnterConvertsFromTheFieldJustTypedIn) {
    CToolsDlg dlg(frame);
    dlg.Show();
    wxTextCtrl* decimal = dlg.Field(CToolsDlg::kDecimalId);
    wxTextCtrl* dms = dlg.AngleEdit();
    struct Step {
        wxTextCtrl* field;
        const char* keys;
        const char* decimalAfter;
        const char* dmsAfter;
    } steps[] = {
        {dms, "010:00:00", "10.000", "010:00:00"},
        {decimal, "-30", "330.000", "330:00:00"},
        {dms, "045:30:00", "45.500", "045:30:00"},
        {dms, "1", "145.500", "145:30:00"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.keys);
        s.field->SetFocus();
        if (s.field == decimal) {
            decimal->SelectAll();
            decimal->WriteText(s.keys);  // a plain edit: the toolkit reports the change itself
        } else {
            dms->SetInsertionPoint(0);
            Type(dms, s.keys);
        }
        PressEnter(dlg);
        EXPECT_EQ(Value(decimal), s.decimalAfter);
        EXPECT_EQ(Value(dms), s.dmsAfter);
    }
}

// Walks the wizard with its own buttons inside its modal loop; `steps` run on the pages.
struct WizardWalk {
    std::vector<std::function<void(CComputeDeclination&)>> steps;
    void Run() {
        std::size_t next = 0;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            CComputeDeclination* w = nullptr;
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* c = dynamic_cast<CComputeDeclination*>(top); c && c->IsModal()) w = c;
            if (!w || next >= steps.size()) return;
            steps[next++](*w);
        });
        timer.Start(100);
        runWizard();
        timer.Stop();
    }
    std::function<void()> runWizard;
};

void Press(CComputeDeclination& w, int id) {
    wxWindow* button = w.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(button);
    button->ProcessWindowEvent(e);
}

// "Luoghi..." shows the picker its owner handed it and takes the chosen place's angles and sides;
// a cancelled picker, or a place without a name, leaves the fields as they were.
TEST_F(ToolsGui, WizardPlacesButtonTakesThePickedPlace) {
    CComputeDeclination w(frame, "Calcolo declinazione di una parete verticale");
    std::optional<PickedPlace> answer = PickedPlace{"Sydney", "033:52:04S", "151:12:26E"};
    int shown = 0;
    w.PickPlace = [&] {
        ++shown;
        return answer;
    };
    Press(w, CComputeDeclination::kPlacesId);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.LatitudeEdit()->GetValue(), "033:52:04");
    EXPECT_EQ(w.NorthSouth()->GetStringSelection(), "sud");
    EXPECT_EQ(w.LongitudeEdit()->GetValue(), "151:12:26");
    EXPECT_EQ(w.EastWest()->GetStringSelection(), "est");
    for (const std::optional<PickedPlace>& none :
         {std::optional<PickedPlace>{}, std::optional<PickedPlace>{PickedPlace{"", "041:53:24N", "012:29:32W"}}}) {
        answer = none;
        Press(w, CComputeDeclination::kPlacesId);
        EXPECT_EQ(w.LatitudeEdit()->GetValue(), "033:52:04");
        EXPECT_EQ(w.EastWest()->GetStringSelection(), "est");
    }
    EXPECT_EQ(shown, 3);
}

TEST_F(ToolsGui, WizardWalkedToFinishInsertsTheDeclination) {
    const clocktest::ZoneClock clock(clocktest::kCentralEurope, 1403344800);  // 2014-06-21 10:00:00 UTC, 12:00 on the clock
    DialData dial;
    dial.Latitude = 45.07;
    dial.Longitude = -7.69;
    dial.Declination = 0;
    dial.ParametersDefined = 0;
    GeneralSettings settings;
    settings.DeclMeasMethod = 0;
    settings.DeclMethodStyleLength = 10;
    bool changed = false;
    WizardWalk walk;
    walk.runWizard = [&] { changed = RunComputeDeclination(frame, dial, settings, clock, {}); };
    walk.steps = {
        [&](CComputeDeclination& w) {
            EXPECT_EQ(w.LatitudeEdit()->GetValue(), "045:04:12");
            EXPECT_EQ(w.NorthSouth()->GetStringSelection(), "nord");
            EXPECT_EQ(w.LongitudeEdit()->GetValue(), "007:41:24");
            EXPECT_EQ(w.EastWest()->GetStringSelection(), "est");
            w.LatitudeEdit()->SetProgramText("045:30:__");
            Press(w, wxID_FORWARD);
            EXPECT_EQ(w.GetCurrentPage(), w.Page(1));
            EXPECT_EQ(messages, std::vector<std::string>{"Errore nel parametro Latitudine"});
            w.LatitudeEdit()->SetProgramText("045:30:00");
            Press(w, wxID_FORWARD);
            EXPECT_EQ(w.GetCurrentPage(), w.Page(2));
        },
        [&](CComputeDeclination& w) {
            EXPECT_EQ(w.ZoneList()->GetStringSelection(), "GMT +1 (TMEC)");
            EXPECT_EQ(w.Minutes()->GetValue(), "0");
            w.DaylightSavingBox()->SetValue(true);
            Press(w, wxID_FORWARD);
            EXPECT_EQ(messages.size(), 1u);  // 15 - 7.69: no warning
            EXPECT_EQ(w.GetCurrentPage(), w.Page(3));
        },
        [&](CComputeDeclination& w) {
            EXPECT_TRUE(w.AngleMethodBox()->GetValue());
            EXPECT_FALSE(w.DistanceEdit()->IsEnabled());
            w.AngleEdit()->ChangeValue("90");
            Press(w, wxID_FORWARD);
            EXPECT_EQ(w.GetCurrentPage(), w.Page(4));
        },
        [&](CComputeDeclination& w) {
            // As qtool wall-declination 45.5 -7.69 2014-06-21 12:00:00 1 0 1 angle 90 gives it.
            EXPECT_EQ(w.DeclinationText(), "47.53  ( 47:31:39)  est");
            EXPECT_TRUE(w.SolarText().StartsWith("edt = -104.49 sec\n"));
            Press(w, CComputeDeclination::kInsertId);
        },
        [&](CComputeDeclination& w) { Press(w, wxID_FORWARD); },  // Finish
    };
    walk.Run();
    EXPECT_TRUE(changed);
    EXPECT_NEAR(dial.Declination, -47.5275, 1e-3);
    EXPECT_DOUBLE_EQ(dial.Latitude, 45.5);
    EXPECT_DOUBLE_EQ(dial.Longitude, -(7 + 41 / 60.0 + 24 / 3600.0));
    EXPECT_EQ(dial.ParametersDefined, 1);
    EXPECT_EQ(settings.DeclMeasMethod, 0);
}

// The zone list shows its items in the interface language and is read by the item's place, not
// by the text shown: a translation that names the zone first ("CET (GMT +1)") is still zone 1.
TEST_F(ToolsGui, WizardReadsTheTranslatedZoneByItsPlaceInTheList) {
    const std::filesystem::path mo = std::filesystem::path(::testing::TempDir()) / "zones.mo";
    ASSERT_TRUE(qtest::MakeCatalog(mo, {{"GMT +1 (TMEC)", "CET (GMT +1)"}}));
    ASSERT_TRUE(qres::LoadLanguageCatalog(mo.string()));
    const clocktest::ZoneClock clock("UTC0", 1403344800);  // 2014-06-21 10:00:00 UTC, on the clock too
    DialData dial;
    dial.Latitude = 45.5;
    dial.Longitude = -7.69;
    GeneralSettings settings;
    settings.DeclMeasMethod = 0;
    WizardWalk walk;
    walk.runWizard = [&] { RunComputeDeclination(frame, dial, settings, clock, {}); };
    walk.steps = {
        [&](CComputeDeclination& w) { Press(w, wxID_FORWARD); },
        [&](CComputeDeclination& w) {
            EXPECT_EQ(w.ZoneList()->GetStringSelection(), "GMT");
            EXPECT_TRUE(w.ZoneList()->SetStringSelection("CET (GMT +1)"));
            Press(w, wxID_FORWARD);
        },
        [&](CComputeDeclination& w) {
            w.AngleEdit()->ChangeValue("90");
            Press(w, wxID_FORWARD);
        },
        [&](CComputeDeclination& w) {
            // As qtool wall-declination 45.5 -7.69 2014-06-21 10:00:00 1 0 0 angle 90 gives it.
            EXPECT_EQ(w.DeclinationText(), "66.97  ( 66:58:20)  est");
            Press(w, wxID_CANCEL);
        },
    };
    walk.Run();
    qres::SetLanguageCatalog(nullptr);
}

TEST_F(ToolsGui, WizardInsertThenCancelStillWritesButKeepsTheMethod) {
    const clocktest::ZoneClock clock("UTC0", 1403344800);
    DialData dial;
    dial.Latitude = -33.9;
    dial.Longitude = -18.4;
    dial.Declination = 5;
    GeneralSettings settings;
    settings.DeclMeasMethod = 0;
    settings.DeclMethodStyleLength = 10;
    bool changed = false;
    WizardWalk walk;
    walk.runWizard = [&] { changed = RunComputeDeclination(frame, dial, settings, clock, {}); };
    walk.steps = {
        [&](CComputeDeclination& w) { Press(w, wxID_FORWARD); },
        [&](CComputeDeclination& w) {
            Press(w, wxID_FORWARD);
            // Zone 0 at 18.4 east: the warning, and on to page 3 all the same.
            EXPECT_EQ(messages.back(),
                      "Attenzione: il fuso orario scelto per l'ora visualizzata non corrisponde alla "
                      "longitudine inserita !");
            EXPECT_EQ(w.GetCurrentPage(), w.Page(3));
        },
        [&](CComputeDeclination& w) {
            w.ShadowMethodBox()->SetValue(true);
            w.OnMethodBox(CComputeDeclination::kShadowMethodId);
            EXPECT_FALSE(w.AngleMethodBox()->GetValue());
            EXPECT_FALSE(w.AngleEdit()->IsEnabled());
            EXPECT_TRUE(w.StyleLengthEdit()->IsEnabled());
            w.StyleLengthEdit()->ChangeValue("x");
            Press(w, wxID_FORWARD);
            EXPECT_EQ(messages.back(), "Digitare un numero.");
            EXPECT_EQ(w.GetCurrentPage(), w.Page(3));
            w.StyleLengthEdit()->ChangeValue("20");
            Press(w, wxID_FORWARD);
        },
        [&](CComputeDeclination& w) {
            Press(w, CComputeDeclination::kInsertId);
            Press(w, wxID_CANCEL);
        },
    };
    walk.Run();
    EXPECT_TRUE(changed);
    EXPECT_NE(dial.Declination, 5);
    EXPECT_EQ(dial.ParametersDefined, 1);
    EXPECT_EQ(settings.DeclMeasMethod, 0);  // only Finish remembers
    EXPECT_EQ(settings.DeclMethodStyleLength, 10);
}

TEST_F(ToolsGui, WizardCancelledChangesNothing) {
    const clocktest::ZoneClock clock("UTC0", 1403344800);
    DialData dial;
    dial.Latitude = 10;
    dial.Longitude = 0;
    dial.Declination = 5;
    dial.ParametersDefined = 0;
    GeneralSettings settings;
    settings.DeclMeasMethod = 1;
    settings.DeclMethodStyleLength = 12;
    bool changed = true;
    WizardWalk walk;
    walk.runWizard = [&] { changed = RunComputeDeclination(frame, dial, settings, clock, {}); };
    walk.steps = {[&](CComputeDeclination& w) {
        EXPECT_TRUE(w.ShadowMethodBox()->GetValue());
        EXPECT_EQ(w.StyleLengthEdit()->GetValue(), "12");
        Press(w, wxID_CANCEL);
    }};
    walk.Run();
    EXPECT_FALSE(changed);
    EXPECT_EQ(dial.Declination, 5);
    EXPECT_EQ(dial.ParametersDefined, 0);
    EXPECT_EQ(settings.DeclMeasMethod, 1);
}

// With QUADRELIO_SHOTS set: each page of the wizard (the screen shows a modal window's first
// page only, so each page opens a wizard of its own).
TEST_F(ToolsGui, WizardPagesScreenshots) {
    if (!std::getenv("QUADRELIO_SHOTS")) GTEST_SKIP() << "QUADRELIO_SHOTS not set";
    const clocktest::ZoneClock clock(clocktest::kCentralEurope, 1403344800);
    DialData dial;
    dial.Latitude = 45.07;
    dial.Longitude = -7.69;
    GeneralSettings settings;
    settings.DeclMethodStyleLength = 10;
    for (int n = 1; n <= 4; ++n) {
        CComputeDeclination w(frame, "Calcolo declinazione di una parete verticale");
        w.Start(dial, settings, clock);
        w.DaylightSavingBox()->SetValue(true);
        w.AngleEdit()->ChangeValue("90");
        w.LeaveClockPage();
        if (n == 4) w.LeaveMeasurePage();
        int ticks = 0;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (++ticks < 4) return;
            timer.Stop();
            Shot(&w, "wizard-" + std::to_string(n) + ".png");
            w.EndModal(wxID_CANCEL);
        });
        timer.Start(100);
        w.RunWizard(w.Page(n));
    }
}

class SimulationGui : public ToolsGui {
protected:
    SimulationView View() {
        SimulationView v;
        v.state = &state;
        v.redraw = [this] { ++redraws; };
        v.clientRectOnScreen = [] { return wxRect(100, 50, 900, 700); };
        v.parametersDefined = false;
        return v;
    }
    qrender::DialViewState state;
    int redraws = 0;
};

TEST_F(SimulationGui, TicksInDataModeMoveTheViewsSun) {
    const clocktest::ZoneClock clock(clocktest::kCentralEurope, 1395316800);  // 2014-03-20 12:00 UTC
    state.SimulationActive = 1;
    state.SimulationMode = 3;
    {
        CSimulationDlg dlg(frame, View(), clock);
        dlg.Latitude = 45;
        dlg.Longitude = -7.69;
        dlg.DialType = DialKind::Vertical;
        dlg.InitDialog();
        EXPECT_EQ(state.SimulationActive, 0);
        EXPECT_TRUE(dlg.Radio(CSimulationDlg::kPolarStyleId)->GetValue());
        EXPECT_FALSE(dlg.Button(CSimulationDlg::kSnapshotId)->IsEnabled());
        EXPECT_FALSE(dlg.Slider(CSimulationDlg::kDateSliderId)->IsEnabled());
        dlg.OnTick();  // real time
        EXPECT_EQ(state.SimulationActive, 1);
        EXPECT_EQ(state.SimulationMode, 1);
        EXPECT_EQ(state.SimulationDayOfYear, 79);
        dlg.Radio(CSimulationDlg::kSimulatedId)->SetValue(true);
        dlg.Radio(CSimulationDlg::kCalendarId)->SetValue(true);
        const double before = state.SimulationSunDeclination;
        dlg.OnTick();  // speed 10: two days
        EXPECT_EQ(state.SimulationDayOfYear, 81);
        EXPECT_GT(state.SimulationSunDeclination, before + 0.5);
        EXPECT_EQ(dlg.Text(110)->GetLabel().Len(), 9u);  // noon " hh:mm:ss"
        // Into summer time: the clock goes an hour on, the solar time stays.
        for (int i = 0; i < 3; ++i) dlg.OnTick();
        EXPECT_EQ(state.SimulationDayOfYear, 87);
        EXPECT_EQ(dlg.DaylightSaving, 0);
        dlg.OnTick();
        EXPECT_EQ(dlg.DaylightSaving, 1);
        EXPECT_EQ(clock.Local(dlg.Instant).hour, 14);
        EXPECT_TRUE(dlg.DaylightSavingBox()->GetValue());
        EXPECT_GT(redraws, 5);
    }
    EXPECT_EQ(state.SimulationActive, 0);  // closing leaves the dial without the shadow
}

TEST_F(SimulationGui, StoppedClockFollowsTheSlidersAndPickers) {
    const clocktest::ZoneClock clock("UTC0", 1395316800);
    CSimulationDlg dlg(frame, View(), clock);
    dlg.DialType = DialKind::ShepherdByDeclination;
    dlg.InitDialog();
    for (int id : {CSimulationDlg::kPolarStyleId, CSimulationDlg::kOrthoStyleId, CSimulationDlg::kTriangleId})
        EXPECT_FALSE(dlg.Radio(id)->GetValue());
    dlg.OnTick();
    dlg.OnStartStop();
    EXPECT_EQ(dlg.TimerRunning, 0);
    EXPECT_EQ(dlg.Button(CSimulationDlg::kStartStopId)->GetLabel(), "Vai");
    EXPECT_TRUE(dlg.Slider(CSimulationDlg::kTimeSliderId)->IsEnabled());
    dlg.OnTimeSlider(999);
    EXPECT_EQ(clock.Local(dlg.Instant).hour, 23);
    EXPECT_EQ(clock.Local(dlg.Instant).minute, 58);
    EXPECT_EQ(dlg.Slider(CSimulationDlg::kTimeSliderId)->GetValue(), 999);
    dlg.OnDateSlider(500);
    EXPECT_EQ(clock.Local(dlg.Instant).month, 7);
    EXPECT_EQ(clock.Local(dlg.Instant).day, 1);
    dlg.DatePicker()->SetValue(wxDateTime(5, wxDateTime::May, 1960));
    dlg.OnDateChange();
    EXPECT_EQ(clock.Local(dlg.Instant).year, 1971);
    EXPECT_EQ(clock.Local(dlg.Instant).month, 5);
    dlg.Radio(CSimulationDlg::kTriangleId)->SetValue(true);
    dlg.OnGnomon(CSimulationDlg::kTriangleId);
    EXPECT_EQ(state.SimulationMode, 3);
}

// A key pressed in `window` as the display sends it, through the toolkit's own key handling.
void PressKey(wxWindow* window, guint keyval) {
    GdkWindow* target = gtk_widget_get_window(wxGetTopLevelParent(window)->GetHandle());
    GdkDisplay* display = gdk_window_get_display(target);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    ASSERT_TRUE(gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count));
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    event->key.window = GDK_WINDOW(g_object_ref(target));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    event->key.group = static_cast<guint8>(keys[0].group);
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    g_free(keys);
    gtk_main_do_event(event);
    gdk_event_free(event);
}

// The three gnomon choices are one group of radio buttons, worked as a user works them: a click
// on one chooses it and clears the other two; with the focus on the one chosen, an arrow moves
// the focus and the choice to its neighbour in the group. The view draws the gnomon chosen.
struct GnomonChoiceCase {
    const char* name;
    DialKind type;       // which gnomon the dialog opens with
    int clicked;         // the radio clicked, or 0
    guint key;           // else the key pressed over the one chosen
    int chosen;          // the radio chosen afterwards
    int simulationMode;  // the gnomon the view then draws
};

class SimulationGnomonChoice : public SimulationGui, public ::testing::WithParamInterface<GnomonChoiceCase> {};

TEST_P(SimulationGnomonChoice, IsOneGroupOfRadioButtons) {
    const GnomonChoiceCase& c = GetParam();
    const clocktest::ZoneClock clock("UTC0", 1395316800);
    state.SimulationMode = 0;
    CSimulationDlg dlg(frame, View(), clock);
    dlg.DialType = c.type;
    dlg.InitDialog();
    dlg.Show();
    const int ids[] = {CSimulationDlg::kPolarStyleId, CSimulationDlg::kOrthoStyleId, CSimulationDlg::kTriangleId};
    for (int id : ids) {
        const auto* radio = wxDynamicCast(dlg.FindWindow(id), wxRadioButton);
        EXPECT_NE(radio, nullptr) << id << " is a " << dlg.FindWindow(id)->GetClassInfo()->GetClassName();
        if (radio) {
            EXPECT_EQ(radio->GetFirstInGroup(), dlg.FindWindow(CSimulationDlg::kPolarStyleId));
        }
    }
    // As the toolkit shows it, whatever the control.
    const auto checked = [&dlg](int id) {
        return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(dlg.FindWindow(id)->GetHandle())) != 0;
    };
    const auto chosen = [&] {
        int n = 0;
        for (int id : ids)
            if (checked(id)) n = id;
        return n;
    };
    const int before = chosen();
    const int redrawsBefore = redraws;
    if (c.clicked) {
        gtk_button_clicked(GTK_BUTTON(dlg.FindWindow(c.clicked)->GetHandle()));
    } else {
        // The toolkit's focus: without a window manager the dialog is never the active window,
        // of which wx hears.
        const auto focus = [&dlg] { return gtk_window_get_focus(GTK_WINDOW(dlg.GetHandle())); };
        wxWindow* focused = dlg.FindWindow(before);
        focused->SetFocus();
        ASSERT_EQ(focus(), focused->GetHandle());
        PressKey(focused, c.key);
        EXPECT_EQ(focus(), dlg.FindWindow(c.chosen)->GetHandle()) << "the focus moves with the choice";
    }
    EXPECT_EQ(chosen(), c.chosen) << "chosen before: " << before;
    for (int id : ids) EXPECT_EQ(checked(id), id == c.chosen) << id;
    EXPECT_EQ(state.SimulationMode, c.simulationMode);
    EXPECT_GT(redraws, redrawsBefore);
    dlg.OnTick();
    EXPECT_EQ(state.SimulationActive, 1);
    EXPECT_EQ(state.SimulationMode, c.simulationMode);
}

INSTANTIATE_TEST_SUITE_P(
    Simulation, SimulationGnomonChoice,
    ::testing::Values(
        GnomonChoiceCase{"ClickOnTheTriangleOfAVerticalDial", DialKind::Vertical, CSimulationDlg::kTriangleId, 0,
                         CSimulationDlg::kTriangleId, 3},
        GnomonChoiceCase{"ClickOnThePolarStyleOfAnAnalemmaticDial", DialKind::HorizontalAnalemmatic,
                         CSimulationDlg::kPolarStyleId, 0, CSimulationDlg::kPolarStyleId, 1},
        GnomonChoiceCase{"ClickOnTheOrthoStyleOfAShepherdsDial", DialKind::ShepherdByDeclination,
                         CSimulationDlg::kOrthoStyleId, 0, CSimulationDlg::kOrthoStyleId, 2},
        GnomonChoiceCase{"RightFromThePolarStyle", DialKind::Vertical, 0, GDK_KEY_Right, CSimulationDlg::kOrthoStyleId,
                         2},
        GnomonChoiceCase{"LeftFromTheOrthoStyle", DialKind::HorizontalAnalemmatic, 0, GDK_KEY_Left,
                         CSimulationDlg::kPolarStyleId, 1},
        GnomonChoiceCase{"RightFromTheOrthoStyle", DialKind::VerticalAnalemmatic, 0, GDK_KEY_Right,
                         CSimulationDlg::kTriangleId, 3}),
    [](const ::testing::TestParamInfo<GnomonChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(SimulationGui, CollapseAndRestoreKeepWidthAndCentring) {
    const clocktest::ZoneClock clock("UTC0", 1395316800);
    CSimulationDlg dlg(frame, View(), clock);
    dlg.InitDialog();
    dlg.OnTick();
    dlg.Show();
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
    dlg.FullHeight = dlg.GetSize().y;
    dlg.PlaceOverView(dlg.FullHeight);
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
    const wxRect full = dlg.GetScreenRect();
    // The geometry the dialog asks for (the toolkit's answer: the test after this one).
    dlg.OnCollapse();
    const wxRect small = dlg.GetRect();
    EXPECT_EQ(dlg.Collapsed, 1);
    EXPECT_EQ(small.height, 140);
    EXPECT_EQ(small.width, full.width);
    EXPECT_EQ(small.x, full.x);
    EXPECT_EQ(small.x, 100 + (900 - full.width) / 2);
    EXPECT_FALSE(dlg.Radio(CSimulationDlg::kNowId)->IsShown());
    EXPECT_EQ(dlg.Button(CSimulationDlg::kCollapseId)->GetLabel(), "max");
    dlg.OnCollapse();
    EXPECT_EQ(dlg.GetRect().height, full.height);
    EXPECT_TRUE(dlg.Text(112)->IsShown());
    EXPECT_EQ(dlg.GetRect().width, full.width);
    EXPECT_EQ(dlg.GetRect().x, full.x);
    EXPECT_TRUE(dlg.Radio(CSimulationDlg::kNowId)->IsShown());
}

// "min" as the user sees it, the toolkit's answer included: the window becomes the strip, at the
// bottom of a view that reaches the screen's foot and inside the screen; "max" gives back the
// whole window.
TEST_F(SimulationGui, MinCollapsesTheShownWindowToTheStripInsideTheScreen) {
    const clocktest::ZoneClock clock("UTC0", 1395316800);
    SimulationView view = View();
    const wxRect screen = wxDisplay(0u).GetClientArea();
    view.clientRectOnScreen = [screen] {
        return wxRect(screen.x, screen.y + 80, screen.width, screen.height - 100);
    };
    CSimulationDlg dlg(frame, view, clock);
    dlg.InitDialog();
    dlg.OnTick();
    dlg.Show();
    const auto settle = [] {
        for (int i = 0; i < 10; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
    };
    settle();
    const wxRect full = dlg.GetScreenRect();
    ASSERT_GT(full.height, 300);
    wxCommandEvent press(wxEVT_BUTTON, CSimulationDlg::kCollapseId);
    dlg.Button(CSimulationDlg::kCollapseId)->ProcessWindowEvent(press);
    settle();
    const wxRect strip = dlg.GetScreenRect();
    EXPECT_EQ(strip.height, 140);
    EXPECT_EQ(strip.width, full.width);
    EXPECT_EQ(strip.x, full.x);
    EXPECT_TRUE(screen.Contains(strip)) << strip.y << " + " << strip.height << " in " << screen.height;
    EXPECT_EQ(strip.GetBottom(), screen.y + 80 + screen.height - 100 - 1);
    EXPECT_TRUE(dlg.Button(CSimulationDlg::kCollapseId)->IsShown());
    EXPECT_TRUE(dlg.Button(wxID_OK)->IsShown());
    dlg.Button(CSimulationDlg::kCollapseId)->ProcessWindowEvent(press);
    settle();
    const wxRect back = dlg.GetScreenRect();
    EXPECT_EQ(back.height, full.height);
    EXPECT_EQ(back.width, full.width);
    EXPECT_TRUE(screen.Contains(back));
    EXPECT_TRUE(dlg.Radio(CSimulationDlg::kNowId)->IsShown());
    EXPECT_TRUE(dlg.Text(112)->IsShown());
}

}  // namespace
