#pragma once
// The tools' context help: a help request from one of a window's controls that has a topic in
// the window's (control, topic) pairs opens the window's help page; any other request is only
// reported handled.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class wxWindow;

namespace qtools::gui {

using HelpPairs = std::vector<std::pair<int, int>>;

// The topic of `control` in `pairs`, 0 when it has none.
int TopicOf(const HelpPairs& pairs, int control);
// Binds the help request of `window` (F1 and the title bar's "?") to the page `topic` of the
// help file ("html\\ParametriSolari.htm"); `topic` is asked at each request.
void BindContextHelp(wxWindow* window, const HelpPairs& pairs, std::function<std::string()> topic);

}  // namespace qtools::gui
