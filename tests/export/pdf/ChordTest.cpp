// The chord pass of the PDF page on small point arrays: where runs start and end, which point
// anchors them, what absent and failing points do, and where a run turns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "export/Procedures.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"

namespace {

using qexport::RecordingSink;

constexpr double kAbsent = 1e10;
constexpr double kFails = -1;  // an azimuth that fails the test below

struct P {
    double x, y, azimuth = 0;
};

struct ChordCase {
    const char* name;
    std::vector<P> points;
    bool absentEndsRun;
    bool leavingPassedOver;
    // The anchor's own window: none, 0..5 x 0..5, or -10..20 x -10..20 (beyond the clip window).
    enum { Clip, Small, Wide } anchorWindow;
    std::string segments;
};

class Chords : public ::testing::TestWithParam<ChordCase> {};

TEST_P(Chords, StrokesFromTheAnchor) {
    const ChordCase& c = GetParam();
    qexport::Span span;
    for (const P& p : c.points) {
        qexport::SpanPoint s;
        s.X = p.x;
        s.Y = p.y;
        s.Azimuth = p.azimuth;
        span.push_back(s);
    }
    qexport::PassRules rules;
    rules.usable = qdial::LitTest::StoredWall(0.5);  // azimuth 0 passes, kFails does not
    rules.window = {0, 10, 0, 10};
    qexport::ChordRules chords;
    chords.on = true;
    chords.absentEndsRun = c.absentEndsRun;
    chords.leavingPassedOver = c.leavingPassedOver;
    chords.ownAnchorWindow = c.anchorWindow != ChordCase::Clip;
    chords.anchorWindow = c.anchorWindow == ChordCase::Small ? qexport::ClipWindow{0, 5, 0, 5}
                                                             : qexport::ClipWindow{-10, 20, -10, 20};
    RecordingSink sink;
    qexport::RunChords(sink, span, rules, chords, qexport::Stroke::Solid);
    std::string segments;
    for (const auto& e : sink.Of(RecordingSink::Kind::Segment))
        segments += std::to_string(int(e.a.x)) + "," + std::to_string(int(e.a.y)) + "-" +
                    std::to_string(int(e.b.x)) + "," + std::to_string(int(e.b.y)) + " ";
    EXPECT_EQ(segments, c.segments);
    EXPECT_EQ(sink.Of(RecordingSink::Kind::Run).size(), sink.Of(RecordingSink::Kind::Segment).size());
}

INSTANTIATE_TEST_SUITE_P(
    Pdf, Chords,
    ::testing::Values(
        // A line entering the window starts its chord at the edge (0, 1.67); one leaving it ends
        // its chord at the edge (10, 4.4), and coming back starts one at the edge (10, 4.75).
        ChordCase{"EnteringStartsAtTheEdge", {{-5, 5}, {1, 1}, {2, 2}, {3, 3}}, false, false, ChordCase::Clip,
                  "0,1-1,1 1,1-3,3 "},
        ChordCase{"LeavingEndsAtTheEdge", {{1, 1}, {2, 2}, {12, 5}, {4, 4}}, false, false, ChordCase::Clip,
                  "1,1-2,2 2,2-10,4 10,4-4,4 "},
        ChordCase{"FailingPointClearsTheAnchor", {{1, 1}, {2, 2}, {3, 3, kFails}, {4, 4}, {5, 5}}, false, false,
                  ChordCase::Clip, "1,1-2,2 4,4-5,5 "},
        ChordCase{"AbsentPointIgnored", {{1, 1}, {2, 2}, {kAbsent, 0}, {3, 3}}, false, false, ChordCase::Clip, "1,1-3,3 "},
        ChordCase{"AbsentPointEndsTheRunKeepsTheAnchor", {{1, 1}, {2, 2}, {kAbsent, 0}, {3, 3}}, true, false,
                  ChordCase::Clip, "1,1-2,2 1,1-3,3 "},
        ChordCase{"LeavingSegmentPassedOver", {{1, 1}, {2, 2}, {12, 5}, {4, 4}}, false, true, ChordCase::Clip,
                  "1,1-2,2 2,2-10,4 10,4-4,4 "},
        // A straight line across the window: one chord from edge to edge.
        ChordCase{"EdgeToEdge", {{-3, 5}, {1, 5}, {5, 5}, {9, 5}, {13, 5}}, false, false, ChordCase::Clip, "0,5-10,5 "},
        // A segment crossing the window with both ends outside: a chord between its edges.
        ChordCase{"CrossingSegment", {{-2, 4}, {4, -2}}, false, false, ChordCase::Clip, "0,2-2,0 "},
        ChordCase{"AnchorInItsOwnWindow", {{7, 7}, {1, 1}, {8, 8}}, false, false, ChordCase::Small, "1,1-8,8 "},
        // No chord runs outside the clip window: the anchor is the first point inside both
        // windows, or the edge where the line enters the clip window.
        ChordCase{"AnchorInsideTheClipWindowToo", {{15, 5}, {12, 5}, {1, 1}, {12, 9}, {4, 4}}, false, true,
                  ChordCase::Wide, "10,4-1,1 1,1-10,7 10,7-4,4 "},
        // One chord stands for a run only while it goes straight on: a line that turns back
        // along itself (an azimuth line through the zenith's point) or bends (a line whose days
        // without the hour are left at one point off it) starts a new chord where it turns.
        ChordCase{"TurningBackStartsAChordAtTheTurn", {{4, 4}, {2, 2}, {1, 1}, {6, 6}, {8, 8}}, false, false,
                  ChordCase::Clip, "4,4-1,1 1,1-8,8 "},
        ChordCase{"BendStartsAChordAtTheBend", {{1, 1}, {1, 1}, {2, 2}, {4, 3}, {6, 4}}, false, false, ChordCase::Clip,
                  "1,1-2,2 2,2-6,4 "},
        ChordCase{"RepeatedPointKeepsTheChord", {{1, 1}, {2, 2}, {2, 2}, {3, 3}}, false, false, ChordCase::Clip,
                  "1,1-3,3 "},
        ChordCase{"LoneAnchorDrawsNothing", {{1, 1}, {2, 2, kFails}}, false, false, ChordCase::Clip, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the PDF page has no chords its lines are the DXF's segments, one for one.
TEST(PdfDrawing, SegmentRenderingEqualsTheDxfSegments) {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->DialType = DialKind::HorizontalOrthographic;
    d->OreFrancesi = 1;
    d->OreItaliche = 1;
    d->ComputeDial();
    RecordingSink dxf, pdf;
    qexport::DrawDialVector(dxf, *d, qexport::Target::Dxf);
    qexport::DrawDialVector(pdf, *d, qexport::Target::Pdf);
    for (const char* layer : {"french lines", "italic lines", "day lines"}) {
        const auto a = dxf.Of(RecordingSink::Kind::Segment, layer);
        const auto b = pdf.Of(RecordingSink::Kind::Segment, layer);
        ASSERT_FALSE(a.empty()) << layer;
        ASSERT_EQ(a.size(), b.size()) << layer;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].a, b[i].a) << layer << " " << i;
            EXPECT_EQ(a[i].b, b[i].b) << layer << " " << i;
        }
    }
}

// Type 0's straight families become chords on the PDF page: fewer, longer strokes.
TEST(PdfDrawing, VerticalDialHourLinesAreChords) {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->DialType = DialKind::Vertical;
    d->OreFrancesi = 1;
    d->ComputeDial();
    RecordingSink dxf, pdf;
    qexport::DrawDialVector(dxf, *d, qexport::Target::Dxf);
    qexport::DrawDialVector(pdf, *d, qexport::Target::Pdf);
    const auto runs = pdf.Of(RecordingSink::Kind::Run, "french lines");
    const auto segments = pdf.Of(RecordingSink::Kind::Segment, "french lines");
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.size(), segments.size());  // one straight stroke per run
    EXPECT_LT(segments.size(), dxf.Of(RecordingSink::Kind::Segment, "french lines").size());
}

}  // namespace
