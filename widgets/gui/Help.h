#pragma once
// The program's location and its help. The help of each interface language is a set of HTML
// pages named after its help file ("QuadrelioHelp.chm" -> the folder "QuadrelioHelp", whose
// "html/" holds the topic pages); the sets lie in "help/" beside the program in the build tree
// and in "../share/quadrelio/help/" once installed. A topic's page is handed to the desktop's
// viewer, at its anchor, with an argument vector (never through a shell).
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

// The help file of the interface language ("QuadrelioHelp.chm" until the program sets its
// source, which tests may replace as well).
std::string CurrentHelpFile();
void SetHelpFileSource(std::function<std::string()> source);

// Starts a program with an argument vector; true when it started.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
// Replaces the launcher (tests); an empty one brings back the desktop opener.
void SetHelpLauncher(Launcher launcher);

// The help path of a topic as the help commands build it: the program's folder, the help
// file, "::/" and the topic ("html\introduzione.htm").
std::string HelpTopicPath(const std::string& helpFile, const std::string& topic);

// The page of `topic` ("html\Preferenze.htm#pagina2") in the help set of `helpFile`: the
// page's path and its anchor ("pagina2", empty when none). Empty path when no set has the page.
struct HelpPage {
    std::string path;
    std::string anchor;
};
HelpPage FindHelpPage(const std::string& helpFile, const std::string& topic);

// The address the viewer is given for a page: "file://", the path with the characters an
// address cannot hold escaped, then "#" and the anchor when there is one.
std::string HelpPageUrl(const HelpPage& page);

// Opens the topic `topic` of the help of `helpFile` with the desktop's viewer. When its page is
// not there, shows "cannot find help file\n" and the help path in a box captioned "Error" and
// returns false.
bool ShowHelpTopic(wxWindow* owner, const std::string& helpFile, const std::string& topic);

// Opens a topic ("html\\Places.htm") of the current help file (the dialogs' Guida buttons); a
// missing page is reported only when `reportMissing` is set.
void OpenHelpTopic(wxWindow* owner, const std::string& topic, bool reportMissing = true);

}  // namespace qui
