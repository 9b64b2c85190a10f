// The single-thread dial (type 12) on small hand-made dials: the plane test, the joining rule,
// the direction of the year, the date labels, the elevation branches, the thread; and the cost of
// a computed dial's numbers in a large window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Fixture.h"
#include "render/ExportDrawing.h"
#include "render/LineFamilies.h"
#include "tests/bench/BenchDial.h"

namespace qrender::test {
namespace {

// ---- the plane test ----

// e > 0 on a plane of declination D and inclination I, from the elevation itself.
struct FacingCase {
    double declination, inclination;  // the plane
    double azimuth, altitude;         // the sun
    bool inFront;
};

class PlaneFacingTable : public ::testing::TestWithParam<FacingCase> {};

TEST_P(PlaneFacingTable, LitWhenTheSunStandsStrictlyInFrontOfThePlane) {
    const FacingCase& c = GetParam();
    const PlaneFacing plane(c.inclination, c.declination);
    const DialPoint p{0, 0, 0, c.azimuth, c.altitude};
    EXPECT_EQ(plane.Lights(p, false), c.inFront);
    EXPECT_EQ(plane.ElevationDeg(p) > 0, c.inFront);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaneFacingTable,
    ::testing::Values(
        // A vertical wall facing the azimuth origin (I = 90): the wall's test on the azimuth.
        FacingCase{0, 90, 0, 30, true}, FacingCase{0, 90, 60, 0, true}, FacingCase{0, 90, 120, 10, false},
        // Declined 90: the sun at azimuth 90 in front, at -90 behind.
        FacingCase{90, 90, 90, 0, true}, FacingCase{90, 90, -90, 0, false},
        // A horizontal plane facing up (I = 0): the horizon's test on the altitude; the sun
        // exactly in the plane (e = 0) is not lit.
        FacingCase{0, 0, 123, 10, true}, FacingCase{0, 0, -40, 0, false}, FacingCase{0, 0, 0, -5, false}));

// The quick single-precision look must never change an answer: suns within a hair of a tilted,
// turned plane, on both sides, decided as the elevation decides them.
TEST(PlaneFacing, TheQuickLookAgreesWithTheElevationNextToThePlane) {
    const PlaneFacing plane(63, 27);
    int inFront = 0;
    for (double A = -179.5; A < 180; A += 0.5) {
        // The altitude at which this azimuth's sun stands in the plane, by bisection.
        double lo = -90, hi = 90;
        const bool upLit = plane.ElevationDeg(DialPoint{0, 0, 0, A, 90}) > 0;
        for (int k = 0; k < 200; ++k) {
            const double mid = (lo + hi) / 2;
            ((plane.ElevationDeg(DialPoint{0, 0, 0, A, mid}) > 0) == upLit ? hi : lo) = mid;
        }
        for (double dh : {-1e-3, -1e-6, -1e-9, -1e-13, 0.0, 1e-13, 1e-9, 1e-6, 1e-3}) {
            const DialPoint p{0, 0, 0, A, hi + dh};
            const double e = plane.ElevationDeg(p);
            EXPECT_EQ(plane.Lights(p, false), e > 0) << A << " " << hi + dh;
            EXPECT_EQ(plane.Lights(p, true), e >= 0) << A << " " << hi + dh;
            inFront += e > 0;
        }
    }
    EXPECT_GT(inFront, 1000);
}

// ---- drawing ----

void ClearMono(DialData& d) {
    for (auto* family : {&d.MonoFrenchCurves, &d.MonoItalianCurves, &d.MonoBabylonianCurves, &d.MonoTwilightCurves})
        ClearCurves(*family);
    for (auto* family : {&d.MonoTemporalCurves, &d.MonoAscendantCurves, &d.MonoEclipticCurves}) ClearCurves(*family);
    ClearCurves(d.MonoAzimuthCurves);
    ClearCurves(d.MonoDateLines);
    for (auto& r : d.MonoElevationCurves)
        for (auto& b : r.Branches)
            for (auto& p : b.Points) {
                p.Valid = 0;
                MakeAbsent(p.Point);
            }
    for (int i = 0; i < 49; ++i) d.MonoFrenchCurves[static_cast<std::size_t>(i)].Value = i / 2.0;
    for (int i = 0; i < 25; ++i) d.MonoTemporalCurves[static_cast<std::size_t>(i)].Value = i / 2.0;
    for (int i = 0; i < 19; ++i)
        for (auto& b : d.MonoElevationCurves[static_cast<std::size_t>(i)].Branches) b.Value = 5.0 * i;
}

class SingleThread : public ::testing::Test {
protected:
    void SetUp() override {
        f.dial->Inclination = 90;  // a south wall: Lit() points are in front of it
        f.dial->Data1A12 = 1;
        f.dial->Style_P2_x = 0;
        f.dial->Style_P2_y = 0;
        f.styles.GnomonWidth = 0;
        ClearMono(*f.dial);
    }
    DialFixture f{12};
};

TEST_F(SingleThread, LitPointsTenUnitsApartAreJoinedTenAndAThousandthAreNot) {
    f.dial->OreFrancesi = 1;
    auto& points = f.dial->MonoFrenchCurves[24].Points;
    points[0] = Lit(-9, -9);
    points[1] = Lit(1, 1);       // 10 in x and in y
    points[2] = Lit(-9.001, 1);  // 10.001 in x
    points[3] = Lit(-8, 1);
    ExpectSequence(f.Draw(), {"pen solid 1 #EEBF1A", "moveto 100,-100", "lineto 1100,-1100", "moveto 99,-1100",
                              "lineto 200,-1100"});
}

TEST_F(SingleThread, AnAbsentPointBreaksTheLineAndLeavesThePenDown) {
    f.dial->OreFrancesi = 1;
    auto& points = f.dial->MonoFrenchCurves[24].Points;
    points[0] = Lit(0, 0);
    points[1] = DialPoint{0, std::nan(""), 0, 10, 30};
    points[2] = Lit(0, 1);
    points[3] = Lit(0, 2);
    ExpectSequence(f.Draw(), {"moveto 1000,-1000", "moveto 1000,-1100", "lineto 1000,-1200"});
}

TEST_F(SingleThread, Data1A12ChoosesTheDirectionOfTheYearAndSoTheEndLabel) {
    f.dial->OreFrancesi = 1;
    auto& points = f.dial->MonoFrenchCurves[24].Points;
    points[0] = Lit(0, 0);
    points[1] = Lit(1, 0);
    // Forward: the label at point 1 (1100, -1000); backward: at point 0 (1000, -1000).
    EXPECT_TRUE(Contains(f.Draw(), "text 900,-1300,1300,-1888 VCENTER|NOCLIP \"12\" @900,-1300"));
    f.dial->Data1A12 = 0;
    auto log = f.Draw();
    ExpectSequence(log, {"moveto 1100,-1000", "lineto 1000,-1000"});
    EXPECT_TRUE(Contains(log, "text 800,-1300,1200,-1888 VCENTER|NOCLIP \"12\" @800,-1300"));
}

TEST_F(SingleThread, PointsBehindThePlaneOrBelowTheHorizonWithOrizzonteAreNotLit) {
    f.dial->OreFrancesi = 1;
    auto& points = f.dial->MonoFrenchCurves[24].Points;
    points[0] = Lit(0, 0);
    points[1] = DialPoint{0, 0, 1, 100, 5};  // behind the wall
    points[2] = Lit(0, 2);
    points[3] = DialPoint{0, 0, 3, 10, 0};  // on the horizon: lit without Orizzonte only
    auto log = f.Draw();
    EXPECT_FALSE(Contains(log, "lineto 1000,-1100"));
    EXPECT_TRUE(Contains(log, "lineto 1000,-1300"));
    f.dial->Orizzonte = 1;
    EXPECT_FALSE(Contains(f.Draw(), "lineto 1000,-1300"));
}

TEST_F(SingleThread, TheHorizonCurveTakesTheSunDownToATenthOfADegree) {
    f.dial->Orizzonte = 1;
    auto& points = f.dial->MonoTemporalCurves[0].Points;
    points[0] = DialPoint{0, 0, 0, 10, 5};
    points[1] = DialPoint{0, 0, 1, 10, -0.05};
    points[2] = DialPoint{0, 0, 2, 10, -0.1};
    auto log = f.Draw();
    ExpectSequence(log, {"moveto 1000,-1000", "lineto 1000,-1100", "moveto 1000,-1200"});
}

TEST_F(SingleThread, DateLabelsAfterTheThirdSegmentInsideTheWindowCountingAcrossBreaks) {
    auto& points = f.dial->MonoDateLines[0].Points;
    for (int i = 0; i < 2410; ++i) points[static_cast<std::size_t>(i)] = Lit(-9 + 0.001 * i, 0);
    points[3] = DialPoint{0, -9 + 0.003, 0, 120, 10};  // behind the wall: the line breaks after two segments
    auto log = f.Draw();
    // Segments to points 1 and 2 count 1 and 2, the one to point 5 (after the break at 3 and the
    // move to 4) counts 3: the label is centred over point 5 at (100, -1000).
    EXPECT_EQ(CountPrefix(log, "text "), 1);
    EXPECT_TRUE(Contains(log, "text -100,-600,300,-1888 CENTER|VCENTER|NOCLIP \"1/1\" @77,-600"));
}

TEST_F(SingleThread, TheAdditionalDateIsLabelledWithItsDayAndMonth) {
    f.dial->AdditionalDate = 1;
    f.dial->AdditionalDay = 21;
    f.dial->AdditionalMonth = 6;
    auto& points = f.dial->MonoDateLines[13].Points;
    for (int i = 0; i < 5; ++i) points[static_cast<std::size_t>(i)] = Lit(i, 0);
    auto log = f.Draw();
    EXPECT_EQ(CountPrefix(log, "text "), 1);
    EXPECT_TRUE(Contains(log, "text 1100,-600,1500,-1888 CENTER|VCENTER|NOCLIP \"21/6\" @1270,-600"));
    f.dial->AdditionalDate = 0;
    EXPECT_EQ(CountPrefix(f.Draw(), "text "), 0);
}

TEST_F(SingleThread, ElevationBranchesAreJoinedWhereTheirEndsMeet) {
    f.dial->LineeAltezza = 1;
    auto& rec = f.dial->MonoElevationCurves[2];  // 10 degrees
    rec.Branches[0].Points[3648].Point = Lit(-5, 0);
    rec.Branches[0].Points[3649].Point = Lit(-4, 0);
    rec.Branches[1].Points[3649].Point = Lit(-3, 0);  // walked back from the end of the year
    rec.Branches[1].Points[3648].Point = Lit(-2, 0);
    auto log = f.Draw();
    // Numbered at the end of the first branch only.
    ExpectSequence(log, {"moveto 500,-1000", "lineto 600,-1000",
                         "text 400,-1300,800,-1888 CENTER|VCENTER|NOCLIP \"10\" @585,-1300", "lineto 700,-1000",
                         "lineto 800,-1000"});
    EXPECT_EQ(CountPrefix(log, "text "), 1);
    EXPECT_TRUE(Contains(log, "text 400,-1300,800,-1888 CENTER|VCENTER|NOCLIP \"10\" @585,-1300"));
}

TEST_F(SingleThread, WithOnlyBellTowerHoursTheHalfPastRecordsAreTheSolidNumberedOnes) {
    f.dial->OreCampanile = 1;
    for (int r : {12, 13}) {
        auto& points = f.dial->MonoItalianCurves[static_cast<std::size_t>(r)].Points;
        f.dial->MonoItalianCurves[static_cast<std::size_t>(r)].Value = r / 2.0;
        points[0] = Lit(r - 12, 0);
        points[1] = Lit(r - 12, 1);
    }
    auto log = f.Draw();
    ExpectSequence(log, {"pen solid 1 #C42914", "moveto 1100,-1000", "lineto 1100,-1100"});
    EXPECT_TRUE(Contains(log, "text 900,-1400,1300,-1988 VCENTER|NOCLIP \" 6\" @900,-1400"));
    EXPECT_FALSE(Contains(log, "lineto 1000,-1100")) << "the whole hour is a dashed line, drawn only with Mezzore";
}

TEST_F(SingleThread, TemporalNumeralsSkipTwoLineEndsInTheSameColumn) {
    f.dial->OreTemporali = 1;
    for (int r : {2, 4, 6}) {
        auto& points = f.dial->MonoTemporalCurves[static_cast<std::size_t>(r)].Points;
        points[0] = Lit(r == 6 ? 2 : 0, 0);
        points[1] = Lit(r == 6 ? 2 : 0, r);  // records 2 and 4 end in the same column
    }
    auto log = f.Draw();
    EXPECT_EQ(CountPrefix(log, "text "), 1);
    // III (of hour 2 + 1) midway between the ends of hours 2 and 3: (1000, -1400) and (1200, -1600).
    EXPECT_TRUE(Contains(log, "text 1100,-1500,1100,-1500 CENTER|VCENTER|NOCLIP \"III\" @1078,-1500"));
}

TEST_F(SingleThread, TheThreadRunsToTheFootOfP2WithItsDot) {
    f.styles.GnomonWidth = 100;
    f.dial->Style_P2_x = 3;
    f.dial->Style_P2_y = 4;
    ExpectSequence(f.Draw(), {"pen solid 100 #000000", "brush solid #000000", "moveto 1000,-1000", "lineto 1300,-1400",
                              "ellipse 1200,-1326,1400,-1474"});
}

// ---- the cost of the numbers ----

// The processor time (not the clock on the wall, which a busy machine stretches) of drawing
// `dial` as the picture is drawn (`qtool render`): at its base size, 96 pixels an inch; the
// drawing's log in `log`.
double DrawingSeconds(const DialData& dial, std::vector<std::string>* log = nullptr) {
    const LineStyleSettings styles = DefaultClipboardSettings();
    const PixelSize size = DialExportBaseSize(dial);
    const double logicalPerPixel = 2540.0 / 96;
    DialViewState view;
    view.VisibleRect = VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    RenderContext context = WindowExportContext(dial, view, size.width * logicalPerPixel);
    context.styles = &styles;
    qcanvas::RecordingCanvas canvas({static_cast<int>(size.width * logicalPerPixel),
                                     static_cast<int>(size.height * logicalPerPixel)},
                                    logicalPerPixel);
    const std::clock_t start = std::clock();
    DrawDialView(canvas, dial, view, context);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    if (log) *log = canvas.Log();
    return seconds;
}

// Every family on, in a window from -3000 to 3000 both ways: the year-long curves (3,650 points
// each) stand small and close together in it, and most numbers find no free place at their
// lines' ends and are sought along their lines. A drawing costs about what its lines cost: well
// under a second's work here, bounded by the processor time the drawing takes, with room for a
// slow machine and the sanitizer build.
TEST(SingleThreadCost, EveryFamilyInALargeWindowIsDrawnInSeconds) {
    const auto dial = EveryFamilyDial(12, 3000);
    std::vector<std::string> log;
    EXPECT_LT(DrawingSeconds(*dial, &log), 60.0) << "of processor time";
    // It drew the numbers it placed.
    EXPECT_GT(CountPrefix(log, "text "), 50);
}

// In the windows of -500 to 500 and -1000 to 1000 the numbers crowd the lines' few free places
// and many are sought from every point of their lines: the drawing costs about what it costs in
// the dial's own window (where its lines are long and its numbers stand at their ends), not
// a multiple of it. Each the least of five drawings, taken in turns with the other windows' so
// that a busy machine's slower moments weigh on none of them more than on the others. From one
// run of the program to the next the ratio moves by a third here (1.5 to 2.2 times at -1000 to
// 1000) with the memory's layout; the search that ran from every point to every box cost 20 times.
TEST(SingleThreadCost, ACrowdedWindowCostsAboutWhatTheDialsOwnDoes) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's cost of each allocation outweighs the search's own";
#endif
    constexpr int kHalfWindows[] = {0, 500, 1000};  // 0: the dial's own window
    std::vector<std::unique_ptr<DialData>> dials;
    for (int halfWindow : kHalfWindows) dials.push_back(EveryFamilyDial(12, halfWindow));
    std::vector<double> least(dials.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < 5; ++round)
        for (std::size_t k = 0; k < dials.size(); ++k) least[k] = std::min(least[k], DrawingSeconds(*dials[k]));
    RecordProperty("seconds_own", std::to_string(least[0]));
    for (std::size_t k = 1; k < dials.size(); ++k) {
        const int halfWindow = kHalfWindows[k];
        RecordProperty("seconds_" + std::to_string(halfWindow), std::to_string(least[k]));
        EXPECT_LT(least[k], 2.5 * least[0]) << "window -" << halfWindow << " to " << halfWindow << ": " << least[k]
                                             << " s of processor time against " << least[0] << " s in the dial's own";
    }
}

}  // namespace
}  // namespace qrender::test
