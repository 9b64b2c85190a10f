#pragma once
// "Contenuto della scheda tecnica": the six texts printed inside the technical sheet, edited
// before printing. The caller copies the dial's texts in and, after OK, back out
// (RunDataSheetDialog does both); "Reimposta il testo" puts the texts made from the parameters
// into the window.
#include <wx/dialog.h>

#include <array>
#include <functional>

struct DialData;

class CDataSheetDlg : public wxDialog {
public:
    enum ControlId {
        kHelpButton = 1269,
        kFirstText = 1270,  // 1270, 1271 one line; 1272 to 1275 several lines
        kResetButton = 1276,
    };

    // `regenerate` gives the six texts made afresh from the parameters (Windows-1252).
    using Regenerate = std::function<std::array<std::string, 6>()>;
    CDataSheetDlg(wxWindow* parent, Regenerate regenerate);

    // The six texts, UTF-8.
    std::array<wxString, 6> Texts;

private:
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void OnResetText(wxCommandEvent& event);
    Regenerate regenerate_;
};

// Shows the window with the dial's six texts; on OK they become the dial's. True on OK.
bool RunDataSheetDialog(wxWindow* parent, DialData& dial);
