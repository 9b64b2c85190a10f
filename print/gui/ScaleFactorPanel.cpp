/*
 * Edits a scale as a number and a unit, for dialogs that embed it. ShowScale fills the controls
 * and remembers the number behind the text; TakeScale hands text and number to
 * qprint::TakeScaleFactor and either returns the new scale or explains the refusal. ShowScale has
 * to come first, as TakeScale depends on the number it remembered.
 */
#include "print/gui/ScaleFactorPanel.h"

#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/text/FieldText.h"
#include "print/ScaleFactor.h"
#include "resources/Strings.h"
#include "widgets/gui/MessageBox.h"

CScaleFactorPanel::CScaleFactorPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, qres::Tr("1  unità  = "), wxDefaultPosition, wxDefaultSize,
                              wxALIGN_RIGHT),
             0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    factor_ = new wxTextCtrl(this, ID_FACTOR, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(70, -1)),
                             wxTE_CENTRE);
    row->Add(factor_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    const wxString units[] = {qprint::kUnitTexts[0], qprint::kUnitTexts[1]};
    // The list is sorted, so a position in it need not match the index in kUnitTexts; ShowScale
    // therefore looks units up by their text.
    unit_ = new wxComboBox(this, ID_UNIT, units[0], wxDefaultPosition, FromDIP(wxSize(90, -1)), 2, units,
                           wxCB_READONLY | wxCB_SORT);
    row->Add(unit_, 0, wxALIGN_CENTER_VERTICAL);
    SetSizerAndFit(row);
}

void CScaleFactorPanel::ShowScale(double factor, const wxString& unit) {
    std::vector<std::string> items;
    for (unsigned i = 0; i < unit_->GetCount(); ++i) items.push_back(unit_->GetString(i).utf8_string());
    int found = qtext::FindItemByPrefix(items, unit.utf8_string());
    // With no item matching the prefix, the text is mapped to one of the known units, and that
    // unit's place in the sorted list is looked up.
    if (found < 0) found = unit_->FindString(qprint::kUnitTexts[qprint::UnitOfText(unit.utf8_string())]);
    unit_->SetSelection(found);
    // Kept beside the text because the edit holds only a formatted form of the factor.
    shownFactor_ = factor;
    // ChangeValue, unlike SetValue, sends no text event.
    factor_->ChangeValue(wxString::FromUTF8(qtext::ShowNumber(factor)));
}

bool CScaleFactorPanel::TakeScale(wxWindow* owner, double& factor, wxString& unit) {
    // Parsing goes into a local, so the caller's factor and unit stay as they were on refusal.
    double value = factor;
    const std::string prompt = qprint::TakeScaleFactor(factor_->GetValue().utf8_string(), shownFactor_, value);
    if (!prompt.empty()) {
        // The range message with the exclamation mark, a text that is not a number without icon.
        const long icon = prompt == qtext::PromptNumber() ? 0 : wxICON_EXCLAMATION;
        qui::ShowMessage(qres::Tr(prompt.c_str()), qres::Str(qres::IDS_APP_TITLE), wxOK | icon, owner);
        // The focus goes back to the edit after the message closes, ready for a correction.
        factor_->SetFocus();
        return false;
    }
    factor = value;
    unit = unit_->GetValue();
    return true;
}
