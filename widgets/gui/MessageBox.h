#pragma once
// Message boxes of quadrelio. Every box goes through ShowMessage, so that tests can record
// the boxes and answer them instead of blocking on a modal window.
#include <functional>
#include <string>

#include <wx/string.h>

class wxWindow;

namespace qui {

struct MessageRecord {
    wxString text;
    wxString caption;
    long style = 0;  // wxOK, wxYES_NO, wxCANCEL, wxICON_ERROR, ...
    wxWindow* parent = nullptr;
};

// Answers a box: wxOK, wxYES, wxNO or wxCANCEL.
using MessageHandler = std::function<int(const MessageRecord&)>;

// Shows a modal message box and returns the button pressed (wxOK, wxYES, wxNO, wxCANCEL).
int ShowMessage(const wxString& text, const wxString& caption, long style = wxOK,
                wxWindow* parent = nullptr);

// A dialog's message (Italian UTF-8, translated here) in a box captioned with the program's title.
void ShowPageMessage(wxWindow* parent, const std::string& message);

// Replaces the boxes by `handler` (tests); an empty handler brings the real boxes back.
void SetMessageHandler(MessageHandler handler);

}  // namespace qui
