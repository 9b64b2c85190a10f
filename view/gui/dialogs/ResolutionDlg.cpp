/*
 * Asks for one of four picture sizes and returns its index. AskResolution labels the window with
 * the sizes, runs it and reads the choice back, unless a handler has been set, which then answers
 * in its place with no window made. One index, smallest size first, links the sizes, labels,
 * buttons and result.
 */
#include "view/gui/dialogs/ResolutionDlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "render/RasterExport.h"
#include "resources/Strings.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/Help.h"

namespace {

// These arrays turn an index into a control id and must keep the same order. The ids themselves
// cannot be computed from the index: kVeryLow is 1100 while kLow is 1094.
constexpr int kButtons[4] = {CResolutionDlg::kVeryLow, CResolutionDlg::kLow, CResolutionDlg::kMedium,
                             CResolutionDlg::kHigh};
constexpr int kLabels[4] = {CResolutionDlg::kVeryLowText, CResolutionDlg::kLowText, CResolutionDlg::kMediumText,
                            CResolutionDlg::kHighText};
constexpr const char* kTemplateTexts[4] = {"very low", "low", "medium", "high"};

// Context help: (control, topic) pairs ended by (0, 0). The first row has no pair.
const qui::ContextHelpPairs HelpIds = {{1094, 1960}, {1095, 1965}, {1096, 1970}, {1097, 1975},
                                       {1098, 1980}, {1099, 1985}, {1037, 1250}, {0, 0}};

// Holds the one handler for the whole program in a function static, created empty on first use.
std::function<int(const std::array<qrender::PixelSize, 4>&)>& Handler() {
    static std::function<int(const std::array<qrender::PixelSize, 4>&)> handler;
    return handler;
}

}  // namespace

CResolutionDlg::CResolutionDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, qres::Tr("Risoluzione grafica")) {
    SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    for (int i = 0; i < 4; ++i) {
        // Only the first button carries wxRB_GROUP; the other three join its group, so checking
        // one clears the rest.
        buttons_[i] = new wxRadioButton(this, kButtons[i], wxString(), wxDefaultPosition, wxDefaultSize,
                                        i == 0 ? wxRB_GROUP : 0);
        grid->Add(buttons_[i], 0, wxALIGN_CENTER_VERTICAL);
        auto* label = new wxStaticText(this, kLabels[i], kTemplateTexts[i]);
        // A click on the label checks its button.
        label->Bind(wxEVT_LEFT_DOWN, [this, i](wxMouseEvent&) { buttons_[i]->SetValue(true); });
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 0, wxALL, 16);
    sizer->Add(qui::OkCancelHelpButtons(this, kHelpButton), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { qui::OpenHelpTopic(this, "html\\Risoluzione.htm"); },
         kHelpButton);
    qui::BindContextHelp(this, HelpIds);
}

bool CResolutionDlg::TransferDataToWindow() {
    const wxString* texts[4] = {&VeryLowText, &LowText, &MediumText, &HighText};
    for (int i = 0; i < 4; ++i) {
        if (auto* label = FindWindow(kLabels[i])) label->SetLabel(*texts[i]);
        buttons_[i]->SetValue(i == Resolution);
    }
    // The size labels differ in width from the placeholder texts the window was first fitted to,
    // so it is fitted again.
    Fit();
    return true;
}

bool CResolutionDlg::TransferDataFromWindow() {
    // Starting from -1 lets a window with no button checked report that, not the previous choice.
    Resolution = -1;
    for (int i = 0; i < 4; ++i)
        if (buttons_[i]->GetValue()) Resolution = i;
    return true;
}

namespace qview::gui {

int AskResolution(wxWindow* parent, const std::array<qrender::PixelSize, 4>& sizes) {
    // Tested first, so a set handler is answered from even where no window could be shown.
    if (Handler()) return Handler()(sizes);
    CResolutionDlg dlg(parent);
    dlg.VeryLowText = ResolutionLabel(sizes[0]);
    dlg.LowText = ResolutionLabel(sizes[1]);
    dlg.MediumText = ResolutionLabel(sizes[2]);
    dlg.HighText = ResolutionLabel(sizes[3]);
    dlg.Resolution = 0;
    if (dlg.ShowModal() == wxID_CANCEL) return -1;
    // With nothing checked the smallest size is taken, which keeps -1 for Cancel alone. Checking
    // the third button gives 2, the index of sizes[2].
    return dlg.Resolution < 0 ? 0 : dlg.Resolution;
}

// Setting an empty function brings the window back, since AskResolution tests the handler before
// calling it.
void SetResolutionHandler(std::function<int(const std::array<qrender::PixelSize, 4>&)> handler) {
    Handler() = std::move(handler);
}

}  // namespace qview::gui
