#pragma once
// Drawing into a window another program owns (xscreensaver's -window-id, its root window, or
// XSCREENSAVER_WINDOW): painted off screen once a second and copied with XPutImage, following
// the window's size; ends when the window goes away or on SIGTERM / SIGINT.
#include <cstdint>

namespace qsaver {

class LiveDial;

// 0 when the window went away or a signal ended it; 1 when it cannot be drawn into at all.
int RunInForeignWindow(LiveDial& live, std::uint64_t windowId, bool root);

}  // namespace qsaver
