#pragma once
// The application object: start-up (interface language, version, splash, document template,
// command line, main window, user settings) and shut-down, the About box, the language
// commands, print setup, and the file commands that open projects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/timer.h>

#include "app/Languages.h"
#include "settings/UserSettings.h"
#include "widgets/gui/AppServices.h"

class CMainFrame;
class CScioteraDoc;
class CStartupSplash;

class CScioteraApp : public wxApp, public UserSettings {
public:
    CScioteraApp();
    ~CScioteraApp() override;

    // File name (no folder) of the help file of the current interface language.
    std::string HelpFile;
    // The program's version and the texts of its version block.
    int VersionMajor = 0;
    int VersionMinor = 0;
    std::string CompanyText;
    std::string LegalText;
    // Set once start-up has set and loaded the user settings: only then are they saved at exit.
    bool SettingsSet = false;

    // Candidate interface languages (filled once) and the code of the language last looked
    // for ("ITA", "ENU", ..., "LOC").
    qlang::CandidateList CandidateLanguages;
    std::string LanguageCode;
    bool LanguageLoaded = false;

    // Printer setup chosen with "Imposta stampante...".
    wxPrintData PrintData;
    const wxPrintData& PrintSetup() const { return PrintData; }

    // What the document and the view are given: these settings, the set-up, the help file, the
    // main frame and the message boxes (tests replace some of its fields).
    qui::AppServices& Services() { return services_; }

    // Opens the display without OpenGL (see ScioteraApp.cpp), then wx's own start.
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnExit() override;
    // Frees what the program left on the clipboard, then wx's own clean-up.
    void CleanUp() override;

    // Start-up without the splash: the language, the version, then everything after the
    // splash's wait (StartUpRest). Used by OnInit's timer and by tests. `args` excludes the
    // program's name. False when the program must end.
    bool StartUpBegin();
    bool StartUpRest(const std::vector<std::string>& args);

    // Opens a project file into the document (File menu, recent files, dropped files).
    bool OpenProject(const wxString& path);
    // A language command: 0 Italian, 1 English, 2 Czech, 3 Portuguese (Brazil).
    void SwitchLanguage(int language);
    // Shows the About box (modal).
    void ShowAbout();
    // Builds the About box's texts into `dlg` (for tests).
    void FillAbout(class CAboutDlg& dlg) const;

    CMainFrame* MainFrame() const { return frame_; }
    CStartupSplash* Splash() const { return splash_; }
    CScioteraDoc* Document() const;
    wxDocManager* DocManager() const { return docManager_.get(); }

    // Prints the document for the command line's print verbs ("/p file", "/pt file printer
    // driver port"); the printing code registers it. Without one the verbs only open the file.
    using CommandLinePrinter = std::function<void(CScioteraDoc& doc, const std::string& printer)>;
    void SetCommandLinePrinter(CommandLinePrinter printer) { printer_ = std::move(printer); }

    // Closes the main window and runs the exit routine's saving (tests).
    void ShutDown();

private:
    void OnSplashTimer(wxTimerEvent& event);
    void CloseSplash();
    void OnAppAbout(wxCommandEvent& event);
    void OnLanguageCommand(wxCommandEvent& event);
    void OnFilePrintSetup(wxCommandEvent& event);
    void OnFileOpen(wxCommandEvent& event);
    void OnFileSave(wxCommandEvent& event);
    void OnFileSaveAs(wxCommandEvent& event);
    void OnFilePrint(wxCommandEvent& event);
    void OnFilePrintPreview(wxCommandEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    void OnAppExit(wxCommandEvent& event);
    void OnHelpContents(wxCommandEvent& event);

    void LoadLanguage(const std::optional<qlang::Locale>& preferred);
    void ApplyLanguageChoice();
    void SaveAtExit();
    void LoadRecentFiles(qreg::Store& store);
    // False when there was nothing to write.
    bool SaveRecentFiles(qreg::Store& store);
    void HookDropTargets();

    // Before the document manager: its document and view outlive neither.
    qui::AppServices services_;
    std::unique_ptr<wxDocManager> docManager_;
    CMainFrame* frame_ = nullptr;
    CStartupSplash* splash_ = nullptr;
    wxTimer splashTimer_;
    std::vector<std::string> args_;
    bool exitSaved_ = false;
    CommandLinePrinter printer_;
};

// The running application object.
CScioteraApp& TheApp();
