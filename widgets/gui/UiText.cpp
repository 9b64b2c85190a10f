/*
 * Converts text both ways by passing through UTF-8.
 */
#include "widgets/gui/UiText.h"

#include "platform/text/Cp1252.h"

namespace qui {

wxString ToUi(const std::string& cp1252) { return wxString::FromUTF8(qtext::Cp1252ToUtf8(cp1252)); }

std::string FromUi(const wxString& text) {
    // Naming wxConvUTF8 keeps the bytes independent of the current locale.
    return qtext::Utf8ToCp1252(text.ToStdString(wxConvUTF8));
}

}  // namespace qui
