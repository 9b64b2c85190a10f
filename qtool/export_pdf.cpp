// qtool export-pdf: writes the one-page PDF of a dial at a chosen scale, as File > Export > PDF
// does (without starting a viewer).
//   qtool export-pdf FILE.qdl OUT.pdf [FACTOR [UNIT]]
//   qtool export-pdf NAME=VALUE ... OUT.pdf [FACTOR [UNIT]]   (the new-project defaults, changed)
// FACTOR is the number of UNITs per dial unit (1 by default); UNIT is "cm." (the default) or
// anything else for inches. The text size comes from the clipboard line styles of the settings
// store, as in the program; the title is the project file's name (none for NAME=VALUE).
#include <clocale>
#include <cstdio>
#include <filesystem>

#include "dial/DialData.h"
#include "document/ProjectDocument.h"
#include "export/pdf/PdfExport.h"
#include "platform/registry/Registry.h"
#include "qtool/Command.h"
#include "settings/UserSettings.h"

namespace {

int Run(const std::vector<std::string>& args) {
    std::setlocale(LC_ALL, "");
    std::string message;
    ProjectDocument doc({}, [&message](DialData& dial) { qtool::ComputeDialCatchingMessage(dial, message); });
    std::size_t i = 0;
    if (const int status = qtool::LoadProjectArguments("export-pdf", args, doc, i, message)) return status;
    if (i >= args.size() || args.size() - i > 3) {
        std::fprintf(stderr, "qtool export-pdf: expected OUT.pdf [FACTOR [UNIT]] after the project\n");
        return 2;
    }
    qpdf::PdfRequest request;
    if (i + 1 < args.size() && !qtool::ParseDouble(args[i + 1], request.factor)) return 2;
    if (i + 2 < args.size()) request.unit = args[i + 2];
    if (!(request.factor > 0)) {
        std::fprintf(stderr, "qtool export-pdf: the factor must be a positive number\n");
        return 2;
    }
    if (!args.empty() && args[0].find('=') == std::string::npos)
        request.titleUtf8 = std::filesystem::path(args[0]).filename().string();
    UserSettings settings;
    settings.SetDefaultSettings();
    qreg::Store store;
    settings.LoadSettings(store);
    request.fontPercentage = settings.ClipboardSettings.FontPercentage;

    if (!message.empty()) std::fprintf(stderr, "qtool export-pdf: %s\n", message.c_str());
    DialData& dial = doc.Dial();
    dial.ParametersDefined = 1;
    const qpdf::PdfFile file = qpdf::MakePdfFile(dial, request);
    if (!file.error.empty()) {
        std::fprintf(stderr, "qtool export-pdf: %s\n", file.error.c_str());
        return 1;
    }
    return qtool::WriteDrawingFile("export-pdf", args[i], file.bytes, file.typeKnown);
}

}  // namespace

QTOOL_COMMAND("export-pdf", "(FILE.qdl | NAME=VALUE ...) OUT.pdf [FACTOR [UNIT]]",
              "write the one-page PDF of a dial at FACTOR UNITs (cm. or in.) per dial unit", Run);
