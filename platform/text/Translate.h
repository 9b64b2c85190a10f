#pragma once
// The interface language of the texts that the models build themselves. A message with values
// in it ("Il valore di %s non è un numero") is translated as its Italian format, before the
// values go in: once formatted, no catalog knows it. The models take their formats and words
// through Translated; the program installs the lookup of its language catalog, and without one
// (qtool, the models' tests) every text stays Italian. No wx.
#include <functional>
#include <string>

namespace qtext {

// Gives the text shown for an Italian interface text (UTF-8).
using TextLookup = std::function<std::string(const char* italian)>;

// Installs the lookup; an empty one gives the Italian texts again.
void SetTextLookup(TextLookup lookup);

// The text `italian` (UTF-8) in the interface language: the installed lookup's answer, or the
// text itself.
std::string Translated(const char* italian);

}  // namespace qtext
