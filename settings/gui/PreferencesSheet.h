#pragma once
// CPreferences: the preferences sheet, "Preferenze", over a qsettings::PreferencesModel. Four
// pages: the line styles of the screen, the printer and the clipboard (one page class, three
// instances) and the general options; "?" opens the active page's help topic and "Ripristina"
// puts the active page's factory values back. A page that is left (another tab, or OK on it)
// hands its texts to the model, and a text that does not read keeps the page, with its
// message and the focus on the field. The sheet changes nothing but its model.
//
//   qsettings::PreferencesModel model;
//   model.Fill(settings, screenPpi, printerPpi);
//   CPreferences sheet(parent, model);
//   if (sheet.ShowModal() == wxID_OK) model.CopyBack(settings);
#include <array>
#include <functional>
#include <string>

#include <wx/panel.h>

#include "settings/Preferences.h"
#include "widgets/gui/PageSheet.h"

class CColorSwatch;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

// One page of the sheet.
class CPreferencePage : public wxPanel {
public:
    CPreferencePage(wxWindow* parent, qsettings::PreferencesModel& model);
    // Model -> controls.
    virtual void Load() = 0;
    // Controls -> model when they read; false (message shown, field focused) when not.
    virtual bool Leave() = 0;

protected:
    qsettings::PreferencesModel& model_;
};

// "Schermo", "Stampante", "Clipboard e files": twenty rows of a label, a width edit and a
// colour swatch, the roof-shadow list and the character height.
class CPreferenceLinePage : public CPreferencePage {
public:
    CPreferenceLinePage(wxWindow* parent, qsettings::PreferencesModel& model, int index);
    void Load() override;
    bool Leave() override;

    wxTextCtrl* WidthEdit(int row) const { return edits_[static_cast<std::size_t>(row)]; }
    CColorSwatch* Swatch(int row) const { return Swatches[static_cast<std::size_t>(row)]; }
    wxChoice* RoofShadowList() const { return roofShadow_; }
    wxTextCtrl* FontEdit() const { return font_; }

private:
    void PlaceSwatches();

    int index_;
    std::array<wxTextCtrl*, qsettings::kRowCount> edits_{};
    std::array<CColorSwatch*, qsettings::kRowCount> Swatches{};
    wxChoice* roofShadow_ = nullptr;
    wxTextCtrl* font_ = nullptr;
};

// "Opzioni generali": how angles are typed, and what the hour-line tables show.
class CPreferenceGeneral : public CPreferencePage {
public:
    CPreferenceGeneral(wxWindow* parent, qsettings::PreferencesModel& model);
    void Load() override;
    bool Leave() override;

private:
    struct Group {
        std::int32_t qsettings::GeneralPage::*member;
        wxRadioButton* first;
        wxRadioButton* second;
    };
    std::array<Group, 5> groups_{};
};

class CPreferences : public CPageSheet {
public:
    enum { ID_HELP_BUTTON = 101, ID_RESTORE_BUTTON = 106 };
    CPreferences(wxWindow* parent, qsettings::PreferencesModel& model);

    // The help file the "?" button opens (the interface language's).
    std::string HelpFile;

    CPreferencePage* Page(int index) const;
    // The "?" and "Ripristina" buttons on the active page.
    void ShowHelp();
    void RestoreDefaults();

private:
    bool LeavePage(int index) override;
    void EnterPage(int index) override;

    qsettings::PreferencesModel& model_;
};

namespace qsettings::gui {

// Runs the sheet; true when it closed with OK. The default shows it modally.
using SheetRunner = std::function<bool(CPreferences& sheet)>;
// Replaces the modal run (tests of the running program); empty brings the modal sheet back.
void SetSheetRunner(SheetRunner run);

// The preferences command: fills the sheet from `settings` (screen and clipboard widths at
// `screenPpi`, printer widths at `printerPpi`), runs it, and on OK copies it back. True when
// the settings were changed; Cancel changes nothing.
bool RunPreferences(wxWindow* parent, UserSettings& settings, int screenPpi, int printerPpi,
                    const std::string& helpFile);

}  // namespace qsettings::gui
