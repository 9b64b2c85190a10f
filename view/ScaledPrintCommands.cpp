// The view's 1:X print: the scale dialog, the grid of sheets shown or hidden, and the print of
// the selected sheets on the printer of the print set-up, without a dialog, one page a sheet.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/print.h>

#include "dial/DialData.h"
#include "print/ScaleFactor.h"
#include "print/ScaledPrint.h"
#include "print/gui/ScaleFactorDlg.h"
#include "print/gui/ScaledPrintout.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "settings/UserSettings.h"
#include "view/ScioteraView.h"
#include "widgets/MessageBox.h"
#include "widgets/PrintSetup.h"

namespace {

using namespace qres;

// Accepts null, so callers can pass Dial() straight in; no dial counts as not defined.
bool Defined(const DialData* dial) { return dial && dial->ParametersDefined; }

}  // namespace

// Each command gets a menu handler and an update handler under the same id. WxId turns the command
// number into the window id that the events carry, so both bindings must go through it.
void CScioteraView::BindScaledPrintCommands() {
    Bind(wxEVT_MENU, &CScioteraView::OnScaleFactor, this, WxId(ID_SCALE_FACTOR));
    Bind(wxEVT_MENU, &CScioteraView::OnViewPages, this, WxId(ID_VIEW_PAGES));
    Bind(wxEVT_MENU, &CScioteraView::OnPrintOneToX, this, WxId(ID_PRINT_ONE_TO_X));
    Bind(wxEVT_UPDATE_UI, &CScioteraView::OnUpdateDialDefined, this, WxId(ID_SCALE_FACTOR));
    Bind(wxEVT_UPDATE_UI, &CScioteraView::OnUpdateViewPages, this, WxId(ID_VIEW_PAGES));
    Bind(wxEVT_UPDATE_UI, &CScioteraView::OnUpdatePrintOneToX, this, WxId(ID_PRINT_ONE_TO_X));
}

void CScioteraView::OnUpdateViewPages(wxUpdateUIEvent& event) {
    event.Check(ShowPages != 0);
    event.Enable(Defined(Dial()));
}

void CScioteraView::OnUpdatePrintOneToX(wxUpdateUIEvent& event) {
    // OnPrintOneToX repeats this same test, so a command that arrives while the menu item is stale
    // is still refused. Keep the two conditions alike.
    event.Enable(qprint::PrintOneToXEnabled(Defined(Dial()), *this));
}

void CScioteraView::OnViewPages(wxCommandEvent&) {
    // Any non-zero value becomes 0, and 0 becomes 1.
    ShowPages = ShowPages ? 0 : 1;
    if (canvas_) canvas_->Refresh(true);
}

void CScioteraView::OnScaleFactor(wxCommandEvent&) {
    CScaleFactorDlg dlg(HostFrame());
    // The dialog opens on the view's present choice. Cancelling returns before ApplyScaleChoice,
    // so the view stays as it was and is not redrawn.
    const qprint::ScaleChoice before = qprint::ScaleChoiceOf(*this);
    dlg.ScaleFactor = before.factor;
    dlg.NumberSheets = before.numberSheets;
    dlg.ScaleUnit = wxString::FromUTF8(before.unitText);
    if (dlg.Run() != wxID_OK) return;
    qprint::ApplyScaleChoice(*this, qprint::ScaleChoice{dlg.NumberSheets, dlg.ScaleFactor, dlg.ScaleUnit.utf8_string()});
    if (canvas_) canvas_->Refresh(true);
}

void CScioteraView::OnPrintOneToX(wxCommandEvent&) {
    DialData* dial = Dial();
    if (!qprint::PrintOneToXEnabled(Defined(dial), *this)) return;
    wxWindow* owner = HostFrame();
    // The job is filled from the view's state, the printer styles and the set-up's printable area
    // before the printout is built from it, because the page count is needed before any printer is
    // involved.
    qprint::ScaledPrintJob job;
    job.dial = dial;
    job.view = static_cast<const qview::DialViewState&>(*this);
    const UserSettings* settings = services_.settings;
    job.printerStyles = settings && settings->DefaultsSet() ? settings->PrinterSettings : DefaultPrinterSettings();
    // One copy of the set-up supplies the printable area, the margins and the printer's dialog
    // data, so the sheets are laid out for the same printer and paper they are sent to.
    const wxPrintData setup = services_.PrintSetup();
    job.printable = qui::PrintableArea(setup);
    CScaledPrintout printout(job, qui::PrintMargins(setup));
    // With no pages to print the command ends quietly, before the printer check could show a
    // message.
    if (printout.PageCount() == 0) return;

    bool printed = false;
    // When set, this callback takes the place of wxPrinter, and the check for an available printer
    // is skipped.
    if (services_.scaledPrinter) {
        printed = services_.scaledPrinter(printout);
    } else if (!qui::PrinterAvailable()) {
        services_.Message(Tr("Nessuna stampante disponibile: la stampa 1:X non è possibile."), Str(IDS_APP_TITLE),
                         wxOK | wxICON_EXCLAMATION, owner);
        return;
    } else {
        wxPrintDialogData dialogData(setup);
        wxPrinter printer(&dialogData);
        // The false argument suppresses the print dialog, which is why a missing printer has to be
        // caught in the branch above.
        printed = printer.Print(owner, &printout, false);
    }
    if (printed) return;
    // Cancelled: nothing to say.
    if (wxPrinter::GetLastError() == wxPRINTER_CANCELLED) return;
    services_.Message(Tr("Errore durante la stampa 1:X: i fogli non sono stati stampati."),
                     Str(IDS_APP_TITLE), wxOK | wxICON_EXCLAMATION, owner);
}
