/*
 * Checks and stores the scale of the 1:X print and decides when sheet selections are dropped.
 * ScaleChoiceOf and ApplyScaleChoice form a round trip through the dialog, with the unit held as 0
 * or 1 in the view and as text in between.
 */
#include "print/ScaleFactor.h"

#include "platform/text/FieldText.h"

namespace qprint {

int UnitOfText(std::string_view text) { return text == "cm." ? 0 : 1; }

std::string TakeScaleFactor(std::string_view text, double shownFrom, double& value) {
    double read = value;
    const std::string prompt = qtext::TakeNumber(text.substr(0, kFactorChars), shownFrom, read);
    if (!prompt.empty()) return prompt;
    // Written as a negated range so that NaN is refused too; value keeps its old number until both
    // checks pass.
    if (!(read >= kMinScaleFactor && read <= kMaxScaleFactor))
        return qtext::PromptRange(kMinScaleFactor, kMaxScaleFactor);
    value = read;
    return {};
}

bool PrintOneToXEnabled(bool dialDefined, const qrender::DialViewState& view) {
    if (!dialDefined || !view.ShowPages) return false;
    for (int selected : view.SelectedPages)
        if (selected) return true;
    return false;
}

ScaleChoice ScaleChoiceOf(const qrender::DialViewState& view) {
    return ScaleChoice{view.NumberSheets, view.PrintScaleFactor, view.PrintScaleUnit ? "in." : "cm."};
}

void ApplyScaleChoice(qrender::DialViewState& view, const ScaleChoice& choice) {
    const double oldFactor = view.PrintScaleFactor;
    const int oldUnit = view.PrintScaleUnit;
    view.NumberSheets = choice.numberSheets;
    view.PrintScaleFactor = choice.factor;
    view.PrintScaleUnit = UnitOfText(choice.unitText);
    // The comparison is exact, so an unchanged factor must come back as the identical double or
    // the selection is lost.
    if (view.PrintScaleFactor != oldFactor || view.PrintScaleUnit != oldUnit)
        for (int n = 0; n < 999; ++n) view.SelectedPages[static_cast<std::size_t>(n)] = 0;
}

void ForgetSheets(qrender::DialViewState& view) {
    view.ShowPages = 0;
    view.SelectedPages.fill(0);
}

}  // namespace qprint
