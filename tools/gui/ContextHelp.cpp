/*
 * Looks up the control that sent a help event in the window's pairs and opens the help page only
 * when a nonzero topic is found.
 */
#include "tools/gui/ContextHelp.h"

#include <wx/event.h>
#include <wx/window.h>

#include "params/gui/UiSupport.h"

namespace qtools::gui {

int TopicOf(const HelpPairs& pairs, int control) {
    for (const auto& [c, topic] : pairs)
        if (c == control) return topic;
    return 0;
}

void BindContextHelp(wxWindow* window, const HelpPairs& pairs, std::function<std::string()> topic) {
    // Pairs and topic are captured by copy, so the caller's objects may go.
    window->Bind(wxEVT_HELP, [window, pairs, topic](wxHelpEvent& event) {
        const wxWindow* from = wxDynamicCast(event.GetEventObject(), wxWindow);
        const int id = from ? from->GetId() : 0;
        if (id > 0 && TopicOf(pairs, id) != 0) qparams::gui::OpenHelpTopic(window, topic());
    });
}

}  // namespace qtools::gui
