#pragma once
// Small services of the parameters and places windows: text conversion between the record's
// Windows-1252 and the interface, the clipboard's text, the message boxes of the pages.
#include <functional>
#include <string>

#include <wx/string.h>

class wxWindow;

namespace qparams::gui {

wxString ToUi(const std::string& cp1252);
std::string FromUi(const wxString& text);

// The clipboard's text as single-byte text, empty when there is none.
std::string ClipboardText();
// Replaces the clipboard reader (tests); an empty function brings the clipboard back.
void SetClipboardSource(std::function<std::string()> source);

// The help file of the interface language (the application's HelpFile); "QuadrelioHelp.chm"
// until the application sets its source.
std::string HelpFileName();
void SetHelpFileSource(std::function<std::string()> source);
// Opens a topic of the help file ("html\\Places.htm"); a missing file is reported only when
// `reportMissing` is set.
void OpenHelpTopic(wxWindow* owner, const std::string& topic, bool reportMissing = true);

// A page's or dialog's message (Italian UTF-8, translated here) in a box captioned with the
// application's title.
void ShowPageMessage(wxWindow* parent, const std::string& message);

}  // namespace qparams::gui
