/*
 * Runs a print job from the user's choices to the printer or the preview window. Run does the work
 * for the three modes: it asks for the sections, then for the data sheet's texts if that section
 * is chosen, gathers the job and hands it to a printout. The sections are kept between runs and
 * fill the options dialog the next time. A refusal at either question ends the run before any
 * printout is made.
 */
#include "view/gui/PrintCommands.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/print.h>

#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "print/PrintJob.h"
#include "print/gui/JobPrintout.h"
#include "print/gui/PrintOptionsDlg.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "settings/UserSettings.h"
#include "view/gui/ViewCommandHost.h"
#include "view/gui/dialogs/DataSheetDlg.h"
#include "widgets/gui/MessageBox.h"
#include "widgets/gui/PrintSetup.h"

namespace {

// The Italian text is what qres::Tr looks up, so callers pass it untranslated.
void Tell(const qui::AppServices& services, wxWindow* owner, const char* italian) {
    services.Message(qres::Tr(italian), qres::Str(qres::IDS_APP_TITLE), wxOK | wxICON_EXCLAMATION, owner);
}

}  // namespace

// Any id other than preview and direct print takes the print dialog.
void PrintCommands::RunCommand(int command) {
    Run(command == qres::ID_FILE_PRINT_PREVIEW ? Mode::Preview
        : command == qres::ID_FILE_PRINT_DIRECT ? Mode::Direct
                                                 : Mode::Dialog);
}

void PrintCommands::Run(Mode mode, const std::string& printerName) {
    DialData* dial = view_.Dial();
    // The cast gives null both for no document and for one of another class; the job needs a
    // CScioteraDoc for its page size and modified mark.
    auto* doc = dynamic_cast<CScioteraDoc*>(view_.Document());
    if (!dial || !doc) return;
    const qui::AppServices& services = view_.Services();
    wxWindow* owner = services.hostFrame;
    // Without the print dialog GTK takes the job for the printer it picks and, with no printer
    // at all, waits for one for ever: the job is refused first, as the 1:X print does.
    if (mode == Mode::Direct && !qui::PrinterAvailable()) {
        Tell(services, owner, "Nessuna stampante disponibile: il documento non è stato stampato.");
        return;
    }

    CPrintOptionsDlg options(owner);
    options.DialType = dial->DialType;
    options.Values = qprint::BoxValuesFromSections(Sections);
    if (options.ShowModal() != wxID_OK) return;
    // Stored before the checks below, so the choice is remembered even if the job stops there.
    Sections = qprint::SectionsFromBoxes(options.Values, dial->DialType);
    if (qprint::PageCount(Sections) == 0) {
        Tell(services, owner, "Nessuna sezione di stampa scelta: non c'è nulla da stampare.");
        return;
    }
    if (Sections[0]) {
        // Runs before the copy in `before` is taken, so the texts it prepares do not count as an
        // edit in the comparison below.
        qprint::PrepareDataSheetTexts(*dial);
        const std::array<std::string, 6> before = dial->DataSheetText;
        if (services.dataSheetEditor) {
            // The editor works on a copy, which reaches the dial only if it accepts; a refusal
            // ends the job.
            std::array<std::string, 6> texts = before;
            if (!services.dataSheetEditor(nullptr, texts)) return;
            dial->DataSheetText = texts;
        } else if (!RunDataSheetDialog(owner, *dial)) {
            return;
        }
        if (dial->DataSheetText != before) doc->Modify(true);  // the texts are saved with the project
    }

    qrender::DialViewState& state = view_.DrawingState();
    PrintJobData job;
    job.sections = Sections;
    job.dial = dial;
    job.documentTitle = doc->GetUserReadableName().utf8_string();
    const UserSettings* settings = services.settings;
    job.showCoordParam = settings ? settings->GeneralSettings.ShowCoordParam : 0;
    job.printerStyles = settings && settings->DefaultsSet() ? settings->PrinterSettings : DefaultPrinterSettings();
    job.viewState = state;
    // Writes to the view's state and the document, not to the job's copy. A preview can call it
    // after Run has returned, so it refers to objects that outlive this call.
    job.setLogicalPage = [&state, doc](int w, int h) {
        state.LogicalPageWidth = doc->LogicalWidth = w;
        state.LogicalPageHeight = doc->LogicalHeight = h;
    };

    wxPrintData data = services.PrintSetup();
    if (!printerName.empty()) data.SetPrinterName(wxString::FromUTF8(printerName));
    // Read after the printer name is set, so the margins belong to the printer used.
    job.margins = qui::PrintMargins(data);
    wxPrintDialogData dialogData(data);

    if (mode == Mode::Preview) {
        // The first printout draws the preview and the second prints from it. wxPrintPreview owns
        // both, so deleting it on failure frees them too.
        auto* preview = new wxPrintPreview(new CJobPrintout(job, true), new CJobPrintout(job, false), &dialogData);
        if (!preview->IsOk()) {
            delete preview;
            Tell(services, owner, "Impossibile mostrare l'anteprima di stampa: nessuna stampante disponibile.");
            return;
        }
        Preview = 1;
        Landscape = data.GetOrientation() == wxLANDSCAPE;
        auto* frame = new wxPreviewFrame(preview, owner, qres::Tr("Anteprima di stampa"), wxDefaultPosition,
                                         wxSize(1000, 800));
        // Initialize builds the frame's canvas and controls, so it must precede Show.
        frame->Initialize();
        frame->Show();
        return;
    }
    CJobPrintout printout(job, false);
    wxPrinter printer(&dialogData);
    Preview = 0;
    if (!printer.Print(owner, &printout, mode == Mode::Dialog)) {
        // Print returns false for a cancel as well as for a failure; the last error tells them
        // apart.
        if (wxPrinter::GetLastError() == wxPRINTER_ERROR) Tell(services, owner, "Errore durante la stampa: il documento non è stato stampato.");
        return;  // cancelled: nothing to say
    }
    // Taken from the printout after printing, while the preview takes it from the print set-up.
    Landscape = printout.Landscape();
    view_.Redraw(false);
}
