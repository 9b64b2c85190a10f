/*
 * Asks for the scale of a print and whether its sheets are numbered. The scale is edited and
 * checked by the shared panel, the numbering by a check box of the dialog's own. The public
 * members are the exchange with the caller: they fill the controls on opening and change together
 * on an accepted OK.
 */
#include "print/gui/ScaleFactorDlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "print/gui/DialogHelp.h"
#include "print/gui/ScaleFactorPanel.h"
#include "resources/Strings.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DialogButtons.h"

namespace {

// Context help: (control, topic) pairs ended by (0, 0).
const qui::ContextHelpPairs HelpIds = {{1156, 2230}, {1154, 2235}, {1155, 2240}, {1037, 1250}, {0, 0}};

// One handler serves the whole class and stays set until SetRunHandler replaces it; an empty
// function brings back the modal dialog.
std::function<int(CScaleFactorDlg&)>& RunHandler() {
    static std::function<int(CScaleFactorDlg&)> handler;
    return handler;
}

}  // namespace

CScaleFactorDlg::CScaleFactorDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, qres::Tr("Fattore di scala")) {
    SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
    scale_ = new CScaleFactorPanel(this);
    number_ = new wxCheckBox(this, ID_NUMBER_SHEETS, qres::Tr("numera i fogli"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(scale_, 0, wxLEFT | wxRIGHT | wxTOP, FromDIP(14));
    top->Add(number_, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, FromDIP(14));
    top->Add(qui::OkCancelHelpButtons(this, ID_HELP), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    SetSizerAndFit(top);
    CentreOnScreen();
    BindHelpButton(this, ID_HELP, "html\\Stampa 1a1.htm");
    qui::BindContextHelp(this, HelpIds);
}

bool CScaleFactorDlg::TransferDataToWindow() {
    // Only 1 ticks the box: a value of 2 shows as unticked and comes back as 0.
    number_->SetValue(NumberSheets == 1);
    scale_->ShowScale(ScaleFactor, ScaleUnit);
    return true;
}

bool CScaleFactorDlg::TransferDataFromWindow() {
    // The panel works on local copies, and a refused factor returns before any member is assigned,
    // the numbering included.
    double factor = ScaleFactor;
    wxString unit = ScaleUnit;
    if (!scale_->TakeScale(this, factor, unit)) return false;
    NumberSheets = number_->GetValue() ? 1 : 0;
    ScaleUnit = unit;
    ScaleFactor = factor;
    return true;
}

int CScaleFactorDlg::Run() {
    if (RunHandler()) {
        // No modal loop means no wx initialisation of the dialog, so the handler would otherwise
        // find empty controls.
        TransferDataToWindow();
        return RunHandler()(*this);
    }
    return ShowModal();
}

void CScaleFactorDlg::SetRunHandler(std::function<int(CScaleFactorDlg&)> handler) { RunHandler() = std::move(handler); }
