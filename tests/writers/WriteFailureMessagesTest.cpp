// What the saver's writers and qtool's chart say when they cannot write: the one message every
// file writer of qtool gives ("Impossibile scrivere il file "PATH": REASON."), after the
// program's name, and the failure status 1 of every writer; no English mixed in, no message
// without its reason.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/AtomicFile.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/qtool/QtoolRun.h"
#include "TestPaths.h"

namespace fs = std::filesystem;

namespace {

const std::string kBin = QUADRELIO_BINARY_DIR;

struct FailedWrite {
    const char* name;
    const char* program;  // as it names itself in its messages
    std::vector<std::string> (*command)(const std::string& target);
    const char* extension;
};

const FailedWrite kFailedWrites[] = {
    {"noctilux_snapshot", "noctilux",
     [](const std::string& target) {
         return std::vector<std::string>{kBin + "/saver/program/noctilux", "--file",
                                         kBin + "/share/noctilux/esempio - Velmora.qdl", "--at", "2026-06-21 10:00",
                                         "--snapshot", target, "--size", "160x100"};
     },
     ".png"},
    {"example_project", "noctilux-make-example",
     [](const std::string& target) { return std::vector<std::string>{kBin + "/saver/program/noctilux-make-example", target}; },
     ".qdl"},
    {"chart_primitives", "qtool chart",
     [](const std::string& target) {
         return std::vector<std::string>{kBin + "/qtool/qtool", "chart", "DialType=1", "cart", target};
     },
     ".txt"},
    {"chart_picture", "qtool chart",
     [](const std::string& target) {
         return std::vector<std::string>{kBin + "/qtool/qtool", "chart", "DialType=0", "polar", target};
     },
     ".png"},
};

void PrintTo(const FailedWrite& w, std::ostream* out) { *out << w.name; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class WriteFailures : public testing::TestWithParam<FailedWrite> {};

TEST_P(WriteFailures, GiveTheReasonInOneLanguageAndStatusOne) {
    const FailedWrite& w = GetParam();
    TempFolder tmp;
    const std::string target = (tmp / "missing" / (std::string("out") + w.extension)).string();
    const qtooltest::ToolRun run = qtooltest::RunProgram(w.command(target), true);
    EXPECT_EQ(run.status, 1) << run.out;
    const std::string expected = std::string(w.program) + ": " + qfile::CannotWriteMessage(target, ENOENT);
    bool said = false;
    for (const std::string& line : Lines(run.out)) said = said || line == expected;
    EXPECT_TRUE(said) << "expected the line\n" << expected << "\ngot\n" << run.out;
    EXPECT_EQ(run.out.find("cannot write"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(tmp / "missing"));
}

INSTANTIATE_TEST_SUITE_P(Table, WriteFailures, testing::ValuesIn(kFailedWrites),
                         [](const testing::TestParamInfo<FailedWrite>& info) { return std::string(info.param.name); });

// noctilux keeps its choice of project in the settings file; when that cannot be stored the
// store's own message says why, after the program's name and in the same language.
TEST(WriteFailures, TheSaversChoiceThatCannotBeStoredSaysWhy) {
    TempFolder tmp;
    // The settings' folder cannot be made: a file stands where it would be.
    { std::ofstream(tmp / "config") << "x"; }
    const qtooltest::ToolRun run = qtooltest::RunProgram(
        {kBin + "/saver/program/noctilux", "--example"}, true, {"XDG_CONFIG_HOME=" + (tmp / "config").string()});
    EXPECT_EQ(run.status, 1) << run.out;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_EQ(lines[0].rfind("noctilux: Impossibile ", 0), 0u) << run.out;
    EXPECT_NE(lines[0].find("\"" + (tmp / "config").string() + "/"), std::string::npos) << run.out;
    EXPECT_NE(lines[0].find(qfile::ReasonText(ENOTDIR)), std::string::npos) << run.out;
}

}  // namespace
