// Real keys through the X server (XTest) in "Opzioni di stampa". Runs alone (RUN_SERIAL): the keys
// go to whichever window has the focus on the shared display.
#include "platform/canvas/wx/WxHeadless.h"
#include "print/gui/PrintOptionsDlg.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace {

// Shows the options modally, focuses `box` and presses a real `key`: the dialog's result, -1
// when the key did not end it.
int PressOnBox(CPrintOptionsDlg& dialog, int box, int key, bool& boxValueAfter) {
    wxTimer focus, press, guard;
    bool guarded = false;
    focus.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // Without a window manager the keys go to the window under the pointer.
        wxUIActionSimulator sim;
        const wxRect r = dialog.GetScreenRect();
        sim.MouseMove(r.GetRight() - 4, r.GetBottom() - 4);
        dialog.Box(box)->SetFocus();
    });
    press.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxUIActionSimulator sim;
        sim.Char(key);
    });
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        guarded = true;
        dialog.EndModal(wxID_CANCEL);
    });
    focus.StartOnce(800);
    press.StartOnce(1600);
    guard.StartOnce(6000);
    const int result = dialog.ShowModal();
    focus.Stop();
    press.Stop();
    guard.Stop();
    boxValueAfter = dialog.Box(box)->GetValue();
    return guarded ? -1 : result;
}

// Enter on a focused box presses OK, as in every dialog, and leaves the box as it was; Esc
// presses Cancel (and shows whether the display delivers the keys at all).
TEST(PrintOptionsKeyboard, EnterOnAFocusedBoxPressesOk) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing()) << "no display";
    constexpr int kDialBox = 1031;  // "Stampa grafico del quadrante"
    const qprint::BoxValues initial = qprint::BoxValuesFromSections(qprint::InitialSections());
    for (const int key : {WXK_ESCAPE, WXK_RETURN}) {
        CPrintOptionsDlg dialog(nullptr);
        dialog.DialType = DialKind::Vertical;
        dialog.Values = initial;
        dialog.ApplyOpeningRules();
        const bool before = dialog.Box(kDialBox)->GetValue();
        ASSERT_TRUE(dialog.Box(kDialBox)->IsEnabled());
        bool after = before;
        const int result = PressOnBox(dialog, kDialBox, key, after);
        if (key == WXK_ESCAPE && result == -1) GTEST_SKIP() << "the display does not deliver simulated keys";
        EXPECT_EQ(result, key == WXK_RETURN ? wxID_OK : wxID_CANCEL) << key;
        EXPECT_EQ(after, before) << key;
        if (key == WXK_RETURN) {
            EXPECT_EQ(dialog.Values, initial);
        }
    }
}

}  // namespace
