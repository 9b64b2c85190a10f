#pragma once
// The About box: the program's name and version, the legal notice and the disclaimer.
#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow* parent);

    wxString Disclaimer;
    wxString VersionLine;
    wxString LegalLine;

    // Puts the three texts into the dialog's controls.
    bool TransferDataToWindow() override;

    // "\"%s\" versione %d.%d" with the program file's name and the version.
    static wxString FormatVersionLine(const wxString& programName, int major, int minor);
    // "%s - %s" with the legal notice and the company text.
    static wxString FormatLegalLine(const std::string& legal, const std::string& company);

private:
    class wxStaticText* versionText_ = nullptr;
    class wxStaticText* legalText_ = nullptr;
    class wxTextCtrl* disclaimerText_ = nullptr;
};
