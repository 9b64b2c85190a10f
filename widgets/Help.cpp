/*
 * Finds the program's folder, builds help paths from it and hands a help file to a viewer. The
 * program path and the launcher each have an override held in a function-local static, consulted
 * at every call, so a change takes effect at once. A missing file and a failed start both end in a
 * message box and false.
 */
#include "widgets/Help.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "widgets/MessageBox.h"

namespace qui {

namespace {

std::string& ProgramPathOverride() {
    static std::string path;
    return path;
}

Launcher& LauncherOverride() {
    static Launcher launcher;
    return launcher;
}

bool DesktopOpen(const std::vector<std::string>& argv) {
    std::vector<const char*> args;
    for (const auto& a : argv) args.push_back(a.c_str());
    // wxExecute finds the end of the argument array by this null pointer.
    args.push_back(nullptr);
    // An asynchronous start returns the process id, or 0 on failure; it does not tell whether the
    // viewer could show the file.
    return wxExecute(args.data(), wxEXEC_ASYNC) > 0;
}

}  // namespace

std::string ProgramPath() {
    if (!ProgramPathOverride().empty()) return ProgramPathOverride();
    wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    exe.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS | wxPATH_NORM_LONG);
    return exe.GetFullPath().utf8_string();
}

void SetProgramPath(const std::string& path) { ProgramPathOverride() = path; }

std::string ProgramFolder() {
    const std::string path = ProgramPath();
    const auto slash = path.find_last_of('/');
    // The slash is kept, so names can be appended directly: "/opt/a/prog" gives "/opt/a/". A path
    // without a slash gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void SetHelpLauncher(Launcher launcher) { LauncherOverride() = std::move(launcher); }

std::string HelpTopicPath(const std::string& helpFile, const std::string& topic) {
    return ProgramFolder() + helpFile + "::/" + topic;
}

bool ShowHelpTopic(wxWindow* owner, const std::string& helpFile, const std::string& topic) {
    const std::string file = ProgramFolder() + helpFile;
    if (helpFile.empty() || !wxFileName::FileExists(wxString::FromUTF8(file))) {
        ShowMessage("cannot find help file\n" + wxString::FromUTF8(HelpTopicPath(helpFile, topic)),
                    "Error", wxOK | wxICON_ERROR, owner);
        return false;
    }
    // The desktop's viewers open the help file as a whole: the topic cannot be passed on.
    const std::vector<std::string> argv = {"xdg-open", file};
    const bool started = LauncherOverride() ? LauncherOverride()(argv) : DesktopOpen(argv);
    if (!started)
        ShowMessage("cannot find help file\n" + wxString::FromUTF8(file), "Error",
                    wxOK | wxICON_ERROR, owner);
    return started;
}

}  // namespace qui
