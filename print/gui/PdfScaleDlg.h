#pragma once
// "Fattore di scala": how long one dial unit is on the PDF page, a number and a unit ("cm." or
// "in.", or any text typed into the combo box). The caller fills the two members, runs the
// dialog and reads them back after OK; the dialog checks only that the factor is a number.
#include <functional>

#include <wx/dialog.h>
#include <wx/string.h>

class wxComboBox;
class wxTextCtrl;

class CPdfScaleDlg : public wxDialog {
public:
    enum { ID_UNIT = 1154, ID_FACTOR = 1156, ID_HELP = 1037 };

    explicit CPdfScaleDlg(wxWindow* parent = nullptr);

    wxString ScaleUnit;
    double ScaleFactor = 0.0;

    bool TransferDataToWindow() override;
    // Refuses a factor that is not a number with "Digitare un numero.", the focus on the edit.
    bool TransferDataFromWindow() override;

    wxComboBox* UnitBox() const { return unit_; }
    wxTextCtrl* FactorEdit() const { return factor_; }

    // Runs the dialog modally, or `handler` in its place when one is set (tests): it gets the
    // filled dialog and returns the result the modal loop would have.
    int Run();
    static void SetRunHandler(std::function<int(CPdfScaleDlg&)> handler);

private:
    wxComboBox* unit_ = nullptr;
    wxTextCtrl* factor_ = nullptr;
    double shownFactor_ = 0.0;
};
