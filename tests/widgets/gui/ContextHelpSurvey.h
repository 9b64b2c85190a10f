#pragma once
// Asks for the context help of every control of a dialog in each help language of the build tree,
// as F1 would, and reports the controls that have a pair and the pairs whose text is missing.
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/Help.h"

#include <set>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/window.h>
#include "TestPaths.h"

namespace qtest {

struct ContextHelpSurvey {
    std::set<int> pairedControls;      // ids of the controls that found a pair
    std::vector<std::string> missing;  // "help set: control id -> context id" without a text
};

inline void AskEveryControl(wxWindow* window, std::vector<wxWindow*>& out) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (child->GetId() > 0) out.push_back(child);
        AskEveryControl(child, out);
    }
}

inline ContextHelpSurvey SurveyContextHelp(wxWindow* dialog) {
    ContextHelpSurvey survey;
    std::vector<wxWindow*> controls;
    AskEveryControl(dialog, controls);
    qui::SetProgramPath(std::string(QUADRELIO_BINARY_DIR) + "/app/quadrelio");
    for (const char* set : {"QuadrelioHelp.chm", "QuadrelioHelpENU.chm", "QuadrelioHelpCSY.chm"}) {
        qui::SetHelpFileSource([set] { return std::string(set); });
        for (wxWindow* control : controls) {
            qui::SetContextPopupHandler([&](wxWindow*, int contextId, const wxString& text) {
                survey.pairedControls.insert(control->GetId());
                if (text.empty())
                    survey.missing.push_back(std::string(set) + ": " + std::to_string(control->GetId()) + " -> " +
                                             std::to_string(contextId));
            });
            wxHelpEvent help(wxEVT_HELP, control->GetId(), wxDefaultPosition, wxHelpEvent::Origin_HelpButton);
            help.SetEventObject(control);
            control->GetEventHandler()->ProcessEvent(help);
        }
    }
    qui::SetContextPopupHandler({});
    qui::SetHelpFileSource({});
    qui::SetProgramPath({});
    return survey;
}

}  // namespace qtest
