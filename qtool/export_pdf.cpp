// qtool export-pdf: writes the one-page PDF of a dial at a chosen scale, as File > Export > PDF
// does (without starting a viewer).
//   qtool export-pdf FILE.qdl OUT.pdf [FACTOR [UNIT]]
//   qtool export-pdf NAME=VALUE ... OUT.pdf [FACTOR [UNIT]]   (the new-project defaults, changed)
// FACTOR is the number of UNITs per dial unit (1 by default); UNIT is "cm." (the default) or
// anything else for inches. The text size comes from the clipboard line styles of the settings
// store, as in the program; the title is the project file's name (none for NAME=VALUE).
#include <clocale>
#include <cstdio>

#include "dial/DialData.h"
#include "export/pdf/PdfExport.h"
#include "platform/registry/Registry.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"
#include "settings/UserSettings.h"

namespace {

int Run(const std::vector<std::string>& args) {
    std::setlocale(LC_ALL, "");
    qtool::ProjectArguments project("export-pdf", args);
    if (const int status = project.Load()) return status;
    if (project.Left() < 1 || project.Left() > 3)
        return project.Fail("expected OUT.pdf [FACTOR [UNIT]] after the project");
    const std::string out = project.Take();
    qpdf::PdfRequest request;
    if (project.Left() > 0 && !qtool::ParseDouble(project.Take(), request.factor)) return 2;
    if (project.Left() > 0) request.unit = project.Take();
    if (!(request.factor > 0)) return project.Fail("the factor must be a positive number");
    request.titleUtf8 = project.FileName();
    UserSettings settings;
    settings.SetDefaultSettings();
    qreg::Store store;
    settings.LoadSettings(store);
    request.fontPercentage = settings.ClipboardSettings.FontPercentage;

    project.ReportComputeMessage();
    DialData& dial = project.Dial();
    dial.ParametersDefined = 1;
    const qpdf::PdfFile file = qpdf::MakePdfFile(dial, request);
    if (!file.error.empty()) {
        return project.Fail(file.error, 1);
    }
    return qtool::WriteDrawingFile("export-pdf", out, file.bytes, file.typeKnown);
}

}  // namespace

QTOOL_COMMAND("export-pdf", "(FILE.qdl | NAME=VALUE ...) OUT.pdf [FACTOR [UNIT]]",
              "write the one-page PDF of a dial at FACTOR UNITs (cm. or in.) per dial unit", Run);
