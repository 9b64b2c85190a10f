/*
 * Draws the live dial about once a second into an X window that another program owns, or into the
 * root window. RunInForeignWindow checks the window, then loops: tick, paint to an image, copy it
 * with PutPicture, and wait while reading events. Two flags end the loop, one set by the signal
 * handler and one by the X error handler or a destroy event. Either ending returns 0; 1 means that
 * drawing could not start.
 */
#include "saver/program/ForeignWindow.h"

#include <poll.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include <wx/image.h>

#include "saver/program/LiveDial.h"

namespace qsaver {
namespace {

// The handler does nothing but set this flag, since little else may be done inside a signal
// handler; the loop does the cleaning up.
volatile std::sig_atomic_t gStop = 0;
volatile bool gWindowGone = false;

void OnSignal(int) { gStop = 1; }

// Xlib's default handler ends the process on an error. The owner can destroy the window at any
// moment, so these errors are turned into a flag and the loop ends normally.
int OnXError(Display*, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable || e->error_code == BadMatch) gWindowGone = true;
    return 0;
}

// Counts the zero bits below the mask: 0xff0000 gives 16. The test for a zero mask keeps the loop
// from running forever.
int ShiftOf(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

// Copies a picture to the window in the window's own pixel layout.
void PutPicture(Display* dpy, Window w, GC gc, Visual* visual, int depth, const wxImage& image) {
    const int W = image.GetWidth(), H = image.GetHeight();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    const int rs = ShiftOf(visual->red_mask), gs = ShiftOf(visual->green_mask), bs = ShiftOf(visual->blue_mask);
    const unsigned char* rgb = image.GetData();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // With masks 0xff0000, 0xff00 and 0xff the colour 1, 2, 3 becomes 0x010203.
        pixels[i] = (static_cast<std::uint32_t>(rgb[3 * i]) << rs) | (static_cast<std::uint32_t>(rgb[3 * i + 1]) << gs) |
                    (static_cast<std::uint32_t>(rgb[3 * i + 2]) << bs);
    }
    XImage* xi = XCreateImage(dpy, visual, static_cast<unsigned>(depth), ZPixmap, 0,
                              reinterpret_cast<char*>(pixels.data()), static_cast<unsigned>(W),
                              static_cast<unsigned>(H), 32, 0);
    if (!xi) return;
    // The pixels are host-order 32-bit words; Xlib converts for the server.
    const std::uint32_t one = 1;
    // Looks at the first byte in memory of the number 1: it is 1 on a little-endian host and 0 on
    // a big-endian one.
    xi->byte_order = *reinterpret_cast<const unsigned char*>(&one) ? LSBFirst : MSBFirst;
    XPutImage(dpy, w, gc, xi, 0, 0, 0, 0, static_cast<unsigned>(W), static_cast<unsigned>(H));
    // XDestroyImage would otherwise free this memory, and the vector would free it again.
    xi->data = nullptr;  // the vector owns the pixels
    XDestroyImage(xi);
}

}  // namespace

int RunInForeignWindow(LiveDial& live, std::uint64_t windowId, bool root) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "noctilux: cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(OnXError);
    struct sigaction sa{};
    sa.sa_handler = OnSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    const Window w = root ? DefaultRootWindow(dpy) : static_cast<Window>(windowId);
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy, w, &a) || gWindowGone) {
        std::fprintf(stderr, "noctilux: no window 0x%lx to draw into\n", static_cast<unsigned long>(w));
        XCloseDisplay(dpy);
        return 1;
    }
    // PutPicture shifts 8-bit channels into 32-bit words, so palette visuals and other depths are
    // refused before anything is drawn.
    if (a.visual->c_class != TrueColor || (a.depth != 24 && a.depth != 32)) {
        std::fprintf(stderr, "noctilux: the window's visual is not 24-bit true colour\n");
        XCloseDisplay(dpy);
        return 1;
    }
    // StructureNotifyMask brings the DestroyNotify that the wait below looks for.
    XSelectInput(dpy, w, StructureNotifyMask | ExposureMask);
    GC gc = XCreateGC(dpy, w, 0, nullptr);
    XSync(dpy, False);

    bool first = true;
    while (!gStop && !gWindowGone) {
        // Asked again on every pass, so the picture follows a resized window and a vanished one is
        // noticed before painting.
        if (!XGetWindowAttributes(dpy, w, &a) || gWindowGone) break;
        if (!first) live.Tick();  // the first picture comes before the first tick
        first = false;
        if (a.width > 0 && a.height > 0) {
            const wxImage image = live.Paint(a.width, a.height).ConvertToImage();
            PutPicture(dpy, w, gc, a.visual, a.depth, image);
        }
        // Waits until the server has handled the drawing, so an error from it reaches OnXError
        // before the flags are tested again.
        XSync(dpy, False);
        // Wait for the next second, reading the window's events meanwhile.
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        int waitMs = 1000;
        // Waiting in slices of at most 100 ms lets the flags be tested often. A signal that
        // interrupts poll gives EINTR, which is no failure: the loop condition then sees gStop.
        while (waitMs > 0 && !gStop && !gWindowGone) {
            const int r = poll(&fd, 1, waitMs < 100 ? waitMs : 100);
            waitMs -= 100;
            if (r < 0 && errno != EINTR) break;
            // Empties the whole queue, including events Xlib took from the connection during
            // earlier calls, which poll would not report.
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
                if (e.type == DestroyNotify && e.xdestroywindow.window == w) gWindowGone = true;
            }
        }
    }
    XFreeGC(dpy, gc);  // a GC outlives the window it was made for
    XCloseDisplay(dpy);
    return 0;
}

}  // namespace qsaver
