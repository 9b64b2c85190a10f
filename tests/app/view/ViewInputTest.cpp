// The main view's keys and wheel in the running program: the drawing window takes them (not its
// scroll bars), letters act with or without Shift, keys with Ctrl go on to the menus.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <cstdlib>

#include "ViewAppTest.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "tests/params/gui/RunSteps.h"
#include "view/gui/ScioteraView.h"
#include "view/gui/ViewInput.h"

namespace {

class ViewInputTest : public ViewAppTest {
protected:

    static bool SendKey(CScioteraView* view, int code, bool shift = false, bool control = false) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_shiftDown = shift;
        key.m_controlDown = control;
        key.SetEventObject(view->Canvas());
        view->Canvas()->GetEventHandler()->ProcessEvent(key);
        return !key.GetSkipped();
    }

    // A mouse event on the drawing window at `at` (client pixels), with the buttons it says are held.
    static void SendMouse(CScioteraView* view, wxEventType type, wxPoint at, bool left, bool right) {
        wxMouseEvent mouse(type);
        mouse.m_x = at.x;
        mouse.m_y = at.y;
        mouse.m_leftDown = left;
        mouse.m_rightDown = right;
        mouse.SetEventObject(view->Canvas());
        view->Canvas()->GetEventHandler()->ProcessEvent(mouse);
    }

    // What a drag may change: the drawing window and where the drawing lies.
    struct Placement {
        double xmin, xmax, ymin, ymax;
        int originX, originY;
        bool operator==(const Placement&) const = default;
    };
    Placement PlacementOf(CScioteraView* view) {
        const DialData& dial = App().Document()->Dial();
        return {dial.XMin, dial.XMax, dial.YMin, dial.YMax, view->OriginX, view->OriginY};
    }
};

// A press, then moves that say which buttons are held. A popup that closes on a click sends the
// press on to the window under the pointer, never the release: the moves after it hold nothing.
struct PressThenMoves {
    const char* name;
    wxEventType press;
    bool leftHeld, rightHeld;  // as the moves say
    bool dialMoves;            // the lines and gnomon move in the window (the project changes)
    bool drawingMoves;         // the whole drawing follows the pointer (the project does not change)
};

class HeldButtonsTest : public ViewInputTest, public ::testing::WithParamInterface<PressThenMoves> {};

TEST_P(HeldButtonsTest, OnlyAMoveWithTheButtonHeldDrags) {
    const PressThenMoves& c = GetParam();
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    Yield();
    ASSERT_FALSE(App().Document()->IsModified());
    const wxSize client = view->Canvas()->GetClientSize();
    const wxPoint middle(client.x / 2, client.y / 2);
    SendMouse(view, wxEVT_MOTION, middle, false, false);
    ASSERT_EQ(view->EdgeHover, 0);
    const Placement before = PlacementOf(view);
    SendMouse(view, c.press, middle, c.press == wxEVT_LEFT_DOWN, c.press == wxEVT_RIGHT_DOWN);
    for (int step = 1; step <= 4; ++step)
        SendMouse(view, wxEVT_MOTION, middle + wxPoint(15 * step, 10 * step), c.leftHeld, c.rightHeld);
    Yield();
    const Placement after = PlacementOf(view);
    EXPECT_EQ(after.xmin != before.xmin || after.ymin != before.ymin, c.dialMoves);
    EXPECT_EQ(after.xmax - after.xmin, before.xmax - before.xmin);
    EXPECT_EQ(after.originX != before.originX || after.originY != before.originY, c.drawingMoves);
    EXPECT_EQ(App().Document()->IsModified(), c.dialMoves);
    if (!c.leftHeld && !c.rightHeld) {
        EXPECT_EQ(view->LeftButtonDown, 0);
        EXPECT_EQ(view->RightButtonDown, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, HeldButtonsTest,
    ::testing::Values(PressThenMoves{"LeftPressThenMovesWithNoButton", wxEVT_LEFT_DOWN, false, false, false, false},
                      PressThenMoves{"RightPressThenMovesWithNoButton", wxEVT_RIGHT_DOWN, false, false, false, false},
                      PressThenMoves{"LeftDrag", wxEVT_LEFT_DOWN, true, false, true, false},
                      PressThenMoves{"RightDrag", wxEVT_RIGHT_DOWN, false, true, false, true}),
    [](const ::testing::TestParamInfo<PressThenMoves>& info) { return std::string(info.param.name); });

// A press that reaches the drawing window while a modal dialog is open (a popup over the dialog
// sends it there) is not taken: no button is down in the view, and a move after it drags nothing.
TEST_F(ViewInputTest, APressBehindAModalDialogIsNotTaken) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    Yield();
    const wxSize client = view->Canvas()->GetClientSize();
    const wxPoint middle(client.x / 2, client.y / 2);
    SendMouse(view, wxEVT_MOTION, middle, false, false);
    const Placement before = PlacementOf(view);
    for (const wxEventType press : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN}) {
        const bool left = press == wxEVT_LEFT_DOWN;
        wxDialog dialog(App().Services().hostFrame, wxID_ANY, "modal");
        dialog.CallAfter([&] {
            SendMouse(view, press, middle, left, !left);
            dialog.EndModal(wxID_CANCEL);
        });
        dialog.ShowModal();
        EXPECT_EQ(view->LeftButtonDown, 0);
        EXPECT_EQ(view->RightButtonDown, 0);
        SendMouse(view, wxEVT_MOTION, middle + wxPoint(40, 30), left, !left);
        Yield();
        EXPECT_EQ(PlacementOf(view), before);
        EXPECT_FALSE(App().Document()->IsModified());
    }
}

TEST_F(ViewInputTest, KeysAndAWheelNotchActOnTheViewAndNeverScrollIt) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    Yield();
    DialData& dial = App().Document()->Dial();
    wxScrolledWindow* canvas = view->Canvas();
    canvas->Scroll(2, 3);
    Yield();
    const wxPoint start = canvas->GetViewStart();
    ASSERT_FALSE(App().Document()->IsModified());

    const int french = dial.OreFrancesi;
    EXPECT_TRUE(SendKey(view, 'F'));
    EXPECT_EQ(dial.OreFrancesi, french ? 0 : 1);
    EXPECT_TRUE(App().Document()->IsModified());
    EXPECT_TRUE(SendKey(view, 'F', true));  // with Shift too
    EXPECT_EQ(dial.OreFrancesi, french);
    EXPECT_FALSE(SendKey(view, 'F', false, true));  // Ctrl+F is the menus'
    EXPECT_EQ(dial.OreFrancesi, french);

    const double length = dial.OrthoStileLength;
    EXPECT_TRUE(SendKey(view, '=', false));
    EXPECT_DOUBLE_EQ(dial.OrthoStileLength, length * 1.01);

    EXPECT_TRUE(SendKey(view, WXK_PAGEDOWN));
    EXPECT_DOUBLE_EQ(view->Zoom, 0.98);
    const double xmin = dial.XMin;
    EXPECT_TRUE(SendKey(view, WXK_RIGHT));
    EXPECT_LT(dial.XMin, xmin);

    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    wheel.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(wheel);
    Yield();
    EXPECT_DOUBLE_EQ(view->Zoom, 0.98 * 0.975);
    EXPECT_EQ(view->Zoomed, 1);
    EXPECT_EQ(canvas->GetViewStart(), start);

    EXPECT_TRUE(SendKey(view, WXK_ESCAPE));
    EXPECT_DOUBLE_EQ(view->Zoom, 1.0);
    EXPECT_EQ(view->Zoomed, 0);
    EXPECT_EQ(canvas->GetViewStart(), start);
}

// Real keys and mouse through the X server: a letter, Page Up, a drag of the window's right edge
// and a move over the dial; the screen is saved when QUADRELIO_INPUT_SCREENSHOT names a file.
TEST_F(ViewInputTest, ScreenshotOfKeysAndAnEdgeDrag) {
    const char* target = std::getenv("QUADRELIO_INPUT_SCREENSHOT");
    if (!target) GTEST_SKIP() << "QUADRELIO_INPUT_SCREENSHOT not set";
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    auto settle = [this] {
        for (int i = 0; i < 10; ++i) {
            Yield();
            wxMilliSleep(30);
        }
    };
    settle();
    DialData& dial = App().Document()->Dial();
    wxScrolledWindow* canvas = view->Canvas();
    const double pixelsPerLogical = view->ScreenPpi() / 2540.0;
    auto pixelOf = [&](double x, double y) {
        const qrender::DialMapping m = view->ScreenMapping();
        return canvas->ClientToScreen(wxPoint(static_cast<int>(m.DialToDeviceX(x) * pixelsPerLogical),
                                              static_cast<int>(-m.DialToDeviceY(y) * pixelsPerLogical)));
    };
    wxUIActionSimulator sim;
    sim.MouseMove(pixelOf(0, 0));
    sim.MouseClick();
    settle();
    const int french = dial.OreFrancesi;
    sim.Char('f');
    settle();
    EXPECT_NE(dial.OreFrancesi, french);
    const double xmax = dial.XMax;
    const wxPoint edge = pixelOf(dial.XMax, (dial.YMin + dial.YMax) / 2);
    sim.MouseMove(edge.x - 1, edge.y);
    settle();
    sim.MouseMove(edge);
    settle();
    EXPECT_EQ(view->EdgeHover, 1);
    sim.MouseDown();
    settle();
    sim.MouseMove(edge.x - 80, edge.y);
    settle();
    sim.MouseUp();
    settle();
    EXPECT_LT(dial.XMax, xmax);
    sim.MouseMove(pixelOf(dial.XMax / 2, 0));
    settle();
    const wxString pane = App().Services().hostFrame->GetStatusBar()->GetStatusText(1);
    EXPECT_TRUE(pane.StartsWith("(x , y) = (")) << pane;
    ASSERT_TRUE(ShootScreen(wxRect(wxPoint(0, 0), wxGetDisplaySize()), target));
}

TEST(ViewKeys, TheKeyTableTakesPlusAndMinusFromBothKeyboards) {
    EXPECT_EQ(ViewKeyOf('+', false), 0xBB);
    EXPECT_EQ(ViewKeyOf('=', false), 0xBB);
    EXPECT_EQ(ViewKeyOf(WXK_NUMPAD_ADD, false), 0x6B);
    EXPECT_EQ(ViewKeyOf('-', false), 0xBD);
    EXPECT_EQ(ViewKeyOf('_', false), 0xBD);
    EXPECT_EQ(ViewKeyOf(WXK_NUMPAD_SUBTRACT, false), 0x6D);
    EXPECT_EQ(ViewKeyOf('f', false), 'F');
    EXPECT_EQ(ViewKeyOf('3', false), '3');
    EXPECT_EQ(ViewKeyOf('4', false), 0);
    EXPECT_EQ(ViewKeyOf('F', true), 0);
    EXPECT_EQ(ViewKeyOf(WXK_NUMPAD_PAGEUP, false), 0x21);
}

}  // namespace
