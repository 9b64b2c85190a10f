/*
 * Shows the view's mouse and keyboard commands in a read-only text that fills a resizable window
 * closed by Escape.
 */
#include "view/gui/dialogs/KeyboardHelpDlg.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "resources/Strings.h"
#include "widgets/gui/DialogButtons.h"

// Joins the two lists with no separator, so a line break between them has to come from the strings
// themselves.
wxString CKeyboardHelpDlg::Text() {
    return qres::Str(qres::IDS_MOUSE_COMMANDS) + qres::Str(qres::IDS_KEYBOARD_COMMANDS);
}

CKeyboardHelpDlg::CKeyboardHelpDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, qres::Tr("Comandi rapidi da tastiera e mouse"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    wxString text = Text();
    // Only this local copy is changed; callers of Text() still get CR LF.
    text.Replace("\r\n", "\n");  // the toolkit's line end
    auto* edit = new wxTextCtrl(this, kTextId, text, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(edit, 1, wxEXPAND | wxALL, 8);
    SetSizer(sizer);
    qui::CloseOnEscape(this);
    SetClientSize(ConvertDialogToPixels(wxSize(330, 200)));
    // Nothing selected, the caret at the start.
    edit->SetSelection(0, 0);
    edit->SetInsertionPoint(0);
    edit->ShowPosition(0);
}
