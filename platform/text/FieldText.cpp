/*
 * Turns numbers into field text and back, builds the prompts for refused input, and finds list
 * items by prefix. TakeNumber compares the text with ShowNumber's output before parsing it.
 */
#include "platform/text/FieldText.h"

#include "platform/text/Format.h"
#include "platform/text/Scan.h"
#include "platform/text/Translate.h"

namespace qtext {

namespace {
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
}  // namespace

std::string PromptNumber() { return "Digitare un numero."; }
std::string PromptRange(double low, double high) {
    return Format(Translated("Digitare un numero compreso tra %s e %s."), ShowNumber(low), ShowNumber(high));
}
std::string PromptMaxChars(int count) { return Format(Translated("Non digitare più di %d caratteri."), count); }

// A zero is shown without a sign: the shares of a window starting at the gnomon's foot are -0.
std::string ShowNumber(double value) { return Format("%.15g", value == 0 ? 0.0 : value); }

std::string TakeNumber(std::string_view text, double shownFrom, double& value) {
    // Fifteen digits can lose precision: 1/3 shows as 0.333333333333333, which reads back as a
    // different double. Unedited text therefore returns shownFrom itself.
    if (text == ShowNumber(shownFrom)) {
        value = shownFrom;
        return {};
    }
    // Parsing into a local keeps value unchanged when the prompt is returned.
    double v;
    if (!ReadNumber(text, v)) return PromptNumber();
    value = v;
    return {};
}

// An empty text matches the first item, if there is one.
int FindItemByPrefix(const std::vector<std::string>& items, std::string_view text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (item.size() < text.size()) continue;
        bool match = true;
        for (std::size_t k = 0; k < text.size() && match; ++k)
            match = Lower(item[k]) == Lower(text[k]);
        if (match) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace qtext
