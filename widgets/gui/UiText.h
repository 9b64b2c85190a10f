#pragma once
// Text between the project's single-byte Windows-1252 and the interface's wxString.
#include <string>

#include <wx/string.h>

namespace qui {

wxString ToUi(const std::string& cp1252);
std::string FromUi(const wxString& text);

}  // namespace qui
