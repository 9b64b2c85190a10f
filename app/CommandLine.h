#pragma once
// quadrelio's command line: a project file to open, or the print verbs "/p file" (print it)
// and "/pt file printer driver port" (print it on the named printer). No wx.
#include <string>
#include <vector>

namespace qapp {

struct CommandLine {
    enum class Action { NewProject, Open, Print, PrintTo };
    Action action = Action::NewProject;
    std::string file;
    std::vector<std::string> printer;  // /pt: printer, driver, port (as given)
};

// `args` excludes the program's own name. The switches may also be written with '-'.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace qapp
