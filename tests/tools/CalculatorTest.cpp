// The calculation tools: the angle conversions and the right triangle's three buttons.
#include "tools/Calculator.h"

#include <gtest/gtest.h>

#include "widgets/MaskEditModel.h"

namespace {

// Holds the calculator to a text-in, text-out contract: typed strings go in, and formatted strings
// come back with a message that is empty on success. Rows of the tables below become separate
// parameterized tests, and the triangle rows supply the test names as well. Angle reduction is
// checked alone and then through the mask edit, so both conversion directions meet at the same
// value. Triangle solving works in place, so the tests compare all four fields, including those
// that must stay untouched.
struct ReduceCase {
    const char* text;
    const char* decimal;
};
class Reduce : public ::testing::TestWithParam<ReduceCase> {};
TEST_P(Reduce, IntoZeroToThreeSixty) {
    const qtools::ReducedAngle r = qtools::ReduceDecimalAngle(GetParam().text);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.decimalText, GetParam().decimal);
}
// Whole turns are taken off or added: 725 - 720 = 5 and -750.5 + 1080 = 329.5. Positive multiples
// of 360 stay at 360, while -360 and -0 give 0. Trailing letters are ignored once a number has
// been read.
INSTANTIATE_TEST_SUITE_P(Table, Reduce,
                         ::testing::Values(ReduceCase{"32.263", "32.263"}, ReduceCase{"-30", "330.000"},
                                           ReduceCase{"725", "5.000"}, ReduceCase{"360", "360.000"},
                                           ReduceCase{"720", "360.000"}, ReduceCase{"-360", "0.000"},
                                           ReduceCase{"-0", "0.000"}, ReduceCase{"-750.5", "329.500"},
                                           ReduceCase{"1e20", "280.000"}, ReduceCase{"12abc", "12.000"}));

TEST(ReduceAngle, TextsThatAreNotANumberChangeNothing) {
    for (const char* text : {"", "abc", "-", "inf", "nan", "1e999"}) {
        const qtools::ReducedAngle r = qtools::ReduceDecimalAngle(text);
        EXPECT_EQ(r.message, "Digitare un numero.") << text;
        EXPECT_EQ(r.decimalText, "") << text;
    }
}

TEST(AngleConversion, BothWaysThroughTheAngleEdit) {
    qmask::MaskEditModel edit = qmask::MaskEditModel::Angle();
    // Reduced angles can be 360 itself, so the first field gets that maximum before an angle is
    // loaded.
    edit.SetFirstFieldMax(360);
    edit.SetAngle(qtools::ReduceDecimalAngle("32.263").degrees);
    // 0.263 degrees is 15.78 minutes, and 0.78 minutes is 46.8 seconds, rounded to 47. Reading
    // back gives 32.26306, which three decimals hide.
    EXPECT_EQ(edit.WindowText(), "032:15:47");
    edit.SetWindowText("032:15:47");
    EXPECT_EQ(qtools::DecimalText(edit.GetAngle()), "32.263");
}

struct TriangleCase {
    const char* name;
    int button;
    qtools::Triangle in, out;
    const char* message;
};
class Triangles : public ::testing::TestWithParam<TriangleCase> {};
TEST_P(Triangles, SolveAndCleanTheirInputs) {
    const TriangleCase& c = GetParam();
    qtools::Triangle t = c.in;
    EXPECT_EQ(qtools::SolveTriangle(c.button, t), c.message);
    EXPECT_EQ(t.alpha, c.out.alpha);
    EXPECT_EQ(t.ab, c.out.ab);
    EXPECT_EQ(t.bc, c.out.bc);
    EXPECT_EQ(t.ac, c.out.ac);
}
// Button 1085 solves from AB and BC, 1087 from alpha and AB, 1086 from alpha and BC. Negative
// sides become 0 and angles are held to 0..90. At 90 degrees the tangent of the nearest double is
// finite, hence the huge sides. An unreadable input leaves all fields as typed, whereas a zero
// angle still rewrites the two inputs.
INSTANTIATE_TEST_SUITE_P(
    Table, Triangles,
    ::testing::Values(
        TriangleCase{"TwoSides", 1085, {"", "10", "10", ""}, {"45.00", "10.00", "10.00", "14.14"}, ""},
        TriangleCase{"NoAdjacentSide", 1085, {"", "0", "10", ""}, {"90.00", "0.00", "10.00", "10.00"}, ""},
        TriangleCase{"NegativeSide", 1085, {"", "-4", "3", ""}, {"90.00", "0.00", "3.00", "3.00"}, ""},
        TriangleCase{"AngleAndAdjacent", 1087, {"45", "10", "", ""}, {"45.00", "10.00", "10.00", "14.14"}, ""},
        TriangleCase{"RightAngleIsHuge", 1087, {"90", "10", "", ""},
                     {"90.00", "10.00", "163312393531953696.00", "163312393531953696.00"}, ""},
        TriangleCase{"AngleClamped", 1087, {"120", "1", "", ""},
                     {"90.00", "1.00", "16331239353195370.00", "16331239353195370.00"}, ""},
        TriangleCase{"AsTyped", 1086, {"30", "x", "5.77", "y"}, {"30.00", "9.99", "5.77", "11.54"}, ""},
        TriangleCase{"NegativeAngle", 1086, {"-5", "3", "7", "8"}, {"0.00", "3", "7.00", "8"},
                     "Con un angolo di 0 gradi il triangolo non esiste."},
        TriangleCase{"NotANumber", 1087, {"abc", "10", "1", "2"}, {"abc", "10", "1", "2"}, "Digitare un numero."},
        TriangleCase{"SecondNotANumber", 1085, {"1", "3", "", "2"}, {"1", "3", "", "2"}, "Digitare un numero."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triangle, OpensWithThirtyDegreesAndTen) {
    const qtools::Triangle t = qtools::StartTriangle();
    EXPECT_EQ(t.alpha, "30.00");
    EXPECT_EQ(t.ab, "10.00");
    EXPECT_EQ(t.bc, "5.77");
    // 10 / cos 30 is 11.547. The "AsTyped" row gives 11.54 because it starts from the already
    // rounded 5.77.
    EXPECT_EQ(t.ac, "11.55");
}

}  // namespace
