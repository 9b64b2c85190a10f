#include "print/gui/DialogHelp.h"

#include <wx/event.h>
#include <wx/window.h>

#include "params/gui/UiSupport.h"

void BindHelpButton(wxWindow* dialog, int helpButton, const std::string& topic) {
    dialog->Bind(wxEVT_BUTTON, [dialog, topic](wxCommandEvent&) { qparams::gui::OpenHelpTopic(dialog, topic); },
                 helpButton);
}
