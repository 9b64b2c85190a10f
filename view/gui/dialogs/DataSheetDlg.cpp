/*
 * Lets the user edit a dial's six technical sheet texts on a copy. RunDataSheetDialog fills Texts
 * from the dial, the toolkit moves them into the fields when the window opens and back out on OK,
 * and only then are they written to the dial. Resetting the texts goes through a callback that
 * borrows the dial for a moment and leaves its texts as they were.
 */
#include "view/gui/dialogs/DataSheetDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dial/DialData.h"
#include "resources/Strings.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/Help.h"

CDataSheetDlg::CDataSheetDlg(wxWindow* parent, Regenerate regenerate)
    : wxDialog(parent, wxID_ANY, qres::Tr("Contenuto della scheda tecnica"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      regenerate_(std::move(regenerate)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(this, wxID_ANY,
                                     qres::Tr("Il testo seguente, che può essere modificato, sarà stampato "
                                              "all'interno della scheda tecnica  :"));
    sizer->Add(heading, 0, wxALL, 10);
    // Field i gets the id kFirstText + i, which is how the transfer methods find it again, so ids
    // and the order of Texts must stay in step: i = 0 is 1270, i = 5 is 1275. The one-line fields
    // keep their height, while the others share what a resize adds.
    for (int i = 0; i < 6; ++i) {
        const bool multi = i >= 2;
        auto* edit = new wxTextCtrl(this, kFirstText + i, wxString(), wxDefaultPosition,
                                    multi ? wxSize(-1, 70) : wxDefaultSize, multi ? wxTE_MULTILINE : 0);
        sizer->Add(edit, multi ? 1 : 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    }
    auto* reset = new wxButton(this, kResetButton, qres::Tr("Reimposta il testo"));
    sizer->Add(reset, 0, wxLEFT | wxBOTTOM, 10);
    sizer->Add(qui::OkCancelHelpButtons(this, kHelpButton), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizer(sizer);
    // The window's width is fixed; the heading wraps within it, in every language, and the
    // window grows as tall as the wrapped heading needs.
    const wxSize client = ConvertDialogToPixels(wxSize(300, 260));
    // Wrapping comes before GetMinSize below, which would otherwise measure an unwrapped heading;
    // 20 is the heading's border of 10 on both sides.
    heading->Wrap(client.x - 20);
    SetClientSize(client.x, std::max(client.y, sizer->GetMinSize().y));
    Bind(wxEVT_BUTTON, &CDataSheetDlg::OnResetText, this, kResetButton);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { qui::OpenHelpTopic(this, "html\\DataSheet.htm"); },
         kHelpButton);
    // The control numbers repeat the ControlId values as plain literals, so a renumbering there
    // has to be made here too; the (0, 0) pair ends the list.
    qui::BindContextHelp(this, {{1270, 2560}, {1271, 2565}, {1272, 2570}, {1273, 2575}, {1274, 2580}, {1275, 2585},
                                {1276, 2590}, {1269, 2595}, {0, 0}});
}

bool CDataSheetDlg::TransferDataToWindow() {
    // ChangeValue, unlike SetValue, sends no text event, so filling the fields does not look like
    // typing.
    for (int i = 0; i < 6; ++i)
        if (auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(kFirstText + i))) edit->ChangeValue(Texts[i]);
    return true;
}

bool CDataSheetDlg::TransferDataFromWindow() {
    for (int i = 0; i < 6; ++i)
        if (auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(kFirstText + i))) Texts[i] = edit->GetValue();
    return true;
}

// Replaces whatever was typed in all six fields, and Texts with it; without a callback the button
// does nothing.
void CDataSheetDlg::OnResetText(wxCommandEvent&) {
    if (!regenerate_) return;
    const auto fresh = regenerate_();
    for (int i = 0; i < 6; ++i) Texts[i] = wxString::FromUTF8(fresh[i]);
    TransferDataToWindow();
}

bool RunDataSheetDialog(wxWindow* parent, DialData& dial) {
    // The texts made afresh go into the window only: the dial keeps its own until OK, so that
    // Cancel after "Reimposta il testo" loses none of the user's text.
    CDataSheetDlg dlg(parent, [&dial] {
        // BuildTechnicalSheet writes its result over the dial's own texts, so these are saved
        // first and put back once the fresh ones are copied.
        const std::array<std::string, 6> kept = dial.DataSheetText;
        dial.BuildTechnicalSheet();
        const std::array<std::string, 6> fresh = dial.DataSheetText;
        dial.DataSheetText = kept;
        return fresh;
    });
    for (int i = 0; i < 6; ++i) dlg.Texts[i] = wxString::FromUTF8(dial.DataSheetText[i]);
    // Returning before the loop below is what makes Cancel leave the dial untouched.
    if (dlg.ShowModal() != wxID_OK) return false;
    for (int i = 0; i < 6; ++i) dial.DataSheetText[i] = dlg.Texts[i].utf8_string();
    return true;
}
