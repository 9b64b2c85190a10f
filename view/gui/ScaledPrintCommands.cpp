/*
 * Runs the scaled print from the menu. The three commands meet in the view's drawing state:
 * ChooseScale and ToggleSheets write to it and redraw, and Print builds its job from it, so scale
 * and sheets have to be set before printing. The update handlers read the same state and the dial
 * each time, and keep nothing of their own.
 */
#include "view/gui/ScaledPrintCommands.h"

#include <wx/cmndata.h>
#include <wx/print.h>

#include "dial/DialData.h"
#include "print/ScaleFactor.h"
#include "print/ScaledPrint.h"
#include "print/gui/ScaleFactorDlg.h"
#include "print/gui/ScaledPrintout.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "settings/UserSettings.h"
#include "view/gui/ViewCommandHost.h"
#include "widgets/gui/PrintSetup.h"

namespace {

using namespace qres;

// A missing dial counts as undefined, so callers can pass view_.Dial() unchecked.
bool Defined(const DialData* dial) { return dial && dial->ParametersDefined; }

}  // namespace

void ScaledPrintCommands::Bind(wxEvtHandler& handler) {
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { ChooseScale(); }, WxId(ID_SCALE_FACTOR));
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { ToggleSheets(); }, WxId(ID_VIEW_PAGES));
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { Print(); }, WxId(ID_PRINT_ONE_TO_X));
    handler.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Defined(view_.Dial())); },
                 WxId(ID_SCALE_FACTOR));
    handler.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Check(view_.DrawingState().ShowPages != 0);
        event.Enable(Defined(view_.Dial()));
    }, WxId(ID_VIEW_PAGES));
    handler.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        // The same test opens Print, so the menu entry and a direct call agree on when printing is
        // possible.
        event.Enable(qprint::PrintOneToXEnabled(Defined(view_.Dial()), view_.DrawingState()));
    }, WxId(ID_PRINT_ONE_TO_X));
}

void ScaledPrintCommands::ToggleSheets() {
    qrender::DialViewState& state = view_.DrawingState();
    // Any non-zero value counts as shown and goes to 0; only 0 goes to 1.
    state.ShowPages = state.ShowPages ? 0 : 1;
    view_.Redraw(true);
}

void ScaledPrintCommands::ChooseScale() {
    qrender::DialViewState& state = view_.DrawingState();
    CScaleFactorDlg dlg(view_.Services().hostFrame);
    // The dialog starts from the choice in force, and the state is written only after OK, so
    // cancelling changes nothing and skips the redraw.
    const qprint::ScaleChoice before = qprint::ScaleChoiceOf(state);
    dlg.ScaleFactor = before.factor;
    dlg.NumberSheets = before.numberSheets;
    dlg.ScaleUnit = wxString::FromUTF8(before.unitText);
    if (dlg.Run() != wxID_OK) return;
    qprint::ApplyScaleChoice(state, qprint::ScaleChoice{dlg.NumberSheets, dlg.ScaleFactor, dlg.ScaleUnit.utf8_string()});
    view_.Redraw(true);
}

void ScaledPrintCommands::Print() {
    const qui::AppServices& services = view_.Services();
    DialData* dial = view_.Dial();
    if (!qprint::PrintOneToXEnabled(Defined(dial), view_.DrawingState())) return;
    wxWindow* owner = services.hostFrame;
    qprint::ScaledPrintJob job;
    job.dial = dial;
    job.view = view_.DrawingState();
    const UserSettings* settings = services.settings;
    // The user's printer styles count only once their defaults are set; with no settings, or with
    // unset ones, the built-in printer styles are used.
    job.printerStyles = settings && settings->DefaultsSet() ? settings->PrinterSettings : DefaultPrinterSettings();
    // One set-up gives the printable area, the margins and the printer's data, so the sheets are
    // laid out for the page they are printed on.
    const wxPrintData setup = services.PrintSetup();
    job.printable = qui::PrintableArea(setup);
    CScaledPrintout printout(job, qui::PrintMargins(setup));
    // With no pages to print the command ends silently, before any printer is looked for.
    if (printout.PageCount() == 0) return;

    bool printed = false;
    // The services' printer is tried first, so it works even where no printer is installed;
    // availability matters only for wxPrinter.
    if (services.scaledPrinter) {
        printed = services.scaledPrinter(printout);
    } else if (!qui::PrinterAvailable()) {
        services.Message(Tr("Nessuna stampante disponibile: la stampa 1:X non è possibile."), Str(IDS_APP_TITLE),
                         wxOK | wxICON_EXCLAMATION, owner);
        return;
    } else {
        wxPrintDialogData dialogData(setup);
        wxPrinter printer(&dialogData);
        // The last argument turns the print dialog off, so the job goes out with the set-up passed
        // through dialogData.
        printed = printer.Print(owner, &printout, false);
    }
    if (printed) return;
    // Cancelled: nothing to say.
    if (wxPrinter::GetLastError() == wxPRINTER_CANCELLED) return;
    services.Message(Tr("Errore durante la stampa 1:X: i fogli non sono stati stampati."), Str(IDS_APP_TITLE),
                     wxOK | wxICON_EXCLAMATION, owner);
}
