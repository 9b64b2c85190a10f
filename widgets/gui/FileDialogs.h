#pragma once
// The save-file dialog of quadrelio's export commands. Every request goes through AskSavePath
// so that tests can answer it instead of blocking on a modal window.
#include <functional>

#include <wx/string.h>

class wxWindow;

namespace qui {

struct SaveRequest {
    wxString title;
    wxString wildcard;  // "DXF Files (*.dxf)|*.dxf;*.DXF"
    wxWindow* parent = nullptr;
    wxString defaultName = wxString();  // the file name offered
    int* chosenFilter = nullptr;  // receives the index of the filter left chosen
};

// Asks for a file to write, confirming before an existing file is replaced. Empty when the
// user cancels.
wxString AskSavePath(const SaveRequest& request);

// The save dialog confirms replacing the name as it was typed. A command that then completes the
// name (an extension added) calls this before writing `path`: true when `path` is the name that
// was typed, names nothing yet, or the user agrees to replace it.
bool ConfirmReplace(const wxString& typed, const wxString& path, wxWindow* parent);

// AskSavePath for a file of one kind: a name typed without an extension gets `extension`
// (".dxf"), and replacing a file of the completed name is confirmed (ConfirmReplace). Empty when
// the user cancels or keeps the file.
wxString AskSavePathWithExtension(const SaveRequest& request, const wxString& extension);

// Asks for an existing file to read. Empty when the user cancels.
wxString AskOpenPath(const SaveRequest& request);

// Replaces the dialog by `handler` (tests); an empty handler brings the real dialog back.
void SetOpenPathHandler(std::function<wxString(const SaveRequest&)> handler);

// Replaces the dialog by `handler` (tests); an empty handler brings the real dialog back.
void SetSavePathHandler(std::function<wxString(const SaveRequest&)> handler);

}  // namespace qui
