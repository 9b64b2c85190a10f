// qtool dial NAME=VALUE ...: computes a dial whose header starts from the new-project defaults,
// with the named fields changed, and writes every computed point as CSV on standard output.
#include <cstdio>
#include <iostream>
#include <memory>

#include "dial/DialCsv.h"
#include "dial/DialData.h"
#include "dial/DialFields.h"
#include "qtool/Command.h"

namespace qtool {

// qtool dial FILE.qdl: the same CSV for a project file (qtool/qdl.cpp).
int RunDialProjectFile(const std::string& file);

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
    if (args.size() == 1 && args[0].find('=') == std::string::npos && args[0].size() > 4 &&
        (args[0].ends_with(".qdl") || args[0].ends_with(".QDL")))
        return qtool::RunDialProjectFile(args[0]);
    auto dial = std::make_unique<DialData>();
    SetNewProjectDefaults(*dial);
    for (const std::string& arg : args) {
        std::string error;
        if (!qtool::SetFieldArgument(*dial, arg, error)) {
            if (error.empty())
                std::fprintf(stderr, "qtool dial: expected NAME=VALUE, got '%s'\n", arg.c_str());
            else
                std::fprintf(stderr, "qtool dial: %s\n", error.c_str());
            return 2;
        }
    }
    if (const int status = qtool::CheckProjectLimits("dial", *dial)) return status;
    std::string message;
    qtool::ComputeDialCatchingMessage(*dial, message);
    if (!message.empty()) {
        std::fprintf(stderr, "qtool dial: %s\n", message.c_str());
        return 1;
    }
    return qtool::WriteDialCsvToStdout(*dial);
}

}  // namespace

QTOOL_COMMAND("dial", "NAME=VALUE ... | FILE.qdl",
              "compute a dial (new-project defaults, the named header fields changed, or a "
              "project file) and write every computed point as CSV",
              Run);
