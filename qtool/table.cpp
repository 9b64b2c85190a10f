// qtool table: one table of a dial, exactly the bytes the table window or the clipboard gets.
//   qtool table (FILE.qdl | NAME=VALUE ...) FAMILY window|clip [--sun] [--sep C|locale]
#include <cstdio>

#include "widgets/commands/CommandState.h"
#include "document/ProjectDocument.h"
#include "platform/text/Utf8.h"
#include "qtool/Command.h"
#include "tables/BuildTable.h"
#include "tables/DecimalSeparator.h"

namespace {

constexpr const char* kFamilies =
    "french italian babylonian temporal twilight ascendant ecliptic azimuth elevation lemniscate eot";

int Run(const std::vector<std::string>& args) {
    std::string message;
    ProjectDocument doc({}, [&message](DialData& dial) { qtool::ComputeDialCatchingMessage(dial, message); });
    std::size_t i = 0;
    if (const int status = qtool::LoadProjectArguments("table", args, doc, i, message)) return status;
    if (!message.empty()) {
        std::fprintf(stderr, "qtool table: %s\n", message.c_str());
        return 1;
    }
    if (i + 2 > args.size()) {
        std::fprintf(stderr, "qtool table: expected FAMILY (%s) and window or clip\n", kFamilies);
        return 2;
    }
    const auto family = qtables::FamilyNamed(args[i]);
    if (!family) {
        std::fprintf(stderr, "qtool table: unknown family '%s' (%s)\n", args[i].c_str(), kFamilies);
        return 2;
    }
    const std::string& formName = args[i + 1];
    if (formName != "window" && formName != "clip") {
        std::fprintf(stderr, "qtool table: expected window or clip, got '%s'\n", formName.c_str());
        return 2;
    }
    const qtables::Form form = formName == "window" ? qtables::Form::Window : qtables::Form::Clipboard;
    qtables::TableOptions options;
    for (i += 2; i < args.size(); ++i) {
        if (args[i] == "--sun") {
            options.sunCoordinates = true;
        } else if (args[i] == "--sep" && i + 1 < args.size()) {
            const std::string& sep = args[++i];
            if (sep == "locale") {
                options.decimalSeparator = qtables::UserDecimalSeparator();
            } else if (qtext::Utf8Length(sep) == 1) {
                options.decimalSeparator = sep;
            } else {
                std::fprintf(stderr, "qtool table: --sep takes one character or 'locale'\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "qtool table: unexpected argument '%s'\n", args[i].c_str());
            return 2;
        }
    }
    const DialData& dial = doc.Dial();
    const qtables::FamilyInfo& info = qtables::InfoOf(*family);
    const auto rule = qui::RuleForCommand(info.windowCommand);
    if (rule && !qui::CommandEnabled(*rule, true, dial.DialType)) {
        std::fprintf(stderr, "qtool table: dial type %d has no %s table\n", dial.DialType, info.name);
        return 1;
    }
    const auto text = qtables::BuildTable(*family, form, dial, options);
    if (!text) {
        std::fprintf(stderr, "qtool table: dial type %d has no %s table\n", dial.DialType, info.name);
        return 1;
    }
    if (std::fwrite(text->data(), 1, text->size(), stdout) != text->size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "qtool table: cannot write the table\n");
        return 1;
    }
    return 0;
}

}  // namespace

QTOOL_COMMAND("table", "(FILE.qdl | NAME=VALUE ...) FAMILY window|clip [--sun] [--sep C|locale]",
              "write one table of a dial exactly as the table window (window) or the clipboard "
              "(clip) gets it; FAMILY is french, italian, babylonian, temporal, twilight, "
              "ascendant, ecliptic, azimuth, elevation, lemniscate or eot; --sun shows the sun's "
              "azimuth and elevation, --sep the clipboard's decimal separator",
              Run);
