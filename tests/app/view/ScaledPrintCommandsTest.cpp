// The 1:X print in the running program: the enabling of its three commands, the scale dialog
// and what its OK forgets, the P key, and the print of the selected sheets, on a stand-in
// printer and on the printer of the print set-up.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/print.h>
#include <wx/textctrl.h>

#include "ViewAppTest.h"
#include "print/gui/ScaleFactorDlg.h"
#include "print/gui/ScaleFactorPanel.h"
#include "print/gui/ScaledPrintout.h"
#include "resources/CommandIds.h"
#include "view/ViewInteraction.h"
#include "widgets/CommandState.h"
#include "widgets/gui/PrintSetup.h"

namespace {

class ScaledPrintCommandsTest : public ViewAppTest {
protected:
    // The hooks go first, while App() can still be reached and the fixture is alive: the run
    // handler captures `this`, so a dialog run after the fixture's end would write into a dead
    // object.
    void TearDown() override {
        CScaleFactorDlg::SetRunHandler(nullptr);
        App().Services().scaledPrinter = nullptr;
        ViewAppTest::TearDown();
    }
    struct UiState {
        bool enabled;
        bool checked;
    };
    // A fresh update event carries no check mark, so `checked` is true only if the view's handler
    // called Check(true). The event is handled synchronously and its answer read straight back.
    UiState Ui(CScioteraView* view, int id) {
        wxUpdateUIEvent event(qres::WxId(id));
        event.SetEventObject(view->Canvas());
        view->ProcessEvent(event);
        return {event.GetEnabled(), event.GetChecked()};
    }
    void Command(CScioteraView* view, int id) {
        wxCommandEvent event(wxEVT_MENU, qres::WxId(id));
        view->ProcessEvent(event);
    }
    // Answers the scale dialog: the factor's text, the unit and the numbering, then OK.
    void AnswerScale(const wxString& factor, const wxString& unit, bool number) {
        // The answers are captured by value since the handler runs later, when the command opens
        // the dialog and AnswerScale has long returned.
        CScaleFactorDlg::SetRunHandler([this, factor, unit, number](CScaleFactorDlg& dlg) {
            // What the dialog opened with is read before it is overwritten; swapping the two
            // halves would make the shown* checks compare the test's own input.
            shownFactor = dlg.Scale()->FactorEdit()->GetValue().utf8_string();
            shownUnit = dlg.Scale()->UnitBox()->GetValue().utf8_string();
            shownNumber = dlg.NumberBox()->GetValue();
            dlg.Scale()->FactorEdit()->ChangeValue(factor);
            dlg.Scale()->UnitBox()->SetValue(unit);
            dlg.NumberBox()->SetValue(number);
            // Stands for pressing OK: the transfer validates the fields and stores them. A refused
            // value turns the answer into Cancel, so the command sees a dialog that was not
            // confirmed.
            return dlg.TransferDataFromWindow() ? int(wxID_OK) : int(wxID_CANCEL);
        });
    }
    std::string shownFactor, shownUnit;
    bool shownNumber = false;
};

TEST_F(ScaledPrintCommandsTest, TheCommandsAreNoLongerWaitingForTheirWindow) {
    for (int id : {qres::ID_SCALE_FACTOR, qres::ID_VIEW_PAGES, qres::ID_PRINT_ONE_TO_X})
        EXPECT_FALSE(qui::AwaitsItsWindow(id)) << id;
}

TEST_F(ScaledPrintCommandsTest, EnablingFollowsTheDialTheGridAndTheSelection) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    DialData& dial = App().Document()->Dial();
    // The fields are in the order of the initialisers. Print needs all three conditions, while the
    // check mark follows ShowPages alone: row 011 has no dial and is greyed, yet still checked.
    struct Case {
        int defined, show, selected;
        bool scale, pages, checked, print;
    } cases[] = {
        {1, 0, 0, true, true, false, false},
        {1, 0, 1, true, true, false, false},  // selected sheets, but the grid is hidden
        {1, 1, 0, true, true, true, false},   // the grid, nothing selected
        {1, 1, 1, true, true, true, true},
        {0, 1, 1, false, false, true, false},  // no dial
    };
    for (const Case& c : cases) {
        dial.ParametersDefined = c.defined;
        view->ShowPages = c.show;
        // Clears what the previous row selected, so that sheet 5 (index 4) is the only one that
        // can count.
        view->SelectedPages.fill(0);
        view->SelectedPages[4] = c.selected;
        const std::string row = std::to_string(c.defined) + std::to_string(c.show) + std::to_string(c.selected);
        EXPECT_EQ(Ui(view, qres::ID_SCALE_FACTOR).enabled, c.scale) << row;
        EXPECT_EQ(Ui(view, qres::ID_VIEW_PAGES).enabled, c.pages) << row;
        EXPECT_EQ(Ui(view, qres::ID_VIEW_PAGES).checked, c.checked) << row;
        EXPECT_EQ(Ui(view, qres::ID_PRINT_ONE_TO_X).enabled, c.print) << row;
    }
}

TEST_F(ScaledPrintCommandsTest, TheScaleDialogShowsTheViewsScaleAndItsOkForgetsOnlyForANewScale) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    view->SelectedPages[2] = 1;
    // Same factor and unit as the view already has, so only the numbering changes and the
    // selection of sheet 3 must survive.
    AnswerScale("1", "cm.", false);  // the numbering alone
    Command(view, qres::ID_SCALE_FACTOR);
    EXPECT_EQ(shownFactor, "1");
    EXPECT_EQ(shownUnit, "cm.");
    EXPECT_TRUE(shownNumber);
    EXPECT_EQ(view->NumberSheets, 0);
    EXPECT_EQ(view->SelectedPages[2], 1);

    // A new scale changes what each sheet covers, so the old selection is dropped:
    // SelectedPages[2] goes from 1 to 0.
    AnswerScale("2.5", "in.", true);
    Command(view, qres::ID_SCALE_FACTOR);
    EXPECT_DOUBLE_EQ(view->PrintScaleFactor, 2.5);
    EXPECT_EQ(view->PrintScaleUnit, 1);
    EXPECT_EQ(view->NumberSheets, 1);
    EXPECT_EQ(view->SelectedPages[2], 0);

    // Out of range: the message names both limits, the dialog is not confirmed, nothing changes.
    view->SelectedPages[2] = 1;
    // Just under the lower limit of 0.001. The handler returns Cancel here, and the view keeps 2.5
    // and its selection.
    AnswerScale("0.0009", "cm.", true);
    Command(view, qres::ID_SCALE_FACTOR);
    EXPECT_EQ(shownFactor, "2.5");
    EXPECT_EQ(shownUnit, "in.");
    // One message in the whole test, which also shows that the two accepted answers raised none.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.utf8_string(), "Digitare un numero compreso tra 0.001 e 10000.");
    EXPECT_DOUBLE_EQ(view->PrintScaleFactor, 2.5);
    EXPECT_EQ(view->SelectedPages[2], 1);
}

TEST_F(ScaledPrintCommandsTest, HelpWithoutItsFileShowsTheBoxAndTheDialogStaysOpen) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    bool stillOpen = false;
    CScaleFactorDlg::SetRunHandler([&](CScaleFactorDlg& dlg) {
        wxCommandEvent press(wxEVT_BUTTON, CScaleFactorDlg::ID_HELP);
        // The button's help reports the missing file; the help event sent after it must add
        // nothing, hence the single message expected below.
        dlg.ProcessWindowEvent(press);
        // Context help on a control of the table says nothing when it cannot be shown.
        wxHelpEvent help(wxEVT_HELP, CScaleFactorDlg::ID_FACTOR);
        dlg.ProcessWindowEvent(help);
        stillOpen = !dlg.IsBeingDeleted() && dlg.FindWindow(CScaleFactorDlg::ID_FACTOR) != nullptr;
        return int(wxID_CANCEL);
    });
    Command(view, qres::ID_SCALE_FACTOR);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Error");
    // rfind with position 0 can match only at the start, so this is a "starts with" test.
    EXPECT_EQ(messages[0].text.utf8_string().rfind("cannot find help file\n", 0), 0u);
    EXPECT_NE(messages[0].text.utf8_string().find("::/html\\Stampa 1a1.htm"), std::string::npos);
}

TEST_F(ScaledPrintCommandsTest, ThePKeyAndTheMenuShowAndHideTheGridKeepingTheSelection) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    view->SelectedPages[1] = 1;
    Command(view, qres::ID_VIEW_PAGES);
    EXPECT_EQ(view->ShowPages, 1);
    wxKeyEvent key(wxEVT_KEY_DOWN);
    // The key code is set by hand because the event's constructor takes none. The key goes to the
    // canvas, the menu command to the view, and both must flip the same flag: 1, 0, 1.
    key.m_keyCode = 'P';
    view->Canvas()->ProcessWindowEvent(key);
    EXPECT_EQ(view->ShowPages, 0);
    Command(view, qres::ID_VIEW_PAGES);
    EXPECT_EQ(view->ShowPages, 1);
    EXPECT_EQ(view->SelectedPages[1], 1);
    // Any change of the document hides the grid and forgets the sheets.
    App().Document()->UpdateAllViews();
    EXPECT_EQ(view->ShowPages, 0);
    EXPECT_EQ(view->SelectedPages[1], 0);
}

TEST_F(ScaledPrintCommandsTest, TheSelectedSheetsPrintInNumberOrderAndTheViewKeepsItsMapping) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    // Lets pending size and paint events run before the view's state is copied, so that they
    // cannot pass for a change made by the print.
    Yield();
    view->ShowPages = 1;
    view->PrintScaleFactor = 5;  // sheets small enough for nine of them
    // Sheet n is stored at index n - 1. They are set as 9, 2, 5 and expected as 2, 5, 9: the order
    // comes from the numbers, not from the choice.
    for (int n : {9, 2, 5}) view->SelectedPages[static_cast<std::size_t>(n - 1)] = 1;
    const qrender::DialViewState before = *view;
    std::vector<int> drawn;
    wxString title;
    App().Services().scaledPrinter = [&](wxPrintout& printout) {
        auto& scaled = dynamic_cast<CScaledPrintout&>(printout);
        title = printout.GetTitle();
        // At 25 pixels per inch this page is 8 x 11.2 inches, about an A4 sheet, and small enough
        // to draw quickly.
        wxBitmap page(200, 280);
        wxMemoryDC dc(page);
        printout.SetDC(&dc);
        printout.SetPPIPrinter(25, 25);
        printout.SetPageSizePixels(200, 280);
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        // Plays the printer's part: asks the printout for its page range and draws each page on
        // the memory DC. DrawnSheets then tells which sheets those pages were.
        for (int n = minPage; n <= maxPage; ++n) printout.OnPrintPage(n);
        drawn = scaled.DrawnSheets();
        return true;
    };
    Command(view, qres::ID_PRINT_ONE_TO_X);
    EXPECT_EQ(drawn, (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(title, "Quadrelio");
    EXPECT_TRUE(messages.empty());
    EXPECT_DOUBLE_EQ(view->Scale, before.Scale);
    EXPECT_DOUBLE_EQ(view->Zoom, before.Zoom);
    EXPECT_EQ(view->OriginX, before.OriginX);
    EXPECT_EQ(view->OriginY, before.OriginY);
    EXPECT_EQ(view->SelectedPages, before.SelectedPages);
}

TEST_F(ScaledPrintCommandsTest, WithoutAPrinterItSaysSoAndPrintsNothing) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    view->ShowPages = 1;
    view->SelectedPages[0] = 1;
    // No `scaledPrinter` is installed here, so the command takes the way of the real printer and
    // meets this answer.
    qui::SetPrinterAvailable([] { return false; });
    Command(view, qres::ID_PRINT_ONE_TO_X);
    // Put back before the ASSERT, which would leave the test early; TearDown does not reset this
    // one.
    qui::SetPrinterAvailable(nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.utf8_string(), "Nessuna stampante disponibile: la stampa 1:X non è possibile.");
    // The program goes on: the grid and the selection are still there.
    EXPECT_EQ(view->ShowPages, 1);
    EXPECT_EQ(view->SelectedPages[0], 1);
}

TEST_F(ScaledPrintCommandsTest, AFailedJobIsReported) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    view->ShowPages = 1;
    view->SelectedPages[0] = 1;
    App().Services().scaledPrinter = [](wxPrintout&) { return false; };
    Command(view, qres::ID_PRINT_ONE_TO_X);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.utf8_string(), "Errore durante la stampa 1:X: i fogli non sono stati stampati.");
}

}  // namespace
