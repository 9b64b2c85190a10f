/*
 * Turns a help file name and a topic into an HTML page on disk and starts xdg-open on that page's
 * file address. The program's folder, taken from the executable's path unless overridden, is the
 * root both for the page search and for the path shown when no page is found. Function-local
 * statics hold the replacements for the program path, the launcher and the help file name, and an
 * empty one means the default.
 */
#include "widgets/gui/Help.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "widgets/gui/MessageBox.h"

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

std::function<std::string()>& HelpFileSource() {
    static std::function<std::string()> source;
    return source;
}

bool DesktopOpen(const std::vector<std::string>& argv) {
    // The pointers borrow the strings of `argv`, which outlive the call. wxExecute finds the end
    // of the array by the closing null.
    std::vector<const char*> args;
    for (const auto& a : argv) args.push_back(a.c_str());
    args.push_back(nullptr);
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
    // The slash is kept so that callers can append names directly: "/opt/q/app" gives "/opt/q/". A
    // path without a slash gives an empty folder, and the names built on it are then relative.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string CurrentHelpFile() { return HelpFileSource() ? HelpFileSource()() : "QuadrelioHelp.chm"; }

void SetHelpFileSource(std::function<std::string()> source) { HelpFileSource() = std::move(source); }

void SetHelpLauncher(Launcher launcher) { LauncherOverride() = std::move(launcher); }

std::string HelpTopicPath(const std::string& helpFile, const std::string& topic) {
    return ProgramFolder() + helpFile + "::/" + topic;
}

HelpPage FindHelpPage(const std::string& helpFile, const std::string& topic) {
    std::string set = helpFile;
    // "QuadrelioHelp.chm" becomes "QuadrelioHelp", while a bare ".chm" fails the size test and
    // stays whole.
    if (set.size() > 4 && set.compare(set.size() - 4, 4, ".chm") == 0) set.erase(set.size() - 4);
    std::string relative = topic;
    std::string anchor;
    // The anchor is no part of the file name, so it comes off before the disk is searched:
    // "html\Preferenze.htm#pagina2" ends as "html/Preferenze.htm" and "pagina2".
    if (const auto hash = relative.find('#'); hash != std::string::npos) {
        anchor = relative.substr(hash + 1);
        relative.erase(hash);
    }
    for (char& c : relative)
        if (c == '\\') c = '/';
    if (set.empty() || relative.empty()) return {};
    // The order matters when both folders hold the page: the one beside the program wins.
    for (const char* root : {"help/", "../share/quadrelio/help/"}) {
        const std::string path = ProgramFolder() + root + set + "/" + relative;
        if (wxFileName::FileExists(wxString::FromUTF8(path))) {
            // Folds the ".." that the second root brings in, so "/usr/bin/../share" becomes
            // "/usr/share".
            wxFileName normal(wxString::FromUTF8(path));
            normal.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
            return {normal.GetFullPath().utf8_string(), anchor};
        }
    }
    return {};
}

std::string HelpPageUrl(const HelpPage& page) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string url = "file://";
    // The bytes must be unsigned, or those above 127 could turn negative and index outside kHex.
    // Each byte of a UTF-8 character is escaped by itself: "à" (C3 A0) becomes "%C3%A0".
    for (unsigned char c : page.path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    if (!page.anchor.empty()) url += "#" + page.anchor;
    return url;
}

bool ShowHelpTopic(wxWindow* owner, const std::string& helpFile, const std::string& topic) {
    const HelpPage page = FindHelpPage(helpFile, topic);
    if (page.path.empty()) {
        ShowMessage("cannot find help file\n" + wxString::FromUTF8(HelpTopicPath(helpFile, topic)),
                    "Error", wxOK | wxICON_ERROR, owner);
        return false;
    }
    const std::vector<std::string> argv = {"xdg-open", HelpPageUrl(page)};
    const bool started = LauncherOverride() ? LauncherOverride()(argv) : DesktopOpen(argv);
    if (!started)
        ShowMessage("cannot find help file\n" + wxString::FromUTF8(page.path), "Error",
                    wxOK | wxICON_ERROR, owner);
    return started;
}

void OpenHelpTopic(wxWindow* owner, const std::string& topic, bool reportMissing) {
    const std::string file = CurrentHelpFile();
    // Looked up here first because ShowHelpTopic would put up its error box. A page that exists
    // but cannot be opened is still reported.
    if (!reportMissing && FindHelpPage(file, topic).path.empty()) return;
    ShowHelpTopic(owner, file, topic);
}

}  // namespace qui
