#pragma once
// "Comandi rapidi da tastiera e mouse": the mouse and keyboard commands of the view in a
// read-only text, nothing selected.
#include <wx/dialog.h>

class CKeyboardHelpDlg : public wxDialog {
public:
    static constexpr int kTextId = 1004;
    explicit CKeyboardHelpDlg(wxWindow* parent);

    // The text shown: the mouse commands followed by the keyboard commands, lines ended by
    // CR LF (UTF-8).
    static wxString Text();
};
