// qtool dial NAME=VALUE ...: computes a dial whose header starts from the new-project defaults,
// with the named fields changed, and writes every computed point as CSV on standard output.
#include <cstdio>
#include <iostream>

#include "dial/DialCsv.h"
#include "dial/DialData.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"

namespace qtool {

void ComputeDialCatchingMessage(DialData& dial, std::string& message) {
    DialMessageHandler previous =
        SetDialMessageHandler([&message](const std::string& text) { message = text; });
    dial.ComputeDial();
    SetDialMessageHandler(previous);
}

int WriteDialCsvToStdout(const DialData& dial) {
    std::ios::sync_with_stdio(false);
    WriteDialCsv(dial, std::cout);
    std::cout.flush();
    return std::cout ? 0 : 1;
}

}  // namespace qtool

namespace {

int Run(const std::vector<std::string>& args) {
    qtool::ProjectArguments project("dial", args, {.defaultsWithoutArguments = true});
    if (const int status = project.Load()) return status;
    if (project.Left() > 0) return project.Fail("expected NAME=VALUE, got '" + project.Peek() + "'");
    if (project.ReportComputeMessage()) return 1;
    return qtool::WriteDialCsvToStdout(project.Dial());
}

}  // namespace

QTOOL_COMMAND("dial", "NAME=VALUE ... | FILE.qdl",
              "compute a dial (new-project defaults, the named header fields changed, or a "
              "project file) and write every computed point as CSV",
              Run);
