// The view's print commands: the options dialog, the technical sheet's texts, then a printout
// holding its own copy of the job, printed or previewed.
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
#include "view/ScioteraView.h"
#include "view/gui/DataSheetDlg.h"
#include "widgets/gui/MessageBox.h"
#include "widgets/gui/PrintSetup.h"

namespace {

// The Italian text doubles as the key given to Tr, so each message must be passed here
// untranslated.
void Tell(const qui::AppServices& services, wxWindow* owner, const char* italian) {
    services.Message(qres::Tr(italian), qres::Str(qres::IDS_APP_TITLE), wxOK | wxICON_EXCLAMATION, owner);
}

}  // namespace

// An id that is neither the preview nor the direct command falls through to Dialog, the mode that
// lets the user choose a printer.
void CScioteraView::OnPrintCommand(wxCommandEvent& event) {
    const int id = qres::CommandOf(event.GetId());
    RunPrintJob(id == qres::ID_FILE_PRINT_PREVIEW ? PrintMode::Preview
                : id == qres::ID_FILE_PRINT_DIRECT ? PrintMode::Direct
                                             : PrintMode::Dialog);
}

// An empty printerName keeps the printer of the print set-up. Without a dial or a CScioteraDoc the
// call returns with no message.
void CScioteraView::RunPrintJob(PrintMode mode, const std::string& printerName) {
    DialData* dial = Dial();
    auto* doc = dynamic_cast<CScioteraDoc*>(GetDocument());
    if (!dial || !doc) return;
    wxWindow* owner = HostFrame();
    // Without the print dialog GTK takes the job for the printer it picks and, with no printer
    // at all, waits for one for ever: the job is refused first, as the 1:X print does.
    if (mode == PrintMode::Direct && !qui::PrinterAvailable()) {
        Tell(services_, owner, "Nessuna stampante disponibile: il documento non è stato stampato.");
        return;
    }

    CPrintOptionsDlg options(owner);
    options.DialType = dial->DialType;
    options.Values = qprint::BoxValuesFromSections(PrintSections);
    if (options.ShowModal() != wxID_OK) return;
    // Stored before the page count is checked, so a choice that yields no pages is still what the
    // boxes show next time. Cancelling the dialog returns earlier and leaves PrintSections as it
    // was.
    PrintSections = qprint::SectionsFromBoxes(options.Values, dial->DialType);
    if (qprint::PageCount(PrintSections) == 0) {
        Tell(services_, owner, "Nessuna sezione di stampa scelta: non c'è nulla da stampare.");
        return;
    }
    if (PrintSections[0]) {
        qprint::PrepareDataSheetTexts(*dial);
        // Copied after PrepareDataSheetTexts has run, so only what the editor changes marks the
        // document modified, not what the preparation filled in.
        const std::array<std::string, 6> before = dial->DataSheetText;
        if (services_.dataSheetEditor) {
            // The replacement editor works on a copy, so a false result ends the job with the
            // dial's texts untouched by it.
            std::array<std::string, 6> texts = before;
            if (!services_.dataSheetEditor(nullptr, texts)) return;
            dial->DataSheetText = texts;
        } else if (!RunDataSheetDialog(owner, *dial)) {
            return;
        }
        if (dial->DataSheetText != before) doc->Modify(true);  // the texts are saved with the project
    }

    PrintJobData job;
    job.sections = PrintSections;
    job.dial = dial;
    job.documentTitle = doc->GetUserReadableName().utf8_string();
    const UserSettings* settings = services_.settings;
    job.showCoordParam = settings ? settings->GeneralSettings.ShowCoordParam : 0;
    job.printerStyles = settings && settings->DefaultsSet() ? settings->PrinterSettings : DefaultPrinterSettings();
    job.viewState = static_cast<const qrender::DialViewState&>(*this);
    // The lambda holds plain pointers to the view and the document, so both must still exist
    // whenever a printout calls it. One call keeps the page size equal in the two objects.
    job.setLogicalPage = [this, doc](int w, int h) {
        LogicalPageWidth = doc->LogicalWidth = w;
        LogicalPageHeight = doc->LogicalHeight = h;
    };

    wxPrintData data = services_.PrintSetup();
    // The printer must be named before the margins are read and before dialogData copies data; a
    // later change would reach neither.
    if (!printerName.empty()) data.SetPrinterName(wxString::FromUTF8(printerName));
    job.margins = qui::PrintMargins(data);
    wxPrintDialogData dialogData(data);

    if (mode == PrintMode::Preview) {
        // wxPrintPreview takes ownership of both printouts, the first for the screen and the
        // second for printing from the preview window. Deleting the preview therefore frees them
        // too.
        auto* preview = new wxPrintPreview(new CJobPrintout(job, true), new CJobPrintout(job, false), &dialogData);
        if (!preview->IsOk()) {
            delete preview;
            Tell(services_, owner, "Impossibile mostrare l'anteprima di stampa: nessuna stampante disponibile.");
            return;
        }
        PrintPreview = 1;
        // No page has been printed yet, so the orientation comes from the set-up; after a real
        // print it comes from the printout instead.
        PrintLandscape = data.GetOrientation() == wxLANDSCAPE;
        auto* frame = new wxPreviewFrame(preview, owner, qres::Tr("Anteprima di stampa"), wxDefaultPosition,
                                         wxSize(1000, 800));
        // Initialize builds the preview's canvas and control bar, so it has to come before Show.
        frame->Initialize();
        frame->Show();
        return;
    }
    CJobPrintout printout(job, false);
    wxPrinter printer(&dialogData);
    PrintPreview = 0;
    // The last argument asks for the print dialog, which only Dialog mode wants.
    if (!printer.Print(owner, &printout, mode == PrintMode::Dialog)) {
        if (wxPrinter::GetLastError() == wxPRINTER_ERROR) Tell(services_, owner, "Errore durante la stampa: il documento non è stato stampato.");
        return;  // cancelled: nothing to say
    }
    PrintLandscape = printout.Landscape();
    if (canvas_) canvas_->Refresh(false);
}
