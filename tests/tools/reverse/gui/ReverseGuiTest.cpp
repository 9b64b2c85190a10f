// The reverse-design dialog used as a user would: open a .red file, look at the rows, run a
// local search, read the report and insert the parameters into the project.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/app.h>
#include <functional>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "dial/DialData.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "tests/params/gui/RunSteps.h"
#include "tests/widgets/gui/ContextHelpSurvey.h"
#include "tests/widgets/gui/GuiTest.h"
#include "tools/reverse/KnownDial.h"
#include "tools/reverse/ReverseDataFile.h"
#include "tools/reverse/gui/ReverseDialogs.h"
#include "widgets/gui/FileDialogs.h"
#include "widgets/gui/MessageBox.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a .red file measured from a known dial and a project record with the new-project
// defaults. The open-file prompt is answered with that file's path, so LoadReverseData() runs
// without a user.
class ReverseGui : public qtest::GuiTest {
protected:
    ReverseGui() : GuiTest({.make = false}) {}
    void SetUp() override {
        GuiTest::SetUp();
        // A fatal failure in the base SetUp() only returns from the base, so it has to be looked
        // for here. On this way out `folder` stays empty, which TearDown() checks before it
        // removes anything.
        if (HasFatalFailure()) return;
        // The process id keeps test processes running side by side from sharing, and deleting, one
        // another's folder.
        folder = fs::temp_directory_path() / ("quadrelio-reverse-gui-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        red = folder / "wall.red";
        MeasuredLines lines;
        MeasuredPoints points;
        // The numbers the local search must find again: latitude 45.5, declination 12.25, stile
        // length 30, foot y -3. OpenSearchReportAndInsert compares with them, so a change here has
        // to be made there too.
        qreverse::MeasureKnownDial({DialKind::Vertical, 45.5, 12.25, 30, 5, -3, 90, 1}, lines, points);
        std::string message;
        ASSERT_TRUE(qreverse::WriteReverseDataFile(red, lines, points, message)) << message;
        // Holds `this`; TearDown() takes it out before the fixture is gone.
        qui::SetOpenPathHandler([this](const qui::SaveRequest&) { return wxString(red.string()); });
        SetNewProjectDefaults(dial);
        dial.DialType = DialKind::Vertical;
    }
    void TearDown() override {
        qui::SetOpenPathHandler({});
        if (!folder.empty()) fs::remove_all(folder);
        GuiTest::TearDown();
    }

    // The dialog of a wall in local true solar time; the report goes to `report`.
    CReverseDesignDlg* WallDialog(std::string& report) {
        // Made without a parent; the test that asked for it has to end it with Destroy().
        auto* dlg = new CReverseDesignDlg(nullptr);
        dlg->Design.DialType = DialKind::Vertical;
        // 99 stands for local true solar time and makes PrepareControls() hold the longitude. Type
        // and zone must be set before that call, which decides from them which fields are held and
        // disabled.
        dlg->Design.ZoneHours = 99;
        dlg->Dial = &dial;
        // Keeps a reference to the caller's string, which therefore has to outlive the dialog. The
        // text arrives during SearchAndFit().
        dlg->ShowReport = [&report](const std::string& text) { report = text; };
        dlg->PrepareControls();
        return dlg;
    }

    fs::path folder, red;
    DialData dial;
};

// Every paired control of the four dialogs has its text in every help language.
TEST_F(ReverseGui, EveryPairedControlHasItsContextHelp) {
    std::string report;
    CReverseDesignDlg* design = WallDialog(report);
    // The three small dialogs live on the stack with `design` as parent. Destroy() of a top-level
    // window puts the deletion off to idle time, so they are gone before their parent is.
    CLineParamsDlg line(design, qreverse::LineEdit{});
    CPointParamsDlg point(design, qreverse::PointEdit{});
    CSearchRangeDlg ranges(design, std::array<double, 12>{});
    struct Case {
        wxWindow* dialog;
        std::size_t paired;
    };
    // 60 row controls and 22 others; 20 row edits and 4; 2 edits and 4; 12 edits and 2 buttons.
    for (const Case& c : {Case{design, 82}, Case{&line, 24}, Case{&point, 6}, Case{&ranges, 14}}) {
        const qtest::ContextHelpSurvey survey = qtest::SurveyContextHelp(c.dialog);
        EXPECT_EQ(survey.pairedControls.size(), c.paired) << c.dialog->GetLabel();
        // front() of an empty list would be undefined, but gtest evaluates the streamed text only
        // when the check fails, and then there is at least one entry.
        EXPECT_TRUE(survey.missing.empty()) << survey.missing.front();
    }
    design->Destroy();
}

TEST_F(ReverseGui, OpenSearchReportAndInsert) {
    std::string report;
    CReverseDesignDlg* dlg = WallDialog(report);
    dlg->Show();
    // Time zone 99: the longitude held and its edit and box disabled; a wall holds its
    // inclination and distortion.
    EXPECT_TRUE(dlg->HoldBox(qreverse::HoldLongitude)->GetValue());
    EXPECT_FALSE(dlg->HoldBox(qreverse::HoldLongitude)->IsEnabled());
    EXPECT_FALSE(dlg->TextEdit(qreverse::kLongitude)->IsEnabled());
    EXPECT_TRUE(dlg->HoldBox(qreverse::HoldInclination)->GetValue());
    EXPECT_FALSE(dlg->HoldBox(qreverse::HoldDeclination)->GetValue());

    // Typed before the file is opened, to see below that loading fills the rows without touching
    // the parameter texts.
    dlg->TextEdit(qreverse::kLatitude)->ChangeValue("44.00");
    dlg->LoadReverseData();
    EXPECT_EQ(dlg->LineSummaryEdit(0)->GetValue().utf8_string(), "Francese - ora 9.0 - 4 punti");
    EXPECT_EQ(dlg->LineSummaryEdit(6)->GetValue().utf8_string(), "Meridiana - 3 punti");
    EXPECT_EQ(dlg->PointSummaryEdit(3)->GetValue().utf8_string(), "Italica-Equinoziale - ora 21.0");
    EXPECT_EQ(dlg->TextEdit(qreverse::kLatitude)->GetValue(), "44.00");  // typed texts survive

    // Start values off the measured dial, so the fit has to move them: latitude 44 to 45.50,
    // declination 10 to 12.25, foot y -2 to -3.00.
    dlg->TextEdit(qreverse::kDeclination)->ChangeValue("10");
    dlg->TextEdit(qreverse::kGnomon)->ChangeValue("28");
    dlg->TextEdit(qreverse::kFootX)->ChangeValue("4");
    dlg->TextEdit(qreverse::kFootY)->ChangeValue("-2");
    dlg->SearchAndFit(false);
    EXPECT_TRUE(messages.empty());
    EXPECT_NE(report.find("n. di iterazioni : "), std::string::npos);
    // Together with the next check this fixes where the numbering of the residuals ends: 22 is
    // there, 23 is not.
    EXPECT_NE(report.find("err[22] = "), std::string::npos);  // 7 lines and 4 points
    EXPECT_EQ(report.find("err[23]"), std::string::npos);
    EXPECT_EQ(dlg->TextEdit(qreverse::kLatitude)->GetValue(), "45.50");
    EXPECT_EQ(dlg->TextEdit(qreverse::kDeclination)->GetValue(), "12.25");
    EXPECT_EQ(dlg->TextEdit(qreverse::kFootY)->GetValue(), "-3.00");
    EXPECT_EQ(dlg->GlobalButton()->GetLabel(), "Ricerca globale");
    EXPECT_EQ(dlg->Searching, 0);

    // A latitude without a number is refused by name and changes nothing.
    dlg->TextEdit(qreverse::kLatitude)->ChangeValue("abc");
    const double before = dial.Latitude;
    dlg->InsertIntoProject();
    // An ASSERT, because messages[0] is read next.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("latitudine"), std::string::npos);
    EXPECT_EQ(dial.Latitude, before);

    // Typing makes the latitude a typed value again, taken from its text; 45.5 has an exact binary
    // form, so it can be compared with EXPECT_EQ. The values found by the search are compared with
    // a tolerance.
    dlg->TextEdit(qreverse::kLatitude)->ChangeValue("45.50");
    dlg->InsertIntoProject();
    EXPECT_EQ(dial.Latitude, 45.5);  // typed
    // Found: as the search found them (near the measured dial), not as their texts read.
    EXPECT_NEAR(dial.Declination, 12.25, 1e-9);
    EXPECT_NEAR(dial.OrthoStileLength, 30, 1e-9);
    EXPECT_EQ(dial.ParametersDefined, 1);
    dlg->Destroy();
}

// "Inserisci nel progetto" pressed with a typed value that a project file cannot hold: the
// message names the field and the project keeps every value, undefined as it was; values on the
// limits go in.
TEST_F(ReverseGui, InsertRefusesTypedValuesAProjectCannotHold) {
    // The cases stand on both sides of each limit: latitude -90 to 90, longitude and declination
    // -180 to 180, inclination 0 to 180, and a stile length above zero, so 0 is refused and 0.001
    // goes in.
    struct Case {
        int slot;
        const char* text;
        const char* field;  // empty: inserted
    } cases[] = {
        {qreverse::kLatitude, "4500", "latitudine"},
        {qreverse::kLatitude, "-90.01", "latitudine"},
        {qreverse::kLongitude, "180.5", "longitudine"},
        {qreverse::kLongitude, "-181", "longitudine"},
        {qreverse::kDeclination, "270", "declinazione"},
        {qreverse::kDeclination, "-180.001", "declinazione"},
        {qreverse::kInclination, "-0.5", "inclinazione"},
        {qreverse::kInclination, "181", "inclinazione"},
        {qreverse::kGnomon, "-25", "lunghezza dello stilo"},
        {qreverse::kGnomon, "0", "lunghezza dello stilo"},
        {qreverse::kGnomon, "-0.001", "lunghezza dello stilo"},
        {qreverse::kLatitude, "90", ""},
        {qreverse::kLongitude, "-180", ""},
        {qreverse::kDeclination, "180", ""},
        {qreverse::kInclination, "0", ""},
        {qreverse::kGnomon, "0.001", ""},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(qreverse::SlotName(c.slot)) + " " + c.text;
        // An accepted case leaves ParametersDefined at 1 and its values in the record; without
        // this reset the next refusal could not be seen to have written nothing.
        SetNewProjectDefaults(dial);
        std::string report;
        CReverseDesignDlg* dlg = WallDialog(report);
        dlg->Show();
        // Valid texts for all five parameters first, then the one under test over its own: only
        // that field can cause the refusal.
        const std::pair<int, const char*> typed[] = {{qreverse::kLatitude, "45.00"},    {qreverse::kLongitude, "-7.70"},
                                                     {qreverse::kDeclination, "10.00"}, {qreverse::kInclination, "90.00"},
                                                     {qreverse::kGnomon, "25.00"}};
        for (const auto& [slot, text] : typed) dlg->TextEdit(slot)->ChangeValue(text);
        dlg->TextEdit(c.slot)->ChangeValue(c.text);
        // The list grows over the cases; emptied here, it counts only what this press says.
        messages.clear();
        // The event enters at the button and, being a command event, travels up to the dialog, the
        // way a real click reaches its handler.
        wxCommandEvent press(wxEVT_BUTTON, CReverseDesignDlg::kInsertId);
        press.SetEventObject(dlg->FindWindow(CReverseDesignDlg::kInsertId));
        dlg->FindWindow(CReverseDesignDlg::kInsertId)->GetEventHandler()->ProcessEvent(press);
        if (*c.field) {
            ASSERT_EQ(messages.size(), 1u) << what;
            // The two escapes are the UTF-8 bytes of the accented e. The space after them must
            // stay: a hex escape takes in every hex digit that follows, and the f of "fuori" is
            // one.
            EXPECT_EQ(messages[0], std::string("Il valore di ") + c.field + " \xC3\xA8 fuori dai limiti") << what;
            EXPECT_EQ(dial.ParametersDefined, 0) << what;
            // The new-project latitude, although a valid "45.00" was typed in most cases: one bad
            // field, say stile length 0, keeps the good ones out as well.
            EXPECT_EQ(dial.Latitude, 45.3825) << what;
            EXPECT_EQ(dial.OrthoStileLength, 25) << what;
        } else {
            EXPECT_TRUE(messages.empty()) << what << ": " << messages.front();
            EXPECT_EQ(dial.ParametersDefined, 1) << what;
        }
        dlg->Destroy();
    }
}

// The counterpart of the wall: zone 1 leaves the longitude free, while declination, inclination
// and distortion are disabled.
TEST_F(ReverseGui, HorizontalDialOpensWithItsHeldFields) {
    auto* dlg = new CReverseDesignDlg(nullptr);
    dlg->Design.DialType = DialKind::Horizontal;
    dlg->Design.ZoneHours = 1;
    dlg->Design.Texts[qreverse::kDistortion] = "0.75";
    dlg->PrepareControls();
    // The 0.75 put into the design is replaced: a held distortion shows its fixed value, not the
    // text it came with.
    EXPECT_EQ(dlg->TextEdit(qreverse::kDistortion)->GetValue(), "1.00");
    EXPECT_FALSE(dlg->TextEdit(qreverse::kDistortion)->IsEnabled());
    EXPECT_FALSE(dlg->TextEdit(qreverse::kDeclination)->IsEnabled());
    EXPECT_FALSE(dlg->TextEdit(qreverse::kInclination)->IsEnabled());
    EXPECT_TRUE(dlg->HoldBox(qreverse::HoldDeclination)->GetValue());
    EXPECT_TRUE(dlg->TextEdit(qreverse::kLongitude)->IsEnabled());
    EXPECT_FALSE(dlg->HoldBox(qreverse::HoldLongitude)->GetValue());
    // Deleting line 4 empties its row only.
    dlg->Design.Lines[3].PointCount = 2;
    dlg->Design.Lines[4].PointCount = 2;
    // The counts were written straight into the design, so the rows have to be refreshed before
    // the deletion; otherwise the check that row 4 is empty would prove nothing.
    dlg->TransferDataToWindow();
    dlg->OnDeleteLine(3);
    EXPECT_EQ(dlg->LineSummaryEdit(3)->GetValue(), "");
    EXPECT_EQ(dlg->Design.Lines[3].PointCount, 0);
    EXPECT_NE(dlg->LineSummaryEdit(4)->GetValue(), "");
    dlg->Destroy();
}

// One picture per run: QUADRELIO_REVERSE_SHOT is "dialog" (the data opened), "fitted" (after a
// local search) or "report".
TEST_F(ReverseGui, Screenshot) {
    const char* env = std::getenv("QUADRELIO_REVERSE_SHOTS_DIR");
    const char* what = std::getenv("QUADRELIO_REVERSE_SHOT");
    if (!env || !what) GTEST_SKIP() << "set QUADRELIO_REVERSE_SHOTS_DIR and QUADRELIO_REVERSE_SHOT";
    const std::string name = what;
    std::string report;
    CReverseDesignDlg* dlg = WallDialog(report);
    dlg->LoadReverseData();
    for (auto [slot, text] : {std::pair{qreverse::kLatitude, "44"}, std::pair{qreverse::kDeclination, "10"},
                              std::pair{qreverse::kGnomon, "28"}, std::pair{qreverse::kFootX, "4"},
                              std::pair{qreverse::kFootY, "-2"}})
        dlg->TextEdit(slot)->ChangeValue(text);
    // "report" needs the fit too: `report` is empty until SearchAndFit() fills it, and the results
    // dialog below is built from that text.
    if (name != "dialog") dlg->SearchAndFit(false);
    wxDialog* window = dlg;
    CReverseResultsDlg* results = nullptr;
    if (name == "report") window = results = new CReverseResultsDlg(nullptr, report);
    // The steps refer to the locals by reference, so they must all have run before this function
    // returns. The dialogs are destroyed in the last step, after the picture is taken.
    RunSteps({[&] { window->Show(); }, [] {},
              [&] { ShootScreen(window->GetScreenRect(), wxString(env) + "/reverse-" + name + ".png"); },
              [&] {
                  if (results) results->Destroy();
                  dlg->Destroy();
              }},
             400);
}

TEST(SearchRangeDlg, RestoreAndRefusals) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing());
    std::vector<std::string> said;
    // No fixture here, so the test starts wx itself and sets its own message handler. The handler
    // refers to `said` and is taken out at the end.
    qui::SetMessageHandler([&](const qui::MessageRecord& m) {
        said.push_back(m.text.utf8_string());
        return wxOK;
    });
    std::array<double, 12> ranges{};
    // Filled with ones so that the restored defaults can be told from what the dialog was given.
    ranges.fill(1);
    CSearchRangeDlg dlg(nullptr, ranges);
    wxCommandEvent restore;
    dlg.OnRestoreDefaults(restore);
    EXPECT_EQ(dlg.Ranges, qreverse::kDefaultSearchRanges);
    EXPECT_TRUE(dlg.TransferDataFromWindow());
    auto* lonStep = static_cast<wxTextCtrl*>(dlg.FindWindow(1165));
    lonStep->ChangeValue("0");
    EXPECT_FALSE(dlg.TransferDataFromWindow());
    lonStep->ChangeValue("60");
    // The refusals are the program's standard prompts.
    static_cast<wxTextCtrl*>(dlg.FindWindow(1160))->ChangeValue("95");
    EXPECT_FALSE(dlg.TransferDataFromWindow());
    EXPECT_EQ(said.back(), "Digitare un numero compreso tra -90 e 90.");
    static_cast<wxTextCtrl*>(dlg.FindWindow(1171))->ChangeValue("0.5");
    // The first field is made valid again, so the refusal that follows can only come from the 0.5.
    static_cast<wxTextCtrl*>(dlg.FindWindow(1160))->ChangeValue("10");
    EXPECT_FALSE(dlg.TransferDataFromWindow());
    EXPECT_EQ(said.back(), "Digitare un numero compreso tra 1 e 90.");
    static_cast<wxTextCtrl*>(dlg.FindWindow(1171))->ChangeValue("passo");
    EXPECT_FALSE(dlg.TransferDataFromWindow());
    EXPECT_EQ(said.back(), "Digitare un numero.");
    static_cast<wxTextCtrl*>(dlg.FindWindow(1171))->ChangeValue("45");
    static_cast<wxTextCtrl*>(dlg.FindWindow(1161))->ChangeValue("-10");  // minimum above maximum: accepted
    EXPECT_TRUE(dlg.TransferDataFromWindow());
    // Control 1160 feeds the first entry.
    EXPECT_EQ(dlg.Ranges[0], 10);
    // One message for each refusal: the 0, the 95, the 0.5 and the word "passo". The accepted
    // transfers say nothing.
    EXPECT_EQ(said.size(), 4u);
    qui::SetMessageHandler({});
}

}  // namespace

#include <wx/combobox.h>
#include <wx/timer.h>

namespace {

// Runs `dialog` modally while `steps` run one after the other, 100 ms apart.
int RunModal(wxDialog& dialog, std::vector<std::function<void()>> steps) {
    wxTimer timer;
    std::size_t next = 0;
    // The ticks arrive inside ShowModal()'s own event loop. `next` moves on before the step runs,
    // so a step that itself lets events through is not started twice. Ticks after the last step do
    // nothing, so some step has to close the dialog or ShowModal() does not return.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (next < steps.size()) steps[next++]();
    });
    timer.Start(100);
    const int answer = dialog.ShowModal();
    timer.Stop();
    return answer;
}

// ProcessEvent() works at once: the handler has finished when this returns. ASSERT_NE leaves only
// this function, so the calling step goes on after a missing button.
void Click(wxWindow& dialog, int id) {
    wxWindow* b = dialog.FindWindow(id);
    ASSERT_NE(b, nullptr) << id;
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(b);
    b->GetEventHandler()->ProcessEvent(e);
}

// ChangeValue(), unlike SetValue(), sends no text event. The id must belong to a text control, as
// the cast does not check it.
void Type(wxWindow& dialog, int id, const char* text) { static_cast<wxTextCtrl*>(dialog.FindWindow(id))->ChangeValue(text); }
void Choose(wxWindow& dialog, int id, int item) { static_cast<wxComboBox*>(dialog.FindWindow(id))->SetSelection(item); }

TEST(LineParamsDlg, RowsTwoFiveAndNineMakeAThreePointLine) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing());
    std::vector<std::string> said;
    qui::SetMessageHandler([&](const qui::MessageRecord& m) {
        said.push_back(m.text.utf8_string());
        return wxOK;
    });
    CMeasuredLine line;
    // The dialog edits a copy; `line` changes only with ApplyLineEdit() after the OK.
    CLineParamsDlg dlg(nullptr, qreverse::LineEditOf(line));
    // A new line shows kind 0 and hour 0.
    const int answer = RunModal(dlg, {[&] {
                                          Type(dlg, CLineParamsDlg::XId(2), "1");
                                          Type(dlg, CLineParamsDlg::YId(2), "2");
                                          Click(dlg, wxID_OK);  // one point
                                      },
                                      [&] {
                                          EXPECT_TRUE(dlg.IsShown());
                                          Type(dlg, CLineParamsDlg::XId(5), "3");
                                          Type(dlg, CLineParamsDlg::YId(5), "4");
                                          Type(dlg, CLineParamsDlg::XId(9), "5");
                                          Type(dlg, CLineParamsDlg::YId(9), "6");
                                          Choose(dlg, CLineParamsDlg::kKindId, wxNOT_FOUND);
                                          Choose(dlg, CLineParamsDlg::kHourId, wxNOT_FOUND);
                                          // This one press gives two messages, first for the kind
                                          // and then for the hour, and the dialog stays open.
                                          Click(dlg, wxID_OK);  // no kind, no hour
                                      },
                                      [&] {
                                          Choose(dlg, CLineParamsDlg::kKindId, 3);  // temporal
                                          // Temporal hours end at 12: item 13 is refused with
                                          // "Valore orario errato", item 12 passes in the next
                                          // step.
                                          Choose(dlg, CLineParamsDlg::kHourId, 13);
                                          Click(dlg, wxID_OK);
                                      },
                                      [&] {
                                          Choose(dlg, CLineParamsDlg::kHourId, 12);
                                          Click(dlg, wxID_OK);
                                      }});
    qui::SetMessageHandler({});
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(said, (std::vector<std::string>{"Inserire almeno due punti", "Selezionare il tipo di linea",
                                              "Selezionare il valore dell'ora", "Valore orario errato"}));
    qreverse::ApplyLineEdit(dlg.Edit, line);
    EXPECT_EQ(line.PointCount, 3);
    // The filled rows close up in order: row 2 becomes point 0, row 5 point 1 with x 3, row 9
    // point 2 with y 6.
    EXPECT_EQ(line.X[1], 3);
    EXPECT_EQ(line.Y[2], 6);
    EXPECT_EQ(qreverse::LineSummary(line), "Temporale - ora 12.0 - 3 punti");
}

TEST(PointParamsDlg, OkWithEmptyCoordinatesUsesThePoint) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing());
    // A point not in use that still has the coordinates 2 and 3. OK with nothing typed puts it in
    // use and leaves x at 2.
    CMeasuredPoint point{0, 2, 3, 0, 0, 0};
    CPointParamsDlg dlg(nullptr, qreverse::PointEditOf(point));
    const int answer = RunModal(dlg, {[&] {
        Choose(dlg, CPointParamsDlg::kKindId, 17);
        Choose(dlg, CPointParamsDlg::kHourId, 20);
        Click(dlg, wxID_OK);
    }});
    EXPECT_EQ(answer, wxID_OK);
    qreverse::ApplyPointEdit(dlg.Edit, point);
    EXPECT_EQ(point.Used, 1);
    EXPECT_EQ(point.X, 2);
    EXPECT_EQ(qreverse::PointSummary(point), "da Campanile-Meridiana - ora 20.0");
}

}  // namespace

namespace {

// STOP pressed during a global search, answered Yes: the walk ends, the final fit runs and the
// report is shown; the buttons come back.
TEST_F(ReverseGui, StopDuringAGlobalSearch) {
    std::vector<std::string> asked;
    qui::SetMessageHandler([&](const qui::MessageRecord& m) {
        asked.push_back(m.text.utf8_string());
        // Yes only to a question with Yes and No; a plain notice gets OK.
        return (m.style & wxYES_NO) ? wxYES : wxOK;
    });
    std::string report;
    CReverseDesignDlg* dlg = WallDialog(report);
    dlg->Show();
    dlg->LoadReverseData();
    wxTimer timer;
    // Runs while SearchAndFit() is still on the stack, because the search lets events through. The
    // button that starts the global search now stops it, and OK is disabled meanwhile.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        EXPECT_EQ(dlg->Searching, 1);
        EXPECT_EQ(dlg->GlobalButton()->GetLabel(), "STOP");
        EXPECT_FALSE(dlg->FindWindow(wxID_OK)->IsEnabled());
        Click(*dlg, CReverseDesignDlg::kGlobalId);
    });
    // Started before the search, since SearchAndFit() returns only when all is over. The search
    // has to last longer than these 30 ms; if it did not, `asked` would be empty and the ASSERT
    // below would fail.
    timer.StartOnce(30);
    dlg->SearchAndFit(true);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], qreverse::kMsgConfirmStop);
    EXPECT_NE(report.find("n. di iterazioni : "), std::string::npos);
    EXPECT_EQ(dlg->GlobalButton()->GetLabel(), "Ricerca globale");
    EXPECT_TRUE(dlg->FindWindow(wxID_OK)->IsEnabled());
    EXPECT_EQ(dlg->Searching, 0);
    dlg->Destroy();
}

}  // namespace
