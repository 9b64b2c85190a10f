/*
 * Reads the arguments in one pass from left to right and fills a CommandLine, a print switch
 * taking the place of a plain file name met before it.
 */
#include "app/CommandLine.h"

namespace qapp {

namespace {
bool IsSwitch(const std::string& arg, const char* name) {
    return arg.size() > 1 && (arg[0] == '/' || arg[0] == '-') && arg.compare(1, std::string::npos, name) == 0;
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (IsSwitch(arg, "p") || IsSwitch(arg, "pt")) {
            const bool printTo = IsSwitch(arg, "pt");
            if (i + 1 < args.size()) {
                line.action = printTo ? CommandLine::Action::PrintTo : CommandLine::Action::Print;
                line.file = args[++i];
                if (printTo)
                    while (i + 1 < args.size() && line.printer.size() < 3) line.printer.push_back(args[++i]);
            }
            continue;
        }
        // The first plain argument is the project to open; once the action is set, later ones are
        // dropped, so "a.qdl b.qdl" opens a.qdl.
        if (line.action == CommandLine::Action::NewProject) {
            line.action = CommandLine::Action::Open;
            line.file = arg;
        }
    }
    return line;
}

}  // namespace qapp
