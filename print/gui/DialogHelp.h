#pragma once
// The "?" button of the small output dialogs: it opens the dialog's help topic ("cannot find
// help file" when its page is missing, the dialog staying open).
#include <string>

class wxWindow;

void BindHelpButton(wxWindow* dialog, int helpButton, const std::string& topic);
