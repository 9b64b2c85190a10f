#pragma once
// The texts of the dialogs' fields without windows: a number as its edit shows it and reads it
// back, the standard prompts when a field's text is refused, and the list item that a typed text
// selects. Messages are UTF-8 in the interface language (Translated).
#include <string>
#include <string_view>
#include <vector>

namespace qtext {

// Standard prompts of the platform's data exchange.
std::string PromptNumber();                            // "Digitare un numero."
std::string PromptRange(double low, double high);      // "Digitare un numero compreso tra %1 e %2."
std::string PromptMaxChars(int count);                 // "Non digitare più di %1 caratteri."

// Numbers in a number edit: shown in the shortest form ("%.15g") and read back; a text that the
// user left as it was shown gives back the exact value it was made from.
std::string ShowNumber(double value);
// Empty when read (value updated), else the prompt "Digitare un numero.".
std::string TakeNumber(std::string_view text, double shownFrom, double& value);

// The combo boxes' selection of a text: the first item that begins with it, case-insensitively;
// -1 when none does.
int FindItemByPrefix(const std::vector<std::string>& items, std::string_view text);

}  // namespace qtext
