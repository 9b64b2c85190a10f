#include "document/gui/ScioteraDoc.h"

#include <string>

#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include "app/ui/MessageBox.h"
#include "dial/DialData.h"
#include "document/Parameters.h"
#include "document/ProjectFile.h"
#include "document/RegistryParameters.h"
#include "platform/registry/Registry.h"
#include "resources/Strings.h"
#include "view/ScioteraView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CScioteraDoc, wxDocument);

namespace {

CScioteraDoc::OpenResult g_lastOpenResult = CScioteraDoc::OpenResult::Opened;

wxString AppTitle() { return qres::Str(qres::IDS_APP_TITLE); }

// The project file's filter for the file dialogs: "Sun Dial File (*.qdl)|*.qdl".
wxString ProjectWildcard() {
    return qres::DocTemplateField(3) + "|*" + qres::DocTemplateField(4);
}

}  // namespace

CScioteraDoc::CScioteraDoc() : Dial_(std::make_unique<DialData>()) {}

CScioteraDoc::~CScioteraDoc() { SaveParametersToRegistry(); }

void CScioteraDoc::SaveParametersToRegistry() {
    DialParameters p;
    GetParameters(*Dial_, p);
    qreg::Store store;
    ::SaveParametersToRegistry(p, store);
    store.Commit();
}

CScioteraView* CScioteraDoc::MainView() const {
    return wxDynamicCast(GetFirstView(), CScioteraView);
}

void CScioteraDoc::ResetViewZoom() {
    if (CScioteraView* view = MainView()) {
        view->Zoom = 1.0;
        view->Zoomed = 0;
    }
}

bool CScioteraDoc::DialComputed() const { return Dial_->ParametersDefined != 0; }
int CScioteraDoc::CurrentDialType() const { return Dial_->DialType; }

bool CScioteraDoc::OnNewDocument() {
    if (!wxDocument::OnNewDocument()) return false;
    SetTitle(qres::DocTemplateField(1));
    SetNewProjectDefaults(*Dial_);
    Dial_->ParametersDefined = 0;
    ResetViewZoom();
    DialParameters p;
    GetParameters(*Dial_, p);
    {
        qreg::Store store;
        LoadParametersFromRegistry(p, store);
    }
    ResetPictureAndObstacles(p);
    SetParameters(p, *Dial_);
    return true;
}

CScioteraDoc::OpenResult CScioteraDoc::LastOpenResult() { return g_lastOpenResult; }

CScioteraDoc::OpenResult CScioteraDoc::OpenProject(const wxString& path) {
    g_lastOpenResult = ReadProject(path);
    return g_lastOpenResult;
}

CScioteraDoc::OpenResult CScioteraDoc::ReadProject(const wxString& path) {
    std::string bytes;
    {
        wxFFile file;
        wxLogNull quiet;
        if (!wxFileName::FileExists(path) || !file.Open(path, "rb")) {
            qui::ShowMessage(qres::Str(qres::IDS_CANNOT_OPEN), AppTitle(), wxOK | wxICON_EXCLAMATION);
            return OpenResult::CannotOpen;
        }
        const wxFileOffset length = file.Length();
        if (length < 0) {
            qui::ShowMessage(qres::Str(qres::IDS_CANNOT_OPEN), AppTitle(), wxOK | wxICON_EXCLAMATION);
            return OpenResult::CannotOpen;
        }
        bytes.resize(static_cast<std::size_t>(length));
        if (length > 0 && file.Read(bytes.data(), bytes.size()) != bytes.size()) {
            qui::ShowMessage(qres::Str(qres::IDS_CANNOT_OPEN), AppTitle(), wxOK | wxICON_EXCLAMATION);
            return OpenResult::CannotOpen;
        }
    }
    // An empty file is not read at all: the record keeps the previous project.
    if (bytes.empty()) return OpenResult::Opened;

    DialParameters p;
    GetParameters(*Dial_, p);
    const qdl::ReadResult result = qdl::DecodeProject(bytes, p);
    if (result.status == qdl::ReadStatus::BadFormat) {
        SetParameters(p, *Dial_);
        Dial_->ParametersDefined = 0;
        qui::ShowMessage(qres::Str(qres::IDS_UNEXPECTED_FORMAT), AppTitle(),
                         wxOK | wxICON_EXCLAMATION);
        return OpenResult::Truncated;
    }
    ResetPictureAndObstacles(p);
    SetParameters(p, *Dial_);
    if (result.status == qdl::ReadStatus::OutOfRange) {
        qui::ShowMessage(qdl::kBadFileMessage, AppTitle(), wxOK);
        Dial_->ParametersDefined = 0;
    } else {
        Dial_->ParametersDefined = 1;
        wxBusyCursor wait;
        Dial_->ComputeDial();
    }
    ResetViewZoom();
    return OpenResult::Opened;
}

bool CScioteraDoc::OnOpenDocument(const wxString& path) {
    if (OpenProject(path) != OpenResult::Opened) return false;
    SetFilename(path, true);
    Modify(false);
    SetDocumentSaved(true);
    UpdateAllViews();
    return true;
}

bool CScioteraDoc::OnSaveDocument(const wxString& path) {
    if (!DialComputed()) {
        qui::ShowMessage(qres::Str(qres::IDS_DEFINE_PARAMETERS), qres::Str(qres::IDS_ERROR_CAPTION),
                         wxOK | wxICON_ERROR);
        return false;
    }
    DialParameters p;
    GetParameters(*Dial_, p);
    const std::string bytes = qdl::EncodeProject(p);
    // Written beside the target and renamed over it, so a failed save leaves the old file whole.
    wxTempFile file;
    bool written = false;
    {
        wxLogNull quiet;
        written = file.Open(path) && file.Write(bytes.data(), bytes.size()) && file.Commit();
    }
    if (!written) {
        qui::ShowMessage(qres::Str(qres::IDS_CANNOT_SAVE), AppTitle(), wxOK | wxICON_EXCLAMATION);
        return false;
    }
    Modify(false);
    SetFilename(path, true);
    SetDocumentSaved(true);
    return true;
}

bool CScioteraDoc::SaveAs() {
    wxString path = wxFileSelector(qres::Str(qres::IDS_SAVE_TITLE), wxString(),
                                   wxFileName(GetFilename()).GetFullName(), wxString(),
                                   ProjectWildcard(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                                   GetDocumentWindow());
    if (path.empty()) return false;
    wxFileName name(path);
    if (!name.HasExt()) path += qres::DocTemplateField(4);
    if (!OnSaveDocument(path)) return false;
    if (wxDocManager* manager = GetDocumentManager()) manager->AddFileToHistory(path);
    return true;
}

bool CScioteraDoc::OnSaveModified() {
    if (!IsModified()) return true;
    wxString text = qres::Str(qres::IDS_SAVE_CHANGES);
    text.Replace("%1", GetUserReadableName());
    switch (qui::ShowMessage(text, AppTitle(), wxYES_NO | wxCANCEL | wxICON_EXCLAMATION,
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
