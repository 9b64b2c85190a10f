// noctilux drawing into a window another client owns, as xscreensaver runs it, and ending
// when that window goes away.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/saver/NoctiluxProcess.h"

namespace {

using noctiluxtest::kExample;
using noctiluxtest::kNoctilux;
using noctiluxtest::Spawn;
using noctiluxtest::WaitFor;

// Pixels of the window that are neither black nor the window's own grey background.
int DrawnPixels(Display* dpy, Window w, int width, int height) {
    // Only the window's own area is read, and a null image counts as 0, so a failed look simply
    // leads to another poll.
    XImage* image = XGetImage(dpy, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return 0;
    int count = 0;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) {
            // The mask keeps the low 24 bits, so whatever the server puts in a pixel's top byte
            // cannot upset the comparisons.
            const unsigned long p = XGetPixel(image, x, y) & 0xFFFFFF;
            if (p != 0 && p != 0x808080) ++count;
        }
    XDestroyImage(image);
    return count;
}

// Looks at every other row and column like DrawnPixels, so a 400x300 window gives 200 x 150 =
// 30000 samples and the test's limit of 10000 is a third of them.
int BlackPixels(Display* dpy, Window w, int width, int height) {
    XImage* image = XGetImage(dpy, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return 0;
    int count = 0;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) count += (XGetPixel(image, x, y) & 0xFFFFFF) == 0;
    XDestroyImage(image);
    return count;
}

TEST(NoctiluxForeignWindow, DrawsIntoTheWindowAndEndsWithIt) {
    Display* dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr) << "no X display";
    const int screen = DefaultScreen(dpy);
    // Override-redirect and raised at each look: other tests' windows share the server.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // The grey counts neither as black nor as drawn, so both counts stay at 0 until something
    // paints over it.
    attributes.background_pixel = 0x808080;
    const Window w = XCreateWindow(dpy, RootWindow(dpy, screen), 0, 0, 400, 300, 0, CopyFromParent, InputOutput,
                                   CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(dpy, w);
    // Xlib buffers requests; without this round trip the new process, on its own connection, could
    // ask for the window before the server has created it.
    XSync(dpy, False);
    const std::string id = std::to_string(w);
    const pid_t pid = Spawn({kNoctilux, "-window-id", id, "--file", kExample, "--at", "2026-06-21 10:00"});
    ASSERT_GT(pid, 0);
    // The first picture comes at once, then one a second; give a loaded machine time.
    int black = 0, drawn = 0;
    // The sleeps add up to 15 s at most, and the loop stops early once both counts are reached.
    for (int i = 0; i < 150 && (black < 10000 || drawn < 100); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        XRaiseWindow(dpy, w);
        XSync(dpy, False);
        black = BlackPixels(dpy, w, 400, 300);
        drawn = DrawnPixels(dpy, w, 400, 300);
    }
    EXPECT_GT(black, 10000) << "the black background";
    EXPECT_GT(drawn, 100) << "the dial's lines";
    XDestroyWindow(dpy, w);
    // Pushes the destruction out to the server now, so that the 10 s allowed below start with the
    // window already gone.
    XSync(dpy, False);
    const int status = WaitFor(pid, 10);
    // A negative status means the process is still running. It is killed and reaped so that it
    // does not outlive the test, and the status stays negative, so the check below still fails.
    if (status < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    EXPECT_EQ(status, 0);
    XCloseDisplay(dpy);
}

TEST(NoctiluxForeignWindow, NoSuchWindowIsAnError) {
    const pid_t pid = Spawn({kNoctilux, "-window-id", "0x7ffffff0", "--file", kExample});
    ASSERT_GT(pid, 0);
    // Exit code 1 sets a refused window apart from both a normal end, 0, and a process that never
    // ended, which reads as negative.
    EXPECT_EQ(WaitFor(pid, 20), 1);
}

TEST(NoctiluxForeignWindow, PasswordModeCollectsNothing) {
    const pid_t pid = Spawn({kNoctilux, "/a", "42"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitFor(pid, 20), 0);
}

TEST(NoctiluxForeignWindow, HelpPrintsTheUsageAndDoesNothingElse) {
    const std::string picture = testing::TempDir() + "noctilux-help.png";
    for (const char* option : {"--help", "-h"}) {
        // A picture left by an earlier run, or by the other option's round, would be taken for one
        // drawn now.
        std::remove(picture.c_str());
        // The command goes through a shell, hence the quotes round the paths. A snapshot is asked
        // for as well, to show that help wins over it.
        FILE* out = popen(("'" + kNoctilux + "' " + option + " --file '" + kExample + "' --snapshot '" + picture + "'").c_str(),
                          "r");
        ASSERT_NE(out, nullptr);
        std::string text;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
        // The output has been read to its end before this, so the child is not held up on a full
        // pipe; 0 means it exited normally with code 0.
        EXPECT_EQ(pclose(out), 0) << option;
        EXPECT_EQ(std::fopen(picture.c_str(), "rb"), nullptr) << option << ": nothing drawn";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(text.rfind("usage: noctilux", 0), 0u) << option << ": " << text;
        for (const char* named : {"--configure", "--example", "-root", "-window-id", "--fullscreen", "--window",
                                  "--file", "--at", "--snapshot", "--size", "--help"})
            EXPECT_NE(text.find(named), std::string::npos) << named;
    }
}

TEST(NoctiluxForeignWindow, SnapshotWritesAPicture) {
    const std::string out = testing::TempDir() + "noctilux-snapshot.png";
    std::remove(out.c_str());
    const pid_t pid = Spawn({kNoctilux, "--file", kExample, "--at", "2026-06-21 10:00", "--snapshot", out, "--size", "320x200"});
    ASSERT_GT(pid, 0);
    // The file is opened only after the process has ended with 0, so a half-written picture is not
    // read.
    ASSERT_EQ(WaitFor(pid, 30), 0);
    FILE* f = std::fopen(out.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Zeroed so that a short read fails the letter checks instead of comparing indeterminate
    // bytes.
    unsigned char header[8] = {};
    EXPECT_EQ(std::fread(header, 1, 8, f), 8u);
    std::fclose(f);
    // Bytes 1 to 3 of a PNG file's eight-byte signature are the letters PNG.
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[2], 'N');
    EXPECT_EQ(header[3], 'G');
}

}  // namespace
