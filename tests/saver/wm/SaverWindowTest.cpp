// noctilux's windows under a window manager: the full-screen saver covers the screen (both
// ways of asking for it) and ends on input anywhere on it; the ordinary window opens inside the
// desktop's free area, a bottom panel's strip left free. The pointer and keys are the X
// server's own (XTest), as a user's hand gives them.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/saver/NoctiluxProcess.h"
#include "tests/wm/Settled.h"

namespace {

using noctiluxtest::kExample;
using noctiluxtest::kNoctilux;
using noctiluxtest::Spawn;
using noctiluxtest::Stop;
using noctiluxtest::WaitFor;

struct Box {
    long x = 0, y = 0, width = 0, height = 0;
    long Right() const { return x + width; }
    long Bottom() const { return y + height; }
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.width << "x" << b.height << "+" << b.x << "+" << b.y;
}

// A window can go between reading the window manager's list and asking for its properties (a
// program's passing windows): that request fails with BadWindow and reads as nothing. Any other
// error goes to Xlib's own handler, which ends the test.
XErrorHandler defaultHandler = nullptr;
int IgnoreVanishedWindows(Display* dpy, XErrorEvent* error) {
    return error->error_code == BadWindow ? 0 : defaultHandler(dpy, error);
}

class Screen {
public:
    Screen() : dpy_(XOpenDisplay(nullptr)) {
        const XErrorHandler previous = XSetErrorHandler(IgnoreVanishedWindows);
        if (previous != IgnoreVanishedWindows) defaultHandler = previous;
    }
    ~Screen() {
        if (dpy_) XCloseDisplay(dpy_);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Display* dpy() const { return dpy_; }
    Window Root() const { return DefaultRootWindow(dpy_); }
    Box Whole() const {
        return Box{0, 0, DisplayWidth(dpy_, DefaultScreen(dpy_)), DisplayHeight(dpy_, DefaultScreen(dpy_))};
    }

    // The first `count` CARDINALs of a window's property; empty when it has fewer.
    std::vector<long> Cardinals(Window w, const char* name, unsigned long count) const {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<long> values;
        if (XGetWindowProperty(dpy_, w, XInternAtom(dpy_, name, False), 0, static_cast<long>(count), False,
                               XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
            data && format == 32 && items >= count) {
            const long* longs = reinterpret_cast<const long*>(data);
            values.assign(longs, longs + count);
        }
        if (data) XFree(data);
        return values;
    }

    // The managed, viewable top-level window of process `pid` (the window manager's client list).
    std::optional<Window> WindowOf(pid_t pid) const {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::optional<Window> found;
        if (XGetWindowProperty(dpy_, Root(), XInternAtom(dpy_, "_NET_CLIENT_LIST", False), 0, 1024, False, XA_WINDOW,
                               &type, &format, &items, &after, &data) == Success &&
            data && format == 32) {
            const Window* windows = reinterpret_cast<const Window*>(data);
            for (unsigned long i = 0; i < items && !found; ++i) {
                const std::vector<long> owner = Cardinals(windows[i], "_NET_WM_PID", 1);
                XWindowAttributes a{};
                if (!owner.empty() && owner[0] == pid && XGetWindowAttributes(dpy_, windows[i], &a) &&
                    a.map_state == IsViewable)
                    found = windows[i];
            }
        }
        if (data) XFree(data);
        return found;
    }

    // The window's own area in root coordinates.
    Box Client(Window w) const {
        XWindowAttributes a{};
        XGetWindowAttributes(dpy_, w, &a);
        int x = 0, y = 0;
        Window child = None;
        XTranslateCoordinates(dpy_, w, Root(), 0, 0, &x, &y, &child);
        return Box{x, y, a.width, a.height};
    }

    // The window with the frame the window manager put round it.
    Box Frame(Window w) const {
        Box b = Client(w);
        const std::vector<long> e = Cardinals(w, "_NET_FRAME_EXTENTS", 4);  // left, right, top, bottom
        if (e.size() == 4) b = Box{b.x - e[0], b.y - e[2], b.width + e[0] + e[1], b.height + e[2] + e[3]};
        return b;
    }

    // The desktop's free area (the first desktop's).
    Box WorkArea() const {
        const std::vector<long> v = Cardinals(Root(), "_NET_WORKAREA", 4);
        return v.size() == 4 ? Box{v[0], v[1], v[2], v[3]} : Whole();
    }

    // Pixels that are not black in a part of the screen, every other row and column.
    int LitPixels(const Box& part) const {
        XImage* image = XGetImage(dpy_, Root(), static_cast<int>(part.x), static_cast<int>(part.y),
                                  static_cast<unsigned>(part.width), static_cast<unsigned>(part.height), AllPlanes,
                                  ZPixmap);
        if (!image) return 0;
        int count = 0;
        for (int y = 0; y < part.height; y += 2)
            for (int x = 0; x < part.width; x += 2) count += (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
        XDestroyImage(image);
        return count;
    }

    void MovePointer(int x, int y) const {
        XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), x, y, CurrentTime);
        XSync(dpy_, False);
    }
    void Click() const {
        XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
        XSync(dpy_, False);
    }
    void Type(KeySym key) const {
        const KeyCode code = XKeysymToKeycode(dpy_, key);
        XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
        XSync(dpy_, False);
    }

    // A panel along the bottom edge that keeps `height` pixels for itself, as a task bar does.
    Window BottomPanel(long height) const {
        const Box whole = Whole();
        XSetWindowAttributes attributes{};
        attributes.background_pixel = 0x336699;
        const Window w = XCreateWindow(dpy_, Root(), 0, static_cast<int>(whole.height - height),
                                       static_cast<unsigned>(whole.width), static_cast<unsigned>(height), 0,
                                       CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
        const Atom dock = XInternAtom(dpy_, "_NET_WM_WINDOW_TYPE_DOCK", False);
        XChangeProperty(dpy_, w, XInternAtom(dpy_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&dock), 1);
        KeepBottomStrip(w, height);
        XMapWindow(dpy_, w);
        XSync(dpy_, False);
        return w;
    }

    // Whether the window manager has taken the window into a frame of its own.
    bool Managed(Window w) const {
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(dpy_, w, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        return parent != root;
    }
    // Maps the window again: a window manager still starting may have missed its first map.
    void MapAgain(Window w) const {
        XUnmapWindow(dpy_, w);
        XMapWindow(dpy_, w);
        XSync(dpy_, False);
    }

    void KeepBottomStrip(Window panel, long height) const {
        // left, right, top, bottom, then the start and end of each edge's strip
        const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, Whole().width - 1};
        XChangeProperty(dpy_, panel, XInternAtom(dpy_, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
        XChangeProperty(dpy_, panel, XInternAtom(dpy_, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(strut), 4);
        XSync(dpy_, False);
    }

private:
    Display* dpy_;
};

// Polls `done` every 100 ms for up to `seconds`; its last answer.
template <typename Done>
bool Within(double seconds, Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

void Sleep(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

// noctilux started with `mode`, its window once the window manager shows it (none after 30 s).
struct Started {
    pid_t pid = -1;
    std::optional<Window> window;
};

Started Start(const Screen& screen, const std::vector<std::string>& mode) {
    std::vector<std::string> args{kNoctilux};
    args.insert(args.end(), mode.begin(), mode.end());
    for (const char* a : {"--file", kExample.c_str(), "--at", "2026-06-21 10:00"}) args.push_back(a);
    Started s;
    s.pid = Spawn(args);
    if (s.pid > 0)
        Within(30, [&] {
            s.window = screen.WindowOf(s.pid);
            return s.window.has_value();
        });
    return s;
}

// The saver's picture (its lines and the clock in the lower right corner) shows in the corner
// of the screen farthest from the top left one, beyond the reach of a window of ordinary size;
// the desktop there is black.
constexpr int kPictureShown = 100;
Box FarCorner(const Screen& screen) {
    const Box whole = screen.Whole();
    return Box{whole.width * 5 / 8, whole.height * 5 / 8, whole.width * 3 / 8, whole.height * 3 / 8};
}

class FullScreenSaver : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(FullScreenSaver, CoversTheWholeScreen) {
    Screen screen;
    ASSERT_NE(screen.dpy(), nullptr) << "no X display";
    const Started saver = Start(screen, GetParam());
    ASSERT_GT(saver.pid, 0);
    ASSERT_TRUE(saver.window) << "no window shown";
    const Box whole = screen.Whole();
    // It shows small first, then grows.
    const Box seen = wmtest::Settled([&] { return screen.Client(*saver.window); }, Sleep,
                                     [&](const Box& b) { return b == whole; });
    EXPECT_EQ(seen.x, 0) << seen;
    EXPECT_EQ(seen.y, 0) << seen;
    EXPECT_EQ(seen.width, whole.width) << seen;
    EXPECT_EQ(seen.height, whole.height) << seen;
    int lit = 0;
    Within(10, [&] { return (lit = screen.LitPixels(FarCorner(screen))) > kPictureShown; });
    EXPECT_GT(lit, kPictureShown) << "the far corner of the screen shows no picture";
    Stop(saver.pid);
}

INSTANTIATE_TEST_SUITE_P(Modes, FullScreenSaver,
                         testing::Values(std::vector<std::string>{"--fullscreen"}, std::vector<std::string>{"/s"}));

// What the user does, where on the screen the pointer is first, and whether the saver ends.
struct Input {
    enum Kind { Move, Button, Key } kind;
    int startX, startY;  // the pointer before the saver starts
    int toX, toY;        // Move: where the pointer goes
    bool ends;
};

class SaverInput : public testing::TestWithParam<Input> {};

TEST_P(SaverInput, EndsTheSaverAnywhereOnTheScreen) {
    const Input& in = GetParam();
    Screen screen;
    ASSERT_NE(screen.dpy(), nullptr) << "no X display";
    screen.MovePointer(in.startX, in.startY);
    const Started saver = Start(screen, {"--fullscreen"});
    ASSERT_GT(saver.pid, 0);
    ASSERT_TRUE(saver.window) << "no window shown";
    // Input once the picture shows across the screen: the window shows small first, then grows,
    // and what lies under the pointer before its inner windows follow is not the dial yet.
    // Bounded generously: on a machine busy with other tests the saver can take many seconds to
    // show, and an input sent before it covers the screen reaches another window.
    ASSERT_TRUE(Within(60, [&] { return screen.LitPixels(FarCorner(screen)) > kPictureShown; }))
        << "the picture never showed across the screen";
    switch (in.kind) {
        case Input::Move: screen.MovePointer(in.toX, in.toY); break;
        case Input::Button: screen.Click(); break;
        case Input::Key: screen.Type(XK_space); break;
    }
    int status = WaitFor(saver.pid, in.ends ? 5 : 2);
    // A hand on a mouse moves it more than once: on a busy machine the window manager can hold
    // the pointer for a moment while it settles the full-screen window, and the first move is
    // not seen. Back to where the pointer was (within the threshold) and out again.
    for (int again = 0; status < 0 && in.ends && in.kind == Input::Move && again < 5; ++again) {
        screen.MovePointer(in.startX, in.startY);
        screen.MovePointer(in.toX, in.toY);
        status = WaitFor(saver.pid, 5);
    }
    if (in.ends)
        EXPECT_EQ(status, 0) << "the saver goes on after the input";
    else
        EXPECT_EQ(status, -1) << "the saver ended";
    if (status < 0) Stop(saver.pid);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SaverInput,
                         testing::Values(Input{Input::Move, 100, 100, 1500, 1100, true},
                                         Input{Input::Move, 1500, 1100, 1503, 1097, false},
                                         Input{Input::Move, 1500, 1100, 1504, 1100, true},
                                         Input{Input::Button, 1500, 1100, 0, 0, true},
                                         Input{Input::Key, 1500, 1100, 0, 0, true}));

class WindowedSaver : public testing::TestWithParam<long> {};

TEST_P(WindowedSaver, OpensInsideTheDesktopsFreeArea) {
    Screen screen;
    ASSERT_NE(screen.dpy(), nullptr) << "no X display";
    const Window panel = GetParam() > 0 ? screen.BottomPanel(GetParam()) : None;
    Box area;
    int polls = 0;
    ASSERT_TRUE(Within(10, [&] {
        if (panel != None && ++polls % 10 == 0 && !screen.Managed(panel)) screen.MapAgain(panel);
        area = screen.WorkArea();
        return area.height == screen.Whole().height - GetParam();
    })) << "the window manager keeps no room for the panel: " << area;
    const Started saver = Start(screen, {"--window"});
    ASSERT_GT(saver.pid, 0);
    ASSERT_TRUE(saver.window) << "no window shown";
    // Where it settles: it shows small first, then grows, and it may be moved once shown.
    const Box frame = wmtest::Settled([&] { return screen.Frame(*saver.window); }, Sleep, [&](const Box& f) {
        return f.width > 100 && std::labs((f.x - area.x) - (area.Right() - f.Right())) <= 2 &&
               std::labs((f.y - area.y) - (area.Bottom() - f.Bottom())) <= 2;
    });
    EXPECT_GE(frame.x, area.x) << frame << " in " << area;
    EXPECT_GE(frame.y, area.y) << frame << " in " << area;
    EXPECT_LE(frame.Right(), area.Right()) << frame << " in " << area;
    EXPECT_LE(frame.Bottom(), area.Bottom()) << frame << " in " << area;
    // Placed, not pushed against an edge: as much room on either side.
    EXPECT_NEAR(frame.x - area.x, area.Right() - frame.Right(), 2) << frame << " in " << area;
    EXPECT_NEAR(frame.y - area.y, area.Bottom() - frame.Bottom(), 2) << frame << " in " << area;
    Stop(saver.pid);
}

INSTANTIATE_TEST_SUITE_P(Panels, WindowedSaver, testing::Values(0L, 48L));

}  // namespace
