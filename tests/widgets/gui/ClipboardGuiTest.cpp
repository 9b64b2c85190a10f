// What the program puts on the clipboard is freed whoever takes the clipboard after it. Another
// program is played by a second connection to the same display, which takes the selection while
// no event loop runs (as at exit, or between two copies before the next idle loop).
#include "platform/canvas/wx/WxHeadless.h"
#include "tests/widgets/gui/ClipboardTurn.h"
#include "widgets/gui/Clipboard.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

class OtherProgram {
public:
    OtherProgram() : display_(XOpenDisplay(nullptr)) {
        if (display_)
            window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    }
    ~OtherProgram() {
        if (display_) XCloseDisplay(display_);
    }
    bool Connected() const { return display_ != nullptr; }
    void TakeClipboard() {
        XSetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False), window_, CurrentTime);
        XSync(display_, False);
    }

private:
    Display* display_;
    Window window_ = 0;
};

struct CountedText : wxTextDataObject {
    explicit CountedText(const char* text) : wxTextDataObject(text) { ++alive; }
    ~CountedText() override { --alive; }
    static inline int alive = 0;
};

TEST(ClipboardGui, WhatWasOfferedIsFreedOnceAnotherProgramTookTheClipboard) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing());
    TakeClipboardTurn();
    OtherProgram other;
    ASSERT_TRUE(other.Connected());
    for (bool takenBeforeExit : {true, false}) {
        SCOPED_TRACE(takenBeforeExit);
        ASSERT_TRUE(wxTheClipboard->Open());
        ASSERT_TRUE(qui::SetClipboardData(new CountedText("prima")));
        other.TakeClipboard();
        ASSERT_TRUE(qui::SetClipboardData(new CountedText("seconda")));
        EXPECT_EQ(CountedText::alive, 1);
        wxTheClipboard->Close();
        if (takenBeforeExit) other.TakeClipboard();
        qui::ReleaseClipboard();
        EXPECT_EQ(CountedText::alive, 0);
    }
}

}  // namespace
