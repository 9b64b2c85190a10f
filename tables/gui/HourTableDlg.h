#pragma once
// The table window of the main view. CHourTableDlg lives as long as the view and keeps the last
// table shown (Text, Title) between commands; its window exists only while DoModal runs: a
// read-only text in a fixed-pitch font, where the table's tabs and bars line the columns up,
// without buttons (Esc or the close box end it), F1 opening the help topic of the table.
#include <functional>
#include <string>

#include <wx/string.h>

class wxWindow;

class CHourTableDlg {
public:
    // The window's id and the text field's.
    static constexpr int kTextId = 1003;

    explicit CHourTableDlg(wxWindow* parent = nullptr) : parent_(parent) {}

    // The table (UTF-8, "\r\n" line ends) and the window's caption.
    std::string Text;
    wxString Title;
    // The help topic of the table ("html\\Visualizza.htm#francesi").
    std::string HelpTopic;

    // Opens a help topic for the window (the view sets it).
    using HelpOpener = std::function<void(wxWindow* owner, const std::string& topic)>;
    void SetHelpOpener(HelpOpener opener) { helpOpener_ = std::move(opener); }
    void SetParent(wxWindow* parent) { parent_ = parent; }

    // Shows the window with Text and Title until the user closes it.
    int DoModal();

private:
    wxWindow* parent_;
    HelpOpener helpOpener_;
};
