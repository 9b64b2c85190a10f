// A command group of the view built over a stand-in for the view, without the application or a
// document: the reverse design's enabling by dial type, and what its dialog's OK and Cancel
// leave in the drawing's state.
#include <gtest/gtest.h>

#include <vector>

#include <wx/checkbox.h>
#include <wx/event.h>
#include <wx/textctrl.h>

#include "dial/DialData.h"
#include "resources/CommandIds.h"
#include "tools/reverse/gui/ReverseDialogs.h"
#include "view/gui/ReverseCommands.h"
#include "view/gui/ViewCommandHost.h"

namespace {

// Answers the command group from public fields that a test sets beforehand. Redraw only notes its
// argument, so the length of `redraws` is the number of calls and its values are the erase flags.
class FakeHost : public ViewCommandHost {
public:
    DialData* Dial() const override { return dial; }
    wxDocument* Document() const override { return nullptr; }
    qrender::DialViewState& DrawingState() override { return state; }
    wxWindow* DrawingWindow() const override { return nullptr; }
    void Redraw(bool erase) override { redraws.push_back(erase); }
    const qui::AppServices& Services() const override { return services; }
    double ScreenPpi() const override { return 96; }

    // Null stands for a view without a document. The host does not own the dial; it points to a
    // local of the test.
    DialData* dial = nullptr;
    qrender::DialViewState state;
    qui::AppServices services;
    std::vector<bool> redraws;
};

TEST(FakeHost, ReverseDesignIsOfferedForTheWallsAndTheHorizontalDialOnceComputed) {
    FakeHost host;
    ReverseCommands reverse(host);
    wxEvtHandler handler;
    reverse.Bind(handler);
    // Sends the update event through the handler that the commands were bound to, as the menu
    // would. A new wxUpdateUIEvent reads as not enabled, so true can only come from a bound
    // handler.
    const auto enabled = [&] {
        wxUpdateUIEvent event(qres::WxId(qres::ID_REVERSE_DESIGN));
        handler.ProcessEvent(event);
        return event.GetEnabled();
    };
    EXPECT_FALSE(enabled());  // no document
    DialData dial;
    host.dial = &dial;
    const struct {
        DialKind type;
        int defined;
        bool offered;
    } cases[] = {{DialKind::Vertical, 1, true},         {DialKind::Horizontal, 1, true},
                 {DialKind::Inclined, 1, true},         {DialKind::Vertical, 0, false},
                 {DialKind::Polar, 1, false},           {DialKind::SingleThread, 1, false}};
    // The same dial is changed in place between the events, so the answer has to be worked out
    // anew each time. The type alone is not enough: the vertical dial is offered with
    // ParametersDefined at 1 and not at 0.
    for (const auto& c : cases) {
        dial.DialType = c.type;
        dial.ParametersDefined = c.defined;
        EXPECT_EQ(enabled(), c.offered) << static_cast<int>(c.type) << ", " << c.defined;
    }
}

TEST(FakeHost, ReverseDesignOkBringsTheFootAndTheBoxesBackAndRedraws) {
    FakeHost host;
    DialData dial;
    host.dial = &dial;
    host.state.ReverseFootX = 1.5;
    ReverseCommands reverse(host);
    reverse.HoldFixed[qreverse::HoldGnomon] = 1;
    // Captured by reference, so one dialog function serves both runs and only the answer changes
    // between them.
    int answer = wxID_CANCEL;
    reverse.RunDialog = [&](CReverseDesignDlg& dlg) {
        EXPECT_EQ(dlg.TextEdit(qreverse::kFootX)->GetValue(), "1.50");
        EXPECT_EQ(dlg.TextEdit(qreverse::kLatitude)->GetValue(), "45.00");  // not computed
        EXPECT_TRUE(dlg.HoldBox(qreverse::HoldGnomon)->GetValue());
        dlg.TextEdit(qreverse::kFootX)->ChangeValue("-2.25");
        dlg.HoldBox(qreverse::HoldGnomon)->SetValue(false);
        return answer;
    };
    // The dialog's fields are edited before Cancel, yet the foot, the box and the list of redraws
    // stay as they were. The second run relies on this: its dialog must open again with "1.50" and
    // a ticked box.
    reverse.Run();
    EXPECT_EQ(host.state.ReverseFootX, 1.5);
    EXPECT_EQ(reverse.HoldFixed[qreverse::HoldGnomon], 1);
    EXPECT_TRUE(host.redraws.empty());

    answer = wxID_OK;
    reverse.Run();
    EXPECT_EQ(host.state.ReverseFootX, -2.25);
    EXPECT_EQ(reverse.HoldFixed[qreverse::HoldGnomon], 0);
    // Exactly one redraw, with the background erased.
    EXPECT_EQ(host.redraws, std::vector<bool>{true});
}

}  // namespace
