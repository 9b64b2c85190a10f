#include "document/gui/ScioteraDoc.h"

#include <optional>
#include <string>

#include <wx/filename.h>
#include <wx/utils.h>

#include "dial/DialData.h"
#include "document/ProjectDocument.h"
#include "platform/registry/Registry.h"
#include "render/bitmap/PictureLoad.h"
#include "resources/Strings.h"
#include "widgets/gui/FileDialogs.h"
#include "widgets/gui/MessageBox.h"
#include "widgets/gui/PaintWhileWaiting.h"

wxIMPLEMENT_CLASS(CScioteraDoc, wxDocument);

namespace {

CScioteraDoc::OpenResult g_lastOpenResult = CScioteraDoc::OpenResult::Opened;

wxString AppTitle() { return qres::Str(qres::IDS_APP_TITLE); }

// The project file's filter for the file dialogs: "Sun Dial File (*.qdl)|*.qdl".
wxString ProjectWildcard() {
    return qres::DocTemplateField(3) + "|*" + qres::DocTemplateField(4);
}

// The message of a failed opening or saving: a file that could not be opened or written is
// named, with the system's reason.
wxString ProblemText(const ProjectDocument::Result& result, const wxString& path) {
    wxString text = qres::Tr(result.message.c_str());
    if (result.message != kCannotOpenMessage && result.message != kCannotSaveMessage) return text;
    text << "\n" << path;
    if (!result.reason.empty())
        text << ": " << qres::Tr(result.reason.c_str());
    else if (result.errorNumber != 0)
        text << ": " << qres::Tr("errore di sistema") << " " << result.errorNumber;
    return text + ".";
}

std::filesystem::path FsPath(const wxString& path) {
    return std::filesystem::path(path.utf8_string());
}

void ComputeWithBusyCursor(DialData& dial) {
    wxBusyCursor wait;
    dial.ComputeDial();
}

}  // namespace

CScioteraDoc::CScioteraDoc(const qui::AppServices& services)
    : services_(services),
      Model_(std::make_unique<ProjectDocument>(services.settingsStore.value_or(qreg::Store::DefaultPath()),
                                               ComputeWithBusyCursor)) {
    // The record starts as a new project would, so that a document whose file cannot be read
    // at start-up (and which is then deleted) keeps the stored parameters as they were.
    Model_->NewDocument();
}

// The model keeps the parameters in the settings store as it goes.
CScioteraDoc::~CScioteraDoc() = default;

DialData& CScioteraDoc::Dial() { return Model_->Dial(); }
const DialData& CScioteraDoc::Dial() const { return Model_->Dial(); }

void CScioteraDoc::ResetViewZoom() {
    if (auto* view = dynamic_cast<ProjectView*>(GetFirstView())) view->ResetZoom();
}

bool CScioteraDoc::DialComputed() const { return Dial().ParametersDefined != 0; }
DialKind CScioteraDoc::CurrentDialType() const { return Dial().DialType; }

bool CScioteraDoc::OnNewDocument() {
    if (!wxDocument::OnNewDocument()) return false;
    if (!Model_->NewDocument()) return false;
    ResetViewZoom();
    return true;
}

CScioteraDoc::OpenResult CScioteraDoc::LastOpenResult() { return g_lastOpenResult; }

CScioteraDoc::OpenResult CScioteraDoc::OpenProject(const wxString& path) {
    g_lastOpenResult = ReadProject(path);
    return g_lastOpenResult;
}

CScioteraDoc::OpenResult CScioteraDoc::ReadProject(const wxString& path) {
    const ProjectDocument::Result result = Model_->Open(FsPath(path));
    if (!result.ok) {
        const wxString caption =
            result.caption.empty() ? AppTitle() : qres::Tr(result.caption.c_str());
        services_.Message(ProblemText(result, path), caption, wxOK | wxICON_EXCLAMATION);
        return result.message == kCannotOpenMessage ? OpenResult::CannotOpen : OpenResult::BadFile;
    }
    // The picture is loaded and placed as the parameters sheet's OK does; one refused for its
    // size is said, and the project opens without it.
    std::string pictureRefusal;
    const std::optional<double> pictureScale =
        qrender::LoadBackgroundPicture(Dial(), qui::WindowPictureLoader(), &pictureRefusal);
    if (!pictureRefusal.empty())
        services_.Message(wxString::FromUTF8(pictureRefusal), AppTitle(), wxOK | wxICON_EXCLAMATION);
    if (auto* view = dynamic_cast<ProjectView*>(GetFirstView()); view && pictureScale)
        view->SetPictureScale(*pictureScale);
    ResetViewZoom();
    return OpenResult::Opened;
}

bool CScioteraDoc::OnOpenDocument(const wxString& path) {
    if (OpenProject(path) != OpenResult::Opened) return false;
    TakeFile(path);
    UpdateAllViews();
    return true;
}

void CScioteraDoc::TakeFile(const wxString& path) {
    // wx names a new project by its title, which would otherwise outlive every file name.
    SetTitle(wxFileName(path).GetFullName());
    SetFilename(path, true);
    Modify(false);
    SetDocumentSaved(true);
}

bool CScioteraDoc::OnSaveDocument(const wxString& path) {
    const ProjectDocument::Result result = Model_->Save(FsPath(path));
    if (!result.ok) {
        const wxString caption =
            result.caption.empty() ? AppTitle() : qres::Tr(result.caption.c_str());
        services_.Message(ProblemText(result, path), caption, wxOK | wxICON_ERROR);
        return false;
    }
    TakeFile(path);
    return true;
}

bool CScioteraDoc::SaveAs() {
    qui::SaveRequest request{qres::Str(qres::IDS_SAVE_TITLE), ProjectWildcard(), GetDocumentWindow()};
    request.defaultName = wxFileName(GetFilename()).GetFullName();
    const wxString path = qui::AskSavePathWithExtension(request, qres::DocTemplateField(4));
    if (path.empty()) return false;
    if (!OnSaveDocument(path)) return false;
    if (wxDocManager* manager = GetDocumentManager()) manager->AddFileToHistory(path);
    return true;
}

void CScioteraDoc::Modify(bool modified) {
    wxDocument::Modify(modified);
    if (!modified) return;
    if (auto* view = dynamic_cast<ProjectView*>(GetFirstView())) view->ShowChangedProject();
}

bool CScioteraDoc::OnSaveModified() {
    if (!IsModified()) return true;
    wxString text = qres::Str(qres::IDS_SAVE_CHANGES);
    text.Replace("%1", GetUserReadableName());
    switch (services_.Message(text, AppTitle(), wxYES_NO | wxCANCEL | wxICON_EXCLAMATION,
                              GetDocumentWindow())) {
        case wxYES:
            return Save();
        case wxNO:
            Modify(false);
            return true;
        default:
            return false;
    }
}
