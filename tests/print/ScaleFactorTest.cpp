// The scale of the 1:X print and of the PDF export: reading the factor, the unit's text, and
// what the scale dialog's OK changes and forgets.
#include <gtest/gtest.h>

#include <clocale>

#include "print/ScaleFactor.h"

namespace {

// Both limits are accepted, and so are blanks around the number and the exponent form. Text that
// is no number gets a different message from a number out of range.
TEST(ScaleFactor, FactorTexts) {
    struct Case {
        const char* text;
        const char* message;  // empty: accepted
        double value;
    } cases[] = {
        {"0.001", "", 0.001},
        {"10000", "", 10000},
        {" 2.5\t", "", 2.5},
        {"1e2", "", 100},
        {"0.000999", "Digitare un numero compreso tra 0.001 e 10000.", 0},
        {"10000.0001", "Digitare un numero compreso tra 0.001 e 10000.", 0},
        {"0", "Digitare un numero compreso tra 0.001 e 10000.", 0},
        {"-2", "Digitare un numero compreso tra 0.001 e 10000.", 0},
        {"dieci", "Digitare un numero.", 0},
        {"", "Digitare un numero.", 0},
        {"1,5", "Digitare un numero.", 0},
    };
    for (const Case& c : cases) {
        // A value no row expects, to show that a refused text leaves the caller's factor as it
        // was.
        double value = 7;
        EXPECT_EQ(qprint::TakeScaleFactor(c.text, 1.0, value), c.message) << c.text;
        EXPECT_DOUBLE_EQ(value, *c.message ? 7.0 : c.value) << c.text;
    }
}

TEST(ScaleFactor, ThePointIsTheDecimalSeparatorInAnyLocale) {
    // Null when the locale is not installed. Under a decimal comma, a parser that followed the
    // locale would stop at the point and read 1 instead of 1.5.
    const char* italian = std::setlocale(LC_NUMERIC, "it_IT.UTF-8");
    double value = 0;
    EXPECT_EQ(qprint::TakeScaleFactor("1.5", 1.0, value), "");
    EXPECT_DOUBLE_EQ(value, 1.5);
    // The locale belongs to the whole process, so it is restored before the skip, which leaves the
    // test at once.
    std::setlocale(LC_NUMERIC, "C");
    if (!italian) GTEST_SKIP() << "no Italian locale to try";
}

// Unit 0 is centimetres and 1 is inches, which any other text selects, even "cm" without its
// point. Two inches give 2 * 2.54 = 5.08.
TEST(ScaleFactor, OnlyExactlyCmIsCentimetres) {
    EXPECT_EQ(qprint::UnitOfText("cm."), 0);
    for (const char* text : {"in.", "cm", "CM.", "", "cm. "}) EXPECT_EQ(qprint::UnitOfText(text), 1) << text;
    EXPECT_DOUBLE_EQ(qprint::CentimetresPerUnit(2, "cm."), 2);
    EXPECT_DOUBLE_EQ(qprint::CentimetresPerUnit(2, "in."), 5.08);
}

TEST(ScaleFactor, OkForgetsTheSelectionOnlyForANewScale) {
    struct Case {
        const char* what;
        qprint::ScaleChoice choice;
        int kept;
    } cases[] = {
        {"unchanged", {1, 1.0, "cm."}, 1},
        {"numbering only", {0, 1.0, "cm."}, 1},
        {"factor", {1, 2.0, "cm."}, 0},
        {"unit", {1, 1.0, "in."}, 0},
    };
    for (const Case& c : cases) {
        qrender::DialViewState view;
        // One sheet at the start and one far along the array show that all of the selection is
        // dropped, not just its beginning.
        view.SelectedPages[0] = view.SelectedPages[998] = 1;
        qprint::ApplyScaleChoice(view, c.choice);
        EXPECT_EQ(view.SelectedPages[0], c.kept) << c.what;
        EXPECT_EQ(view.SelectedPages[998], c.kept) << c.what;
        // Numbering, factor and unit are stored in every case, also when the selection is kept.
        EXPECT_EQ(view.NumberSheets, c.choice.numberSheets) << c.what;
        EXPECT_DOUBLE_EQ(view.PrintScaleFactor, c.choice.factor) << c.what;
        EXPECT_EQ(view.PrintScaleUnit, qprint::UnitOfText(c.choice.unitText)) << c.what;
    }
    qrender::DialViewState view;
    view.PrintScaleUnit = 1;
    EXPECT_EQ(qprint::ScaleChoiceOf(view).unitText, "in.");
}

TEST(ScaleFactor, PrintOneToXNeedsTheDialTheGridAndASheet) {
    struct Case {
        bool defined;
        int show, selected;
        bool enabled;
    } cases[] = {
        {true, 1, 1, true}, {true, 0, 1, false}, {true, 1, 0, false}, {false, 1, 1, false},
    };
    for (const Case& c : cases) {
        qrender::DialViewState view;
        view.ShowPages = c.show;
        // One selected sheet at any index is enough; the row with 0 here leaves the selection
        // empty.
        view.SelectedPages[41] = c.selected;
        EXPECT_EQ(qprint::PrintOneToXEnabled(c.defined, view), c.enabled);
    }
    qrender::DialViewState view;
    view.ShowPages = 1;
    view.SelectedPages[7] = 1;
    // Forgetting the sheets also hides the grid, so both conditions for the print are gone.
    qprint::ForgetSheets(view);
    EXPECT_EQ(view.ShowPages, 0);
    EXPECT_EQ(view.SelectedPages[7], 0);
}

}  // namespace
