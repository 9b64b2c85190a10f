/*
 * Puts the shared scale panel in a dialog with OK, Cancel and help buttons. ScaleFactor and
 * ScaleUnit go into the panel when the dialog opens and come back on OK, the panel doing the
 * checking. Run enters the modal loop unless a handler is set for the class.
 */
#include "print/gui/PdfScaleDlg.h"

#include <wx/sizer.h>

#include "print/gui/DialogHelp.h"
#include "print/gui/ScaleFactorPanel.h"
#include "resources/Strings.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DialogButtons.h"

namespace {

// Context help: (control, topic) pairs ended by (0, 0).
const qui::ContextHelpPairs HelpIds = {{1156, 2230}, {1154, 2235}, {1037, 1250}, {0, 0}};

// Built at first use and shared by all dialogs of this class; while it is empty, Run shows the
// dialog.
std::function<int(CPdfScaleDlg&)>& RunHandler() {
    static std::function<int(CPdfScaleDlg&)> handler;
    return handler;
}

}  // namespace

CPdfScaleDlg::CPdfScaleDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, qres::Tr("Fattore di scala")) {
    SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
    scale_ = new CScaleFactorPanel(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(scale_, 0, wxALL, FromDIP(14));
    top->Add(qui::OkCancelHelpButtons(this, ID_HELP), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    SetSizerAndFit(top);
    CentreOnScreen();
    BindHelpButton(this, ID_HELP, "html\\Stampa 1a1.htm");
    qui::BindContextHelp(this, HelpIds);
}

wxComboBox* CPdfScaleDlg::UnitBox() const { return scale_->UnitBox(); }
wxTextCtrl* CPdfScaleDlg::FactorEdit() const { return scale_->FactorEdit(); }

bool CPdfScaleDlg::TransferDataToWindow() {
    scale_->ShowScale(ScaleFactor, ScaleUnit);
    return true;
}

// The panel writes the two members only when it accepts the factor; false keeps the dialog open.
bool CPdfScaleDlg::TransferDataFromWindow() { return scale_->TakeScale(this, ScaleFactor, ScaleUnit); }

int CPdfScaleDlg::Run() {
    if (RunHandler()) {
        // ShowModal would fill the controls through wx's dialog initialisation; without it they
        // must be filled by hand.
        TransferDataToWindow();
        return RunHandler()(*this);
    }
    return ShowModal();
}

void CPdfScaleDlg::SetRunHandler(std::function<int(CPdfScaleDlg&)> handler) { RunHandler() = std::move(handler); }
