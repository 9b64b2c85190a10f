/*
 * Builds the main window once and then keeps it current through event handlers. Create stores the
 * settings pointer and makes the frame, after which OnCreate builds menu, toolbar and status bar
 * in turn, gives up at the first bar that fails, and binds the handlers last. The update-UI
 * handlers work out enabling and check marks from the current document, Language and the bars
 * themselves, so a change of state needs no call to refresh them. The tables hold command ids
 * while events carry wx ids, so WxId and CommandOf must translate between the two.
 */
#include "app/gui/MainFrame.h"

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "document/gui/ScioteraDoc.h"
#include "params/gui/ParametersCommand.h"
#include "resources/Art.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "resources/Strings.h"
#include "widgets/CommandState.h"
#include "widgets/DialState.h"

using namespace qres;

namespace {

struct ToolItem {
    int id;  // 0 separator
    int image;
    wxItemKind kind;
};

constexpr ToolItem kTools[] = {
    {ID_FILE_NEW, 0, wxITEM_NORMAL},         {ID_FILE_OPEN, 1, wxITEM_NORMAL},
    {ID_FILE_SAVE, 2, wxITEM_NORMAL},        {0, 0, wxITEM_SEPARATOR},
    {ID_FILE_PRINT, 3, wxITEM_NORMAL},       {ID_HELP_CONTENTS, 4, wxITEM_NORMAL},
    {0, 0, wxITEM_SEPARATOR},                {ID_LANGUAGE_ITALIAN, 5, wxITEM_CHECK},
    {ID_LANGUAGE_ENGLISH, 6, wxITEM_CHECK},  {ID_LANGUAGE_CZECH, 7, wxITEM_CHECK},
    {ID_LANGUAGE_PORTUGUESE, 8, wxITEM_CHECK},
};

// The position is the language index that Language holds, so the order must stay Italian, English,
// Czech, Portuguese.
constexpr int kLanguageCommands[4] = {ID_LANGUAGE_ITALIAN, ID_LANGUAGE_ENGLISH, ID_LANGUAGE_CZECH,
                                      ID_LANGUAGE_PORTUGUESE};

}  // namespace

// Panes 4 to 6 use these texts twice: to measure their width and as the lock-key marks OnIdle
// writes.
wxString CMainFrame::PaneSizingText(int pane) {
    switch (pane) {
        case 1: return "(x , y) = (" + wxString(' ', 22) + "," + wxString(' ', 22) + ")";
        case 2: return "d =" + wxString(' ', 23);
        case 3: return "(L x H) = (" + wxString(' ', 20) + "x" + wxString(' ', 22) + ")";
        case 4: return "MA";
        case 5: return "NUM";
        case 6: return "BS";
        default: return wxString();
    }
}

bool CMainFrame::Create(wxDocManager* manager, const wxString& title, const GeneralSettings& settings) {
    settings_ = &settings;
    if (!wxDocParentFrame::Create(manager, nullptr, wxID_ANY, title, wxDefaultPosition,
                                  wxSize(1024, 768)))
        return false;
    return OnCreate();
}

bool CMainFrame::OnCreate() {
    SetIcons(ProgramIcon());
    SetMenuBar(BuildMainMenu(&recentFiles_));

    ToolBar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL | wxTB_DOCKABLE);
    if (!ToolBar) return false;
    ToolBar->SetToolBitmapSize(wxSize(kToolbarImageWidth, kToolbarImageHeight));
    CreateToolBarItems();
    if (!ToolBar->Realize()) return false;

    StatusBar = CreateStatusBar(7);
    if (!StatusBar) return false;
    SetStatusBarPane(0);
    SetPaneWidths();

    int count = 0;
    const int* gated = qui::GatedCommands(count);
    for (int i = 0; i < count; ++i) Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateGated, this, WxId(gated[i]));
    // count is written anew by this call, so the first loop must be over. A command that has a
    // rule is skipped here because the loop above is taken to have bound it.
    const int* awaiting = qui::CommandsAwaitingTheirWindow(count);
    for (int i = 0; i < count; ++i)
        if (!qui::RuleForCommand(awaiting[i]))
            Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateGated, this, WxId(awaiting[i]));
    for (int id : kLanguageCommands) Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateLanguage, this, WxId(id));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateBars, this, WxId(ID_VIEW_TOOLBAR));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateBars, this, WxId(ID_VIEW_STATUS_BAR));
    Bind(wxEVT_MENU, &CMainFrame::OnToggleBar, this, WxId(ID_VIEW_TOOLBAR));
    Bind(wxEVT_MENU, &CMainFrame::OnToggleBar, this, WxId(ID_VIEW_STATUS_BAR));
    Bind(wxEVT_MENU, &CMainFrame::OnPlaces, this, WxId(ID_PLACES));
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    return true;
}

void CMainFrame::CreateToolBarItems() {
    for (const ToolItem& t : kTools) {
        if (t.kind == wxITEM_SEPARATOR) {
            ToolBar->AddSeparator();
            continue;
        }
        ToolBar->AddTool(WxId(t.id), CommandTooltip(t.id), ToolbarImage(t.image),
                         CommandTooltip(t.id), t.kind);
        ToolBar->SetToolLongHelp(WxId(t.id), CommandHelp(t.id));
    }
}

void CMainFrame::SetPaneWidths() {
    wxClientDC dc(StatusBar);
    dc.SetFont(StatusBar->GetFont());
    // Width -1 gives pane 0 the space the others leave. Those are measured in the status bar's own
    // font, with 12 pixels added.
    int widths[7] = {-1, 0, 0, 0, 0, 0, 0};
    for (int pane = 1; pane < 7; ++pane)
        widths[pane] = dc.GetTextExtent(PaneSizingText(pane)).x + 12;
    StatusBar->SetStatusWidths(7, widths);
}

void CMainFrame::ReloadMenu() {
    wxMenuBar* old = GetMenuBar();
    SetMenuBar(BuildMainMenu(&recentFiles_));
    // SetMenuBar detaches the old bar without deleting it. Its recent-file popup dies here, so the
    // file history must have let go of that popup before ReloadMenu and take the new one from
    // RecentFilesMenu afterwards, as SwitchLanguage does.
    delete old;
    for (const ToolItem& t : kTools) {
        if (t.kind == wxITEM_SEPARATOR) continue;
        ToolBar->SetToolShortHelp(WxId(t.id), CommandTooltip(t.id));
        ToolBar->SetToolLongHelp(WxId(t.id), CommandHelp(t.id));
    }
}

const qui::DialState* CMainFrame::ActiveDial() const {
    wxDocManager* manager = GetDocumentManager();
    if (!manager) return nullptr;
    return dynamic_cast<const qui::DialState*>(manager->GetCurrentDocument());
}

void CMainFrame::OnUpdateGated(wxUpdateUIEvent& event) {
    // This test comes first, so a command awaiting its window stays disabled even if it has a rule
    // that would enable it.
    if (qui::AwaitsItsWindow(CommandOf(event.GetId()))) {
        event.Enable(false);
        return;
    }
    const auto rule = qui::RuleForCommand(CommandOf(event.GetId()));
    const qui::DialState* dial = ActiveDial();
    if (!rule || !dial) {
        event.Enable(false);
        return;
    }
    event.Enable(qui::CommandEnabled(*rule, dial->DialComputed(), dial->CurrentDialType()));
}

void CMainFrame::OnUpdateLanguage(wxUpdateUIEvent& event) {
    for (int language = 0; language < 4; ++language)
        if (WxId(kLanguageCommands[language]) == event.GetId()) event.Check(Language == language);
}

void CMainFrame::OnUpdateBars(wxUpdateUIEvent& event) {
    wxWindow* bar = event.GetId() == WxId(ID_VIEW_TOOLBAR) ? static_cast<wxWindow*>(ToolBar)
                                                     : static_cast<wxWindow*>(StatusBar);
    event.Check(bar && bar->IsShown());
}

void CMainFrame::OnToggleBar(wxCommandEvent& event) {
    wxWindow* bar = event.GetId() == WxId(ID_VIEW_TOOLBAR) ? static_cast<wxWindow*>(ToolBar)
                                                     : static_cast<wxWindow*>(StatusBar);
    if (!bar) return;
    bar->Show(!bar->IsShown());
    // Showing or hiding a bar does not lay the frame out again; the size event makes the client
    // area take up or give back the room.
    SendSizeEvent();
}

void CMainFrame::OnPlaces(wxCommandEvent&) {
    // The places manager, without a parent window; its result is not used.
    const DialData* dial = nullptr;
    // Without a project dial stays null and the command still runs. settings_ must be set by then,
    // which Create does first.
    if (wxDocManager* manager = GetDocumentManager())
        if (auto* doc = dynamic_cast<CScioteraDoc*>(manager->GetCurrentDocument())) dial = &doc->Dial();
    qparams::gui::RunPlacesCommand(nullptr, dial, qparams::gui::FormatsOf(*settings_));
}

void CMainFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (!StatusBar) return;
    static constexpr wxKeyCode kKeys[3] = {WXK_CAPITAL, WXK_NUMLOCK, WXK_SCROLL};
    for (int i = 0; i < 3; ++i) {
        const bool on = wxGetKeyState(kKeys[i]);
        // The first pass writes the three panes whatever the key states; later ones write just on
        // a change, as idle events come often. Caps Lock switched on puts "MA" in pane 4.
        if (lockInitialised_ && on == lockStates_[i]) continue;
        lockStates_[i] = on;
        StatusBar->SetStatusText(on ? PaneSizingText(4 + i) : wxString(), 4 + i);
    }
    lockInitialised_ = true;
}
