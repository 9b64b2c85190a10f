// Context help on a real display (Xvfb): which popup a help request on a field brings up.
#include "platform/canvas/wx/WxHeadless.h"
#include "tests/widgets/gui/GuiTest.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MessageBox.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/tipwin.h>

namespace {

namespace fs = std::filesystem;

// One popup request as the test handler saw it: the window it was made for and the text it would
// have shown.
struct Popup {
    wxWindow* control;
    std::string text;
};

// Builds a temporary help folder and a dialog holding a notebook page, then records popups instead
// of opening them. AskAbout sends a help request through the control's own event handling, and the
// handler set in SetUp appends what comes back to popups_. Both callbacks capture the fixture, so
// they must be cleared before it goes.
class ContextHelpGui : public qtest::GuiTest {
protected:
    ContextHelpGui() : GuiTest({.make = false}) {}
    void SetUp() override {
        GuiTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here. TearDown still runs afterwards, which is why it tests dialog_ and folder_.
        if (HasFatalFailure()) return;
        // The process id keeps test processes running side by side out of each other's folder.
        folder_ = fs::temp_directory_path() / ("cshelp-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "help/QuadrelioHelpENU");
        fs::create_directories(folder_ / "help/QuadrelioHelp/html");  // pages, but no cshelp.txt
        std::ofstream(folder_ / "help/QuadrelioHelpENU/cshelp.txt") << ".topic 2560\nName of the place.\n"
                                                                       ".topic 2565\nPage field.\n"
                                                                       ".topic 1380\nOpens the help page.\n";
        qui::SetProgramPath((folder_ / "quadrelio").string());
        // The name is read from helpFile_ when asked for, so a test changes the help set by
        // assigning to that member.
        qui::SetHelpFileSource([this] { return helpFile_; });
        qui::SetContextPopupHandler([this](wxWindow* control, int, const wxString& text) {
            // Requests with an empty text are dropped, so popups_ counts only those with something
            // to show.
            if (!text.empty()) popups_.push_back({control, text.utf8_string()});
        });
        dialog_ = new wxDialog(nullptr, wxID_ANY, "test");
        name_ = new wxTextCtrl(dialog_, 1270, "");
        unpaired_ = new wxTextCtrl(dialog_, 1280, "");
        help_ = new wxButton(dialog_, 1063, "?");
        book_ = new wxNotebook(dialog_, wxID_ANY);
        page_ = new wxPanel(book_, wxID_ANY);
        pageField_ = new wxTextCtrl(page_, 1271, "");
        compound_ = new wxPanel(page_, 1272);
        // Has no fixed id and so no pair of its own; an answer can only come through compound_,
        // its parent.
        part_ = new wxTextCtrl(compound_, wxID_ANY, "");
        book_->AddPage(page_, "page");
        // 1271 is paired here with topic 9, which cshelp.txt lacks, and on the page with 2565.
        // Only the page's pair can give "Page field."
        qui::BindContextHelp(dialog_, {{1270, 2560}, {1063, 1380}, {1271, 9}, {0, 0}});
        qui::BindContextHelp(page_, {{1271, 2565}, {1272, 2565}, {0, 0}});
    }
    void TearDown() override {
        if (dialog_) dialog_->Destroy();
        qui::SetContextPopupHandler({});
        qui::SetHelpFileSource({});
        qui::SetProgramPath({});
        if (!folder_.empty()) fs::remove_all(folder_);
        GuiTest::TearDown();
    }

    // A help request on `control`, as the click after Shift+F1 makes it.
    void AskAbout(wxWindow* control) {
        wxHelpEvent help(wxEVT_HELP, control->GetId(), wxGetMousePosition(), wxHelpEvent::Origin_HelpButton);
        // The event climbs to parent windows, and the event object still tells which control was
        // asked about.
        help.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(help);
    }

    fs::path folder_;
    std::string helpFile_ = "QuadrelioHelpENU.chm";
    std::vector<Popup> popups_;
    wxDialog* dialog_ = nullptr;
    wxTextCtrl* name_ = nullptr;
    wxTextCtrl* unpaired_ = nullptr;
    wxButton* help_ = nullptr;
    wxNotebook* book_ = nullptr;
    wxPanel* page_ = nullptr;
    wxTextCtrl* pageField_ = nullptr;
    wxPanel* compound_ = nullptr;
    wxTextCtrl* part_ = nullptr;
};

TEST_F(ContextHelpGui, AFieldWithAPairShowsItsText) {
    AskAbout(name_);
    AskAbout(help_);
    ASSERT_EQ(popups_.size(), 2u);
    EXPECT_EQ(popups_[0].control, name_);
    EXPECT_EQ(popups_[0].text, "Name of the place.");
    EXPECT_EQ(popups_[1].control, help_);
    EXPECT_EQ(popups_[1].text, "Opens the help page.");
    EXPECT_TRUE(messages.empty());
}

// A page answers with its own pairs, not the dialog's; a part of a compound control is answered
// for the control.
TEST_F(ContextHelpGui, APageUsesItsOwnPairs) {
    AskAbout(pageField_);
    AskAbout(part_);
    ASSERT_EQ(popups_.size(), 2u);
    EXPECT_EQ(popups_[0].control, pageField_);
    EXPECT_EQ(popups_[0].text, "Page field.");
    // The text comes from the pair of 1272, but the popup belongs to the part that was asked
    // about.
    EXPECT_EQ(popups_[1].control, part_);
    EXPECT_EQ(popups_[1].text, "Page field.");
}

// No pair, a pair whose topic has no text, or a help set without texts: nothing at all.
TEST_F(ContextHelpGui, WithoutAPairOrATextNothingHappens) {
    AskAbout(unpaired_);
    AskAbout(book_);
    // Now 1280 has a pair, but no topic 4444 exists in the file.
    qui::BindContextHelp(dialog_, {{1280, 4444}, {0, 0}});
    AskAbout(unpaired_);
    // This set's folder exists without a cshelp.txt; the next one has no folder at all.
    helpFile_ = "QuadrelioHelp.chm";
    AskAbout(name_);
    helpFile_ = "Missing.chm";
    AskAbout(name_);
    EXPECT_TRUE(popups_.empty());
    EXPECT_TRUE(messages.empty());
}

// F1 asks about the field that has the focus.
TEST_F(ContextHelpGui, F1AsksAboutTheFocusedField) {
    dialog_->Show();
    name_->SetFocus();
    // Focus arrives through the event loop, so it is waited for during at most 50 turns.
    for (int i = 0; i < 50 && wxWindow::FindFocus() != name_; ++i) wxTheApp->Yield(true);
    if (wxWindow::FindFocus() != name_) GTEST_SKIP() << "the display gave no focus";
    wxKeyEvent f1(wxEVT_CHAR_HOOK);
    f1.m_keyCode = WXK_F1;
    f1.SetEventObject(name_);
    name_->GetEventHandler()->ProcessEvent(f1);
    ASSERT_EQ(popups_.size(), 1u);
    EXPECT_EQ(popups_[0].control, name_);
    EXPECT_EQ(popups_[0].text, "Name of the place.");
}

// The real popup opens under the field, and only when there is a text.
TEST_F(ContextHelpGui, ThePopupOpensUnderTheField) {
    // With no handler set, requests reach the real popup window.
    qui::SetContextPopupHandler({});
    dialog_->SetSize(wxSize(400, 300));
    dialog_->Show();
    wxTheApp->Yield(true);
    // The tip is looked for among the control's direct children.
    const auto tipOf = [](wxWindow* control) -> wxTipWindow* {
        for (wxWindow* child : control->GetChildren())
            if (auto* t = wxDynamicCast(child, wxTipWindow)) return t;
        return nullptr;
    };
    AskAbout(unpaired_);
    helpFile_ = "QuadrelioHelp.chm";
    AskAbout(name_);
    EXPECT_EQ(tipOf(unpaired_), nullptr);
    EXPECT_EQ(tipOf(name_), nullptr);
    helpFile_ = "QuadrelioHelpENU.chm";
    AskAbout(name_);
    wxTipWindow* tip = tipOf(name_);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsShown());
    const wxRect field = name_->GetScreenRect();
    // With the field's bottom at 100, a top edge from 100 to 104 passes.
    EXPECT_NEAR(tip->GetScreenPosition().y, field.GetBottom() + 2, 2);
    EXPECT_TRUE(messages.empty());
    // Closed, and its events run, while the parent field still exists.
    tip->Close();
    wxTheApp->Yield(true);
}

}  // namespace
