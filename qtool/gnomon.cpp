// qtool gnomon: what the gnomon construction window writes for a dial, one text line a line
// (UTF-8, as the window draws it), then "picture N", the id of its explanatory picture.
//   qtool gnomon (FILE.qdl | NAME=VALUE ...)
#include <cstdio>

#include "dial/DialData.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"
#include "render/StyleDesign.h"

namespace {

int Run(const std::vector<std::string>& args) {
    qtool::ProjectArguments project("gnomon", args);
    if (const int status = project.Load()) return status;
    if (const int status = project.NoneLeft()) return status;
    if (project.ReportComputeMessage()) return 1;
    const auto design = qrender::BuildStyleDesign(project.Dial());
    if (!design)
        return project.Fail("dial type " + std::to_string(DialKindIndex(project.Dial().DialType)) + " has no gnomon construction", 1);
    for (const auto& line : design->lines) std::printf("%s\n", line.text.c_str());
    std::printf("picture %d\n", design->picture);
    return 0;
}

}  // namespace

QTOOL_COMMAND("gnomon", "(FILE.qdl | NAME=VALUE ...)",
              "print the gnomon construction's text lines in order, then the id of its picture", Run);
