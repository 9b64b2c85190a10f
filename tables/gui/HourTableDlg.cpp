/*
 * Shows a finished table in a modal window around a read-only text field. DoModal builds the
 * window from the stored Text and Title, runs it and destroys it on return, so only the
 * CHourTableDlg object carries data from one showing to the next. Keys are caught at window level
 * before the text field sees them, and help requests go back through the callback to the stored
 * opener.
 */
#include "tables/gui/HourTableDlg.h"

#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/textctrl.h>

#include "resources/Strings.h"

namespace {

// The window and its text field, in dialog units.
constexpr int kWidthDu = 386;
constexpr int kHeightDu = 395;
constexpr int kMarginDu = 7;

class HourTableWindow : public wxDialog {
public:
    HourTableWindow(wxWindow* parent, const std::string& text, const wxString& title,
                    std::function<void(wxWindow*)> help)
        : wxDialog(parent, wxID_ANY, qres::Tr("Coordinate linee orarie"), wxDefaultPosition, wxDefaultSize,
                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
          title_(title),
          help_(std::move(help)) {
        SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
        SetClientSize(ConvertDialogToPixels(wxSize(kWidthDu, kHeightDu)));
        edit_ = new wxTextCtrl(this, CHourTableDlg::kTextId, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL | wxVSCROLL);
        edit_->SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_TELETYPE)));
        // ChangeValue sets the text without sending a text event, unlike SetValue.
        edit_->ChangeValue(wxString::FromUTF8(text));
        PlaceText();
        SetTitle(title_);
        Bind(wxEVT_SHOW, &HourTableWindow::OnShow, this);
        Bind(wxEVT_HELP, [this](wxHelpEvent&) { Help(); });
        Bind(wxEVT_CHAR_HOOK, &HourTableWindow::OnCharHook, this);
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            PlaceText();
            // Skipping lets the default size handling run as well.
            event.Skip();
        });
        CentreOnParent();
    }

private:
    void PlaceText() {
        if (!edit_) return;
        const wxSize client = GetClientSize();
        const wxPoint m = ConvertDialogToPixels(wxPoint(kMarginDu, kMarginDu));
        // The margin is taken off twice in each direction, once for each side, so the field
        // follows the window as it is resized.
        edit_->SetSize(m.x, m.y, client.x - 2 * m.x, client.y - 2 * m.y);
    }

    // No selection, the top of the table in view, the table's title as the caption.
    void OnShow(wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown()) return;
        edit_->SetSelection(0, 0);
        edit_->SetInsertionPoint(0);
        edit_->ShowPosition(0);
        SetTitle(title_);
    }

    void Help() {
        // Calling an empty std::function would throw, so a window without a help callback ignores
        // the request.
        if (help_) help_(this);
    }

    void OnCharHook(wxKeyEvent& event) {
        switch (event.GetKeyCode()) {
            case WXK_F1:
                Help();
                return;
            case WXK_ESCAPE:
                EndModal(wxID_CANCEL);
                return;
            default:
                // Every other key must be passed on, or the text field would no longer scroll or
                // copy from the keyboard.
                event.Skip();
        }
    }

    wxTextCtrl* edit_ = nullptr;
    wxString title_;
    std::function<void(wxWindow*)> help_;
};

}  // namespace

int CHourTableDlg::DoModal() {
    HourTableWindow window(parent_, Text, Title, [this](wxWindow* owner) {
        // HelpTopic is read when help is asked for, not when the window opens.
        if (helpOpener_) helpOpener_(owner, HelpTopic);
    });
    return window.ShowModal();
}
