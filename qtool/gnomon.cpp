// qtool gnomon: what the gnomon construction window writes for a dial, one text line a line
// (UTF-8, as the window draws it), then "picture N", the id of its explanatory picture.
//   qtool gnomon (FILE.qdl | NAME=VALUE ...)
#include <cstdio>

#include "dial/DialData.h"
#include "document/ProjectDocument.h"
#include "qtool/Command.h"
#include "render/StyleDesign.h"

namespace {

int Run(const std::vector<std::string>& args) {
    std::string message;
    ProjectDocument doc({}, [&message](DialData& dial) { qtool::ComputeDialCatchingMessage(dial, message); });
    std::size_t i = 0;
    if (const int status = qtool::LoadProjectArguments("gnomon", args, doc, i, message)) return status;
    if (i < args.size()) {
        std::fprintf(stderr, "qtool gnomon: unexpected argument '%s'\n", args[i].c_str());
        return 2;
    }
    if (!message.empty()) {
        std::fprintf(stderr, "qtool gnomon: %s\n", message.c_str());
        return 1;
    }
    const auto design = qview::BuildStyleDesign(doc.Dial());
    if (!design) {
        std::fprintf(stderr, "qtool gnomon: dial type %d has no gnomon construction\n", doc.Dial().DialType);
        return 1;
    }
    for (const auto& line : design->lines) std::printf("%s\n", line.text.c_str());
    std::printf("picture %d\n", design->picture);
    return 0;
}

}  // namespace

QTOOL_COMMAND("gnomon", "(FILE.qdl | NAME=VALUE ...)",
              "print the gnomon construction's text lines in order, then the id of its picture", Run);
