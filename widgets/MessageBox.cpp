/*
 * Shows a message box and returns the answer as a wx style flag, or lets an installed handler give
 * the answer without opening a window.
 */
#include "widgets/MessageBox.h"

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
    // ShowModal returns window ids, while callers compare with flags such as wxYES; any other id
    // counts as wxOK.
    switch (dialog.ShowModal()) {
        case wxID_YES: return wxYES;
        case wxID_NO: return wxNO;
        case wxID_CANCEL: return wxCANCEL;
        default: return wxOK;
    }
}

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

}  // namespace qui
