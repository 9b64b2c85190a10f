#pragma once
// "Opzioni di stampa": one check box per print section (one for the four lemniscate pages),
// in their group boxes. The caller fills DialType and Values, runs ShowModal and reads Values
// back on wxID_OK. The dial type's rules are applied when the dialog opens; a click on a
// solstice box enables or clears its zodiac box; nothing else changes the boxes.
#include <wx/dialog.h>

#include "print/BoxStates.h"

class wxCheckBox;

class CPrintOptionsDlg : public wxDialog {
public:
    explicit CPrintOptionsDlg(wxWindow* parent);

    DialKind DialType = DialKind::Vertical;
    qprint::BoxValues Values{};

    int ShowModal() override;
    // Sets the boxes from DialType and Values as the dialog opens (ShowModal calls it).
    void ApplyOpeningRules();
    // A click on `box` as the user makes it (tests).
    void ClickBox(int box);
    const qprint::BoxStates& States() const { return states_; }
    wxCheckBox* Box(int box) const;

private:
    void ShowStates();
    void OnBox(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    qprint::BoxStates states_{};
    wxCheckBox* boxes_[qprint::kBoxCount] = {};
};
