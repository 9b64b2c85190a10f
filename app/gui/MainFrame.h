#pragma once
// The main window: menus, toolbar, status bar, the enabling of the commands that need a
// computed dial, the check mark of the current interface language, and the places manager.
#include <wx/docview.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

struct GeneralSettings;
namespace qui {
class DialState;
}

class CMainFrame : public wxDocParentFrame {
public:
    CMainFrame() = default;

    // Creates the window with its menu, toolbar and status bar; false when the toolbar or the
    // status bar cannot be created. `settings` (the application's, which outlive the window)
    // gives the places manager its angle formats.
    bool Create(wxDocManager* manager, const wxString& title, const GeneralSettings& settings);

    wxStatusBar* StatusBar = nullptr;
    // Current interface language: 0 Italian, 1 English, 2 Czech, 3 Portuguese (Brazil).
    int Language = 0;
    wxToolBar* ToolBar = nullptr;

    // Replaces the menu by menu 128 of the current language, and gives the toolbar its
    // tooltips again.
    void ReloadMenu();
    // The popup that shows the recent-file list.
    wxMenu* RecentFilesMenu() const { return recentFiles_; }

    // The status-bar pane texts that size the panes.
    static wxString PaneSizingText(int pane);

private:
    bool OnCreate();
    void CreateToolBarItems();
    void SetPaneWidths();
    const qui::DialState* ActiveDial() const;

    const GeneralSettings* settings_ = nullptr;

    void OnUpdateGated(wxUpdateUIEvent& event);
    void OnUpdateLanguage(wxUpdateUIEvent& event);
    void OnUpdateBars(wxUpdateUIEvent& event);
    void OnToggleBar(wxCommandEvent& event);
    void OnPlaces(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxMenu* recentFiles_ = nullptr;
    bool lockStates_[3] = {false, false, false};
    bool lockInitialised_ = false;
};
