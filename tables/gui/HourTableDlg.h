#pragma once
// The table window: a table's text, read only, in a fixed-pitch font where its tabs and bars
// line the columns up. It has no buttons; Esc or the close box end it. F1 opens the help topic
// of the table's family.
#include <functional>
#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

class CHourTableDlg : public wxDialog {
public:
    explicit CHourTableDlg(wxWindow* parent = nullptr);

    // The table (Windows-1252, "\r\n" line ends) and the window's caption (UTF-8), kept until
    // the next table replaces them.
    std::string Text;
    wxString Title;
    // The help topic of the table ("html\\Visualizza.htm#francesi").
    std::string HelpTopic;

    // Opens a help topic for the window (the view sets it; tests record the requests).
    using HelpOpener = std::function<void(wxWindow* owner, const std::string& topic)>;
    void SetHelpOpener(HelpOpener opener) { helpOpener_ = std::move(opener); }

    // The window, created on first use (tests read its text).
    wxTextCtrl* TextControl() const { return edit_; }

    int ShowModal() override;
    bool TransferDataToWindow() override;

private:
    void Create(wxWindow* parent);
    void OnShow(wxShowEvent& event);
    void OnHelp(wxHelpEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OpenHelp();

    wxWindow* parent_ = nullptr;
    wxTextCtrl* edit_ = nullptr;
    HelpOpener helpOpener_;
};
