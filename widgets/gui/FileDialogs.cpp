/*
 * Each path question first looks for a replaceable handler and builds a wxFileDialog only when
 * that handler is empty. An empty string stands for a cancelled question throughout. Saving with
 * an extension builds on the plain save question and adds a second confirmation, because the
 * dialog's own overwrite prompt saw only the typed name.
 */
#include "widgets/gui/FileDialogs.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "resources/Strings.h"
#include "widgets/gui/MessageBox.h"

namespace qui {

namespace {
std::function<wxString(const SaveRequest&)>& Handler() {
    static std::function<wxString(const SaveRequest&)> handler;
    return handler;
}
std::function<wxString(const SaveRequest&)>& OpenHandler() {
    static std::function<wxString(const SaveRequest&)> handler;
    return handler;
}
}  // namespace

wxString AskOpenPath(const SaveRequest& request) {
    if (OpenHandler()) return OpenHandler()(request);
    wxFileDialog dialog(request.parent, request.title, wxString(), wxString(), request.wildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

void SetOpenPathHandler(std::function<wxString(const SaveRequest&)> handler) {
    OpenHandler() = std::move(handler);
}

wxString AskSavePath(const SaveRequest& request) {
    if (Handler()) return Handler()(request);
    wxFileDialog dialog(request.parent, request.title, wxString(), request.defaultName, request.wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return wxString();
    // A cancelled dialog has already returned, so the caller's index then keeps its former value.
    if (request.chosenFilter) *request.chosenFilter = dialog.GetFilterIndex();
    return dialog.GetPath();
}

bool ConfirmReplace(const wxString& typed, const wxString& path, wxWindow* parent) {
    // Equal names were confirmed by the dialog itself. Typed "plan" with path "plan.dxf" asks only
    // when something named plan.dxf exists.
    if (path == typed || !wxFileName::Exists(path)) return true;
    return ShowMessage(wxString::Format(qres::Tr("%s esiste già.\nSostituirlo?"), path), qres::Str(qres::IDS_APP_TITLE),
                       wxYES_NO | wxICON_WARNING, parent) == wxYES;
}

wxString AskSavePathWithExtension(const SaveRequest& request, const wxString& extension) {
    const wxString typed = AskSavePath(request);
    // "plan.v2" counts as having an extension and is returned as typed. `extension` must bring its
    // own dot, since it is appended directly.
    if (typed.empty() || wxFileName(typed).HasExt()) return typed;
    const wxString path = typed + extension;
    return ConfirmReplace(typed, path, request.parent) ? path : wxString();
}

void SetSavePathHandler(std::function<wxString(const SaveRequest&)> handler) { Handler() = std::move(handler); }

}  // namespace qui
