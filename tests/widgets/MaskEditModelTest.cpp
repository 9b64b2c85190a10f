/*
 * Drives the model of a masked edit field for angles (ddd:mm:ss) without a window, by feeding it
 * characters and keys and reading back text, caret and beeps. The model holds the window's text,
 * its own copy in Text, and LastValid, from which backspace restores characters. Text set by the
 * program fills all three, and typing then overwrites in place. A model made without a mask
 * behaves as a plain edit field.
 */
#include "widgets/MaskEditModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qmask::MaskEditModel;

struct TypingCase {
    const char* name;
    const char* start;     // text put in by the program (window, Text and LastValid)
    int firstFieldMax;     // SetFirstFieldMax, or -1 to keep "179"
    std::size_t caret;     // selection start
    std::size_t selEnd;    // selection end (the caret's position when nothing is selected)
    const char* keys;      // characters typed; '\b' is backspace
    const char* expected;  // window text afterwards
    std::size_t caretAfter;
    int beeps;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// TypingCase. Without it a failing row would be shown as raw bytes instead of by its name.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class MaskTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(MaskTyping, GivesTheText) {
    const TypingCase& c = GetParam();
    MaskEditModel m = MaskEditModel::Angle();
    if (c.firstFieldMax >= 0) m.SetFirstFieldMax(c.firstFieldMax);
    m.SetProgramText(c.start);
    m.SetSel(c.caret, c.selEnd);
    // Where char is signed, a character above 0x7F would reach OnChar as a negative number without
    // the cast.
    for (const char* k = c.keys; *k; ++k) m.OnChar(static_cast<unsigned char>(*k));
    EXPECT_EQ(m.WindowText(), c.expected);
    EXPECT_EQ(m.Text, c.expected) << "the control's copy follows the window";
    EXPECT_EQ(m.Caret(), c.caretAfter);
    EXPECT_EQ(m.Beeps(), c.beeps);
}

// A character of the wrong kind beeps, while a digit too large for its place is dropped silently.
// Digits are checked against the maximum up to the caret and no further, so typing 1 over 099
// gives 199 although the maximum is 179. Backspace puts back the character of LastValid: after
// "12" the text is 125:30:00, and one backspace brings back the 4. After "1234" the first
// backspace restores the 3 of the minutes, and the second just steps onto the colon.
INSTANTIATE_TEST_SUITE_P(
    Table, MaskTyping,
    ::testing::Values(
        TypingCase{"OverwritesAndTypesTheColons", "045:30:00", -1, 0, 0, "1234559", "123:45:59", 9, 0},
        TypingCase{"SecondsOverMaximumDroppedSilently", "045:30:00", -1, 0, 0, "123456", "123:45:00",
                   7, 0},
        TypingCase{"LatitudeFirstDigitOnlyZero", "000:00:00", 89, 0, 0, "1", "000:00:00", 0, 0},
        TypingCase{"LatitudeNineAfterZeroDropped", "000:00:00", 89, 0, 0, "09", "000:00:00", 1, 0},
        TypingCase{"LatitudeEightyNineAccepted", "000:00:00", 89, 0, 0, "089", "089:00:00", 4, 0},
        TypingCase{"EightAfterOneRefused", "000:00:00", -1, 0, 0, "18", "100:00:00", 1, 0},
        TypingCase{"OneSeventyNineAccepted", "000:00:00", -1, 0, 0, "179", "179:00:00", 4, 0},
        TypingCase{"EarlierDigitDoesNotRecheckLaterOnes", "099:00:00", -1, 0, 0, "1", "199:00:00", 1,
                   0},
        TypingCase{"MinutesTensOverFiveDropped", "045:30:00", -1, 4, 4, "6", "045:30:00", 4, 0},
        TypingCase{"MinutesAfterFiveNineAccepted", "045:30:00", -1, 4, 4, "59", "045:59:00", 7, 0},
        TypingCase{"CaretOnColonSkipsIt", "045:30:00", -1, 3, 3, "5", "045:50:00", 5, 0},
        TypingCase{"PastTheEndBeeps", "045:30:00", -1, 9, 9, "1", "045:30:00", 9, 1},
        TypingCase{"LetterBeeps", "045:30:00", -1, 0, 0, "a", "045:30:00", 0, 1},
        TypingCase{"BackspaceRestoresLastValid", "045:30:00", -1, 0, 0, "12\b", "145:30:00", 1, 0},
        TypingCase{"BackspaceTwice", "045:30:00", -1, 0, 0, "12\b\b", "045:30:00", 0, 0},
        TypingCase{"BackspaceAtStartBeeps", "045:30:00", -1, 0, 0, "\b", "045:30:00", 0, 1},
        TypingCase{"BackspaceAfterColonStopsOnIt", "045:30:00", -1, 0, 0, "1234\b\b",
                   "123:30:00", 3, 0},
        // With a selection the key first collapses it to its start; a refused key changes nothing.
        TypingCase{"DigitOverSelectionReplacesOneCharacter", "045:30:00", -1, 0, 5, "1", "145:30:00",
                   1, 0},
        TypingCase{"LetterOverWholeTextChangesNothing", "045:30:00", -1, 0, 9, "a", "045:30:00", 0, 1},
        TypingCase{"DigitOverMaximumOverWholeTextChangesNothing", "045:30:00", 89, 0, 9, "5",
                   "045:30:00", 0, 0},
        TypingCase{"LetterOverSelectionFromAColonChangesNothing", "045:30:00", -1, 3, 9, "x",
                   "045:30:00", 4, 1},
        TypingCase{"BackspaceWithSelectionBeeps", "045:30:00", -1, 1, 4, "\b", "045:30:00", 1, 1}));

TEST(MaskEdit, InsertAndDeleteDoNothingUnderTheMask) {
    MaskEditModel m = MaskEditModel::Angle();
    m.SetProgramText("045:30:00");
    m.SetSel(2, 2);
    // A result of true means the key has been dealt with, so the window must not go on to edit the
    // text itself and break the mask.
    EXPECT_TRUE(m.OnKeyDown(qmask::KeyDelete));
    EXPECT_TRUE(m.OnKeyDown(qmask::KeyInsert));
    EXPECT_EQ(m.WindowText(), "045:30:00");
    EXPECT_EQ(m.Caret(), 2u);
    MaskEditModel plain;
    EXPECT_FALSE(plain.OnKeyDown(qmask::KeyDelete)) << "without a mask the window handles it";
}

TEST(MaskEdit, CharactersAboveAsciiAreNotChecked) {
    MaskEditModel m = MaskEditModel::Angle();
    m.SetProgramText("045:30:00");
    m.OnChar(0xE9);
    // The character is inserted, not overwritten, so the text grows to ten characters and no
    // longer fits the mask. The literal is split because the digits after \xE9 would otherwise be
    // read as part of the escape.
    EXPECT_EQ(m.WindowText(), "\xE9" "045:30:00");
    EXPECT_EQ(m.Beeps(), 0);
}

TEST(MaskEdit, WithoutMaskEveryKeyInserts) {
    MaskEditModel m;
    m.SetProgramText("ab");
    m.SetSel(1, 1);
    m.OnChar('x');
    EXPECT_EQ(m.WindowText(), "axb");
}

struct AngleCase {
    double value;
    const char* text;
};

class MaskSetAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(MaskSetAngle, ShowsDegreesMinutesSeconds) {
    MaskEditModel m = MaskEditModel::Angle();
    m.SetAngle(GetParam().value);
    EXPECT_EQ(m.WindowText(), GetParam().text);
    EXPECT_EQ(m.Text, GetParam().text);
    EXPECT_EQ(m.LastValid, GetParam().text);
}

// The value is rounded to whole seconds before it is split: 10.999999 x 3600 = 39599.9964 becomes
// 39600, or 011:00:00, and never shows 60 seconds. 360 is shown although typing stops at 179, as
// values set by the program are not held to the typing limit.
INSTANTIATE_TEST_SUITE_P(Table, MaskSetAngle,
                         ::testing::Values(AngleCase{10.999999, "011:00:00"},
                                           AngleCase{12.5, "012:30:00"},
                                           AngleCase{360, "360:00:00"},
                                           AngleCase{45.3825, "045:22:57"},
                                           AngleCase{0, "000:00:00"}));

TEST(MaskEdit, GetAngleReadsTheWindowText) {
    MaskEditModel m = MaskEditModel::Angle();
    m.SetWindowText("012:30:36");
    // 12 + 30 / 60 + 36 / 3600 = 12.51. A text with unfilled places has no value: one form of
    // GetAngle returns false and the other NaN, so callers of the second must test for it.
    EXPECT_DOUBLE_EQ(m.GetAngle(), 12.51);
    m.SetWindowText("0__:30:36");
    double v = 0;
    EXPECT_FALSE(m.GetAngle(v));
    EXPECT_TRUE(std::isnan(m.GetAngle()));
}

TEST(MaskEdit, FirstFieldMaxIsThreeDigits) {
    MaskEditModel m = MaskEditModel::Angle();
    m.SetFirstFieldMax(89);
    // The leading zero keeps the limit as wide as the field, so its characters line up with the
    // three typed digits.
    EXPECT_EQ(m.FieldMax1, "089");
    m.SetFirstFieldMax(360);
    EXPECT_EQ(m.FieldMax1, "360");
}

}  // namespace
