#pragma once
// The program's location and its help files. A help file lies beside the program; it is
// handed to the desktop's viewer with an argument vector (never through a shell).
#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

class wxWindow;

namespace qui {

// The program's full path (its long form); tests may set another.
std::string ProgramPath();
void SetProgramPath(const std::string& path);
// The program's folder, ending with '/'.
std::string ProgramFolder();

// Starts a program with an argument vector; true when it started.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
// Replaces the launcher (tests); an empty one brings back the desktop opener.
void SetHelpLauncher(Launcher launcher);

// The help path of a topic as the help commands build it: the program's folder, the help
// file, "::/" and the topic ("html\introduzione.htm").
std::string HelpTopicPath(const std::string& helpFile, const std::string& topic);

// Opens the help file `helpFile` (at topic `topic`) with the desktop's viewer. When the file
// is not there, shows "cannot find help file\n" and the help path in a box captioned "Error"
// and returns false.
bool ShowHelpTopic(wxWindow* owner, const std::string& helpFile, const std::string& topic);

}  // namespace qui
