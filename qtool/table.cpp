// qtool table: one table of a dial, exactly the bytes the table window or the clipboard gets.
//   qtool table (FILE.qdl | NAME=VALUE ...) FAMILY window|clip [--sun] [--sep C|locale]
#include <cstdio>

#include "platform/text/Utf8.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"
#include "tables/BuildTable.h"
#include "tables/DecimalSeparator.h"
#include "widgets/CommandState.h"

namespace {

// This list serves the messages only; FamilyNamed decides which names are accepted, so a new
// family has to be added here by hand.
constexpr const char* kFamilies =
    "french italian babylonian temporal twilight ascendant ecliptic azimuth elevation lemniscate eot";

int Run(const std::vector<std::string>& args) {
    qtool::ProjectArguments project("table", args);
    if (const int status = project.Load()) return status;
    // A message from the dial's computation ends the command, so no table is written for such a
    // dial.
    if (project.ReportComputeMessage()) return 1;
    // Both words are required, and this count is what allows the two Take calls below without a
    // further test.
    if (project.Left() < 2)
        return project.Fail(std::string("expected FAMILY (") + kFamilies + ") and window or clip");
    const std::string familyName = project.Take();
    const auto family = qtables::FamilyNamed(familyName);
    if (!family) return project.Fail("unknown family '" + familyName + "' (" + kFamilies + ")");
    const std::string formName = project.Take();
    if (formName != "window" && formName != "clip")
        return project.Fail("expected window or clip, got '" + formName + "'");
    const qtables::Form form = formName == "window" ? qtables::Form::Window : qtables::Form::Clipboard;
    qtables::TableOptions options;
    // The options may come in any order, and a later --sep replaces an earlier one. A --sep at the
    // very end has no value, fails the Left() > 1 test and ends up in the last branch like an
    // unknown word.
    while (project.Left() > 0) {
        if (project.Peek() == "--sun") {
            project.Take();
            options.sunCoordinates = true;
        } else if (project.Peek() == "--sep" && project.Left() > 1) {
            project.Take();
            const std::string sep = project.Take();
            if (sep == "locale") {
                options.decimalSeparator = qtables::UserDecimalSeparator();
            } else if (qtext::Utf8Length(sep) == 1) {
                options.decimalSeparator = sep;
            } else {
                return project.Fail("--sep takes one character or 'locale'");
            }
        } else {
            return project.NoneLeft();
        }
    }
    const DialData& dial = project.Dial();
    const qtables::FamilyInfo& info = qtables::InfoOf(*family);
    const auto rule = qui::RuleForCommand(info.windowCommand);
    // A family whose window command has no rule skips this test. BuildTable can still return
    // nothing for the dial, which gives the same message and status.
    if (rule && !qui::CommandEnabled(*rule, true, dial.DialType)) {
        std::fprintf(stderr, "qtool table: dial type %d has no %s table\n", DialKindIndex(dial.DialType), info.name);
        return 1;
    }
    const auto text = qtables::BuildTable(*family, form, dial, options);
    if (!text) {
        std::fprintf(stderr, "qtool table: dial type %d has no %s table\n", DialKindIndex(dial.DialType), info.name);
        return 1;
    }
    // The flush is part of the test because stdout is buffered: a full disk may show only when the
    // buffer is written out. Writing by size passes the text on unchanged, and an empty table
    // counts as written.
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
