#pragma once
// What the program puts on the clipboard (pictures, tables) goes through here, so that the data
// it hands over is always freed: when it is replaced, when another program takes the clipboard,
// and at exit. The text it takes from there (a placemark to paste) comes through ClipboardText.
#include <functional>
#include <string>

class wxDataObject;

namespace qui {

// Hands `data` to the clipboard, which must be open, and which owns it from now on; false when
// the clipboard refused it.
bool SetClipboardData(wxDataObject* data);

// Gives up the clipboard and frees what the program offered there. The application calls it at
// exit, before wx takes the clipboard down.
void ReleaseClipboard();

// The clipboard's text in UTF-8, empty when there is none.
std::string ClipboardText();
// Replaces the clipboard reader (tests); an empty function brings the clipboard back.
void SetClipboardSource(std::function<std::string()> source);

}  // namespace qui
