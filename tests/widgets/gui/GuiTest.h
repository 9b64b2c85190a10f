#pragma once
// The fixture of a test of windows: wx started on the display, the program's message boxes
// answered OK and their texts kept in `messages`, and, unless the test asks for none, a frame to
// parent the windows under test, destroyed at the end. A test that sets hooks of its own resets
// them in its TearDown before calling this one's.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <string>
#include <vector>

#include "platform/canvas/wx/WxHeadless.h"
#include "widgets/gui/MessageBox.h"

namespace qtest {

struct GuiFrame {
    bool make = true;
    wxPoint position = wxDefaultPosition;
    wxSize size = wxDefaultSize;
    bool show = false;
};

class GuiTest : public ::testing::Test {
protected:
    explicit GuiTest(GuiFrame frameOptions = {}) : frameOptions_(frameOptions) {}

    void SetUp() override {
        ASSERT_TRUE(qcanvas::StartWxForDrawing()) << "no display";
        qui::SetMessageHandler([this](const qui::MessageRecord& m) {
            messages.push_back(m.text.utf8_string());
            return wxOK;
        });
        if (frameOptions_.make) {
            frame = new wxFrame(nullptr, wxID_ANY, "test", frameOptions_.position, frameOptions_.size);
            if (frameOptions_.show) frame->Show();
        }
    }
    void TearDown() override {
        qui::SetMessageHandler({});
        if (frame) frame->Destroy();
    }

    std::vector<std::string> messages;
    wxFrame* frame = nullptr;

private:
    GuiFrame frameOptions_;
};

}  // namespace qtest
