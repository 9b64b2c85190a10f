/*
 * Lays out the About box with empty texts in the constructor and fills them in
 * TransferDataToWindow, which wxWidgets calls when the dialog is about to be shown. The caller
 * must therefore set Disclaimer, VersionLine and LegalLine between the two, and can build the last
 * two with the static Format functions.
 */
#include "app/gui/AboutDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/text/Format.h"
#include "resources/Art.h"
#include "resources/Strings.h"

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, qres::Str(qres::IDS_ABOUT_TITLE)) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* head = new wxBoxSizer(wxHORIZONTAL);
    wxBitmap icon = qres::ProgramIcon().GetIcon(wxSize(32, 32));
    head->Add(new wxStaticBitmap(this, wxID_ANY, icon), 0, wxALL, 10);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    versionText_ = new wxStaticText(this, 1030, wxString());
    legalText_ = new wxStaticText(this, 1029, wxString());
    texts->Add(versionText_, 0, wxBOTTOM, 6);
    texts->Add(legalText_, 0);
    head->Add(texts, 1, wxTOP | wxBOTTOM | wxEXPAND, 10);
    auto* ok = new wxButton(this, wxID_OK);
    ok->SetDefault();
    head->Add(ok, 0, wxALL, 10);
    top->Add(head, 0, wxEXPAND);
    disclaimerText_ = new wxTextCtrl(this, 1004, wxString(), wxDefaultPosition, wxSize(420, 110),
                                     wxTE_MULTILINE | wxTE_READONLY);
    top->Add(disclaimerText_, 1, wxALL | wxEXPAND, 10);
    SetSizerAndFit(top);
}

bool CAboutDlg::TransferDataToWindow() {
    disclaimerText_->SetValue(Disclaimer);
    versionText_->SetLabel(VersionLine);
    legalText_->SetLabel(LegalLine);
    // The box was fitted to empty labels, so it is laid out and sized again for the real texts.
    Layout();
    Fit();
    return wxDialog::TransferDataToWindow();
}

wxString CAboutDlg::FormatVersionLine(const wxString& programName, int major, int minor) {
    // The pattern comes from the string resources; a changed text there must keep its places for
    // one string and two integers, in this order.
    const std::string format = qres::Str(qres::IDS_ABOUT_VERSION).utf8_string();
    return wxString::FromUTF8(qtext::Format(format, programName.utf8_string(), major, minor));
}

wxString CAboutDlg::FormatLegalLine(const std::string& legal, const std::string& company) {
    return wxString::FromUTF8(qtext::Format("%s - %s", legal, company));
}
