/*
 * Carries text between the single-byte form and the interface by way of UTF-8, and puts clipboard,
 * help and message box calls behind plain functions. A source given to SetClipboardSource is asked
 * before the real clipboard, while a help file source is handed on to the widgets layer, where
 * HelpFileName asks for the name.
 */
#include "params/gui/UiSupport.h"

#include "platform/text/Cp1252.h"
#include "resources/Strings.h"
#include "widgets/Help.h"
#include "widgets/MessageBox.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filefn.h>

namespace qparams::gui {

namespace {
// A function-local static is built on the first call, so a source can be set even during static
// initialisation.
std::function<std::string()>& Source() {
    static std::function<std::string()> source;
    return source;
}
}  // namespace

wxString ToUi(const std::string& cp1252) { return wxString::FromUTF8(qtext::Cp1252ToUtf8(cp1252)); }

std::string FromUi(const wxString& text) {
    return qtext::Utf8ToCp1252(text.ToStdString(wxConvUTF8));
}

std::string ClipboardText() {
    if (Source()) return Source()();
    std::string text;
    if (wxTheClipboard && wxTheClipboard->Open()) {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) text = FromUi(data.GetText());
        }
        // Pairs with each successful Open, even when no text was found; a clipboard left open can
        // block other programs.
        wxTheClipboard->Close();
    }
    return text;
}

void SetClipboardSource(std::function<std::string()> source) { Source() = std::move(source); }

std::string HelpFileName() { return qui::CurrentHelpFile(); }
void SetHelpFileSource(std::function<std::string()> source) { qui::SetHelpFileSource(std::move(source)); }

void OpenHelpTopic(wxWindow* owner, const std::string& topic, bool reportMissing) {
    const std::string file = HelpFileName();
    if (!reportMissing && qui::FindHelpPage(file, topic).path.empty()) return;
    qui::ShowHelpTopic(owner, file, topic);
}

void ShowPageMessage(wxWindow* parent, const std::string& message) {
    qui::ShowMessage(qres::Tr(message.c_str()), qres::Str(qres::IDS_APP_TITLE), wxOK, parent);
}

}  // namespace qparams::gui
