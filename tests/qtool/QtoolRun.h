#pragma once
// Runs the built qtool with a subcommand and its arguments, for the tests that check a
// subcommand's output and exit status.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace qtooltest {

struct ToolRun {
    int status;  // exit status; -1 when qtool could not be run or did not exit
    std::string out;
};

// The arguments are joined to the command line as written. Standard error is discarded, or
// read with standard output when `withErrors` is set.
inline ToolRun RunQtool(const std::string& subcommand, const std::string& arguments, bool withErrors = false) {
    const std::string command = std::string(QUADRELIO_BINARY_DIR) + "/qtool/qtool " + subcommand +
                                " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    ToolRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace qtooltest
