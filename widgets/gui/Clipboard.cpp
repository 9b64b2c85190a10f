#include "widgets/gui/Clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace qui {

namespace {

bool offered = false;  // wxTheClipboard makes a clipboard when asked; exit asks only if we used it

// wxGTK 3.2's Clear() frees the offered data only while this process still owns the X
// selection. When another program has taken the clipboard and the notice of it is still waiting
// in the event queue (before the next idle loop, or at exit), Clear() forgets the data without
// freeing it, and so do SetData() and the clipboard's destructor, which call it. After Clear()
// nothing of ours is on offer, so whatever it left is freed here.
void ClearAndFree() {
    wxTheClipboard->Clear();
#ifdef __WXGTK__
    wxTheClipboard->GTKClearData(wxClipboard::Clipboard);
#endif
}

std::function<std::string()>& Source() {
    static std::function<std::string()> source;
    return source;
}

}  // namespace

bool SetClipboardData(wxDataObject* data) {
    offered = true;
    ClearAndFree();
    return wxTheClipboard->SetData(data);
}

void ReleaseClipboard() {
    if (offered) ClearAndFree();
    offered = false;
}

std::string ClipboardText() {
    if (Source()) return Source()();
    std::string text;
    if (wxTheClipboard && wxTheClipboard->Open()) {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) text = data.GetText().utf8_string();
        }
        wxTheClipboard->Close();
    }
    return text;
}

void SetClipboardSource(std::function<std::string()> source) { Source() = std::move(source); }

}  // namespace qui
