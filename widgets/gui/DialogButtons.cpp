#include "widgets/gui/DialogButtons.h"

#include "widgets/gui/ContextHelp.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace qui {

namespace {

// Presses `button` as a click would.
void Press(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// GTK gives Enter to the focused control first (a choice opens its list): the dialog takes it.
// F1 asks for the dialog's help, as its "?" button does.
void BindDialogKeys(wxWindow* dialog, wxButton* ok, wxButton* help) {
    dialog->Bind(wxEVT_CHAR_HOOK, [ok, help](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if (event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        if (key == WXK_F1) {
            // A dialog with context help answers for the field; the others open their page.
            if (!AskAboutFocusedField(wxGetTopLevelParent(help), event) && help->IsEnabled()) Press(help);
            return;
        }
        if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER) {
            event.Skip();
            return;
        }
        wxWindow* focus = FocusedControlOf(event);
        const auto* text = dynamic_cast<wxTextCtrl*>(focus);
        if (dynamic_cast<wxButton*>(focus) || (text && text->IsMultiLine()) || !ok->IsEnabled()) {
            event.Skip();
            return;
        }
        Press(ok);
    });
}

}  // namespace

wxSizer* OkCancelHelpButtons(wxWindow* parent, wxWindowID helpId, std::initializer_list<wxButton*> more) {
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* help = new wxButton(parent, helpId, "?");
    buttons->Add(help, 0, wxRIGHT, parent->FromDIP(8));
    for (wxButton* button : more) buttons->Add(button, 0, wxRIGHT, parent->FromDIP(8));
    buttons->AddStretchSpacer();
    auto* std = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(parent, wxID_OK);
    UseDialogKeys(ok, help);
    std->AddButton(ok);
    std->AddButton(new wxButton(parent, wxID_CANCEL));
    std->Realize();
    buttons->Add(std, 0);
    return buttons;
}

void UseDialogKeys(wxButton* ok, wxButton* help) {
    ok->SetDefault();
    BindDialogKeys(wxGetTopLevelParent(ok), ok, help);
}

namespace {

bool HasChildTakingFocus(const wxWindow* window) {
    for (const wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel() && (child->AcceptsFocus() || HasChildTakingFocus(child))) return true;
    return false;
}

}  // namespace

void CloseOnEscape(wxDialog* dialog) {
    // GTK hands a window's keys only to a child that can take the focus; a window to look at
    // has none, so a real Esc (or F1) never reached it. One pixel in its corner takes the focus.
    dialog->Bind(wxEVT_INIT_DIALOG, [dialog](wxInitDialogEvent& event) {
        event.Skip();
        if (HasChildTakingFocus(dialog)) return;
        auto* keys = new wxWindow(dialog, wxID_ANY, wxPoint(0, 0), wxSize(1, 1), wxBORDER_NONE);
        keys->SetBackgroundColour(dialog->GetBackgroundColour());
        keys->SetFocus();
        // wx stretches a window's only child over its whole client area at every new size, which
        // covered the window's drawing: an (empty) sizer of its own keeps the pixel a pixel.
        if (!dialog->GetSizer()) dialog->SetSizer(new wxBoxSizer(wxVERTICAL));
    });
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_ESCAPE || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        else
            dialog->Close();
    });
}

}  // namespace qui
