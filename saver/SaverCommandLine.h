#pragma once
// How Noctilux is started. The classic screen-saver switches ("/s", "/p 1234", "/c", "/d", ...)
// are read by ParseSaverCommandLine exactly as the host's command line gives them; the Linux
// forms (xscreensaver's "-root" and "-window-id", XSCREENSAVER_WINDOW, long options and the
// developer options) are read by ParseNoctiluxArguments, which hands slash switches on. No wx.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/LocalClock.h"

namespace qsaver {

enum class SaverMode {
    ModeExit = 0,
    ModeConfigure = 1,
    ModeChangePassword = 2,
    ModePreview = 3,  // draw into a window someone else owns
    ModeFullScreen = 4,
    ModeExampleProject = 5,
    ModeWindow = 6,   // Linux only: an ordinary resizable window
};

// The whole command line, program name included. `handle` receives the window number (0 when
// absent); "c" with nothing after it takes `foregroundWindow`.
SaverMode ParseSaverCommandLine(std::string_view line, std::int64_t* handle, std::int64_t foregroundWindow = 0);

struct NoctiluxOptions {
    SaverMode mode = SaverMode::ModeConfigure;
    std::int64_t windowId = 0;  // ModePreview: the X window to draw into
    bool root = false;          // ModePreview on the root window
    std::string file;           // --file: show this project without storing it
    std::optional<std::int64_t> at;  // --at: the fixed clock, seconds since the epoch (local)
    std::string snapshot;       // --snapshot: paint once into this PNG and exit
    int width = 800, height = 600;  // --size
    bool help = false;          // --help, -h: print kNoctiluxUsage and do nothing else
    std::string error;          // non-empty: the arguments are wrong (the message)
};

// What `noctilux --help` prints.
extern const char* const kNoctiluxUsage;

// An X window id as xscreensaver passes it: decimal or 0x hexadecimal, nothing else.
std::optional<std::int64_t> ParseWindowId(std::string_view text);
// "YYYY-MM-DD HH:MM[:SS]" as a local time of `clock`, seconds since the epoch.
std::optional<std::int64_t> ParseLocalInstant(std::string_view text, const qclock::LocalClock& clock);

// argv without the program name. `xscreensaverWindow` is the environment's value (null when
// unset); it wins over the drawing switches, and a value that is not a window id is an error.
NoctiluxOptions ParseNoctiluxArguments(const std::vector<std::string>& args, const char* xscreensaverWindow);

}  // namespace qsaver
