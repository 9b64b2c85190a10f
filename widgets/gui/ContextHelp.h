#pragma once
// Context help of the dialogs: a help request on a field (F1 while it has the focus, or a click
// after Shift+F1, which stands for the title bar's "?" that GTK does not draw) pops up the
// field's own short text. The dialog (or each page of a sheet) carries its table of (control id,
// context id) pairs; the texts are the topics of "cshelp.txt" in the help set of the interface
// language (see widgets/ContextHelpText.h for its form), beside the help pages.
//
// A control without a pair, a context id without a text, or a help set without "cshelp.txt"
// shows nothing: context help never opens a box.
#include <functional>
#include <string>

#include <wx/string.h>

#include "widgets/ContextHelpText.h"

class wxKeyEvent;
class wxWindow;

namespace qui {

// The context text `contextId` of the help set of `helpFile` ("QuadrelioHelpENU.chm"); empty
// when the set has no "cshelp.txt" or the file has no such topic.
std::string ContextHelpText(const std::string& helpFile, int contextId);

// Makes `window` (a dialog, or one page of a sheet) answer help requests on its controls with
// `pairs`, in the help file of the interface language (CurrentHelpFile()). A request on a control
// that has no pair looks at the control's parents up to `window` (the parts of a compound
// control); a request answered here goes no further.
void BindContextHelp(wxWindow* window, ContextHelpPairs pairs);

// The control that has the focus, as the key event `key` shows it: the window the key went to.
// GTK tells wx nothing when a drop-down list (a choice) takes the focus, so that
// wxWindow::FindFocus() has none there while the list's keys still come from the list.
wxWindow* FocusedControlOf(const wxKeyEvent& key);

// Asks for the context help of the field inside `window` that has the focus, as the key `f1`
// shows it (FocusedControlOf); true when a context help took the request (whether or not it had
// a text to show).
bool AskAboutFocusedField(wxWindow* window, const wxKeyEvent& f1);

// Shows `text` in a popup by `control`. A click anywhere or Esc closes it; that Esc does nothing
// else (the dialog under the popup stays open).
void ShowContextPopup(wxWindow* control, const wxString& text);
// Replaces the popup (tests): the handler hears of every request that found a pair, with the
// context id and its text (empty when the help set has none, where no popup would show). An
// empty handler brings the popup back.
using ContextPopupHandler = std::function<void(wxWindow* control, int contextId, const wxString& text)>;
void SetContextPopupHandler(ContextPopupHandler handler);

}  // namespace qui
