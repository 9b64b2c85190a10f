/*
 * Holds one process-wide lookup that SetTextLookup replaces and Translated consults at each call;
 * a null text gives an empty string.
 */
#include "platform/text/Translate.h"

#include <utility>

namespace qtext {
namespace {

TextLookup& Lookup() {
    static TextLookup lookup;
    return lookup;
}

}  // namespace

void SetTextLookup(TextLookup lookup) { Lookup() = std::move(lookup); }

std::string Translated(const char* italian) {
    if (!italian) return {};
    return Lookup() ? Lookup()(italian) : std::string(italian);
}

}  // namespace qtext
