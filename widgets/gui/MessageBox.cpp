/*
 * Sends message boxes through one replaceable handler, falling back to a modal wxMessageDialog
 * when none is set.
 */
#include "widgets/gui/MessageBox.h"

#include "resources/Strings.h"

#include <wx/msgdlg.h>

namespace qui {

namespace {
MessageHandler& Handler() {
    static MessageHandler handler;
    return handler;
}
}  // namespace

int ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent) {
    if (Handler()) return Handler()(MessageRecord{text, caption, style, parent});
    wxMessageDialog dialog(parent, text, caption, style);
    // ShowModal answers with window ids such as wxID_YES, while callers compare with flags such as
    // wxYES. Any other answer counts as wxOK.
    switch (dialog.ShowModal()) {
        case wxID_YES: return wxYES;
        case wxID_NO: return wxNO;
        case wxID_CANCEL: return wxCANCEL;
        default: return wxOK;
    }
}

void ShowPageMessage(wxWindow* parent, const std::string& message) {
    ShowMessage(qres::Tr(message.c_str()), qres::Str(qres::IDS_APP_TITLE), wxOK, parent);
}

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

}  // namespace qui
