// Real key presses through the X server (XTest) reach the angle edit's rules. Runs alone
// (RUN_SERIAL): the keys go to whichever window has the focus on the shared display.
#include "dial/DialData.h"
#include "params/gui/ParametersCommand.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "tests/params/gui/RunSteps.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/MaskEdit.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace {

TEST(AngleEditKeyboard, TypingFollowsTheMask) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing()) << "no display";
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "mask");
    auto* edit = new CAngleEdit(dialog, wxID_ANY, wxPoint(10, 10), wxSize(150, -1));
    edit->SetProgramText("045:30:00");
    wxString seen;
    RunSteps({[&] { dialog->Show(); },
              [&] {
                  edit->SetFocus();
                  edit->SetInsertionPoint(0);
              },
              [&] {
                  wxUIActionSimulator sim;
                  sim.Text("1234");
                  sim.Char(WXK_DELETE);
              },
              [&] {
                  wxUIActionSimulator sim;
                  sim.Text("a67");
              },
              [&] { seen = edit->GetValue(); }},
             300);
    dialog->Destroy();
    if (seen == "045:30:00") GTEST_SKIP() << "the display does not deliver simulated keys";
    EXPECT_EQ(seen, "123:46:00") << "typed over, colons typed by the control, a and 7 refused";
}

TEST(AngleEditKeyboard, RefusedKeyOverASelectionChangesNothing) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing()) << "no display";
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "mask");
    auto* edit = new CAngleEdit(dialog, wxID_ANY, wxPoint(10, 10), wxSize(150, -1));
    edit->SetProgramText("045:30:00");
    wxString afterLetter, afterDigit;
    RunSteps({[&] { dialog->Show(); },
              [&] {
                  edit->SetFocus();
                  edit->SelectAll();
              },
              [&] {
                  wxUIActionSimulator sim;
                  sim.Text("a");
              },
              [&] {
                  afterLetter = edit->GetValue();
                  edit->SelectAll();
              },
              [&] {
                  wxUIActionSimulator sim;
                  sim.Text("1");
              },
              [&] { afterDigit = edit->GetValue(); }},
             300);
    dialog->Destroy();
    if (afterDigit == "045:30:00") GTEST_SKIP() << "the display does not deliver simulated keys";
    EXPECT_EQ(afterLetter, "045:30:00") << "a refused key leaves the selected text as it was";
    EXPECT_EQ(afterDigit, "145:30:00") << "an accepted key overwrites one character";
}

// Enter presses OK and Esc presses Cancel in the parameters sheet, whatever control of the first
// page has the focus (a choice there would otherwise take Enter to open its list).
TEST(ParametersSheetKeyboard, EnterConfirmsAndEscapeCancels) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing()) << "no display";
    // Esc first: when even Esc does not end the sheet, the display does not deliver the keys.
    for (const int key : {WXK_ESCAPE, WXK_RETURN}) {
        auto dial = std::make_unique<DialData>();
        SetNewProjectDefaults(*dial);
        wxTimer press, guard;
        bool guarded = false;
        press.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxUIActionSimulator sim;
            sim.Char(key);
        });
        // Ends the sheet when the key did not.
        guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsModal()) {
                    guarded = true;
                    dialog->EndModal(wxID_CANCEL);
                }
        });
        press.StartOnce(1500);
        guard.StartOnce(8000);
        const auto outcome = qparams::gui::RunParametersCommand(nullptr, *dial, {}, {});
        press.Stop();
        guard.Stop();
        if (guarded && key == WXK_ESCAPE) GTEST_SKIP() << "the display does not deliver simulated keys";
        EXPECT_FALSE(guarded) << "the key did not end the sheet: " << key;
        EXPECT_EQ(outcome.Confirmed, key == WXK_RETURN) << key;
        EXPECT_EQ(dial->ParametersDefined, key == WXK_RETURN ? 1 : 0) << key;
    }
}

// Shows `dialog` modally and presses a real Esc: true when the key ended it.
bool EscEnds(wxDialog* dialog) {
    wxTimer press, guard;
    bool guarded = false;
    press.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) {
        // Without a window manager the keys go to the window under the pointer.
        wxUIActionSimulator sim;
        const wxRect r = dialog->GetScreenRect();
        sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        sim.Char(WXK_ESCAPE);
    });
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        guarded = true;
        dialog->EndModal(wxID_CANCEL);
    });
    press.StartOnce(1500);
    guard.StartOnce(6000);
    dialog->ShowModal();
    press.Stop();
    guard.Stop();
    dialog->Destroy();
    return !guarded;
}

// A window to look at (the gnomon's construction, the cartesian illumination chart) has no
// button or field of its own, and GTK hands a window's keys only to a child that can take the
// focus: a real Esc must still close it.
TEST(WindowWithoutButtonsKeyboard, EscClosesIt) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing()) << "no display";
    auto* look = new wxDialog(nullptr, wxID_ANY, "look", wxDefaultPosition, wxSize(300, 200));
    qui::CloseOnEscape(look);
    if (EscEnds(look)) return;
    auto* withCancel = new wxDialog(nullptr, wxID_ANY, "cancel", wxDefaultPosition, wxSize(300, 200));
    new wxButton(withCancel, wxID_CANCEL, "Cancel");
    if (!EscEnds(withCancel)) GTEST_SKIP() << "the display does not deliver simulated keys";
    ADD_FAILURE() << "Esc ended a dialog with a Cancel button but not the window without buttons";
}

}  // namespace
