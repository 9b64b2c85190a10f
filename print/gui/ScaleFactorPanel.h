#pragma once
// "1  unità  = [factor] [unit]": the scale row of the 1:X print's and the PDF export's scale
// dialogs. The factor is an edit (1156) shown with 15 significant digits; the unit (1154) is a
// read-only choice of "cm." and "in.", so that no typed text can turn into inches unnoticed.
#include <wx/panel.h>
#include <wx/string.h>

class wxComboBox;
class wxTextCtrl;

class CScaleFactorPanel : public wxPanel {
public:
    enum { ID_UNIT = 1154, ID_FACTOR = 1156 };

    explicit CScaleFactorPanel(wxWindow* parent);

    // Opening: the factor's text, and the unit whose text begins with `unit` (any case); a unit
    // that none begins with is inches, as it would be taken.
    void ShowScale(double factor, const wxString& unit);
    // OK: the factor (0.001 to 10000) and the unit's text. On a bad factor the message is shown
    // over `owner`, the focus goes to the edit and the values stay as they were.
    bool TakeScale(wxWindow* owner, double& factor, wxString& unit);

    wxComboBox* UnitBox() const { return unit_; }
    wxTextCtrl* FactorEdit() const { return factor_; }

private:
    wxComboBox* unit_ = nullptr;
    wxTextCtrl* factor_ = nullptr;
    double shownFactor_ = 0.0;
};

