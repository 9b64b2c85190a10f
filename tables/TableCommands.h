#pragma once
// The 22 table commands of the main view: one routine keyed by (family, form). It guards on the
// dial being computed, builds the table and hands it to the table window or to the clipboard
// through a small interface that the view implements (and tests replace).
#include <string>

#include "dial/DialData.h"
#include "tables/BuildTable.h"
#include "tables/TableFamilies.h"

namespace qtables {

class TableCommandUi {
public:
    virtual ~TableCommandUi() = default;
    // The box "Definire prima i parametri dell'orologio !", captioned "Errore", error icon.
    virtual void ShowParametersFirst() = 0;
    // Replaces the table window's text and title (UTF-8) and runs it modally.
    virtual void ShowTable(const std::string& text, const std::string& title, Family family) = 0;
    // Opens the clipboard; false leaves it as it is.
    virtual bool OpenClipboard() = 0;
    // Hands the text (UTF-8) over and closes the clipboard; on failure the clipboard
    // keeps what it held.
    virtual void PutOnClipboardAndClose(const std::string& text) = 0;
    // The user's decimal separator: one UTF-8 character.
    virtual std::string DecimalSeparator() = 0;
};

// Runs one table command on the document's dial (nullptr: no document). `sunCoordinates` is
// the general setting read at the command's start.
void RunTableCommand(const TableCommand& command, const DialData* dial, bool sunCoordinates,
                     TableCommandUi& ui, const Texts& texts = ItalianTexts);

}  // namespace qtables
