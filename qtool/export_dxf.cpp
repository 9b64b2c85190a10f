// qtool export-dxf: writes the DXF drawing file of a dial, as File > Export > DXF does.
//   qtool export-dxf FILE.qdl OUT.dxf
//   qtool export-dxf NAME=VALUE ... OUT.dxf   (the new-project defaults, fields changed)
// The locale is taken from the environment, as the program's toolkit does, so that a locale
// with a decimal comma shows that the file does not depend on it.
#include <clocale>
#include <cstdio>

#include "dial/DialData.h"
#include "document/ProjectDocument.h"
#include "export/dxf/DxfExport.h"
#include "qtool/Command.h"

namespace {

int Run(const std::vector<std::string>& args) {
    std::setlocale(LC_ALL, "");
    std::string message;
    ProjectDocument doc({}, [&message](DialData& dial) { qtool::ComputeDialCatchingMessage(dial, message); });
    std::size_t i = 0;
    if (const int status = qtool::LoadProjectArguments("export-dxf", args, doc, i, message, true))
        return status;
    if (i + 1 != args.size()) {
        std::fprintf(stderr, "qtool export-dxf: expected one OUT.dxf after the project\n");
        return 2;
    }
    if (!message.empty()) std::fprintf(stderr, "qtool export-dxf: %s\n", message.c_str());
    DialData& dial = doc.Dial();
    dial.ParametersDefined = 1;
    const qdxf::DxfFile file = qdxf::MakeDxfFile(dial);
    return qtool::WriteDrawingFile("export-dxf", args[i], file.bytes, file.typeKnown);
}

}  // namespace

QTOOL_COMMAND("export-dxf", "(FILE.qdl | NAME=VALUE ...) OUT.dxf",
              "write the DXF drawing file of a dial, one layer per line family", Run);
