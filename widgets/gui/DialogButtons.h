#pragma once
// The buttons every dialog of quadrelio ends with: a "?" help button on the left, OK and Cancel
// on the right. OK and Cancel are wx's stock buttons, so that their labels follow the interface
// language (wx's and GTK's own catalogs). Enter presses OK wherever the focus is, except on a
// button (which Enter presses) or in a text of several lines; Esc presses Cancel; F1 asks for the
// focused field's context help where the dialog has it, else presses "?".
#include <initializer_list>

#include <wx/defs.h>

class wxButton;
class wxDialog;
class wxSizer;
class wxWindow;

namespace qui {

// `more`: buttons of the dialog's own (children of `parent`) beside "?".
wxSizer* OkCancelHelpButtons(wxWindow* parent, wxWindowID helpId, std::initializer_list<wxButton*> more = {});

// The same for a dialog that places its own buttons: `ok` becomes the default button and the
// dialog takes Enter and F1 as above (`help` is its "?").
void UseDialogKeys(wxButton* ok, wxButton* help);

// A dialog without buttons (a window to look at) closes on Esc as the others do; wx lets Esc
// press a Cancel or OK button only.
void CloseOnEscape(wxDialog* dialog);

}  // namespace qui
