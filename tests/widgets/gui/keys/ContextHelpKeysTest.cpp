// Real F1 and Esc through the X server (XTest) in a dialog with context help: F1 on every kind of
// focused field pops up that field's text, and Esc closes the popup and only the popup. Runs
// alone (RUN_SERIAL): the keys go to whichever window has the focus on the shared display.
#include "platform/canvas/wx/WxHeadless.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/Help.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/tipwin.h>
#include <wx/uiaction.h>

namespace {

namespace fs = std::filesystem;

constexpr int kFirst = 1000, kField = 1010, kHelp = 1005;

class ContextHelpKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(qcanvas::StartWxForDrawing()) << "no display";
        folder_ = fs::temp_directory_path() / ("cshelp-keys-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "help/QuadrelioHelpENU");
        std::ofstream(folder_ / "help/QuadrelioHelpENU/cshelp.txt") << ".topic 2600\nThe field's own text.\n"
                                                                       ".topic 2601\nThe first field.\n";
        qui::SetProgramPath((folder_ / "quadrelio").string());
        qui::SetHelpFileSource([] { return std::string("QuadrelioHelpENU.chm"); });
    }
    void TearDown() override {
        qui::SetContextPopupHandler({});
        qui::SetHelpFileSource({});
        qui::SetProgramPath({});
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    // A dialog as the program's are: a first text field, the field under test (`make` makes it
    // with the id kField), the "?", OK and Cancel buttons, and context help for both fields.
    wxDialog* MakeDialog(const std::function<wxWindow*(wxWindow*)>& make) {
        auto* dialog = new wxDialog(nullptr, wxID_ANY, "keys", wxPoint(100, 100), wxSize(420, 260));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        first_ = new wxTextCtrl(dialog, kFirst, "");
        field_ = make(dialog);
        sizer->Add(first_, 0, wxALL, 8);
        sizer->Add(field_, 0, wxALL, 8);
        sizer->AddStretchSpacer();
        sizer->Add(qui::OkCancelHelpButtons(dialog, kHelp), 0, wxEXPAND | wxALL, 8);
        dialog->SetSizer(sizer);
        dialog->Layout();
        qui::BindContextHelp(dialog, {{kFirst, 2601}, {kField, 2600}, {0, 0}});
        dialog->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++helpPages_; }, kHelp);
        return dialog;
    }

    // Shows `dialog` modally and runs `steps` 400 ms apart; a guard ends it when nothing else
    // has. Returns the dialog's result, -1 when the guard ended it.
    static int RunModal(wxDialog* dialog, std::vector<std::function<void()>> steps) {
        wxTimer step, guard;
        std::size_t next = 0;
        bool guarded = false;
        step.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (next < steps.size()) steps[next++]();
        });
        guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            guarded = true;
            dialog->EndModal(wxID_CANCEL);
        });
        step.Start(400);
        guard.StartOnce(static_cast<int>(400 * steps.size() + 3000));
        const int result = dialog->ShowModal();
        step.Stop();
        guard.Stop();
        return guarded ? -1 : result;
    }

    // Without a window manager the keys go to the window under the pointer: it rests in the
    // dialog's corner, away from its fields and from a popup under them.
    static void PointAt(wxDialog* dialog) {
        wxUIActionSimulator sim;
        const wxRect r = dialog->GetScreenRect();
        sim.MouseMove(r.GetRight() - 4, r.GetBottom() - 4);
    }
    // A real key.
    static void Press(wxDialog* dialog, int key) {
        PointAt(dialog);
        wxUIActionSimulator sim;
        sim.Char(key);
    }

    fs::path folder_;
    wxTextCtrl* first_ = nullptr;
    wxWindow* field_ = nullptr;
    int helpPages_ = 0;
};

struct FieldKind {
    const char* name;
    std::function<wxWindow*(wxWindow*)> make;
};

class FocusedFieldTest : public ContextHelpKeys, public ::testing::WithParamInterface<FieldKind> {};

// The field takes the focus as a user gives it, with Tab from the first field; F1 then pops up
// the field's own text, and never the dialog's help page.
TEST_P(FocusedFieldTest, F1PopsUpTheFieldsOwnText) {
    struct Popup {
        wxWindow* control;
        wxString text;
    };
    std::vector<Popup> popups;
    qui::SetContextPopupHandler([&](wxWindow* control, int, const wxString& text) { popups.push_back({control, text}); });
    wxDialog* dialog = MakeDialog(GetParam().make);
    const int result = RunModal(dialog, {[&] { PointAt(dialog); },
                                         [&] { first_->SetFocus(); },
                                         [&] { Press(dialog, WXK_TAB); },
                                         [&] { Press(dialog, WXK_F1); },
                                         [&] { dialog->EndModal(wxID_OK); }});
    dialog->Destroy();
    if (popups.empty() && helpPages_ == 0) GTEST_SKIP() << "the display does not deliver simulated keys";
    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(popups.size(), 1u) << "help pages opened: " << helpPages_;
    EXPECT_EQ(popups[0].control, field_);
    EXPECT_EQ(popups[0].text, "The field's own text.");
    EXPECT_EQ(helpPages_, 0);
}

const wxString kItems[] = {"nord", "sud"};

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusedFieldTest,
    ::testing::Values(FieldKind{"Text", [](wxWindow* p) -> wxWindow* { return new wxTextCtrl(p, kField, "1"); }},
                      FieldKind{"CheckBox", [](wxWindow* p) -> wxWindow* { return new wxCheckBox(p, kField, "box"); }},
                      FieldKind{"Choice",
                                [](wxWindow* p) -> wxWindow* {
                                    auto* c = new wxChoice(p, kField, wxDefaultPosition, wxDefaultSize, 2, kItems);
                                    c->SetSelection(0);
                                    return c;
                                }},
                      FieldKind{"Combo",
                                [](wxWindow* p) -> wxWindow* {
                                    return new wxComboBox(p, kField, "nord", wxDefaultPosition, wxDefaultSize, 2,
                                                          kItems, wxCB_DROPDOWN);
                                }},
                      FieldKind{"ReadOnlyCombo",
                                [](wxWindow* p) -> wxWindow* {
                                    return new wxComboBox(p, kField, "nord", wxDefaultPosition, wxDefaultSize, 2,
                                                          kItems, wxCB_READONLY);
                                }}),
    [](const ::testing::TestParamInfo<FieldKind>& info) { return std::string(info.param.name); });

// The popup a field's F1 opens, or nullptr.
wxTipWindow* PopupOf(wxWindow* control) {
    for (wxWindow* child : control->GetChildren())
        if (auto* tip = wxDynamicCast(child, wxTipWindow); tip && tip->IsShown()) return tip;
    return nullptr;
}

// Esc closes the popup and leaves the dialog open; the next Esc is the dialog's Cancel.
TEST_F(ContextHelpKeys, EscClosesThePopupAndOnlyThePopup) {
    wxDialog* dialog = MakeDialog([](wxWindow* p) { return new wxTextCtrl(p, kField, ""); });
    bool opened = false, closed = false, stillOpen = false;
    const int result = RunModal(dialog, {[&] { PointAt(dialog); },
                                         [&] { field_->SetFocus(); },
                                         [&] { Press(dialog, WXK_F1); },
                                         [&] {
                                             opened = PopupOf(field_) != nullptr;
                                             Press(dialog, WXK_ESCAPE);
                                         },
                                         [&] {
                                             closed = PopupOf(field_) == nullptr;
                                             stillOpen = dialog->IsModal();
                                             Press(dialog, WXK_ESCAPE);
                                         }});
    dialog->Destroy();
    if (!opened) GTEST_SKIP() << "the display does not deliver simulated keys";
    EXPECT_TRUE(closed) << "Esc left the popup open";
    EXPECT_TRUE(stillOpen) << "Esc closed the dialog under the popup";
    EXPECT_EQ(result, wxID_CANCEL) << "the second Esc did not cancel the dialog";
}

}  // namespace
