// The program's window closed while a project's background picture decodes, as a user closes it
// under a window manager (openbox): Alt+F4 or the title bar's close button make the window
// manager ask the program (_NET_CLOSE_WINDOW, then WM_DELETE_WINDOW). At each place a picture
// is loaded (start-up under the splash, the opening of a project, the parameters sheet's OK) the
// close waits for the load, then closes the project as it stands and ends the program. A command
// typed after the close, before the load ends, opens no window over a closed main window.
#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AppFixture.h"
#include "app/gui/MainFrame.h"
#include "app/gui/Splash.h"
#include "dial/DialData.h"
#include "document/Parameters.h"
#include "document/ProjectFile.h"
#include "document/gui/ScioteraDoc.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "params/gui/ParametersCommand.h"
#include "params/gui/PropSheet.h"
#include "render/bitmap/PictureProcess.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "view/ModalAnswer.h"

// Last: Xlib's macros (None, Bool, Status) would change the names of what comes after.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kLimit{60};

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// A decoder standing in for the program's own: it says it has started, waits until the test
// lets it go (for a minute at most), then is the program's own decoder.
fs::path WriteStandInDecoder(const fs::path& dir, const fs::path& decoder) {
    const fs::path script = dir / "decoder-stand-in";
    std::ofstream(script) << "#!/bin/sh\n"
                          << ": >'" << (dir / "started").string() << "'\n"
                          << "n=0\n"
                          << "while [ ! -e '" << (dir / "go").string() << "' ] && [ $n -lt 1200 ]; do\n"
                          << "  sleep 0.05\n"
                          << "  n=$((n + 1))\n"
                          << "done\n"
                          << "exec '" << decoder.string() << "' \"$@\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

// Asks the window manager to close X window `window` once the decoder has started, from a
// connection of its own (the program's thread is in the load): as openbox's Alt+F4 or the
// title bar's close button, the window manager then asks the program (WM_DELETE_WINDOW). Then,
// once the program has taken the close, the user types the chord `keys` (key names as
// XStringToKeysym reads them: "Control_L", "a"), pressed in turn and released the other way.
class CloseWhenDecoding {
public:
    CloseWhenDecoding(unsigned long window, fs::path started, std::vector<std::string> keys,
                      const std::atomic<int>& closesSeen)
        : thread_([this, window, started, keys = std::move(keys), &closesSeen] {
              Run(window, started, keys, closesSeen);
          }) {}
    ~CloseWhenDecoding() { thread_.join(); }
    CloseWhenDecoding(const CloseWhenDecoding&) = delete;
    CloseWhenDecoding& operator=(const CloseWhenDecoding&) = delete;

    std::atomic<bool> sent{false};

private:
    void Run(unsigned long window, const fs::path& started, const std::vector<std::string>& keys,
             const std::atomic<int>& closesSeen) {
        const auto end = Clock::now() + kLimit;
        while (!Exists(started) && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Display* display = XOpenDisplay(nullptr);
        if (!display || !Exists(started)) {
            if (display) XCloseDisplay(display);
            return;
        }
        // The window manager closes the windows it manages.
        while (!Managed(display, window) && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2;  // asked by the user
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XSync(display, False);
        while (!keys.empty() && closesSeen == 0 && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (closesSeen > 0) {
            for (const std::string& key : keys) XTestFakeKeyEvent(display, KeyCode(display, key), True, CurrentTime);
            for (auto key = keys.rbegin(); key != keys.rend(); ++key)
                XTestFakeKeyEvent(display, KeyCode(display, *key), False, CurrentTime);
        }
        XSync(display, False);
        XCloseDisplay(display);
        sent = true;
    }

    static unsigned KeyCode(Display* display, const std::string& key) {
        return XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
    }

    static bool Managed(Display* display, unsigned long window) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool found = false;
        if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST", False), 0,
                               4096, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
            data && format == 32) {
            const auto* windows = reinterpret_cast<const unsigned long*>(data);
            for (unsigned long i = 0; i < count; ++i) found = found || windows[i] == window;
        }
        if (data) XFree(data);
        return found;
    }

    std::thread thread_;
};

unsigned long XWindowOf(wxWindow* window) {
    return GDK_WINDOW_XID(gtk_widget_get_window(window->GetHandle()));
}

class CloseWhileDecoding : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        qcanvas::AddImageHandlers();
        wxImage picture(64, 48);
        picture.SetRGB(wxRect(0, 0, 64, 48), 40, 120, 200);
        ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8((dir / "picture.png").string()), wxBITMAP_TYPE_PNG));
        DialParameters p = DefaultParameters();
        p.ImageFile = (dir / "picture.png").string();
        p.ActivateImage = 1;
        p.P1 = {0, 0};
        p.P2 = {30, 40};
        p.P1P2 = 10;
        project = WriteBytes("big.qdl", qdl::EncodeProject(p));
        qrender::UsePictureDecoder(WriteStandInDecoder(dir, qrender::PictureDecoderProgram()));
        // The window manager's close reaches the program: the decoder may end.
        deleteHook = g_signal_add_emission_hook(g_signal_lookup("delete-event", GTK_TYPE_WIDGET), 0, SeenClose, this,
                                                nullptr);
        gdk_window_add_filter(nullptr, ReadKey, this);
    }
    void TearDown() override {
        gdk_window_remove_filter(nullptr, ReadKey, this);
        g_signal_remove_emission_hook(g_signal_lookup("delete-event", GTK_TYPE_WIDGET), deleteHook);
        qparams::gui::SetSheetRunner({});
        AppTest::TearDown();
    }

    static gboolean SeenClose(GSignalInvocationHint*, guint, const GValue*, gpointer data) {
        auto* test = static_cast<CloseWhileDecoding*>(data);
        ++test->closesSeen;
        test->LetTheDecoderGo();
        return TRUE;
    }

    // The keys typed after the close, read by the program from the X server: the toolkit holds
    // them while the program waits, and the decoder may end once they are all in.
    static GdkFilterReturn ReadKey(GdkXEvent* x, GdkEvent*, gpointer data) {
        auto* test = static_cast<CloseWhileDecoding*>(data);
        const auto* event = static_cast<const XEvent*>(x);
        const bool key = event->type == KeyPress || event->type == KeyRelease ||
                         (event->type == GenericEvent &&
                          (event->xcookie.evtype == XI_KeyPress || event->xcookie.evtype == XI_KeyRelease));
        if (key && ++test->keyEventsRead == 2 * test->typed.size()) test->LetTheDecoderGo();
        return GDK_FILTER_CONTINUE;
    }

    // Once the program has taken the close and read the keys typed after it.
    void LetTheDecoderGo() {
        if (closesSeen > 0 && keyEventsRead >= 2 * typed.size()) std::ofstream(dir / "go") << "";
    }

    // Lets the next load's decoder wait for the close again.
    void NextLoadWaits() {
        fs::remove(dir / "started");
        fs::remove(dir / "go");
    }

    // What the program was when its main window took the close: the project and its picture.
    struct AtClose {
        bool seen = false;
        bool pictureLoaded = false;
        bool modified = false;
        std::string file;
    };

    // Runs the program's event loop from `begin` until the program ends (its main window closed
    // and gone), X window `window` closed by the window manager once the decoder has started,
    // then the chord `keys` typed (CloseWhenDecoding).
    void RunUntilTheProgramEnds(const std::function<void()>& begin, unsigned long window,
                                std::vector<std::string> keys = {}) {
        typed = keys;
        wxTimer limit;
        limit.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            ADD_FAILURE() << "the program did not end";
            App().ExitMainLoop();
        });
        limit.StartOnce(static_cast<int>(std::chrono::milliseconds(kLimit).count() * 2));
        {
            CloseWhenDecoding closer(window, dir / "started", std::move(keys), closesSeen);
            wxTheApp->CallAfter(begin);
            App().SetExitOnFrameDelete(true);  // as the program's own run of the loop has it
            App().MainLoop();
            limit.Stop();
            EXPECT_TRUE(closer.sent) << "the close was sent";
        }
        Yield();
        EXPECT_TRUE(Exists(dir / "started")) << "the decoder ran";
        EXPECT_GE(closesSeen, 1) << "the window manager asked the program to close";
    }

    // Records what the main window holds when the close reaches it.
    void WatchTheMainWindow() {
        CMainFrame* frame = App().MainFrame();
        if (!frame || watched) return;
        watched = true;
        frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
            event.Skip();
            CScioteraDoc* doc = App().Document();
            atClose.seen = true;
            if (!doc) return;
            atClose.pictureLoaded = !doc->Dial().BackgroundImage.Rgba.empty();
            atClose.modified = doc->IsModified();
            atClose.file = fs::path(doc->GetFilename().utf8_string()).filename().string();
        });
    }

    void ExpectTheProgramEndedAfterTheLoad() {
        EXPECT_TRUE(atClose.seen) << "the main window was closed";
        EXPECT_TRUE(atClose.pictureLoaded) << "the close came after the load";
        EXPECT_EQ(App().MainFrame(), nullptr);
        EXPECT_EQ(App().Document(), nullptr) << "the project was closed";
        EXPECT_TRUE(wxTopLevelWindows.empty());
        for (const qui::MessageRecord& m : messages) ADD_FAILURE() << "a message: " << m.text.utf8_string();
    }

    fs::path project;
    gulong deleteHook = 0;
    std::atomic<int> closesSeen{0};
    std::vector<std::string> typed;  // the keys typed after the close
    size_t keyEventsRead = 0;
    bool watched = false;
    AtClose atClose;
};

TEST_F(CloseWhileDecoding, AtStartUpUnderTheSplash) {
    // quadrelio big.qdl: the splash stands while the project and its picture load.
    std::vector<std::string> args = {"quadrelio", project.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    App().argc = 2;
    App().argv.Init(2, argv.data());
    ASSERT_TRUE(App().OnInit());
    ASSERT_NE(App().Splash(), nullptr);
    // The main window, made under the splash, is watched once it is there.
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { WatchTheMainWindow(); });
    watch.Start(10);
    RunUntilTheProgramEnds([] {}, XWindowOf(App().Splash()));
    watch.Stop();
    ExpectTheProgramEndedAfterTheLoad();
    EXPECT_EQ(atClose.file, "big.qdl");
}

TEST_F(CloseWhileDecoding, OnOpeningAProject) {
    ASSERT_TRUE(Start());
    WatchTheMainWindow();
    // File > Open, past its file dialog (the recent files and a dropped file open the same way).
    RunUntilTheProgramEnds([this] { App().OpenProject(wxString::FromUTF8(project.string())); },
                           XWindowOf(App().MainFrame()));
    ExpectTheProgramEndedAfterTheLoad();
    EXPECT_EQ(atClose.file, "big.qdl");
}

TEST_F(CloseWhileDecoding, OnTheParametersSheetsOk) {
    std::ofstream(dir / "go") << "";  // the opening's load does not wait
    ASSERT_TRUE(Start({project.string()}));
    ASSERT_NE(App().Document(), nullptr);
    ASSERT_FALSE(App().Document()->Dial().BackgroundImage.Rgba.empty());
    NextLoadWaits();
    WatchTheMainWindow();
    qparams::gui::SetSheetRunner([](CPropSheet& sheet) { return sheet.Confirm(); });
    answer = wxNO;  // the changes are not saved
    RunUntilTheProgramEnds(
        [this] {
            wxCommandEvent command(wxEVT_MENU, qres::WxId(qres::ID_FILE_NEW));  // "Parametri..."
            command.SetEventObject(App().MainFrame());
            App().MainFrame()->ProcessWindowEvent(command);
        },
        XWindowOf(App().MainFrame()));
    EXPECT_TRUE(atClose.modified) << "the sheet's OK changed the project";
    // The close asks about the changes, as always.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.Find(qres::Str(qres::IDS_SAVE_CHANGES).BeforeFirst('%')), wxNOT_FOUND);
    messages.clear();
    ExpectTheProgramEndedAfterTheLoad();
}

// A command typed after the window manager's close, before the load ends (Alt+F4, then the
// command's key): the toolkit holds the keys until the wait is over. The command comes first,
// its window over the main window (a file chosen there is opened, not lost with the program),
// then the held close closes the program. The command's window is answered as Esc answers it.
struct TypedCommand {
    const char* command;
    std::vector<std::string> keys;
};

class CommandTypedAfterTheClose : public CloseWhileDecoding, public ::testing::WithParamInterface<TypedCommand> {};

TEST_P(CommandTypedAfterTheClose, ComesBeforeTheClose) {
    ASSERT_TRUE(Start());
    WatchTheMainWindow();
    int windows = 0;
    ModalAnswer answer([&](wxDialog*) {
        ++windows;
        CMainFrame* frame = App().MainFrame();
        EXPECT_TRUE(frame && !wxTheApp->IsScheduledForDestruction(frame) && frame->IsShown())
            << GetParam().command << ": its window over a closed main window";
    });
    RunUntilTheProgramEnds(
        [this] {
            App().OpenProject(wxString::FromUTF8(project.string()));
            // The opening's drawing of a large picture takes longer than the held close waits
            // between two looks at the program: the close finds the program out of its handlers
            // with the keys still waiting in the toolkit.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        },
        XWindowOf(App().MainFrame()), GetParam().keys);
    EXPECT_EQ(windows, 1) << "the command's window";
    ExpectTheProgramEndedAfterTheLoad();
    EXPECT_EQ(atClose.file, "big.qdl");
}

INSTANTIATE_TEST_SUITE_P(CloseWhileDecoding, CommandTypedAfterTheClose,
                         ::testing::Values(TypedCommand{"Apri", {"Control_L", "a"}},
                                           TypedCommand{"Parametri", {"Control_L", "n"}}),
                         [](const ::testing::TestParamInfo<TypedCommand>& info) { return info.param.command; });

}  // namespace
