// Real key presses through the X server (XTest) reach the angle edit's rules. Runs alone
// (RUN_SERIAL): the keys go to whichever window has the focus on the shared display.
#include "platform/canvas/wx/WxHeadless.h"
#include "tests/params/gui/RunSteps.h"
#include "widgets/MaskEdit.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/uiaction.h>

namespace {

TEST(AngleEditKeyboard, TypingFollowsTheMask) {
    if (!qcanvas::StartWxForDrawing()) GTEST_SKIP() << "no display";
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
    if (!qcanvas::StartWxForDrawing()) GTEST_SKIP() << "no display";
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

}  // namespace
