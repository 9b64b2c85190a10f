// The table commands in the running program: the guard of all 22, the table window (its text,
// caption, help topic) and the clipboard's text, and the greying of the families not built yet.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <cstdlib>
#include <functional>

#include "AppFixture.h"
#include "ModalAnswer.h"
#include "TestCatalog.h"
#include "document/gui/ScioteraDoc.h"
#include "resources/CommandIds.h"
#include "resources/Translation.h"
#include "tables/BuildTable.h"
#include "tables/DecimalSeparator.h"
#include "tests/params/gui/RunSteps.h"
#include "tests/widgets/gui/ClipboardTurn.h"
#include "view/gui/ScioteraView.h"
#include "widgets/gui/Help.h"

namespace {

// Runs the table commands through the application and compares what reaches the window or the
// clipboard with a table built afresh by BuildTable from the same dial. ModalAnswer looks into
// each modal window as it opens, so the tests need no user. The expected text depends on the dial
// and on GeneralSettings.ShowCoordParam, so the setting is fixed before the command and the
// options given to BuildTable must match it. Two further tests run only when an environment
// variable asks for them: one saves a picture, the other holds the clipboard.
class TableCommandsTest : public AppTest {
protected:
    const DialData& Dial() { return App().Document()->Dial(); }
};

// The bound is written out: a 23rd number would not compile, but a missing one would leave a 0 at
// the end and send command 0.
constexpr int kTableCommandIds[22] = {32778, 32784, 32779, 32785, 32780, 32786, 32798, 32799,
                                      32810, 32811, 32836, 32840, 32837, 32841, 32838, 32842,
                                      32839, 32843, 32788, 32789, 32844, 32845};

TEST_F(TableCommandsTest, EveryCommandAsksForTheParametersFirst) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(Dial().ParametersDefined, 0);
    int windows = 0;
    // Only counts the windows. The guard has to stop the command before any table window opens, so
    // the count must still be 0 after all the commands.
    ModalAnswer answer([&](wxDialog*) { ++windows; });
    for (int id : kTableCommandIds) {
        // Emptied on each round, so that the size check speaks of this command alone.
        messages.clear();
        Command(id);
        ASSERT_EQ(messages.size(), 1u) << id;
        EXPECT_EQ(messages[0].text.utf8_string(), "Definire prima i parametri dell'orologio !");
        EXPECT_EQ(messages[0].caption.utf8_string(), "Errore");
        EXPECT_TRUE(messages[0].style & wxICON_ERROR);
    }
    EXPECT_EQ(windows, 0);
}

TEST_F(TableCommandsTest, TheWindowShowsTheTableAndTheNextOneReplacesIt) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    ASSERT_NE(Dial().ParametersDefined, 0);
    CScioteraView* view = MainViewOf(*App().Document());
    ASSERT_NE(view, nullptr);
    wxString shown, caption;
    std::vector<std::string> helpRequests;
    qui::SetHelpLauncher([&](const std::vector<std::string>& argv) {
        helpRequests.insert(helpRequests.end(), argv.begin(), argv.end());
        return true;
    });
    ModalAnswer answer([&](wxDialog* dialog) {
        auto* text = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CHourTableDlg::kTextId));
        // An ASSERT inside the lambda leaves only the lambda, not the test; the checks after the
        // command still run, with `shown` left as it was.
        ASSERT_NE(text, nullptr);
        shown = text->GetValue();
        caption = dialog->GetTitle();
        // F1 in the window asks for the French topic.
        wxKeyEvent f1(wxEVT_CHAR_HOOK);
        // The key is sent as a char hook while the window is being answered, so the help message
        // is already in `messages` when Command returns.
        f1.m_keyCode = WXK_F1;
        dialog->ProcessWindowEvent(f1);
    });

    // With 0 the table must equal the one built with default options; with 1, further down, the
    // one with sunCoordinates set.
    App().GeneralSettings.ShowCoordParam = 0;
    Command(qres::ID_HOUR_TABLE_FRENCH);
    // The result is dereferenced without a test: the opened dial has to be one that yields this
    // table.
    const std::string xy = *qtables::BuildTable(qtables::Family::French, qtables::Form::Window, Dial(), {});
    EXPECT_EQ(view->TableDlg.Text, xy);
    EXPECT_EQ(view->TableDlg.Title.utf8_string(), "Linee Orarie Francesi");
    EXPECT_EQ(caption.utf8_string(), "Linee Orarie Francesi");
    EXPECT_EQ(shown.utf8_string(), xy);
    EXPECT_EQ(shown[0], '|');
    // The help file is not installed beside the test: the box names the topic's path.
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().text.utf8_string().find("::/html\\Visualizza.htm#francesi"), std::string::npos);

    App().GeneralSettings.ShowCoordParam = 1;
    Command(qres::ID_HOUR_TABLE_FRENCH);
    qtables::TableOptions sun;
    sun.sunCoordinates = true;
    EXPECT_EQ(view->TableDlg.Text, *qtables::BuildTable(qtables::Family::French, qtables::Form::Window, Dial(), sun));
    // Guards the check above it: if the setting had no effect, both builds would give the same
    // text and the comparison would prove nothing.
    EXPECT_NE(view->TableDlg.Text, xy);

    // Another family replaces text, title and help topic.
    Command(qres::ID_HOUR_TABLE_ITALIAN);
    // ShowCoordParam is still 1 here, so the Italian table is compared with the `sun` options too.
    EXPECT_EQ(view->TableDlg.Text, *qtables::BuildTable(qtables::Family::Italian, qtables::Form::Window, Dial(), sun));
    EXPECT_EQ(caption.utf8_string(), "Linee Orarie Italiche");
    EXPECT_NE(messages.back().text.utf8_string().find("::/html\\Visualizza.htm#italiche"), std::string::npos);
    // The equation of time opens the page of the view's commands.
    Command(qres::ID_EQUATION_OF_TIME_TABLE);
    EXPECT_EQ(caption.utf8_string(), "Equazione del Tempo");
    // Ends at the page's name, with no # and topic behind it as the families have.
    EXPECT_TRUE(messages.back().text.utf8_string().ends_with("::/html\\Visualizza.htm"));
}

TEST_F(TableCommandsTest, TheClipboardGetsTheTablesBytes) {
    // The clipboard belongs to the whole display, so the turn is taken before the program starts
    // and holds through the copy and the reading.
    TakeClipboardTurn();
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    App().GeneralSettings.ShowCoordParam = 0;
    Command(qres::ID_COPY_TABLE_FRENCH);
    qtables::TableOptions options;
    // The clipboard's form is built with the user's decimal separator, unlike the window's form,
    // which is compared with default options. Leaving this out would fail wherever the two
    // separators differ.
    options.decimalSeparator = qtables::UserDecimalSeparator();
    const std::string expected = *qtables::BuildTable(qtables::Family::French, qtables::Form::Clipboard, Dial(), options);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    const bool got = wxTheClipboard->GetData(data);
    // Closed before `got` is checked, because a failing ASSERT would return with the clipboard
    // still open.
    wxTheClipboard->Close();
    ASSERT_TRUE(got);
    EXPECT_EQ(data.GetText().utf8_string(), expected);
    EXPECT_EQ(data.GetText().Find('\n'), wxNOT_FOUND);
}

// In Czech the window's caption and text and the clipboard's text carry every letter, those
// outside Windows-1252 (\xC4\x8D, \xC5\xAF) included.
TEST_F(TableCommandsTest, CzechTextsReachTheWindowAndTheClipboardWhole) {
    TakeClipboardTurn();
    // A \x escape swallows every hexadecimal digit that follows it. Here the next characters are
    // r, s, k or a blank; a word going on with a to f or a digit would need its literal split.
    ASSERT_TRUE(qtest::MakeCatalog(dir / "cs.mo", {{"Linee Orarie Francesi", "Francouzsk\xC3\xA9 hodinov\xC3\xA9 \xC4\x8D\xC3\xA1ry"},
                                                   {"Intercetto", "Pr\xC5\xAFse\xC4\x8D\xC3\xADk"}}));
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    ASSERT_TRUE(qres::LoadLanguageCatalog((dir / "cs.mo").string()));
    App().GeneralSettings.ShowCoordParam = 0;
    wxString shown, caption;
    ModalAnswer answer([&](wxDialog* dialog) {
        if (auto* text = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CHourTableDlg::kTextId))) shown = text->GetValue();
        caption = dialog->GetTitle();
    });
    // Both commands run under the same catalogue, so the window and the clipboard are tested on
    // one translation of the table.
    Command(qres::ID_HOUR_TABLE_FRENCH);
    Command(qres::ID_COPY_TABLE_FRENCH);
    wxTextDataObject data;
    ASSERT_TRUE(wxTheClipboard->Open());
    const bool got = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    // The catalogue is global. It is taken away before the ASSERT on `got`, so that a failed
    // reading does not leave Czech texts to the tests that follow.
    qres::SetLanguageCatalog(nullptr);
    EXPECT_EQ(caption.utf8_string(), "Francouzsk\xC3\xA9 hodinov\xC3\xA9 \xC4\x8D\xC3\xA1ry");
    EXPECT_NE(shown.utf8_string().find("Pr\xC5\xAFse\xC4\x8D\xC3\xADk 1"), std::string::npos) << shown;
    ASSERT_TRUE(got);
    EXPECT_NE(data.GetText().utf8_string().find("Pr\xC5\xAFse\xC4\x8D\xC3\xADk 1"), std::string::npos);
}

// Saves a picture of a table window when QUADRELIO_TABLE_SCREENSHOT names a file: the French
// table, or the table of the window command QUADRELIO_TABLE_COMMAND.
TEST_F(TableCommandsTest, ScreenshotOfATable) {
    const char* target = std::getenv("QUADRELIO_TABLE_SCREENSHOT");
    if (!target) GTEST_SKIP() << "QUADRELIO_TABLE_SCREENSHOT not set";
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    wxTimer timer;
    int ticks = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // Without a focused window this gives null and the tick is skipped; the timer tries again
        // 100 ms later.
        auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(wxWindow::FindFocus()));
        // Ten ticks of 100 ms give the window about a second to be drawn. If it has no focus by
        // then, the first later tick that finds it takes the picture.
        if (++ticks < 10 || !dialog) return;
        // Stopped before the picture and EndModal, so that no second tick works on a window that
        // is closing.
        timer.Stop();
        EXPECT_TRUE(ShootScreen(dialog->GetScreenRect(), target));
        dialog->EndModal(wxID_CANCEL);
    });
    // Started before Command, which blocks in the window's modal loop; the timer's events are
    // served from inside that loop.
    timer.Start(100);
    const char* command = std::getenv("QUADRELIO_TABLE_COMMAND");
    Command(command ? std::atoi(command) : qres::ID_HOUR_TABLE_FRENCH);
}

}  // namespace

namespace {

// Copies the French table and keeps serving the clipboard for QUADRELIO_CLIPBOARD_HOLD seconds,
// so that another program on the display can paste it.
TEST_F(TableCommandsTest, HoldTheCopiedTable) {
    const char* hold = std::getenv("QUADRELIO_CLIPBOARD_HOLD");
    if (!hold) GTEST_SKIP() << "QUADRELIO_CLIPBOARD_HOLD not set";
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    Command(qres::ID_COPY_TABLE_FRENCH);
    // The variable is in seconds, the clock in milliseconds: "30" gives 30000 ms. Text that is no
    // number counts as 0 and the loop ends at once.
    const wxLongLong end = wxGetLocalTimeMillis() + 1000 * std::atoi(hold);
    while (wxGetLocalTimeMillis() < end) {
        // Another program's paste request is answered only while events are processed; the short
        // sleep keeps the wait from using a whole processor.
        Yield();
        wxMilliSleep(20);
    }
}

}  // namespace
