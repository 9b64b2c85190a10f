#pragma once
// The main menu (menu 128).
#include <wx/menu.h>

namespace qres {

// Builds menu 128 in the current interface language. `recentFiles` receives the popup that
// shows the recent-file list (filled by the file history).
wxMenuBar* BuildMainMenu(wxMenu** recentFiles = nullptr);

}  // namespace qres
