/*
 * Puts a table command's results before the user: a message box, the modal table window or the
 * clipboard. The clipboard is opened in one call, then filled and closed in another, so a caller
 * goes on to the second only after the first has returned true.
 */
#include "tables/gui/TableCommandUi.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "resources/Strings.h"
#include "tables/DecimalSeparator.h"
#include "widgets/gui/Clipboard.h"
#include "widgets/gui/MessageBox.h"

namespace qtables::gui {

void CTableCommandUi::ShowParametersFirst() {
    qui::ShowMessage(qres::Str(qres::IDS_DEFINE_PARAMETERS), qres::Str(qres::IDS_ERROR_CAPTION),
                     wxOK | wxICON_ERROR, owner_);
}

void CTableCommandUi::ShowTable(const std::string& text, const std::string& title, Family family) {
    // One window object serves every call, so its three fields are all set afresh before it is
    // shown.
    window_.Text = text;
    window_.Title = wxString::FromUTF8(title);
    window_.HelpTopic = InfoOf(family).helpTopic;
    window_.DoModal();
}

bool CTableCommandUi::OpenClipboard() { return wxTheClipboard->Open(); }

void CTableCommandUi::PutOnClipboardAndClose(const std::string& text) {
    // Plain text: the table's bytes as they are, lone carriage returns included.
    qui::SetClipboardData(new wxTextDataObject(wxString::FromUTF8(text)));
    wxTheClipboard->Close();
}

std::string CTableCommandUi::DecimalSeparator() { return UserDecimalSeparator(); }

std::string InterfaceText(const char* italian) { return qres::Tr(italian).utf8_string(); }

}  // namespace qtables::gui
