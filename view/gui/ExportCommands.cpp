#include "view/gui/ExportCommands.h"

#include <filesystem>
#include <string>

#include <wx/docview.h>
#include <wx/utils.h>

#include "dial/DialData.h"
#include "export/dxf/DxfExport.h"
#include "export/pdf/PdfExport.h"
#include "platform/files/AtomicFile.h"
#include "print/gui/PdfScaleDlg.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "settings/UserSettings.h"
#include "view/gui/ViewCommandHost.h"
#include "widgets/gui/FileDialogs.h"

namespace {

wxString AppTitle() { return qres::Str(qres::IDS_APP_TITLE); }

// The exports' common start: false (after "Definire prima i parametri dell'orologio !") while
// the dial is not computed.
bool ReadyToExport(const qui::AppServices& services, const DialData* dial) {
    if (dial && dial->ParametersDefined) return true;
    services.Message(qres::Str(qres::IDS_DEFINE_PARAMETERS), qres::Str(qres::IDS_ERROR_CAPTION), wxOK | wxICON_ERROR);
    return false;
}

// The export's file: asked with `wildcard`, `extension` added when the name has none; empty
// when cancelled, or when the completed name exists and the user keeps it.
wxString AskExportPath(const wxString& wildcard, const wxString& extension, wxWindow* parent) {
    return qui::AskSavePathWithExtension(qui::SaveRequest{qres::Str(qres::IDS_SAVE_TITLE), wildcard, parent},
                                         extension);
}

// The file reaches the path only once it is whole; a failure leaves what was there.
bool WriteExport(const qui::AppServices& services, const wxString& path, const std::string& bytes, wxWindow* parent) {
    int errorNumber = 0;
    if (qfile::WriteAtomically(std::filesystem::path(path.utf8_string()), bytes, nullptr, false, &errorNumber))
        return true;
    services.Message(wxString::FromUTF8(qfile::CannotWriteMessage(path.utf8_string(), errorNumber)),
                     qres::Str(qres::IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, parent);
    return false;
}

// The text size of the exported page: the clipboard line styles of the user settings.
int ExportFontPercentage(const UserSettings* settings) {
    return settings && settings->DefaultsSet() ? settings->ClipboardSettings.FontPercentage
                                               : DefaultClipboardSettings().FontPercentage;
}

}  // namespace

void ExportCommands::Bind(wxEvtHandler& handler) {
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { ExportDxf(); }, qres::WxId(qres::ID_EXPORT_DXF));
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { ExportPdf(); }, qres::WxId(qres::ID_EXPORT_PDF));
}

void ExportCommands::ExportDxf() {
    const qui::AppServices& services = view_.Services();
    const DialData* dial = view_.Dial();
    if (!ReadyToExport(services, dial)) return;
    wxWindow* parent = services.hostFrame;
    const wxString path = AskExportPath("DXF Files (*.dxf)|*.dxf;*.DXF", ".dxf", parent);
    if (path.empty()) return;
    const qdxf::DxfFile file = qdxf::MakeDxfFile(*dial);
    if (!file.typeKnown) services.Message("Error in the dial type number !", AppTitle());
    WriteExport(services, path, file.bytes, parent);
}

void ExportCommands::ExportPdf() {
    const qui::AppServices& services = view_.Services();
    const DialData* dial = view_.Dial();
    if (!ReadyToExport(services, dial)) return;
    wxWindow* parent = services.hostFrame;
    CPdfScaleDlg scale;
    scale.ScaleFactor = 1.0;
    scale.ScaleUnit = "cm.";
    if (scale.Run() != wxID_OK) return;
    const wxString path = AskExportPath("PDF Files (*.pdf)|*.pdf;*.PDF", ".pdf", parent);
    if (path.empty()) return;
    qpdf::PdfRequest request;
    request.factor = scale.ScaleFactor;
    request.unit = std::string(scale.ScaleUnit.utf8_str());
    request.fontPercentage = ExportFontPercentage(services.settings);
    if (wxDocument* doc = view_.Document()) request.titleUtf8 = std::string(doc->GetUserReadableName().utf8_str());
    const qpdf::PdfFile file = qpdf::MakePdfFile(*dial, request);
    if (!file.typeKnown) services.Message("Error in the dial type number !", AppTitle());
    // Nothing reaches the path unless the whole document was made.
    if (!file.error.empty()) {
        services.Message(wxString::FromUTF8(file.error), AppTitle(), wxOK | wxICON_ERROR, parent);
        return;
    }
    if (!WriteExport(services, path, file.bytes, parent)) return;
    // The viewer gets the path as one argument, without a shell, and the program does not wait.
    if (services.pdfViewer)
        services.pdfViewer(path);
    else
        wxLaunchDefaultApplication(path);
}
