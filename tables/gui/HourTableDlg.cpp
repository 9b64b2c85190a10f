#include "tables/gui/HourTableDlg.h"

#include <wx/font.h>
#include <wx/textctrl.h>

#include "platform/text/Cp1252.h"
#include "resources/Strings.h"

namespace {

// The window and its one text field, in dialog units.
constexpr int kWidthDu = 386;
constexpr int kHeightDu = 395;
constexpr int kMarginDu = 7;
constexpr int kTextId = 1003;

}  // namespace

CHourTableDlg::CHourTableDlg(wxWindow* parent) : parent_(parent) {}

void CHourTableDlg::Create(wxWindow* parent) {
    wxDialog::Create(parent, wxID_ANY, qres::Tr("Coordinate linee orarie"), wxDefaultPosition, wxDefaultSize,
                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
    const wxSize client = ConvertDialogToPixels(wxSize(kWidthDu, kHeightDu));
    const wxPoint at = ConvertDialogToPixels(wxPoint(kMarginDu, kMarginDu));
    const wxSize size = ConvertDialogToPixels(wxSize(kWidthDu - 2 * kMarginDu, kHeightDu - 2 * kMarginDu));
    SetClientSize(client);
    edit_ = new wxTextCtrl(this, kTextId, wxString(), at, size,
                           wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL | wxVSCROLL);
    edit_->SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_TELETYPE)));
    Bind(wxEVT_SHOW, &CHourTableDlg::OnShow, this);
    Bind(wxEVT_HELP, &CHourTableDlg::OnHelp, this);
    Bind(wxEVT_CHAR_HOOK, &CHourTableDlg::OnCharHook, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const wxSize c = GetClientSize();
        const wxPoint m = ConvertDialogToPixels(wxPoint(kMarginDu, kMarginDu));
        if (edit_) edit_->SetSize(m.x, m.y, c.x - 2 * m.x, c.y - 2 * m.y);
        event.Skip();
    });
    CentreOnParent();
}

bool CHourTableDlg::TransferDataToWindow() {
    if (edit_) edit_->ChangeValue(wxString::FromUTF8(qtext::Cp1252ToUtf8(Text)));
    return wxDialog::TransferDataToWindow();
}

int CHourTableDlg::ShowModal() {
    if (!edit_) Create(parent_);
    return wxDialog::ShowModal();
}

void CHourTableDlg::OnShow(wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown()) return;
    // No selection, the top of the table in view, the table's title as the caption.
    edit_->SetSelection(0, 0);
    edit_->SetInsertionPoint(0);
    edit_->ShowPosition(0);
    SetTitle(Title);
}

void CHourTableDlg::OpenHelp() {
    if (helpOpener_) helpOpener_(this, HelpTopic);
}

void CHourTableDlg::OnHelp(wxHelpEvent&) { OpenHelp(); }

void CHourTableDlg::OnCharHook(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_F1:
            OpenHelp();
            return;
        case WXK_ESCAPE:
            EndModal(wxID_CANCEL);
            return;
        default:
            event.Skip();
    }
}
