/*
 * Turns start-up arguments into a mode, a window number and drawing options.
 * ParseNoctiluxArguments walks the arguments from left to right, handles the long forms itself and
 * rebuilds a classic switch as a command line for ParseSaverCommandLine, which looks at one letter
 * and an optional number. Window ids and instants go through strict parsers that give an empty
 * optional for text they don't accept, and the caller turns that into an error message. The
 * environment's window id is applied last, so it overrides the mode the arguments chose.
 */
#include "saver/SaverCommandLine.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>


namespace qsaver {
namespace {

// The C library's string-to-integer rule: optional sign, digits, 0 when there are none.
std::int64_t AtoI(std::string_view s, std::size_t i) {
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::int64_t v = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        // Tested before the multiplication: below this bound v * 10 + 9 still fits in 64 bits.
        // Digits after the stop are ignored.
        if (v > (INT64_MAX - 9) / 10) break;  // saturate rather than overflow
        v = v * 10 + (s[i] - '0');
    }
    return negative ? -v : v;
}

std::size_t SkipBlanksAndColons(std::string_view s, std::size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == ':')) ++i;
    return i;
}

}  // namespace

SaverMode ParseSaverCommandLine(std::string_view s, std::int64_t* handle, std::int64_t foregroundWindow) {
    *handle = 0;
    // Steps over the program name. A quoted name ends at the next quote, so it may contain blanks;
    // an unquoted one ends at the first blank or tab.
    std::size_t i = 0;
    if (i < s.size() && s[i] == '"') {
        ++i;
        while (i < s.size() && s[i] != '"') ++i;
    } else {
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    }
    // Passes the closing quote or the blank that ended the name; a line that ended with the name
    // has nothing to pass.
    if (i < s.size()) ++i;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i == s.size()) return SaverMode::ModeConfigure;
    if (s[i] == '-' || s[i] == '/') ++i;
    // A lone "-" or "/" is no request at all, unlike an empty rest, which means configure.
    if (i == s.size()) return SaverMode::ModeExit;
    // Only this first letter decides, so "/screen" acts like "/s".
    switch (s[i]) {
        case 's': case 'S': return SaverMode::ModeFullScreen;
        // For "/p:1234" the scan starts at the colon, skips it and reads 1234. With no number AtoI
        // gives 0.
        case 'p': case 'P': case 'l': case 'L':
            *handle = AtoI(s, SkipBlanksAndColons(s, i + 1));
            return SaverMode::ModePreview;
        case 'c': case 'C': {
            // The end of the line is tested separately because AtoI would give 0 for it: "/c"
            // takes the foreground window, "/c:77" takes 77.
            const std::size_t j = SkipBlanksAndColons(s, i + 1);
            *handle = j == s.size() ? foregroundWindow : AtoI(s, j);
            return SaverMode::ModeConfigure;
        }
        case 'a': case 'A':
            *handle = AtoI(s, SkipBlanksAndColons(s, i + 1));
            return SaverMode::ModeChangePassword;
        case 'd': return SaverMode::ModeExampleProject;
        default: return SaverMode::ModeExit;
    }
}

const char* const kNoctiluxUsage =
    "usage: noctilux [OPTION]...\n"
    "Shows a stored sundial project as a live dial.\n"
    "\n"
    "  --configure, /c       choose the project to show (also with no option)\n"
    "  --example, /d         show the example project installed with noctilux\n"
    "  -root                 draw into the root window, as xscreensaver runs its savers\n"
    "  -window-id ID, /p ID  draw into the window ID (decimal or 0x hexadecimal);\n"
    "                        XSCREENSAVER_WINDOW in the environment does the same\n"
    "  --fullscreen, /s      full screen, until a key, a button or a move of the mouse\n"
    "  --window              in an ordinary window\n"
    "  --file P.qdl          show this project without storing it\n"
    "  --at \"YYYY-MM-DD HH:MM[:SS]\"\n"
    "                        stop the clock at this local time\n"
    "  --snapshot OUT.png    paint once into this PNG picture and exit\n"
    "  --size WxH            the snapshot's size in pixels (800x600)\n"
    "  --help, -h            print this text and exit\n";

// Accumulates the digits in base 10 or 16, so "0x1A" gives 1 * 16 + 10 = 26. A sign, a blank or
// any other stray character refuses the whole text.
std::optional<std::int64_t> ParseWindowId(std::string_view t) {
    int base = 10;
    // More than two characters are required, so a bare "0x" stays decimal and is refused at the x.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty() || t.size() > 16) return std::nullopt;
    std::int64_t v = 0;
    for (char c : t) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        v = v * base + digit;
        // Checked after each digit, which keeps v within 32 bits before the next multiplication,
        // so the 64-bit value cannot overflow.
        if (v > 0xFFFFFFFFLL) return std::nullopt;  // X ids are 32-bit
    }
    // Zero is no window in X, so "0" and "0x0" are refused too.
    if (v == 0) return std::nullopt;
    return v;
}

std::optional<std::int64_t> ParseLocalInstant(std::string_view text, const qclock::LocalClock& clock) {
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string s(text);
    int Y = 0, M = 0, D = 0, h = 0, m = 0, sec = 0, used = 0;
    // %n stores how many characters were read and does not count as a conversion, hence 5 and not
    // 6.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d%n", &Y, &M, &D, &h, &m, &used) != 5) return std::nullopt;
    // Text left after the minutes must be exactly the seconds. In "2024-06-01 12:30:15" used is 16
    // and ":15" adds 3, which matches the length of 19; anything trailing makes the sums differ.
    if (static_cast<std::size_t>(used) < s.size()) {
        int more = 0;
        if (std::sscanf(s.c_str() + used, ":%2d%n", &sec, &more) != 1 || static_cast<std::size_t>(used + more) != s.size())
            return std::nullopt;
    }
    // The lower bounds matter because %2d also accepts a sign. The day is held to 31 whatever the
    // month, so the month's own length is not checked here.
    if (M < 1 || M > 12 || D < 1 || D > 31 || h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59)
        return std::nullopt;
    return qclock::ExactLocalInstant(clock, Y, M, D, h, m, sec);
}

// A later mode switch replaces an earlier one. The first error, or a request for help, returns at
// once with the options only partly filled, so error and help must be looked at before the other
// fields.
NoctiluxOptions ParseNoctiluxArguments(const std::vector<std::string>& args, const char* xscreensaverWindow) {
    NoctiluxOptions o;
    bool modeGiven = false;
    auto setMode = [&](SaverMode m) {
        o.mode = m;
        modeGiven = true;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and advances i, so the loop does not read
        // it again as an option. The value is taken even if it starts with a dash. On null the
        // error is already set and the caller only has to return.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                o.error = a + ": " + what + " missing";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        } else if (a == "-root" || a == "--root") {
            setMode(SaverMode::ModePreview);
            o.root = true;
        } else if (a == "-window-id" || a == "--window-id") {
            const std::string* v = value("window id");
            if (!v) return o;
            const auto id = ParseWindowId(*v);
            if (!id) {
                o.error = "not a window id: " + *v;
                return o;
            }
            setMode(SaverMode::ModePreview);
            o.windowId = *id;
        } else if (a == "--fullscreen") {
            setMode(SaverMode::ModeFullScreen);
        } else if (a == "--window" || a == "-window") {
            setMode(SaverMode::ModeWindow);
        } else if (a == "--configure") {
            setMode(SaverMode::ModeConfigure);
        } else if (a == "--example") {
            setMode(SaverMode::ModeExampleProject);
        } else if (a == "--file") {
            const std::string* v = value("project file");
            if (!v) return o;
            o.file = *v;
        } else if (a == "--at") {
            const std::string* v = value("instant");
            if (!v) return o;
            // The text is read as local time of this machine's clock, so the same argument can
            // mean another instant in another zone.
            o.at = ParseLocalInstant(*v, qclock::SystemClock());
            if (!o.at) {
                o.error = "not an instant (YYYY-MM-DD HH:MM[:SS]): " + *v;
                return o;
            }
        } else if (a == "--snapshot") {
            const std::string* v = value("PNG file");
            if (!v) return o;
            o.snapshot = *v;
        } else if (a == "--size") {
            const std::string* v = value("WxH");
            if (!v) return o;
            int w = 0, h = 0, used = 0;
            // Comparing used with the length refuses trailing text: "800x600" reads 7 of 7
            // characters, "800x600px" only 7 of 9.
            if (std::sscanf(v->c_str(), "%dx%d%n", &w, &h, &used) != 2 || static_cast<std::size_t>(used) != v->size() ||
                w < 16 || h < 16 || w > 16384 || h > 16384) {
                o.error = "not a size (WxH, 16 to 16384): " + *v;
                return o;
            }
            o.width = w;
            o.height = h;
        } else if (!a.empty() && (a[0] == '/' || a[0] == '-')) {
            // A classic switch, possibly followed by its number as the next argument.
            std::string line = "noctilux " + a;
            // "/p" followed by "1234" becomes "noctilux /p 1234", and the number is consumed. An
            // argument starting with a dash or slash is left for the next round as a switch of its
            // own.
            if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-' && args[i + 1][0] != '/')
                line += " " + args[++i];
            std::int64_t handle = 0;
            // The leading word in line stands for the program name that this parser skips. The
            // foreground window is 0 because the handle is used for a preview only.
            const SaverMode m = ParseSaverCommandLine(line, &handle, 0);
            setMode(m);
            if (m == SaverMode::ModePreview) {
                // A missing number arrives as 0 and is refused here, as is one that does not fit a
                // 32-bit window id.
                if (handle <= 0 || handle > 0xFFFFFFFFLL) {
                    o.error = "no window to draw into";
                    return o;
                }
                o.windowId = handle;
            }
        } else {
            o.error = "unknown argument: " + a;
            return o;
        }
    }
    // Set and empty counts as unset; any other value is a window id, refused as -window-id's is.
    if (xscreensaverWindow && *xscreensaverWindow) {
        const auto id = ParseWindowId(xscreensaverWindow);
        if (!id) {
            o.error = std::string("XSCREENSAVER_WINDOW: not a window id: ") + xscreensaverWindow;
            return o;
        }
        // The root flag is cleared because RunInForeignWindow ignores the id when its root
        // argument is set. File, instant, snapshot and size stay as given.
        o.mode = SaverMode::ModePreview;
        o.windowId = *id;
        o.root = false;
        modeGiven = true;
    }
    // The developer options draw: alone they mean an ordinary window.
    if (!modeGiven && (!o.file.empty() || o.at || !o.snapshot.empty())) o.mode = SaverMode::ModeWindow;
    return o;
}

}  // namespace qsaver
