#pragma once
// The view's side of the table commands: the guard's box, the table window, the clipboard, the
// user's decimal separator and the interface language's texts.
#include <string>

#include "tables/TableCommands.h"
#include "tables/gui/HourTableDlg.h"

class wxWindow;

namespace qtables::gui {

class CTableCommandUi : public TableCommandUi {
public:
    CTableCommandUi(wxWindow* owner, CHourTableDlg& window) : owner_(owner), window_(window) {}

    void ShowParametersFirst() override;
    void ShowTable(const std::string& text, const std::string& title, Family family) override;
    bool OpenClipboard() override;
    void PutOnClipboardAndClose(const std::string& text) override;
    std::string DecimalSeparator() override;

private:
    wxWindow* owner_;
    CHourTableDlg& window_;
};

// An Italian text in the interface language.
std::string InterfaceText(const char* italian);

}  // namespace qtables::gui
