#pragma once
// The scale of the drawings on paper: "1 unità = factor unit", the unit "cm." or "in.". The 1:X
// print's scale dialog and the PDF export's scale dialog read and check the factor alike (0.001
// to 10000), and the 1:X commands keep their rules here: when Stampa 1:X is enabled, what the
// dialog's OK changes and which selections it forgets. No wx.
#include <string>
#include <string_view>

#include "render/ViewState.h"

namespace qprint {

constexpr double kMinScaleFactor = 0.001;
constexpr double kMaxScaleFactor = 10000;
// The unit choice's two texts, in the list's (sorted) order: 0 centimetres, 1 inches.
constexpr const char* kUnitTexts[2] = {"cm.", "in."};
// At most this many characters of the factor's text are read.
constexpr std::size_t kFactorChars = 31;

// 0 (centimetres) only for exactly "cm.", 1 (inches) for any other text.
int UnitOfText(std::string_view text);
// The length of one dial unit in centimetres: the factor, x 2.54 unless the unit is "cm.".
inline double CentimetresPerUnit(double factor, std::string_view unit) {
    return unit == "cm." ? factor : factor * 2.54;
}

// Reads the factor's text (its first 31 characters); a text left as `shownFrom` was shown gives
// that value back exactly. Empty when accepted (`value` set), else the message to show:
// "Digitare un numero." or "Digitare un numero compreso tra 0.001 e 10000.".
std::string TakeScaleFactor(std::string_view text, double shownFrom, double& value);

// The commands of the 1:X print.
// Stampa 1:X: a computed dial, the grid shown and at least one sheet selected.
bool PrintOneToXEnabled(bool dialDefined, const qrender::DialViewState& view);

// What the scale dialog's OK hands back.
struct ScaleChoice {
    int numberSheets = 1;
    double factor = 1.0;
    std::string unitText = "cm.";
};
// The dialog's fields as the view's fields give them.
ScaleChoice ScaleChoiceOf(const qrender::DialViewState& view);
// OK: the numbering, the factor and the unit; a new factor or unit forgets the selection of
// sheets 1 to 999, a new numbering alone keeps it.
void ApplyScaleChoice(qrender::DialViewState& view, const ScaleChoice& choice);
// Any change of the document: the grid hidden and every selection forgotten.
void ForgetSheets(qrender::DialViewState& view);

}  // namespace qprint
