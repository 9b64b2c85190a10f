#include "platform/canvas/TextLayout.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/canvas/RecordingCanvas.h"

namespace qcanvas {
namespace {

// Every byte 10 units wide, lines 50 high.
TextLayoutResult Layout(std::string_view text, const Rect& box, unsigned flags) {
    return LayoutText(text, box, flags, 50, [](std::string_view s) { return static_cast<int>(s.size()) * 10; });
}

struct BoxCase {
    const char* name;
    const char* text;
    Rect box;
    unsigned flags;
    std::vector<Point> expected;  // top-left of each line
};

class DrawTextBoxRules : public ::testing::TestWithParam<BoxCase> {};

TEST_P(DrawTextBoxRules, PlacesLinesLikeTheClassicDrawText) {
    const BoxCase& c = GetParam();
    TextLayoutResult r = Layout(c.text, c.box, c.flags);
    ASSERT_EQ(r.lines.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(r.lines[i].topLeft, c.expected[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTextBoxRules,
    ::testing::Values(
        // Left-aligned, top at the box's top (y up: the box's top has the larger y).
        BoxCase{"Left", "12", {1000, 500, 1400, -300}, kTextNoClip, {{1000, 500}}},
        // Vertical centring is ignored without the single-line flag: the top stays at the top.
        BoxCase{"VCenterMultiLineIgnored", "12", {1000, 500, 1400, -300}, kTextVCenter | kTextNoClip, {{1000, 500}}},
        // Centred horizontally: 20 wide in a 400 box.
        BoxCase{"Center", "12", {1000, 500, 1400, -300}, kTextCenter | kTextVCenter | kTextNoClip, {{1190, 500}}},
        // Single line, vertically centred: middle of the box is 100, half a line above it.
        BoxCase{"VCenterSingle", "12", {1000, 500, 1400, -300},
                kTextCenter | kTextVCenter | kTextSingleLine, {{1190, 125}}},
        // A zero-size box centres a single line on the point.
        BoxCase{"ZeroBoxSingle", "XII", {700, 800, 700, 800},
                kTextCenter | kTextVCenter | kTextSingleLine | kTextNoClip, {{685, 825}}},
        // A zero-size box without the single-line flag: centred across, hanging below the point.
        BoxCase{"ZeroBoxMulti", "XII", {700, 800, 700, 800}, kTextCenter | kTextVCenter | kTextNoClip, {{685, 800}}},
        // CR LF breaks lines; each line centred on its own; lines go down (smaller y).
        BoxCase{"CrLf", "ab\r\ncdef", {0, 0, 100, -200}, kTextCenter | kTextNoClip, {{40, 0}, {30, -50}}},
        // A lone LF or CR breaks too, and an empty line keeps its height.
        BoxCase{"LoneBreaks", "a\n\rb", {0, 0, 100, -200}, kTextNoClip, {{0, 0}, {0, -50}, {0, -100}}},
        // Single line: the break characters are dropped.
        BoxCase{"SingleLineDropsBreaks", "ab\r\ncd", {0, 0, 100, -200}, kTextSingleLine | kTextNoClip, {{0, 0}}},
        BoxCase{"Right", "abc", {0, 0, 100, -200}, kTextRight | kTextNoClip, {{70, 0}}},
        BoxCase{"BottomSingle", "abc", {0, 0, 100, -200}, kTextBottom | kTextSingleLine, {{0, -150}}},
        // Word break: the words fill the box's width (90) and the next one starts a line.
        BoxCase{"WordBreak", "ab cd efgh", {0, 0, 90, -200}, kTextCenter | kTextWordBreak | kTextNoClip,
                {{20, 0}, {25, -50}}},
        // A word wider than the box stays whole on its own line, centred across the box.
        BoxCase{"WordBreakLongWord", "Equazione del Tempo", {0, 0, 80, -200},
                kTextCenter | kTextWordBreak | kTextNoClip, {{-5, 0}, {25, -50}, {15, -100}}},
        // CR LF still breaks; a text that fits stays one line.
        BoxCase{"WordBreakCrLf", "ab\r\ncd", {0, 0, 100, -200}, kTextWordBreak | kTextNoClip,
                {{0, 0}, {0, -50}}},
        // The single-line flag wins over word break.
        BoxCase{"WordBreakSingleLine", "ab cd efgh", {0, 0, 40, -200},
                kTextWordBreak | kTextSingleLine | kTextNoClip, {{0, 0}}},
        // Boxes at the ends of the int range (the labels of points far beyond a window): a
        // position past an end stops there, and a box as wide as the range is centred in it.
        BoxCase{"CentredOnAPointAtTheRangesEnds", "12", {-INT_MAX, INT_MAX, -INT_MAX, INT_MAX},
                kTextCenter | kTextVCenter | kTextSingleLine | kTextNoClip, {{INT_MIN, INT_MAX}}},
        BoxCase{"BottomAtTheTopEnd", "abc", {0, INT_MAX, 100, INT_MAX - 10}, kTextBottom | kTextSingleLine,
                {{0, INT_MAX}}},
        BoxCase{"TheWholeRangeWide", "a\nb", {INT_MIN, INT_MIN + 10, INT_MAX, INT_MIN},
                kTextCenter | kTextWordBreak | kTextNoClip, {{-6, INT_MIN + 10}, {-6, INT_MIN}}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(DrawText, ClipsUnlessNoClip) {
    EXPECT_TRUE(Layout("a", {0, 0, 10, -10}, kTextCenter).clip);
    EXPECT_FALSE(Layout("a", {0, 0, 10, -10}, kTextCenter | kTextNoClip).clip);
}

TEST(DrawText, WordBreakLinesAndFlagName) {
    const TextLayoutResult r = Layout("Equazione del Tempo", {0, 0, 120, -200}, kTextWordBreak | kTextNoClip);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].text, "Equazione");
    EXPECT_EQ(r.lines[1].text, "del Tempo");
    EXPECT_EQ(TextFlagsName(kTextCenter | kTextWordBreak | kTextNoClip), "CENTER|NOCLIP|WORDBREAK");
}

TEST(DrawText, EmptyTextDrawsNothing) { EXPECT_TRUE(Layout("", {0, 0, 10, -10}, 0).lines.empty()); }

TEST(RecordingCanvas, LogsTextWithItsLayout) {
    RecordingCanvas canvas;
    canvas.SetFont(Font{"Arial", -200, 0, 0, false});  // em 200: bytes 100 wide, lines 230 high
    canvas.DrawText("XIV", {1000, 0, 1000, 0}, kTextCenter | kTextVCenter | kTextNoClip);
    ASSERT_EQ(canvas.Log().size(), 2u);
    EXPECT_EQ(canvas.Log()[0], "font \"Arial\" -200 0 0");
    EXPECT_EQ(canvas.Log()[1], "text 1000,0,1000,0 CENTER|VCENTER|NOCLIP \"XIV\" @850,0");
}

TEST(RecordingCanvas, CellHeightFontsMeasureByTheCell) {
    RecordingCanvas canvas;
    canvas.SetFont(Font{"Arial", 230, 0, 0, false});
    EXPECT_EQ(canvas.LineHeight(), 230);
    EXPECT_EQ(canvas.MeasureText("ab").cx, 200);
}

TEST(RecordingCanvas, LogsStateChangesOnceAndPrimitivesInOrder) {
    RecordingCanvas canvas;
    canvas.SetPen(Pen::Dash(4, Rgb(255, 0, 0)));
    canvas.SetPen(Pen::Dash(4, Rgb(255, 0, 0)));
    canvas.SetBrush(Brush::None());
    canvas.MoveTo({1, 2});
    canvas.LineTo({3, -4});
    canvas.SetClip(Rect{0, 0, 10, -10});
    canvas.Ellipse({-100, 33, 100, -33});
    canvas.SetClip(std::nullopt);
    canvas.MaskFillPolygon({{0, 0}, {10, 0}, {10, -10}},
                           Pattern8::FromBits({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, Rgb(255, 255, 255), 0));
    EXPECT_EQ(canvas.Text(),
              "pen dash 4 #FF0000\n"
              "brush null\n"
              "moveto 1,2\n"
              "lineto 3,-4\n"
              "clip 0,0,10,-10\n"
              "ellipse -100,33,100,-33\n"
              "clip none\n"
              "maskfill #FFFFFF #000000 3 0,0 10,0 10,-10\n");
}

}  // namespace
}  // namespace qcanvas
