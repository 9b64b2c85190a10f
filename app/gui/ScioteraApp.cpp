#include "app/gui/ScioteraApp.h"

#include <gtk/gtk.h>

#include <wx/clipbrd.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/printdlg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <cstdlib>

#include "Version.h"
#include "app/CommandLine.h"
#include "app/RecentFiles.h"
#include "app/gui/AboutDlg.h"
#include "app/gui/MainFrame.h"
#include "app/gui/Splash.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "platform/registry/Registry.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "resources/Translation.h"
#include "view/gui/ScioteraView.h"
#include "widgets/gui/Clipboard.h"
#include "widgets/gui/FileWait.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MessageBox.h"
#include "widgets/gui/ToolkitLanguage.h"

using namespace qres;

namespace {

// The version block's texts: the company text is the maker's name and its web address.
constexpr const char* kCompanyText = "Vellanor www.vellanor.example";
constexpr const char* kLegalText = "Copyright (C) Vellanor";
constexpr const char* kRecentFilesKey = "Software\\Vellanor\\sciotera\\Recent File List";
constexpr int kRecentFiles = 5;

// Lets the window manager put `window` on the screen as the user will see it, mapped and
// maximised, and GTK take in its new size and lay it out, before anything opens over it: GTK
// centres a dialog or message box on its parent as GTK last saw the parent, and a window
// manager maps and maximises the main window a moment after its show. Settled when the window's
// client area, as GTK holds it, reaches the work area's left, right and bottom edges (under its
// title bar) and is laid out at that size. Without a window manager the window is mapped at the
// work area's size at once; one that does not maximise is waited for 2 seconds.
void SettleOnScreen(wxTopLevelWindow& window) {
    const wxRect area = wxGetClientDisplayRect();
    const wxLongLong start = wxGetLocalTimeMillis();
    GtkWidget* widget = window.GetHandle();
    while (wxGetLocalTimeMillis() - start < 2000) {
        wxTheApp->Yield(true);
        GdkWindow* shown = gtk_widget_get_window(widget);
        if (shown && gdk_window_is_viewable(shown)) {
            wxPoint origin;
            gdk_window_get_origin(shown, &origin.x, &origin.y);
            const wxRect client(origin, wxSize(gdk_window_get_width(shown), gdk_window_get_height(shown)));
            if (client.GetLeft() == area.GetLeft() && client.GetRight() == area.GetRight() &&
                client.GetBottom() == area.GetBottom() && gtk_widget_get_allocated_width(widget) == client.width &&
                gtk_widget_get_allocated_height(widget) == client.height)
                return;
        }
        wxMilliSleep(10);
    }
}

// The document manager of the one project: its frame titles and the new project's name.
class CScioteraDocManager : public wxDocManager {
public:
    // Initialised after construction, so that our file history is the one created.
    CScioteraDocManager() : wxDocManager(0, false) {}
    wxString MakeNewDocumentName() override { return DocTemplateField(1); }
    wxString MakeFrameTitle(wxDocument* doc) override {
        const wxString app = DocTemplateField(0);
        return doc ? doc->GetUserReadableName() + " - " + app : app;
    }
    wxFileHistory* OnCreateFileHistory() override {
        return new wxFileHistory(kRecentFiles, WxId(ID_FILE_MRU_FIRST));
    }
    // Every way a file joins the list (opening, the command line, Save As) passes here.
    void AddFileToHistory(const wxString& file) override {
        const std::string path = qapp::AbsoluteProjectPath(file.utf8_string());
        wxDocManager::AddFileToHistory(wxString::FromUTF8(path));
        Session.Used(path);
    }
    void RemoveFileFromHistory(size_t i) override {
        if (wxFileHistory* history = GetFileHistory(); history && i < history->GetCount())
            Session.Removed(history->GetHistoryFile(i).utf8_string());
        wxDocManager::RemoveFileFromHistory(i);
    }

    // This run's part of the list, merged into the stored one at exit.
    qapp::RecentFilesSession Session;
};

// Files dropped on the main window open as projects.
class ProjectDropTarget : public wxFileDropTarget {
public:
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override {
        if (files.empty()) return false;
        // Opened once the drop has finished, outside the drag-and-drop callback.
        const wxString path = files[0];
        wxTheApp->CallAfter([path] { TheApp().OpenProject(path); });
        return true;
    }
};

// The one template: the document and the view it makes get the application's services.
class CScioteraDocTemplate : public wxDocTemplate {
public:
    CScioteraDocTemplate(wxDocManager* manager, const qui::AppServices& services)
        : wxDocTemplate(manager, DocTemplateField(3).BeforeFirst('(').Trim(), "*.qdl", wxString(),
                        DocTemplateField(4).Mid(1), DocTemplateField(5), DocTemplateField(6),
                        CLASSINFO(CScioteraDoc), CLASSINFO(CScioteraView), wxTEMPLATE_VISIBLE),
          services_(services) {}

protected:
    wxDocument* DoCreateDocument() override { return new CScioteraDoc(services_); }
    wxView* DoCreateView() override { return new CScioteraView(services_); }

private:
    const qui::AppServices& services_;
};

}  // namespace

CScioteraApp& TheApp() { return *static_cast<CScioteraApp*>(wxTheApp); }

CScioteraApp::CScioteraApp() {
    services_.settings = this;
    services_.printSetup = &PrintData;
    services_.helpFile = [this] { return HelpFile; };
    SetAppName("sciotera");
    SetAppDisplayName(Str(IDS_PRODUCT_NAME));
    Bind(wxEVT_MENU, &CScioteraApp::OnAppAbout, this, WxId(ID_APP_ABOUT));
    for (int id : {ID_LANGUAGE_ITALIAN, ID_LANGUAGE_ENGLISH, ID_LANGUAGE_CZECH, ID_LANGUAGE_PORTUGUESE})
        Bind(wxEVT_MENU, &CScioteraApp::OnLanguageCommand, this, WxId(id));
    Bind(wxEVT_MENU, &CScioteraApp::OnFilePrintSetup, this, WxId(ID_FILE_PRINT_SETUP));
    Bind(wxEVT_MENU, &CScioteraApp::OnFileOpen, this, WxId(ID_FILE_OPEN));
    Bind(wxEVT_MENU, &CScioteraApp::OnFileSave, this, WxId(ID_FILE_SAVE));
    Bind(wxEVT_MENU, &CScioteraApp::OnFileSaveAs, this, WxId(ID_FILE_SAVE_AS));
    Bind(wxEVT_MENU, &CScioteraApp::OnFilePrint, this, WxId(ID_FILE_PRINT));
    Bind(wxEVT_MENU, &CScioteraApp::OnFilePrint, this, WxId(ID_FILE_PRINT_DIRECT));
    Bind(wxEVT_MENU, &CScioteraApp::OnFilePrintPreview, this, WxId(ID_FILE_PRINT_PREVIEW));
    Bind(wxEVT_MENU, &CScioteraApp::OnRecentFile, this, WxId(ID_FILE_MRU_FIRST),
         WxId(ID_FILE_MRU_FIRST) + kRecentFiles - 1);
    Bind(wxEVT_MENU, &CScioteraApp::OnAppExit, this, WxId(ID_APP_EXIT));
    Bind(wxEVT_MENU, &CScioteraApp::OnHelpContents, this, WxId(ID_HELP_CONTENTS));
    splashTimer_.Bind(wxEVT_TIMER, &CScioteraApp::OnSplashTimer, this);
}

CScioteraApp::~CScioteraApp() = default;

CScioteraDoc* CScioteraApp::Document() const {
    if (!docManager_) return nullptr;
    for (wxDocument* doc : docManager_->GetDocumentsVector())
        if (auto* d = dynamic_cast<CScioteraDoc*>(doc)) return d;
    return nullptr;
}

void CScioteraApp::LoadLanguage(const std::optional<qlang::Locale>& preferred) {
    SetLanguageCatalog(nullptr);
    const qlang::BundleSearch found = qlang::FindLanguageBundle(
        qui::ProgramPath(), preferred, CandidateLanguages,
        [](const std::string& path) { return LoadLanguageCatalog(path); });
    LanguageCode = found.code;
    LanguageLoaded = found.path.has_value();
    // Stock buttons and the toolkit's dialogs speak the language the interface shows.
    qui::UseToolkitLanguage(LanguageLoaded ? qlang::ChoiceForCode(LanguageCode).language : 0);
}

void CScioteraApp::ApplyLanguageChoice() {
    const qlang::LanguageChoice choice = qlang::ChoiceForCode(LanguageCode);
    if (frame_) frame_->Language = choice.language;
    HelpFile = choice.helpFile;
}

bool CScioteraApp::Initialize(int& argc, wxChar** argv) {
    // The program draws with cairo alone. When GTK opens an X display it loads the system's
    // OpenGL to choose its visuals: with Mesa's software renderer that maps some 50 MB the
    // program never uses. A GDK_GL the user has set is left as it is.
    setenv("GDK_GL", "disable", 0);
    qui::PrepareToolkitLanguage();
    return wxApp::Initialize(argc, argv);
}

bool CScioteraApp::OnInit() {
    for (int i = 1; i < argc; ++i) args_.push_back(argv[i].utf8_string());
    if (!StartUpBegin()) return false;
    // The splash shows the version for two seconds, then start-up goes on.
    splash_ = new CStartupSplash;
    if (splash_->Create(185)) {
        splash_->VersionMajor = VersionMajor;
        splash_->VersionMinor = VersionMinor;
        splash_->Show();
        splash_->Update();
    }
    splashTimer_.StartOnce(2000);
    return true;
}

void CScioteraApp::OnSplashTimer(wxTimerEvent&) {
    const bool started = StartUpRest(args_);
    CloseSplash();  // when start-up ended before the main window
    if (!started) ExitMainLoop();
}

void CScioteraApp::CloseSplash() {
    if (!splash_) return;
    splash_->Destroy();
    splash_ = nullptr;
}

bool CScioteraApp::StartUpBegin() {
    // Interface language: the first bundle of the candidate languages found beside the program.
    if (CandidateLanguages.Empty())
        CandidateLanguages = qlang::CandidatesFromEnvironment([](const char* name) { return getenv(name); });
    LoadLanguage(std::nullopt);
    // The program's version.
    VersionMajor = QUADRELIO_VERSION_MAJOR;
    VersionMinor = QUADRELIO_VERSION_MINOR;
    CompanyText = kCompanyText;
    LegalText = kLegalText;
    // A file another program holds locked shows the busy cursor while it is waited for.
    qui::ShowBusyCursorWhileFilesWait();
    // Every picture format wx reads and writes; a picture copied to the clipboard is offered as
    // PNG, which needs its handler before the first copy.
    qcanvas::AddImageHandlers();
    // The printer set-up made with the application object came before the toolkit's printing
    // started and holds generic native data, which GTK's print and page set-up dialogs take for
    // their own: one made now is GTK's.
    PrintData = wxPrintData();
    // The dialogs of the other windows open the help file of the current language.
    qui::SetHelpFileSource(services_.helpFile);
    SetDialMessageHandler([this](const std::string& message) {
        services_.Message(wxString::FromUTF8(message), Str(IDS_APP_TITLE), wxOK | wxICON_ERROR);
    });
    return true;
}

bool CScioteraApp::StartUpRest(const std::vector<std::string>& args) {
    exitSaved_ = false;  // this run's exit saves again
    // The document manager with its recent-file list of five entries, and the one template
    // binding the document, the main frame and the view.
    docManager_ = std::make_unique<CScioteraDocManager>();
    docManager_->Initialize();
    docManager_->SetMaxDocsOpen(1);
    new CScioteraDocTemplate(docManager_.get(), services_);
    // The recent files and the user settings come from one reading of the settings store.
    qreg::Store store;
    LoadRecentFiles(store);

    frame_ = new CMainFrame;
    if (!frame_->Create(docManager_.get(), DocTemplateField(0), GeneralSettings)) {
        frame_->Destroy();
        frame_ = nullptr;
        return false;
    }
    SetTopWindow(frame_);
    services_.hostFrame = frame_;
    // The main window closed by the user (the program then ends) is the application's no longer.
    frame_->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetWindow() != frame_) return;
        frame_ = nullptr;
        services_.hostFrame = nullptr;
    });
    if (wxFileHistory* history = docManager_->GetFileHistory()) {
        history->UseMenu(frame_->RecentFilesMenu());
        history->AddFilesToMenu(frame_->RecentFilesMenu());
    }

    // The user settings are set and loaded before the command line runs, so that a project
    // printed from the command line is drawn with them.
    SetDefaultSettings();
    LoadSettings(store);
    SettingsSet = true;

    // The command line: a project file to open (the print verbs open it too), or a new project.
    const qapp::CommandLine line = qapp::ParseCommandLine(args);
    bool haveDocument = false;
    if (line.action != qapp::CommandLine::Action::NewProject) {
        const wxString path = wxString::FromUTF8(line.file);
        wxDocument* doc = docManager_->CreateDocument(path, wxDOC_SILENT);
        if (doc) {
            docManager_->AddFileToHistory(path);
            haveDocument = true;
        } else if (CScioteraDoc::LastOpenResult() == CScioteraDoc::OpenResult::CannotOpen) {
            frame_->Destroy();
            frame_ = nullptr;
            return false;
        }
        // A damaged project was reported: go on with a new one.
    }
    if (!haveDocument && !docManager_->CreateDocument(wxString(), wxDOC_NEW)) {
        frame_->Destroy();
        frame_ = nullptr;
        return false;
    }

    // The main window, maximised, in place of the splash: the print verbs' questions and
    // messages come over it too.
    // Sized to the screen first, for displays without a window manager to maximise it.
    frame_->SetSize(wxGetClientDisplayRect());
    frame_->Maximize(true);
    frame_->Show(true);
    frame_->Update();
    CloseSplash();

    // The print verbs print the project through the print job (without the print dialog) and
    // end the program.
    const bool printVerb = line.action == qapp::CommandLine::Action::Print ||
                           line.action == qapp::CommandLine::Action::PrintTo;
    if (printVerb && !printer_)
        printer_ = [](CScioteraDoc& doc, const std::string& printer) {
            if (CScioteraView* view = MainViewOf(doc)) view->RunPrintJob(CScioteraView::PrintMode::Direct, printer);
        };
    if (printVerb && haveDocument && printer_) {
        SettleOnScreen(*frame_);  // its questions and messages centred on the main window
        printer_(*Document(), line.printer.empty() ? std::string() : line.printer.front());
        frame_->Close(true);
        frame_ = nullptr;
        return false;
    }

    // Accepting dropped project files.
    HookDropTargets();

    ApplyLanguageChoice();
    frame_->Refresh(true);
    // The drawing window keeps its drawn picture: the texts of the chosen language redraw it.
    if (CScioteraDoc* doc = Document())
        if (CScioteraView* view = MainViewOf(*doc))
            if (view->Canvas()) view->Canvas()->Refresh(false);
    return true;
}

void CScioteraApp::HookDropTargets() {
    if (!frame_) return;
    frame_->SetDropTarget(new ProjectDropTarget);
    if (CScioteraDoc* doc = Document())
        if (CScioteraView* view = MainViewOf(*doc))
            if (view->Canvas()) view->Canvas()->SetDropTarget(new ProjectDropTarget);
}

bool CScioteraApp::OpenProject(const wxString& path) {
    CScioteraDoc* doc = Document();
    if (!doc) return false;
    if (!doc->OnSaveModified()) return false;
    // A file that cannot be read is reported and leaves the project as it was.
    if (doc->OpenProject(path) != CScioteraDoc::OpenResult::Opened) return false;
    doc->TakeFile(path);
    doc->UpdateAllViews();
    docManager_->AddFileToHistory(path);
    if (frame_) frame_->Maximize(true);
    return true;
}

void CScioteraApp::SwitchLanguage(int language) {
    wxFileHistory* history = docManager_ ? docManager_->GetFileHistory() : nullptr;
    if (history && frame_) history->RemoveMenu(frame_->RecentFilesMenu());
    LoadLanguage(qlang::PreferredLocale(language));
    if (frame_) {
        frame_->ReloadMenu();
        if (history) {
            history->UseMenu(frame_->RecentFilesMenu());
            history->AddFilesToMenu(frame_->RecentFilesMenu());
        }
    }
    ApplyLanguageChoice();
}

void CScioteraApp::FillAbout(CAboutDlg& dlg) const {
    dlg.VersionLine = CAboutDlg::FormatVersionLine(wxFileName(wxString::FromUTF8(qui::ProgramPath())).GetName(),
                                                   VersionMajor, VersionMinor);
    dlg.LegalLine = CAboutDlg::FormatLegalLine(LegalText, CompanyText);
    dlg.Disclaimer = Str(IDS_ABOUT_DISCLAIMER);
}

void CScioteraApp::ShowAbout() {
    CAboutDlg dlg(frame_);
    FillAbout(dlg);
    dlg.ShowModal();
}

void CScioteraApp::OnAppAbout(wxCommandEvent&) { ShowAbout(); }

void CScioteraApp::OnLanguageCommand(wxCommandEvent& event) {
    switch (CommandOf(event.GetId())) {
        case ID_LANGUAGE_ENGLISH: SwitchLanguage(1); break;
        case ID_LANGUAGE_CZECH: SwitchLanguage(2); break;
        case ID_LANGUAGE_PORTUGUESE: SwitchLanguage(3); break;
        default: SwitchLanguage(0); break;
    }
}

void CScioteraApp::OnFilePrintSetup(wxCommandEvent&) {
    wxPageSetupDialogData data(PrintData);
    wxPageSetupDialog dialog(frame_, &data);
    if (dialog.ShowModal() == wxID_OK) PrintData = dialog.GetPageSetupDialogData().GetPrintData();
    // Confirmed or not, the view repaints with the current settings.
    if (CScioteraDoc* doc = Document())
        if (CScioteraView* view = MainViewOf(*doc))
            if (view->Canvas()) view->Canvas()->Refresh(true);
}

void CScioteraApp::OnFileOpen(wxCommandEvent&) {
    const wxString wildcard = DocTemplateField(3) + "|*" + DocTemplateField(4);
    const wxString path = wxFileSelector(Str(IDS_OPEN_TITLE), docManager_->GetLastDirectory(),
                                         wxString(), wxString(), wildcard,
                                         wxFD_OPEN | wxFD_FILE_MUST_EXIST, frame_);
    if (path.empty()) return;
    docManager_->SetLastDirectory(wxFileName(path).GetPath());
    OpenProject(path);
}

void CScioteraApp::OnFileSave(wxCommandEvent&) {
    if (CScioteraDoc* doc = Document()) doc->Save();
}

void CScioteraApp::OnFileSaveAs(wxCommandEvent&) {
    if (CScioteraDoc* doc = Document()) doc->SaveAs();
}

void CScioteraApp::OnFilePrint(wxCommandEvent& event) {
    if (CScioteraDoc* doc = Document())
        if (CScioteraView* view = MainViewOf(*doc)) view->OnPrintCommand(event);
}

void CScioteraApp::OnFilePrintPreview(wxCommandEvent& event) {
    if (CScioteraDoc* doc = Document())
        if (CScioteraView* view = MainViewOf(*doc)) view->OnPrintCommand(event);
}

void CScioteraApp::OnRecentFile(wxCommandEvent& event) {
    wxFileHistory* history = docManager_ ? docManager_->GetFileHistory() : nullptr;
    if (!history) return;
    const size_t n = static_cast<size_t>(event.GetId() - WxId(ID_FILE_MRU_FIRST));
    if (n >= history->GetCount()) return;
    const wxString path = history->GetHistoryFile(n);
    if (!wxFileName::FileExists(path)) {
        wxString text = Str(IDS_RECENT_MISSING);
        text.Replace("%1", path);
        qui::ShowMessage(text, Str(IDS_APP_TITLE), wxOK | wxICON_EXCLAMATION, frame_);
        docManager_->RemoveFileFromHistory(n);
        return;
    }
    OpenProject(path);
}

void CScioteraApp::OnAppExit(wxCommandEvent&) {
    if (frame_) frame_->Close();
}

void CScioteraApp::OnHelpContents(wxCommandEvent&) {
    qui::ShowHelpTopic(frame_, HelpFile, "html\\introduzione.htm");
}

namespace {

// The stored list, newest first (File1 .. File5).
std::vector<std::string> StoredRecentFiles(qreg::Store& store) {
    std::vector<std::string> files;
    auto key = store.OpenKey(kRecentFilesKey);
    if (!key) return files;
    for (int i = 1; i <= kRecentFiles; ++i) {
        std::string path;
        if (key->ReadText("File" + std::to_string(i), path, 4096) && !path.empty()) files.push_back(path);
    }
    return files;
}

}  // namespace

void CScioteraApp::LoadRecentFiles(qreg::Store& store) {
    wxFileHistory* history = docManager_->GetFileHistory();
    if (!history) return;
    const std::vector<std::string> files = StoredRecentFiles(store);
    // Oldest first, so that File1 ends up at the top.
    for (auto file = files.rbegin(); file != files.rend(); ++file) history->AddFileToHistory(wxString::FromUTF8(*file));
}

bool CScioteraApp::SaveRecentFiles(qreg::Store& store) {
    auto* manager = dynamic_cast<CScioteraDocManager*>(docManager_.get());
    if (!manager) return false;
    // Another copy of the program may have stored files since this one started: they stay.
    const std::vector<std::string> files = manager->Session.Merge(StoredRecentFiles(store), kRecentFiles);
    auto key = store.CreateKey(kRecentFilesKey);
    if (!key) return false;
    for (int i = 1; i <= kRecentFiles; ++i) {
        const std::string name = "File" + std::to_string(i);
        if (static_cast<size_t>(i) <= files.size())
            key->WriteText(name, files[i - 1]);
        else
            key->DeleteValue(name);
    }
    return true;
}

void CScioteraApp::SaveAtExit() {
    if (exitSaved_) return;
    exitSaved_ = true;
    // The recent files and the user settings go to the settings store in one writing.
    qreg::Store store;
    const bool recentWritten = SaveRecentFiles(store);
    // Only a start-up that got as far as setting the settings may overwrite the stored ones.
    if (SettingsSet) SaveSettings(store);
    if (!recentWritten && !SettingsSet) return;
    // A full disk or a settings file that cannot be replaced would otherwise lose them unseen.
    std::string error;
    if (!store.Commit(&error))
        qui::ShowMessage(wxString::FromUTF8(error), Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR);
}

int CScioteraApp::OnExit() {
    SaveAtExit();
    // A table copied to the clipboard stays there after the program ends.
    wxTheClipboard->Flush();
    docManager_.reset();
    SetDialMessageHandler(nullptr);
    qui::SetHelpFileSource(nullptr);
    return wxApp::OnExit();
}

void CScioteraApp::CleanUp() {
    qui::ReleaseClipboard();
    wxApp::CleanUp();
}

void CScioteraApp::ShutDown() {
    if (frame_) {
        frame_->Close(true);
        frame_ = nullptr;
    }
    wxTheApp->ProcessPendingEvents();
    DeletePendingObjects();
    SaveAtExit();
    docManager_.reset();
    services_.hostFrame = nullptr;
}
