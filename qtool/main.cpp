// qtool: checks every computation and output of quadrelio from the command line.
#include "qtool/Command.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/canvas/wx/WxHeadless.h"
#include "platform/files/AtomicFile.h"

namespace qtool {
namespace {

// The registry is a function-local static, built on the first call, so a registration that runs
// before main finds it ready whichever source file registers first. Being a sorted map, it also
// makes the usage text list commands in name order.
std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: qtool COMMAND [ARGUMENTS]\n\ncommands:\n");
    for (const auto& [name, command] : Commands())
        std::fprintf(out, "  %s %s\n      %s\n", name.c_str(), command.usage, command.summary);
}

}  // namespace

// emplace keeps the entry already there when a name is registered twice, and the result is true
// even then.
bool RegisterCommand(const Command& command) {
    Commands().emplace(command.name, command);
    return true;
}

// from_chars takes no leading plus, so one is skipped first: "+12" gives 12, while "", "+" and
// "12x" are refused. A refused text such as "12x" may already have written 12 to value, so use
// value only after true.
bool ParseInt(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last) {
        std::fprintf(stderr, "qtool: not an integer: '%s'\n", text.c_str());
        return false;
    }
    return true;
}

bool ParseDouble(const std::string& text, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last) {
        std::fprintf(stderr, "qtool: not a number: '%s'\n", text.c_str());
        return false;
    }
    return true;
}

// Seventeen significant digits bring any IEEE double back unchanged when read again; 0.1 prints as
// 0.10000000000000001.
std::string FullDouble(double value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::general, 17);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("?");
}

}  // namespace qtool

int main(int argc, char** argv) {
    // A failed wx assertion is a line on stderr and a failed run, in every command.
    qcanvas::HandleWxAssertions(qcanvas::WxAssertions::ReportAndFail);
    qfile::IgnoreFileSizeSignal();
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
        // A missing command is a usage error, on stderr with status 2; help that was asked for
        // goes to stdout with status 0.
        qtool::PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    auto& commands = qtool::Commands();
    auto it = commands.find(argv[1]);
    if (it == commands.end()) {
        std::fprintf(stderr, "qtool: unknown command '%s'\n\n", argv[1]);
        qtool::PrintUsage(stderr);
        return 2;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    return it->second.run(args);
}
