// The drawing procedures on small hand-made point spans, drawn on the recording sink.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "export/Families.h"
#include "export/Procedures.h"
#include "export/RecordingSink.h"

namespace {

using qexport::RecordingSink;
using Kind = RecordingSink::Kind;

constexpr double kAbsent = 1e40;

qexport::Span SpanOf(std::initializer_list<std::array<double, 3>> points) {
    qexport::Span s;
    for (const auto& p : points) s.push_back({p[0], p[1], 0, p[2], 1});  // x, y, altitude
    return s;
}

qexport::PassRules Rules(qexport::AbsentRule absent) {
    qexport::PassRules r;
    r.usable = qdial::LitTest::Altitude(0);
    r.window = {0, 10, 0, 10};
    r.absent = absent;
    return r;
}

// The runs of a recording as lists of vertices.
std::vector<std::vector<qexport::Vec2>> Runs(const RecordingSink& sink) {
    std::vector<std::vector<qexport::Vec2>> runs;
    for (const auto& e : sink.Entries()) {
        if (e.kind == Kind::Run) runs.emplace_back();
        if (e.kind == Kind::Segment) {
            runs.back().push_back(e.a);
            runs.back().push_back(e.b);
        }
        if (e.kind == Kind::Path) runs.back().push_back(e.a);
    }
    return runs;
}

using Runs_t = std::vector<std::vector<qexport::Vec2>>;

struct PassCase {
    const char* name;
    qexport::AbsentRule absent;
    qexport::Span span;
    Runs_t runs;
};

class CurvePassCases : public ::testing::TestWithParam<PassCase> {};

TEST_P(CurvePassCases, Runs) {
    RecordingSink sink;
    qexport::RunPass(sink, GetParam().span, Rules(GetParam().absent), qexport::Stroke::Solid);
    EXPECT_EQ(Runs(sink), GetParam().runs) << GetParam().name;
}

using qexport::AbsentRule;
INSTANTIATE_TEST_SUITE_P(
    Procedures, CurvePassCases,
    ::testing::Values(
        // Every drawn segment writes both of its ends: n segments, 2n vertices.
        PassCase{"straight", AbsentRule::Ignored, SpanOf({{1, 1, 5}, {2, 2, 5}, {3, 3, 5}, {4, 4, 5}}),
                 {{{1, 1}, {2, 2}, {2, 2}, {3, 3}, {3, 3}, {4, 4}}}},
        PassCase{"absent ignored", AbsentRule::Ignored, SpanOf({{1, 1, 5}, {2, 2, 5}, {kAbsent, 0, 5}, {3, 3, 5}}),
                 {{{1, 1}, {2, 2}, {2, 2}, {3, 3}}}},
        PassCase{"absent ends the run and is bridged", AbsentRule::EndsRun,
                 SpanOf({{1, 1, 5}, {2, 2, 5}, {kAbsent, 0, 5}, {3, 3, 5}}), {{{1, 1}, {2, 2}}, {{2, 2}, {3, 3}}}},
        PassCase{"absent unusable", AbsentRule::Unusable,
                 SpanOf({{1, 1, 5}, {2, 2, 5}, {kAbsent, 0, 5}, {3, 3, 5}, {4, 4, 5}}), {{{1, 1}, {2, 2}}, {{3, 3}, {4, 4}}}},
        PassCase{"unlit point breaks", AbsentRule::Ignored, SpanOf({{1, 1, 5}, {2, 2, -1}, {3, 3, 5}, {4, 4, 5}}),
                 {{{3, 3}, {4, 4}}}},
        // A line that touches the window's edge is drawn through it, in one run.
        PassCase{"edge", AbsentRule::Ignored, SpanOf({{8, 1, 5}, {9, 1, 5}, {10, 1, 5}, {9, 2, 5}, {8, 2, 5}}),
                 {{{8, 1}, {9, 1}, {9, 1}, {10, 1}, {10, 1}, {9, 2}, {9, 2}, {8, 2}}}},
        // A line that leaves the window ends at its edge; one that comes back starts there.
        PassCase{"leaves and comes back", AbsentRule::Ignored,
                 SpanOf({{6, 1, 5}, {8, 1, 5}, {12, 3, 5}, {14, 5, 5}, {8, 8, 5}, {6, 8, 5}}),
                 {{{6, 1}, {8, 1}, {8, 1}, {10, 2}}, {{10, 7}, {8, 8}, {8, 8}, {6, 8}}}},
        // A segment with both ends outside that crosses the window is drawn between its edges.
        PassCase{"crosses a corner", AbsentRule::Ignored, SpanOf({{-2, 4, 5}, {4, -2, 5}}), {{{0, 2}, {2, 0}}}},
        // An unlit end is not cut to: the segment is not drawn.
        PassCase{"unlit beyond the edge", AbsentRule::Ignored, SpanOf({{8, 1, 5}, {9, 1, 5}, {12, 1, -1}}),
                 {{{8, 1}, {9, 1}}}}));

TEST(Procedures, ExtendedCopyOfAVerticalLineSpansTheWindow) {
    RecordingSink sink;
    qexport::ExtendedCopy(sink, SpanOf({{5, 1, 5}, {5, 2, 5}}), Rules(AbsentRule::Ignored).usable, {0, 10, -3, 8},
                          qexport::Stroke::Dotted);
    EXPECT_EQ(Runs(sink), (Runs_t{{{5, -3}, {5, 8}}}));
    EXPECT_EQ(sink.Entries()[0].stroke, qexport::Stroke::Dotted);
}

TEST(Procedures, ExtendedCopyRunsBetweenTwoCrossings) {
    RecordingSink sink;
    // The unlit first point is passed over: the line goes through (0, 0) and (1, 1).
    qexport::ExtendedCopy(sink, SpanOf({{7, 0, -1}, {0, 0, 5}, {1, 1, 5}}), Rules(AbsentRule::Ignored).usable,
                          {-10, 10, -5, 5}, qexport::Stroke::Dotted);
    ASSERT_EQ(Runs(sink).size(), 1u);
    const auto run = Runs(sink)[0];
    EXPECT_NEAR(run[0].x, -5, 1e-12);
    EXPECT_NEAR(run[0].y, -5, 1e-12);
    EXPECT_NEAR(run[1].x, 5, 1e-12);
    EXPECT_NEAR(run[1].y, 5, 1e-12);
    // Fewer than two usable points: no copy.
    RecordingSink none;
    qexport::ExtendedCopy(none, SpanOf({{0, 0, 5}, {1, 1, -1}}), Rules(AbsentRule::Ignored).usable, {-10, 10, -5, 5},
                          qexport::Stroke::Dotted);
    EXPECT_TRUE(none.Entries().empty());
}

TEST(Procedures, IntervalLabelsStandBetweenLinesAndNoneBeforeTheFirst) {
    RecordingSink sink;
    qexport::IntervalLabels labels;
    qexport::DrawingNumbers taken;
    const qexport::ClipWindow w{0, 10, 0, 10};
    const qexport::IntervalLabels::Placement place{{0, 0.5}, false, true};
    auto own = [](double x, double y) { return qexport::LabelPlace{{x, y}, true}; };
    labels.After(sink, own(2, 4), true, 0, w, w, true, place, 1, taken, "temporal lines");
    EXPECT_TRUE(sink.Entries().empty());
    labels.After(sink, own(4, 6), true, 1, w, w, true, place, 1, taken, "temporal lines");
    // Same x at their own ends: no label.
    labels.After(sink, own(4, 8), true, 2, w, w, true, place, 1, taken, "temporal lines");
    labels.After(sink, own(8, 8), true, 3.5, w, w, true, place, 1, taken, "temporal lines");
    taken.Write(sink);
    const auto texts = sink.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "I");
    EXPECT_EQ(texts[0].a, (qexport::Vec2{3, 5.5}));
    EXPECT_EQ(texts[1].text, "III");
    EXPECT_EQ(texts[1].a, (qexport::Vec2{6, 8.5}));
}

// Numerals between lines moved to the window's edge: one for each interval, each text inside the
// frame and clear of the one before (the DXF's boxes: as wide as high for each character, less the
// last one's spacing of a third).
TEST(Procedures, IntervalLabelsAtTheEdgeStayInsideAndApart) {
    RecordingSink sink;
    qexport::IntervalLabels labels;
    qexport::DrawingNumbers taken;
    const qexport::ClipWindow w{0, 10, 0, 10};
    const qexport::IntervalLabels::Placement place{{0, 0}, false, true};
    auto moved = [](double x, double y) { return qexport::LabelPlace{{x, y}, false}; };
    // Three lines leaving the window's right edge close together, then one at the foot.
    labels.After(sink, moved(10, 2), true, 0, w, w, true, place, 1, taken, "temporal lines");
    labels.After(sink, moved(10, 2.5), true, 1, w, w, true, place, 1, taken, "temporal lines");
    labels.After(sink, moved(10, 3), true, 2, w, w, true, place, 1, taken, "temporal lines");
    labels.After(sink, moved(9, 10), true, 3, w, w, true, place, 1, taken, "temporal lines");
    taken.Write(sink);
    const auto texts = sink.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    std::vector<qexport::TextBox> boxes;
    for (const auto& t : texts) {
        const qexport::TextBox b = qexport::CadTextBox(t.a, t.text, 1);
        EXPECT_TRUE(b.left >= 0 && b.right <= 10 && b.top >= 0 && b.bottom <= 10) << t.text;
        for (const auto& o : boxes)
            EXPECT_FALSE(b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom) << t.text;
        boxes.push_back(b);
    }
    const double kGrid = 1e-7 * 20;  // the search places a moved text on a grid of its frame's size
    EXPECT_EQ(texts[0].text, "I");
    EXPECT_NEAR(texts[0].a.x, 10 - (1 - 1.0 / 3) / 2, kGrid);  // moved in from the edge by half its width
    EXPECT_EQ(texts[0].a.y, 2.25);
    EXPECT_EQ(texts[1].text, "II");
    EXPECT_NEAR(texts[1].a.x, 10 - (2 - 1.0 / 3) / 2, kGrid);
    EXPECT_EQ(texts[1].a.y, 3.5);  // moved down the edge, a quarter of its height below "I"
    EXPECT_EQ(texts[2].text, "III");
    EXPECT_NEAR(texts[2].a.x, 10 - (3 - 1.0 / 3) / 2, kGrid);
    EXPECT_EQ(texts[2].a.y, 6.5);
}

// A number is moved inside the frame as little as it takes, never so far that the point it hangs
// from leaves the frame; one inside stays where it is.
TEST(Procedures, NumbersKeptInsideTheFrame) {
    const qexport::ClipWindow frame{0, 10, 0, 10};
    struct Case {
        qexport::Vec2 from, at;
        const char* text;
        qexport::Vec2 want;
    } const cases[] = {
        {{5, 5}, {5, 5}, "12", {5, 5}},          // inside
        {{5, 9.5}, {5, 9.5}, "12", {5, 9}},      // hangs under the foot
        {{0.5, 5}, {0.5, 5}, "12", {(2 - 1.0 / 3) / 2, 5}},        // past the left edge
        {{10, 5}, {10, 5}, "-100", {10 - (4 - 1.0 / 3) / 2, 5}},  // past the right edge by half its width
        {{10, 5}, {10, 5}, "  20", {10 - (2 - 1.0 / 3) / 2, 5}},  // its blanks draw nothing
        {{5, 10}, {5, 10.2}, "7", {5, 9}},       // hung below a point on the foot
        {{5, 0.5}, {5, 0.5}, "123456789012", {(12 - 1.0 / 3) / 2, 0.5}},  // wider than the frame: from its left
    };
    RecordingSink sink;
    for (const Case& c : cases) {
        const qexport::Vec2 got = qexport::KeptInside(sink, frame, c.from, c.at, c.text, 1, qexport::TextAnchor::TopCenter);
        EXPECT_DOUBLE_EQ(got.x, c.want.x) << c.text;
        EXPECT_DOUBLE_EQ(got.y, c.want.y) << c.text;
    }
}

// A DXF text's box covers what it draws, centred on its point as CAD programs centre it: the blanks
// about it draw nothing ("%4d" pads " -20"), so that a number and its mirror image ("-20" or " 20"
// on either side of the same line) take boxes mirrored about their points.
TEST(Procedures, CadTextBoxCoversWhatTheTextDrawsCentredOnItsPoint) {
    struct Case {
        const char* text;
        double half;  // half its width, at height 2
    } const cases[] = {
        {" -20", 3 - 1.0 / 3}, {"-20", 3 - 1.0 / 3}, {"-20 ", 3 - 1.0 / 3}, {"  20", 2 - 1.0 / 3},
        {"   0", 1 - 1.0 / 3}, {"XII", 3 - 1.0 / 3},  {"1 2", 3 - 1.0 / 3},  {"  ", 0},
    };
    for (const Case& c : cases) {
        const qexport::TextBox b = qexport::CadTextBox({5, 1}, c.text, 2);
        EXPECT_DOUBLE_EQ(b.left, 5 - c.half) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(b.right, 5 + c.half) << '"' << c.text << '"';
        EXPECT_EQ(b.top, 1);
        EXPECT_EQ(b.bottom, 3);
    }
    // The symbol style's glyphs are not the shape font's: a full cell each, blanks included.
    const qexport::TextBox signs = qexport::CadSymbolBox({5, 1}, "^ d", 2);
    EXPECT_EQ(signs.left, 2);
    EXPECT_EQ(signs.right, 8);
}

TEST(Procedures, SignMarks) {
    EXPECT_EQ(qexport::SignMark(0), "g");
    EXPECT_EQ(qexport::SignMark(6), "^ ");
    EXPECT_EQ(qexport::SignMark(24), "g");
    EXPECT_EQ(qexport::SignMark(7), "");
    std::vector<qexport::SpanPoint> ends;
    for (int k = 1; k <= 25; ++k) ends.push_back({double(k), double(k % 3 == 0 ? 20 : 1), 0, 5, 1});
    qexport::SpanPoint anchor;
    ASSERT_TRUE(qexport::NthCountedEnd(ends, 20, {}, anchor));
    EXPECT_EQ(anchor.X, 20);
    const qexport::ClipWindow w{0, 100, 0, 10};
    ASSERT_TRUE(qexport::NthCountedEnd(ends, 2, [&w](const qexport::SpanPoint& e) { return w.Inside(e); }, anchor));
    EXPECT_EQ(anchor.X, 2);
    EXPECT_FALSE(qexport::NthCountedEnd(ends, 26, {}, anchor));
}

class WithDial : public ::testing::Test {
protected:
    void SetUp() override {
        dial = std::make_unique<DialData>();
        dial->XMin = -10;
        dial->XMax = 10;
        dial->YMin = -10;
        dial->YMax = 10;
    }
    std::unique_ptr<DialData> dial;
};

TEST_F(WithDial, DateMarkAfterTheThirdSegmentOfARunOnly) {
    auto& line = dial->DateLines[3].Points;
    for (int k = 0; k <= 240; ++k) line[k] = DialPoint{0, -9 + k * 0.05, 1, 0, k < 10 ? -5.0 : 5.0};
    dial->Equinozi = 1;
    qexport::DateLineRules rules;
    rules.pass = Rules(AbsentRule::Unusable);
    rules.pass.window = {-10, 10, -10, 10};
    RecordingSink sink;
    qexport::DrawDateLine(sink, *dial, 3, rules, 0.4);
    const auto marks = sink.Of(Kind::Symbol);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].text, "^  d");
    EXPECT_DOUBLE_EQ(marks[0].a.x, -9 + 13 * 0.05);
    // Usable from its first point on: never counted to three.
    for (int k = 0; k <= 240; ++k) line[k].Altitude = 5;
    RecordingSink unmarked;
    qexport::DrawDateLine(unmarked, *dial, 3, rules, 0.4);
    EXPECT_TRUE(unmarked.Of(Kind::Symbol).empty());
    EXPECT_EQ(unmarked.Of(Kind::Run).size(), 1u);
}

TEST_F(WithDial, OnlyBellTowerHoursMakeTheOddItalianRecordsWhole) {
    for (int r = 0; r < 49; ++r) {
        dial->ItalianCurves[r].Value = r / 2.0;
        for (int k = 0; k <= 94; ++k) dial->ItalianCurves[r].Points[k] = DialPoint{0, r - 5.0, -9 + k * 0.1, 0, 10};
    }
    dial->OreCampanile = 1;
    qexport::PassRules rules;
    rules.usable = qdial::LitTest{};
    rules.window = qexport::PlainWindow(*dial);
    RecordingSink sink;
    qexport::DrawingNumbers taken, halfTaken;
    qexport::FamilyPlan plan = qexport::PlanOf(qexport::kItalianFamily, rules);
    plan.lastRecord = 5;
    qexport::DrawFamily(sink, *dial, plan, 0.4, taken);
    taken.Write(sink);
    const auto runs = sink.Of(Kind::Run, "italic lines");
    ASSERT_EQ(runs.size(), 3u);  // records 1, 3, 5
    for (const auto& r : runs) EXPECT_EQ(r.stroke, qexport::Stroke::Solid);
    const auto labels = sink.Of(Kind::Text);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, " 0");  // hour 0.5, truncated
    EXPECT_EQ(labels[1].text, " 1");
    // With half hours the even records come in, dotted and unlabelled.
    dial->Mezzore = 1;
    RecordingSink halves;
    qexport::DrawFamily(halves, *dial, plan, 0.4, halfTaken);
    halfTaken.Write(halves);
    EXPECT_EQ(halves.Of(Kind::Run).size(), 6u);
    EXPECT_EQ(halves.Of(Kind::Run)[0].stroke, qexport::Stroke::Dotted);
    EXPECT_EQ(halves.Of(Kind::Text).size(), 3u);
}

TEST_F(WithDial, ASingleHalfHourLemniscateIsDrawnWhole) {
    for (auto& rec : dial->FrenchLines)
        for (auto& p : rec.Analemma) p = DialPoint{0, kAbsent, kAbsent, 0, 10};
    for (int d = 0; d < 365; ++d)
        dial->FrenchLines[25].Analemma[d] = DialPoint{0, std::sin(d * 0.0172), std::sin(2 * d * 0.0172), 0, 10};
    dial->Lemniscata_12 = 1;
    dial->Lemniscata_tutte = 1;  // the single hour wins
    dial->LemniscataHour = 12;
    dial->LemniscataHalfHour = 1;
    dial->Lemniscata_inv_prim = 1;
    dial->Lemniscata_est_aut = 1;
    dial->FrenchLines[25].Hour = 12.5;
    dial->FrenchLines[25].DatePoints[6] = DialPoint{0, 0, 0, 0, 10};
    qexport::LemniscateRules rules;
    rules.pass.usable = qdial::LitTest::Altitude(0);
    rules.pass.window = qexport::PlainWindow(*dial);
    rules.labelWindow = rules.pass.window;
    rules.labelLit = rules.pass.usable;
    RecordingSink sink;
    qexport::DrawingNumbers taken;
    qexport::DrawLemniscates(sink, *dial, rules, 0.4, taken);
    const auto runs = sink.Of(Kind::Run);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].stroke, qexport::Stroke::Solid);
    EXPECT_EQ(sink.Of(Kind::Segment).size(), 365u);  // days -11 .. 354: 366 points
    ASSERT_EQ(sink.Of(Kind::Text).size(), 1u);
    EXPECT_EQ(sink.Of(Kind::Text)[0].text, "12");
    // Neither half of the year: nothing.
    dial->Lemniscata_inv_prim = dial->Lemniscata_est_aut = 0;
    RecordingSink none;
    qexport::DrawingNumbers noneTaken;
    qexport::DrawLemniscates(none, *dial, rules, 0.4, noneTaken);
    EXPECT_TRUE(none.Entries().empty());
}

// The noon points 0 to 94 evenly from (50, 2) to (50, 96) (y = 2 + i), with the points
// `change` alters.
struct NoonCase {
    const char* name;
    double latitude;
    std::function<void(std::array<DialPoint, 365>&)> change;
    Runs_t runs;
    std::vector<qexport::Vec2> bells;
};

class NoonLine : public ::testing::TestWithParam<NoonCase> {};

// The noon line joins the run of noon points present and lit (in front of a wall facing south:
// azimuth within 90 degrees), where the noon shadow falls; the bell hangs from the run's end in
// the summer of the dial's hemisphere (June's, point 94's, in the north; December's, point 0's,
// in the south). A point that does not exist (a wall facing west puts it near 1.5e16) or is not
// a number ends the run; fewer than two points draw nothing.
TEST_P(NoonLine, DrawnOverTheLitRun) {
    const NoonCase& c = GetParam();
    auto dial = std::make_unique<DialData>();
    dial->Campana = 1;
    dial->Latitude = c.latitude;
    auto& points = dial->TemporalCurves[12].Points;
    for (int i = 0; i <= 94; ++i) points[static_cast<std::size_t>(i)] = DialPoint{0, 50, 2.0 + i, 0, 60};
    if (c.change) c.change(points);
    RecordingSink sink;
    qexport::DrawNoonLine(sink, *dial, qdial::LitTest::Wall(90), {0, 100, 0, 100}, qexport::Stroke::DashedInForce,
                          {0, 0.25}, 2);
    EXPECT_EQ(Runs(sink), c.runs) << c.name;
    if (!c.runs.empty()) {
        EXPECT_EQ(sink.Entries()[0].stroke, qexport::Stroke::DashedInForce) << c.name;
    }
    std::vector<qexport::Vec2> bells;
    for (const auto& e : sink.Of(Kind::Symbol)) {
        EXPECT_EQ(e.text, "%");
        bells.push_back(e.a);
    }
    EXPECT_EQ(bells, c.bells) << c.name;
}

// The page clips the noon line at its frame: the line ends at the window's edge, and its bell
// hangs from the end drawn on point 94's side, its glyph (2 high, as wide) inside the window;
// a line wholly outside the window has no bell.
struct BellCase {
    const char* name;
    qexport::Vec2 p0, p94;
    Runs_t runs;
    std::vector<qexport::Vec2> bells;
};

class NoonBell : public ::testing::TestWithParam<BellCase> {};

TEST_P(NoonBell, HangsFromTheLinesDrawnEnd) {
    const BellCase& c = GetParam();
    auto dial = std::make_unique<DialData>();
    dial->Campana = 1;
    dial->TemporalCurves[12].Points[0] = DialPoint{0, c.p0.x, c.p0.y, 0, 0};
    dial->TemporalCurves[12].Points[94] = DialPoint{0, c.p94.x, c.p94.y, 0, 0};
    RecordingSink sink;
    qexport::DrawNoonLine(sink, *dial, qdial::LitTest{}, {0, 100, 0, 100}, qexport::Stroke::Dotted, {0, 0.25}, 2);
    EXPECT_EQ(Runs(sink), c.runs) << c.name;
    std::vector<qexport::Vec2> bells;
    for (const auto& e : sink.Of(Kind::Symbol)) bells.push_back(e.a);
    EXPECT_EQ(bells, c.bells) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, NoonBell,
    ::testing::Values(BellCase{"inside", {50, 60}, {50, 80}, {{{50, 60}, {50, 80}}}, {{50, 80.25}}},
                      BellCase{"past the lower edge", {50, 60}, {50, 160}, {{{50, 60}, {50, 100}}}, {{50, 98}}},
                      BellCase{"past the upper edge", {50, 60}, {50, -40}, {{{50, 60}, {50, 0}}}, {{50, 0.25}}},
                      BellCase{"across the window", {-50, 50}, {150, 50}, {{{0, 50}, {100, 50}}}, {{99, 50.25}}},
                      BellCase{"beside the window", {-50, -10}, {150, -10}, {}, {}},
                      BellCase{"far below it", {0, 1200}, {0, 1300}, {}, {}}));

// Points i and up, or up to i, behind the wall (the sun's azimuth from its normal 95 degrees).
std::function<void(std::array<DialPoint, 365>&)> Shaded(int from, int to) {
    return [=](std::array<DialPoint, 365>& p) {
        for (int i = from; i <= to; ++i) p[static_cast<std::size_t>(i)].Azimuth = 95;
    };
}
std::function<void(std::array<DialPoint, 365>&)> At(int i, double x, double y) {
    return [=](std::array<DialPoint, 365>& p) {
        p[static_cast<std::size_t>(i)].X = x;
        p[static_cast<std::size_t>(i)].Y = y;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, NoonLine,
    ::testing::Values(
        NoonCase{"all lit", 45, nullptr, {{{50, 2}, {50, 96}}}, {{50, 96.25}}},
        NoonCase{"all lit, south", -45, nullptr, {{{50, 2}, {50, 96}}}, {{50, 2.25}}},
        NoonCase{"June's end behind the wall", 10, Shaded(61, 94), {{{50, 2}, {50, 62}}}, {{50, 62.25}}},
        NoonCase{"December's end behind the wall, south", -10, Shaded(0, 20), {{{50, 23}, {50, 96}}}, {{50, 23.25}}},
        NoonCase{"December's end behind the wall, north", 10, Shaded(0, 20), {{{50, 23}, {50, 96}}}, {{50, 96.25}}},
        NoonCase{"June's point missing", 45, At(94, 1.5e16, 4), {{{50, 2}, {50, 95}}}, {{50, 95.25}}},
        NoonCase{"June's point far away", 45, At(94, 3, -1e10), {{{50, 2}, {50, 95}}}, {{50, 95.25}}},
        NoonCase{"June's point not a number", 45, At(94, NAN, 4), {{{50, 2}, {50, 95}}}, {{50, 95.25}}},
        NoonCase{"June's point infinite", 45, At(94, 3, INFINITY), {{{50, 2}, {50, 95}}}, {{50, 95.25}}},
        NoonCase{"one point lit", 45, Shaded(1, 94), {}, {}},
        NoonCase{"none lit", 45, Shaded(0, 94), {}, {}}));

}  // namespace
