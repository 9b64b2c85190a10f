#pragma once
// "Fattore di scala" of the 1:X print: the scale (1 unit = factor cm. or in.) and whether the
// sheets are numbered. The caller fills the three members, runs the dialog and reads them back
// after OK; the factor must lie between 0.001 and 10000.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include <wx/dialog.h>
#include <wx/string.h>

class wxCheckBox;
class CScaleFactorPanel;

class CScaleFactorDlg : public wxDialog {
public:
    enum { ID_UNIT = 1154, ID_NUMBER_SHEETS = 1155, ID_FACTOR = 1156, ID_HELP = 1037 };

    explicit CScaleFactorDlg(wxWindow* parent = nullptr);

    int NumberSheets = 0;
    wxString ScaleUnit;
    double ScaleFactor = 0.0;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CScaleFactorPanel* Scale() const { return scale_; }
    wxCheckBox* NumberBox() const { return number_; }

    // Runs the dialog modally, or `handler` in its place when one is set (tests): it gets the
    // filled dialog and returns the result the modal loop would have.
    int Run();
    static void SetRunHandler(std::function<int(CScaleFactorDlg&)> handler);

private:
    CScaleFactorPanel* scale_ = nullptr;
    wxCheckBox* number_ = nullptr;
};
