/*
 * Asks for a path to save to, through the system's file dialog or a replacement handler, and gives
 * an empty string when the dialog is cancelled.
 */
#include "widgets/FileDialogs.h"

#include <wx/filedlg.h>

namespace qui {

namespace {
std::function<wxString(const SaveRequest&)>& Handler() {
    static std::function<wxString(const SaveRequest&)> handler;
    return handler;
}
}  // namespace

wxString AskSavePath(const SaveRequest& request) {
    // An installed handler answers instead and no window opens; an empty one restores the dialog.
    if (Handler()) return Handler()(request);
    wxFileDialog dialog(request.parent, request.title, wxString(), wxString(), request.wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

void SetSavePathHandler(std::function<wxString(const SaveRequest&)> handler) { Handler() = std::move(handler); }

}  // namespace qui
