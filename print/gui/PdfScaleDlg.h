#pragma once
// "Fattore di scala" of the PDF export: how long one dial unit is on the PDF page, a number
// (0.001 to 10000) and a unit ("cm." or "in."). The caller fills the two members, runs the
// dialog and reads them back after OK (qprint::CentimetresPerUnit turns them into centimetres).
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include <wx/dialog.h>
#include <wx/string.h>

class wxComboBox;
class wxTextCtrl;
class CScaleFactorPanel;

class CPdfScaleDlg : public wxDialog {
public:
    enum { ID_UNIT = 1154, ID_FACTOR = 1156, ID_HELP = 1037 };

    explicit CPdfScaleDlg(wxWindow* parent = nullptr);

    wxString ScaleUnit;
    double ScaleFactor = 0.0;

    bool TransferDataToWindow() override;
    // Refuses a factor that is not a number ("Digitare un numero.") or lies outside 0.001 to
    // 10000, the focus on the edit.
    bool TransferDataFromWindow() override;

    wxComboBox* UnitBox() const;
    wxTextCtrl* FactorEdit() const;

    // Runs the dialog modally, or `handler` in its place when one is set (tests): it gets the
    // filled dialog and returns the result the modal loop would have.
    int Run();
    static void SetRunHandler(std::function<int(CPdfScaleDlg&)> handler);

private:
    CScaleFactorPanel* scale_ = nullptr;
};
