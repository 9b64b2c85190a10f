#include "print/gui/PdfScaleDlg.h"

#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "params/SheetModel.h"
#include "params/gui/UiSupport.h"
#include "resources/Strings.h"
#include "widgets/ContextHelp.h"
#include "widgets/DialogButtons.h"
#include "widgets/MessageBox.h"

namespace {

std::function<int(CPdfScaleDlg&)>& RunHandler() {
    static std::function<int(CPdfScaleDlg&)> handler;
    return handler;
}

// At most this many characters of the factor's text are read.
constexpr std::size_t kFactorChars = 31;

}  // namespace

CPdfScaleDlg::CPdfScaleDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, qres::Tr("Fattore di scala")) {
    SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, qres::Tr("1  unità  = "), wxDefaultPosition, wxDefaultSize,
                              wxALIGN_RIGHT),
             0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    factor_ = new wxTextCtrl(this, ID_FACTOR, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(70, -1)),
                             wxTE_CENTRE);
    row->Add(factor_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    const wxString units[] = {"cm.", "in."};
    unit_ = new wxComboBox(this, ID_UNIT, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(90, -1)), 2, units,
                           wxCB_DROPDOWN | wxCB_SORT);
    row->Add(unit_, 0, wxALIGN_CENTER_VERTICAL);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row, 0, wxALL, FromDIP(14));
    top->Add(qui::OkCancelHelpButtons(this, ID_HELP), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    SetSizerAndFit(top);
    CentreOnScreen();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { qparams::gui::OpenHelpTopic(this, "html\\Stampa 1a1.htm"); },
         ID_HELP);
    qui::BindContextHelp(this, {{1156, 2230}, {1154, 2235}, {1037, 1250}, {0, 0}});
}

bool CPdfScaleDlg::TransferDataToWindow() {
    std::vector<std::string> items;
    for (unsigned i = 0; i < unit_->GetCount(); ++i) items.push_back(std::string(unit_->GetString(i).utf8_str()));
    const int found = qparams::FindItemByPrefix(items, std::string(ScaleUnit.utf8_str()));
    if (found >= 0)
        unit_->SetSelection(found);
    else
        unit_->SetValue(ScaleUnit);
    shownFactor_ = ScaleFactor;
    factor_->ChangeValue(wxString::FromUTF8(qparams::ShowNumber(ScaleFactor)));
    return true;
}

bool CPdfScaleDlg::TransferDataFromWindow() {
    const std::string text = std::string(factor_->GetValue().utf8_str()).substr(0, kFactorChars);
    double value = ScaleFactor;
    const std::string prompt = qparams::TakeNumber(text, shownFactor_, value);
    if (!prompt.empty()) {
        qui::ShowMessage(qres::Tr(prompt.c_str()), qres::Str(qres::IDS_APP_TITLE), wxOK | wxICON_EXCLAMATION, this);
        factor_->SetFocus();
        return false;
    }
    ScaleFactor = value;
    ScaleUnit = unit_->GetValue();
    return true;
}

int CPdfScaleDlg::Run() {
    if (RunHandler()) {
        TransferDataToWindow();
        return RunHandler()(*this);
    }
    return ShowModal();
}

void CPdfScaleDlg::SetRunHandler(std::function<int(CPdfScaleDlg&)> handler) { RunHandler() = std::move(handler); }
