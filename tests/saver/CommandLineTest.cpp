/*
 * Checks how the screen saver's arguments choose a mode and a window: ParseSaverCommandLine reads
 * one Windows-style line, ParseNoctiluxArguments a split list plus the window named in the
 * environment. Most checks are tables of input and expected result, and ParseWindowId is also
 * tried alone. Times go through ParseLocalInstant on a clock of a fixed zone, so the expected
 * instants do not depend on the machine's zone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "saver/SaverCommandLine.h"
#include "tests/platform/time/ZoneClock.h"

namespace qsaver {
namespace {

// One command line with the mode and window handle it must give; 0 stands for no window.
struct Case {
    const char* line;
    SaverMode mode;
    std::int64_t handle;
};

// The 77 passed as the foreground window is used where /c comes without an id; a line with no
// switch also configures, but gives 0. Letter case does not matter for s (/s, /S and -S agree) but
// does for d: /d gives the example project and /D exits. The quoted path holds a space, which must
// not end the program's name.
TEST(SaverCommandLine, ClassicSwitches) {
    const Case cases[] = {
        {"x.scr /s", SaverMode::ModeFullScreen, 0},
        {"x.scr /p 1234", SaverMode::ModePreview, 1234},
        {"x.scr /c:5678", SaverMode::ModeConfigure, 5678},
        {"x.scr", SaverMode::ModeConfigure, 0},
        {"x.scr   ", SaverMode::ModeConfigure, 0},
        {"x.scr -S", SaverMode::ModeFullScreen, 0},
        {"x.scr //s", SaverMode::ModeExit, 0},
        {"\"C:\\Program Files\\x y.scr\" /p 1234", SaverMode::ModePreview, 1234},
        {"x.scr /p:4242", SaverMode::ModePreview, 4242},
        {"x.scr -P4242", SaverMode::ModePreview, 4242},
        {"x.scr /l 4242", SaverMode::ModePreview, 4242},
        {"x.scr /p", SaverMode::ModePreview, 0},
        {"x.scr /c", SaverMode::ModeConfigure, 77},      // the foreground window
        {"x.scr /c:   ", SaverMode::ModeConfigure, 77},
        {"x.scr /c:12", SaverMode::ModeConfigure, 12},
        {"x.scr /S extra", SaverMode::ModeFullScreen, 0},
        {"x.scr /D", SaverMode::ModeExit, 0},
        {"x.scr /d", SaverMode::ModeExampleProject, 0},
        {"x.scr /d whatever", SaverMode::ModeExampleProject, 0},
        {"x.scr /a 99", SaverMode::ModeChangePassword, 99},
        {"x.scr /x", SaverMode::ModeExit, 0},
        {"x.scr /", SaverMode::ModeExit, 0},
    };
    for (const Case& c : cases) {
        // No row expects -1, so a parser that leaves the handle unwritten fails even where 0 is
        // expected.
        std::int64_t handle = -1;
        EXPECT_EQ(ParseSaverCommandLine(c.line, &handle, 77), c.mode) << c.line;
        EXPECT_EQ(handle, c.handle) << c.line;
    }
}

TEST(SaverCommandLine, WindowIds) {
    EXPECT_EQ(ParseWindowId("4242"), 4242);
    EXPECT_EQ(ParseWindowId("0x1a00007"), 0x1a00007);
    EXPECT_EQ(ParseWindowId("0X1A"), 0x1a);
    // An id is a nonzero number of at most 32 bits: 0x100000000 is one past the largest. A minus
    // sign, a leading space or trailing letters refuse the whole text.
    for (const char* bad : {"", "0", "0x", "12ab", "-5", "0x100000000", " 12"}) EXPECT_FALSE(ParseWindowId(bad)) << bad;
}

TEST(SaverCommandLine, LinuxForms) {
    // The arguments come without the program's name, and a null env stands for an unset variable.
    auto parse = [](std::vector<std::string> args, const char* env = nullptr) {
        return ParseNoctiluxArguments(args, env);
    };
    NoctiluxOptions o = parse({"-root"});
    EXPECT_EQ(o.mode, SaverMode::ModePreview);
    EXPECT_TRUE(o.root);
    o = parse({"-window-id", "0x400001"});
    EXPECT_EQ(o.mode, SaverMode::ModePreview);
    EXPECT_EQ(o.windowId, 0x400001);
    // The environment wins over the switches.
    o = parse({"-root"}, "0x500002");
    EXPECT_EQ(o.mode, SaverMode::ModePreview);
    // The window from the environment also cancels the root window, though -root was given.
    EXPECT_FALSE(o.root);
    EXPECT_EQ(o.windowId, 0x500002);
    EXPECT_EQ(parse({"--fullscreen"}).mode, SaverMode::ModeFullScreen);
    EXPECT_EQ(parse({"/s"}).mode, SaverMode::ModeFullScreen);
    EXPECT_EQ(parse({"/p", "1234"}).windowId, 1234);
    EXPECT_EQ(parse({"--window"}).mode, SaverMode::ModeWindow);
    EXPECT_EQ(parse({}).mode, SaverMode::ModeConfigure);
    EXPECT_EQ(parse({"--configure"}).mode, SaverMode::ModeConfigure);
    EXPECT_EQ(parse({"--example"}).mode, SaverMode::ModeExampleProject);
    EXPECT_EQ(parse({"/D"}).mode, SaverMode::ModeExit);
    EXPECT_EQ(parse({"/a"}).mode, SaverMode::ModeChangePassword);
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"--window", "-h", "bogus"}).help) << "the usage asked for, whatever follows";
    EXPECT_FALSE(parse({"--window"}).help);
    o = parse({"--file", "a.qdl", "--snapshot", "o.png", "--size", "640x480", "--at", "2026-03-20 12:00"});
    // No mode switch is given here: these options lead to a window, where an empty list leads to
    // the configure dialog.
    EXPECT_EQ(o.mode, SaverMode::ModeWindow);
    EXPECT_EQ(o.file, "a.qdl");
    EXPECT_EQ(o.snapshot, "o.png");
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 480);
    EXPECT_TRUE(o.at.has_value());
    EXPECT_TRUE(o.error.empty());
    // Refused are missing or malformed values, a size of 10x10, a month 13, a date without a time
    // and a second 61. /p without an id is an error here, while the classic line reader accepts it
    // with handle 0.
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
             {"-window-id"}, {"-window-id", "abc"}, {"/p"}, {"/p", "0"}, {"--size", "10x10"}, {"--size", "640"},
             {"--at", "2026-13-01 10:00"}, {"--at", "2026-01-01"}, {"--at", "2026-01-01 10:00:61"}, {"bogus"}})
        EXPECT_FALSE(parse(bad).error.empty()) << bad[0];
}

// The window xscreensaver names in the environment is read as -window-id reads its value: what
// the switch refuses is refused there too, never taken for "no window" (the configure dialog).
struct EnvironmentCase {
    std::vector<std::string> args;
    const char* environment;  // XSCREENSAVER_WINDOW; null: unset
    const char* error;        // a part of the refusal; null: accepted
    // The defaults serve the refused rows, where the test returns before it compares mode and
    // window.
    SaverMode mode = SaverMode::ModeExit;
    std::int64_t windowId = 0;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// EnvironmentCase; it makes a failing row readable by its arguments.
void PrintTo(const EnvironmentCase& c, std::ostream* out) {
    *out << "XSCREENSAVER_WINDOW=" << (c.environment ? c.environment : "(unset)");
    for (const std::string& a : c.args) *out << " " << a;
}

class WindowFromEnvironment : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(WindowFromEnvironment, IsReadAsTheSwitchReadsIt) {
    const EnvironmentCase& c = GetParam();
    const NoctiluxOptions o = ParseNoctiluxArguments(c.args, c.environment);
    if (c.error) {
        EXPECT_NE(o.error.find(c.error), std::string::npos) << o.error;
        return;
    }
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.mode, c.mode);
    EXPECT_EQ(o.windowId, c.windowId);
}

// The second row is the switch's own refusal, whose wording the environment's rows share. The
// message for " 4242" has two spaces because the value's own space is kept. A bad value is refused
// even beside --fullscreen or --configure, a good one beats -window-id 12, and an empty one counts
// as unset.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowFromEnvironment,
    testing::Values(EnvironmentCase{{}, "garbage", "not a window id: garbage"},
                    EnvironmentCase{{"-window-id", "garbage"}, nullptr, "not a window id: garbage"},
                    EnvironmentCase{{}, "0", "not a window id: 0"},
                    EnvironmentCase{{}, "0x", "not a window id: 0x"},
                    EnvironmentCase{{}, "12ab", "not a window id: 12ab"},
                    EnvironmentCase{{}, "0x100000000", "not a window id: 0x100000000"},
                    EnvironmentCase{{"-root"}, " 4242", "not a window id:  4242"},
                    EnvironmentCase{{"--fullscreen"}, "-5", "not a window id: -5"},
                    EnvironmentCase{{"--configure"}, "garbage", "XSCREENSAVER_WINDOW"},
                    EnvironmentCase{{}, "0x500002", nullptr, SaverMode::ModePreview, 0x500002},
                    EnvironmentCase{{"-window-id", "12"}, "4242", nullptr, SaverMode::ModePreview, 4242},
                    EnvironmentCase{{}, "", nullptr, SaverMode::ModeConfigure, 0},
                    EnvironmentCase{{}, nullptr, nullptr, SaverMode::ModeConfigure, 0},
                    EnvironmentCase{{"--window"}, nullptr, nullptr, SaverMode::ModeWindow, 0}));

TEST(SaverCommandLine, LocalInstantReadsSeconds) {
    const clocktest::ZoneClock clock(clocktest::kCentralEurope);
    const auto a = ParseLocalInstant("2026-06-21 11:00", clock);
    const auto b = ParseLocalInstant("2026-06-21 11:00:30", clock);
    ASSERT_TRUE(a && b);
    // Central Europe is two hours ahead of UTC in June, so 11:00 there is 09:00 UTC, which is this
    // number.
    EXPECT_EQ(*a, 1782032400);
    EXPECT_EQ(*b - *a, 30);
}

// The clock's instant is read on the machine's zone; here UTC, so that the second before the
// epoch is -1, the value the C library also uses for "no such time".
TEST(SaverCommandLine, LocalInstantTakesEveryRealDayAndNoOther) {
    const clocktest::ZoneClock utc("UTC0");
    const struct Row {
        const char* text;
        // The optional keeps the real instant -1 apart from a refusal.
        std::optional<std::int64_t> instant;
    } rows[] = {
        {"1969-12-31 23:59:59", -1},
        {"1970-01-01 00:00:00", 0},
        {"2024-02-29 12:00", 1709208000},
        {"2025-02-29 12:00", std::nullopt},
        {"2025-02-30 10:30", std::nullopt},
        {"2025-04-31 10:30", std::nullopt},
    };
    // The C library's mktime carries a day that does not exist into the next month, 2025-02-30
    // becoming 2 March, so these rows hold only if the parser rejects such days itself.
    for (const Row& row : rows) EXPECT_EQ(ParseLocalInstant(row.text, utc), row.instant) << row.text;
}

}  // namespace
}  // namespace qsaver
