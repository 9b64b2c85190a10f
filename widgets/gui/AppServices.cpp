/*
 * Gives the application's help file and printer set-up, or defaults where those fields are unset.
 */
#include "widgets/gui/AppServices.h"

#include <wx/cmndata.h>

#include "widgets/gui/Help.h"

namespace qui {

std::string AppServices::HelpFile() const { return helpFile ? helpFile() : CurrentHelpFile(); }

// The caller gets a copy, not the application's own object.
wxPrintData AppServices::PrintSetup() const { return printSetup ? *printSetup : wxPrintData(); }

}  // namespace qui
