/*
 * Ties a button's click on a dialog to a help topic; the handler keeps its own copy of the topic
 * text because the click comes after the function has returned.
 */
#include "print/gui/DialogHelp.h"

#include <wx/event.h>
#include <wx/window.h>

#include "widgets/gui/Help.h"

void BindHelpButton(wxWindow* dialog, int helpButton, const std::string& topic) {
    dialog->Bind(wxEVT_BUTTON, [dialog, topic](wxCommandEvent&) { qui::OpenHelpTopic(dialog, topic); },
                 helpButton);
}
