#include "widgets/gui/ContextHelp.h"

#include <fstream>
#include <iterator>

#include <wx/cshelp.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/tipwin.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "widgets/gui/Help.h"

namespace qui {

namespace {

ContextPopupHandler& PopupOverride() {
    static ContextPopupHandler handler;
    return handler;
}

// The context id of the control asked about, or of the nearest parent up to `window` that has one.
int ContextIdOf(wxWindow* control, wxWindow* window, const ContextHelpPairs& pairs) {
    for (wxWindow* w = control; w; w = w->GetParent()) {
        if (const int id = ContextIdFor(pairs, w->GetId())) return id;
        if (w == window || w->IsTopLevel()) break;
    }
    return 0;
}

bool IsInside(wxWindow* w, wxWindow* window) {
    for (; w; w = w->IsTopLevel() ? nullptr : w->GetParent())
        if (w == window) return true;
    return false;
}

// The popup of a context text. While it is open it looks at every key first: GTK gives it no
// keyboard focus of its own (its keys come to its window as bare key presses, or go on to the
// dialog's field), and Esc closes it there, before the dialog could take that Esc for its Cancel.
class ContextTip : public wxTipWindow, public wxEventFilter {
public:
    ContextTip(wxWindow* control, const wxString& text) : wxTipWindow(control, text, control->FromDIP(320)) {
        wxEvtHandler::AddFilter(this);
    }
    ~ContextTip() override { wxEvtHandler::RemoveFilter(this); }
    ContextTip(const ContextTip&) = delete;
    ContextTip& operator=(const ContextTip&) = delete;

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if ((type != wxEVT_CHAR_HOOK && type != wxEVT_KEY_DOWN) || !IsShown()) return Event_Skip;
        const auto& key = static_cast<const wxKeyEvent&>(event);
        if (key.GetKeyCode() != WXK_ESCAPE || key.HasAnyModifiers()) return Event_Skip;
        Close();
        return Event_Processed;
    }
};

}  // namespace

std::string ContextHelpText(const std::string& helpFile, int contextId) {
    const HelpPage file = FindHelpPage(helpFile, "cshelp.txt");
    if (file.path.empty()) return {};
    std::ifstream in(file.path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ContextHelpTexts::Parse(text).Text(contextId);
}

void ShowContextPopup(wxWindow* control, const wxString& text) {
    auto* tip = new ContextTip(control, text);
    // Under the field rather than at the pointer, which F1 leaves anywhere.
    const wxRect field = control->GetScreenRect();
    tip->Position(field.GetBottomLeft() + wxPoint(0, 1), wxSize(0, 0));
}

void SetContextPopupHandler(ContextPopupHandler handler) { PopupOverride() = std::move(handler); }

wxWindow* FocusedControlOf(const wxKeyEvent& key) {
    if (auto* target = wxDynamicCast(key.GetEventObject(), wxWindow)) return target;
    return wxWindow::FindFocus();
}

bool AskAboutFocusedField(wxWindow* window, const wxKeyEvent& f1) {
    wxWindow* focus = FocusedControlOf(f1);
    if (!IsInside(focus, window) || focus == window) return false;
    wxHelpEvent help(wxEVT_HELP, focus->GetId(), wxDefaultPosition, wxHelpEvent::Origin_Keyboard);
    help.SetEventObject(focus);
    return focus->GetEventHandler()->ProcessEvent(help);
}

void BindContextHelp(wxWindow* window, ContextHelpPairs pairs) {
    window->Bind(wxEVT_HELP, [window, pairs = std::move(pairs)](wxHelpEvent& event) {
        auto* control = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (!control) control = window->FindWindow(event.GetId());
        if (!control) return;
        const int contextId = ContextIdOf(control, window, pairs);
        if (contextId == 0) return;
        const wxString text = wxString::FromUTF8(ContextHelpText(CurrentHelpFile(), contextId));
        if (PopupOverride())
            PopupOverride()(control, contextId, text);
        else if (!text.empty())
            ShowContextPopup(control, text);
    });
    // F1 asks about the field that has the focus; Shift+F1 lets the next click choose it.
    window->Bind(wxEVT_CHAR_HOOK, [window](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_F1) {
            event.Skip();
            return;
        }
        if (event.GetModifiers() == wxMOD_SHIFT) {
            wxContextHelp pick(wxGetTopLevelParent(window));
            return;
        }
        if (event.HasAnyModifiers() || !AskAboutFocusedField(window, event)) event.Skip();
    });
}

}  // namespace qui
