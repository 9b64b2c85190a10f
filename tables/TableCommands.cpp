#include "tables/TableCommands.h"

namespace qtables {

void RunTableCommand(const TableCommand& command, const DialData* dial, bool sunCoordinates,
                     TableCommandUi& ui, const Texts& texts) {
    if (!dial) return;
    if (dial->ParametersDefined == 0) {
        ui.ShowParametersFirst();
        return;
    }
    TableOptions options;
    options.sunCoordinates = sunCoordinates;
    if (command.form == Form::Window) {
        const auto text = BuildTable(command.family, Form::Window, *dial, options, texts);
        if (text) ui.ShowTable(*text, texts(InfoOf(command.family).title), command.family);
        return;
    }
    // The table is built before the clipboard is touched: a table that cannot be built, or a
    // clipboard that cannot be taken, leaves the previous content in place.
    options.decimalSeparator = ui.DecimalSeparator();
    const auto text = BuildTable(command.family, Form::Clipboard, *dial, options, texts);
    if (!text || !ui.OpenClipboard()) return;
    ui.PutOnClipboardAndClose(*text);
}

}  // namespace qtables
