/*
 * Runs the argument parser over a table of argument lists and compares the action, the file and
 * the printer fields it returns. One parameterised test does the comparing, so a new form of
 * command line needs just one more row.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using qapp::CommandLine;
using Action = CommandLine::Action;

struct Case {
    std::vector<std::string> args;
    Action action;
    std::string file;
    // The arguments after the file of a "/pt" line, in the order given. The other actions leave it
    // empty, which the table checks too.
    std::vector<std::string> printer;
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

// All three fields are compared in each row, so a row also pins what has to stay empty.
TEST_P(CommandLineTest, Parses) {
    const CommandLine line = qapp::ParseCommandLine(GetParam().args);
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.file, GetParam().file);
    EXPECT_EQ(line.printer, GetParam().printer);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(Case{{}, Action::NewProject, "", {}},
                      Case{{"/home/u/meridiana.qdl"}, Action::Open, "/home/u/meridiana.qdl", {}},
                      Case{{"/p", "a b.qdl"}, Action::Print, "a b.qdl", {}},
                      Case{{"-p", "x.qdl"}, Action::Print, "x.qdl", {}},
                      Case{{"/pt", "x.qdl", "HP", "drv", "lp0"}, Action::PrintTo, "x.qdl", {"HP", "drv", "lp0"}},
                      // A print verb without a file is ignored.
                      Case{{"/p"}, Action::NewProject, "", {}},
                      // A file named "/pt.qdl" is a file, not a switch.
                      Case{{"/pt.qdl"}, Action::Open, "/pt.qdl", {}}));

}  // namespace
