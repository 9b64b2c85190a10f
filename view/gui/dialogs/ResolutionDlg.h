#pragma once
// "Risoluzione grafica": one of four picture sizes. The caller fills the four labels
// ("%d x %d", smallest first) and Resolution, runs the window and reads Resolution back.
#include <wx/dialog.h>

#include <array>
#include <cstdint>
#include <utility>
#include <functional>

#include "render/ExportDrawing.h"

class wxRadioButton;

class CResolutionDlg : public wxDialog {
public:
    enum ControlId {
        kHelpButton = 1037,
        kLow = 1094,
        kMedium = 1095,
        kHigh = 1096,
        kLowText = 1097,
        kMediumText = 1098,
        kHighText = 1099,
        kVeryLow = 1100,
        kVeryLowText = 1101,
    };

    explicit CResolutionDlg(wxWindow* parent = nullptr);

    wxString LowText;
    wxString MediumText;
    wxString HighText;
    int Resolution = -1;  // 0..3 smallest first; -1 none checked
    wxString VeryLowText;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    wxRadioButton* buttons_[4] = {};
};

namespace qview::gui {

// Asks for one of four sizes (smallest first) with CResolutionDlg, the first one checked: the
// index chosen, or -1 on Cancel. Tests answer through SetResolutionHandler.
int AskResolution(wxWindow* parent, const std::array<qrender::PixelSize, 4>& sizes);
void SetResolutionHandler(std::function<int(const std::array<qrender::PixelSize, 4>&)> handler);

}  // namespace qview::gui
