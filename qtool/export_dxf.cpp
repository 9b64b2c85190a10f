// qtool export-dxf: writes the DXF drawing file of a dial, as File > Export > DXF does.
//   qtool export-dxf FILE.qdl OUT.dxf
//   qtool export-dxf NAME=VALUE ... OUT.dxf   (the new-project defaults, fields changed)
// The locale is taken from the environment, as the program's toolkit does, so that a locale
// with a decimal comma shows that the file does not depend on it.
#include <clocale>
#include <cstdio>

#include "dial/DialData.h"
#include "export/dxf/DxfExport.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"

namespace {

int Run(const std::vector<std::string>& args) {
    std::setlocale(LC_ALL, "");
    qtool::ProjectArguments project("export-dxf", args, {.anyDialType = true});
    if (const int status = project.Load()) return status;
    if (project.Left() != 1) return project.Fail("expected one OUT.dxf after the project");
    project.ReportComputeMessage();
    DialData& dial = project.Dial();
    dial.ParametersDefined = 1;
    const qdxf::DxfFile file = qdxf::MakeDxfFile(dial);
    return qtool::WriteDrawingFile("export-dxf", project.Take(), file.bytes, file.typeKnown);
}

}  // namespace

QTOOL_COMMAND("export-dxf", "(FILE.qdl | NAME=VALUE ...) OUT.dxf",
              "write the DXF drawing file of a dial, one layer per line family", Run);
