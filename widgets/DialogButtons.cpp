/*
 * Builds the bottom row of a dialog, with the help button at the left and OK and Cancel at the
 * right, and makes Enter press OK from most controls. The key is caught by a hook on the top-level
 * window, before the focused control sees it.
 */
#include "widgets/DialogButtons.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace qui {

namespace {

// GTK gives Enter to the focused control first (a choice opens its list): the dialog takes it.
void EnterPressesOk(wxWindow* dialog, wxButton* ok) {
    dialog->Bind(wxEVT_CHAR_HOOK, [ok](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        wxWindow* focus = wxWindow::FindFocus();
        const auto* text = wxDynamicCast(focus, wxTextCtrl);
        // A focused button keeps Enter for itself, so Cancel can be pressed by key, and a
        // multi-line text needs it for a new line.
        if (wxDynamicCast(focus, wxButton) || (text && text->IsMultiLine()) || !ok->IsEnabled()) {
            event.Skip();
            return;
        }
        wxCommandEvent click(wxEVT_BUTTON, ok->GetId());
        click.SetEventObject(ok);
        // The event goes through the button's own handlers as a click would; without Skip, the key
        // stops here.
        ok->ProcessWindowEvent(click);
    });
}

}  // namespace

wxSizer* OkCancelHelpButtons(wxWindow* parent, wxWindowID helpId) {
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(parent, helpId, "?"), 0, wxRIGHT, parent->FromDIP(8));
    buttons->AddStretchSpacer();
    auto* std = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(parent, wxID_OK);
    ok->SetDefault();
    EnterPressesOk(wxGetTopLevelParent(parent), ok);
    std->AddButton(ok);
    std->AddButton(new wxButton(parent, wxID_CANCEL));
    std->Realize();
    buttons->Add(std, 0);
    return buttons;
}

}  // namespace qui
