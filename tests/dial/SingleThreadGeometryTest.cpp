/*
 * Checks the geometry that finds where a thread's shadow is read on a figure, an ellipse or a
 * rectangle, drawn on a tilted plane. The tests follow the chain stage by stage: plane constants,
 * the shadow line from the thread and the sun, the two crossings of that line with the figure, and
 * the choice between them. Later stages get hand-made lines and crossings, so a failure points to
 * one stage; ReadingPoint is then run end to end. Residual checks come from separate helpers, and
 * 1e30 in a coordinate stands for a crossing that does not exist.
 */
#include "dial/SingleThreadGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "dial/InclinedPlane.h"
#include "tests/dial/SingleThreadCheck.h"

using namespace singlethread;

namespace {

// Fills a ShadowLine without a sun or a plane. For a vertical line m is 0 and q holds the constant
// x instead of the intercept, so code reading q must look at the vertical flag first. Through
// (0,3) and (3,0) it gives m = -1, q = 3.
ShadowLine LineThrough(double x1, double y1, double x2, double y2) {
    ShadowLine l;
    l.s1x = x1;
    l.s1y = y1;
    l.s2x = x2;
    l.s2y = y2;
    l.vertical = x1 == x2;
    l.m = l.vertical ? 0.0 : (y2 - y1) / (x2 - x1);
    l.q = l.vertical ? x1 : y1 - l.m * x1;
    return l;
}

}  // namespace

// ---- Plane constants ---------------------------------------------------------------------------

TEST(SingleThreadSubstyle, VerticalSouthWallAt45) {
    const SubstyleValues v = InclinedSubstyle(45, 0, 90, 10);
    EXPECT_NEAR(v.height, -45.0, 1e-12);
    EXPECT_NEAR(v.distance, 0.0, 1e-12);
    EXPECT_NEAR(v.length, 10.0 * std::sqrt(2.0), 1e-12);
}

TEST(SingleThreadSubstyle, HorizontalPlaneAt45) {
    const SubstyleValues v = InclinedSubstyle(45, 0, 0, 10);
    EXPECT_NEAR(v.height, 45.0, 1e-12);
    EXPECT_NEAR(v.distance, -180.0, 1e-12);
}

// The first checks compare the two walls only with each other and would pass with both signs
// swapped. The last one fixes the sign: a positive declination gives a positive distance.
TEST(SingleThreadSubstyle, MirrorDeclinationsMirrorTheSubstyle) {
    const SubstyleValues west = InclinedSubstyle(45, 30, 70, 10);
    const SubstyleValues east = InclinedSubstyle(45, -30, 70, 10);
    EXPECT_DOUBLE_EQ(west.height, east.height);
    EXPECT_DOUBLE_EQ(west.distance, -east.distance);
    // South-west wall at 45 degrees: atan2(sin 45, tan 45) from the vertical.
    EXPECT_NEAR(InclinedSubstyle(45, 45, 90, 1).distance, 35.264389682754654, 1e-9);
}

// ---- Shadow of the thread against an independent vector construction ---------------------------

struct SunCase {
    double declination, inclination, A, h;
};

class SingleThreadShadow : public ::testing::TestWithParam<SunCase> {};

TEST_P(SingleThreadShadow, EndShadowsMatchVectorProjection) {
    const SunCase c = GetParam();
    // The first end stands over the origin at height 7, the second over (3, -2) at height 11. The
    // independent projection below uses the same two points.
    const Thread t{7.0, 3.0, -2.0, 11.0};
    const ShadowLine l = ThreadShadow(t, SunInPlane(MakePlaneFrame(c.declination, c.inclination),
                                                    c.A, c.h),
                                      false);
    const threadcheck::Plane p = threadcheck::MakePlane(c.declination, c.inclination);
    const threadcheck::Vec sun = threadcheck::SunVector(c.A, c.h);
    const threadcheck::P2 s1 = threadcheck::Shadow(p, sun, 0, 0, 7.0);
    const threadcheck::P2 s2 = threadcheck::Shadow(p, sun, 3.0, -2.0, 11.0);
    // A low sun throws the shadow far from the origin, where rounding errors grow with the
    // coordinates, so the tolerance grows with the distance of S2.
    const double tol = 1e-9 * (1.0 + std::hypot(s2.x, s2.y));
    EXPECT_NEAR(l.s1x, s1.x, tol);
    EXPECT_NEAR(l.s1y, s1.y, tol);
    EXPECT_NEAR(l.s2x, s2.x, tol);
    EXPECT_NEAR(l.s2y, s2.y, tol);
}

INSTANTIATE_TEST_SUITE_P(
    Planes, SingleThreadShadow,
    ::testing::Values(SunCase{0, 90, 20, 35}, SunCase{0, 90, -50, 10}, SunCase{0, 0, 30, 40},
                      SunCase{40, 90, 60, 25}, SunCase{-70, 60, -80, 15},
                      SunCase{150, 90, 170, 30}, SunCase{25, 30, -120, 5},
                      SunCase{-10, 120, 10, 60}));

// ---- Crossings with the figure -------------------------------------------------------------------

TEST(SingleThreadCrossing, EllipseCrossingsLieOnEllipseAndLine) {
    const Figure g = MakeFigure(true, 1.5, -0.5, 30);
    const FigureStep s = MakeFigureStep(g, 4.0, 2.5);
    // Two slanted lines, one vertical (x1 equals x2) and one flat, so both branches of the line's
    // form are used. The first pair of points lies inside the ellipse, 1.58 and 2.12 from its
    // centre, so both crossings fall outside the segment: the line counts as endless.
    for (const auto& [x1, y1, x2, y2] :
         {std::tuple{0.0, 0.0, 3.0, 1.0}, std::tuple{-1.0, 2.0, 2.0, -3.0},
          std::tuple{1.0, -5.0, 1.0, 5.0}, std::tuple{-3.0, 0.2, 4.0, 0.2}}) {
        const ShadowLine l = LineThrough(x1, y1, x2, y2);
        const Crossings k = CrossFigure(g, s, l);
        for (const Point2& p : {k.k1, k.k2}) {
            EXPECT_LT(threadcheck::FigureResidual({p.x, p.y}, true, 1.5, -0.5, 30, 4.0, 2.5), 1e-12);
            EXPECT_LT(threadcheck::LineResidual({p.x, p.y}, {x1, y1}, {x2, y2}), 1e-12);
        }
        // The residuals alone would accept one point returned twice; this asks for two separate
        // crossings.
        EXPECT_GT(std::hypot(k.k1.x - k.k2.x, k.k1.y - k.k2.y), 1e-3);
    }
}

TEST(SingleThreadCrossing, RectangleCrossingsLieOnRectangleAndLine) {
    const Figure g = MakeFigure(false, -1.0, 2.0, -25);
    const FigureStep s = MakeFigureStep(g, 3.0, 1.5);
    // The first line starts at the rectangle's centre, so one of its crossings lies behind the
    // starting point and must still be found.
    for (const auto& [x1, y1, x2, y2] :
         {std::tuple{-1.0, 2.0, 3.0, 3.0}, std::tuple{-4.0, 0.0, 2.0, 4.0},
          std::tuple{0.0, -5.0, 0.0, 5.0}, std::tuple{-5.0, 2.5, 5.0, 2.5}}) {
        const ShadowLine l = LineThrough(x1, y1, x2, y2);
        const Crossings k = CrossFigure(g, s, l);
        for (const Point2& p : {k.k1, k.k2}) {
            EXPECT_LT(threadcheck::FigureResidual({p.x, p.y}, false, -1.0, 2.0, -25, 3.0, 1.5),
                      1e-12);
            EXPECT_LT(threadcheck::LineResidual({p.x, p.y}, {x1, y1}, {x2, y2}), 1e-12);
        }
        EXPECT_GT(std::hypot(k.k1.x - k.k2.x, k.k1.y - k.k2.y), 1e-3);
    }
}

TEST(SingleThreadCrossing, DiagonalThroughTwoCornersGivesEachCornerOnce) {
    const Figure g = MakeFigure(false, 0, 0, 0);
    const FigureStep s = MakeFigureStep(g, 2.0, 1.0);
    // The line meets u = +2 at (2, 1) and u = -2 at (-2, -1), then meets v = +1 and v = -1 at the
    // same two corners. Those repeated hits must not displace the first ones. Slope 0.5 and
    // intercept 0 are exact in binary, so exact comparison works.
    const Crossings k = CrossFigure(g, s, LineThrough(0, 0, 4, 2));  // y = x / 2
    EXPECT_EQ(k.k1.x, 2.0);
    EXPECT_EQ(k.k1.y, 1.0);
    EXPECT_EQ(k.k2.x, -2.0);
    EXPECT_EQ(k.k2.y, -1.0);
}

TEST(SingleThreadCrossing, LineTouchingOneCornerGivesThatCornerForBothCandidates) {
    const Figure g = MakeFigure(false, 0, 0, 0);
    const FigureStep s = MakeFigureStep(g, 2.0, 1.0);
    // At x = 2 the line has y = 1, and at y = 1 it has x = 2, so two sides report the same corner.
    // The other two sides are missed: x = -2 gives y = 5, and y = -1 gives x = 4.
    const Crossings k = CrossFigure(g, s, LineThrough(0, 3, 3, 0));  // y = 3 - x
    EXPECT_EQ(k.k1.x, 2.0);
    EXPECT_EQ(k.k1.y, 1.0);
    EXPECT_EQ(k.k2.x, 2.0);
    EXPECT_EQ(k.k2.y, 1.0);
}

// The order matters to the choice that follows, where two equally distant candidates are settled
// in favour of K2.
TEST(SingleThreadCrossing, SidesAreTriedInOrderPlusAMinusAPlusBMinusB) {
    const Figure g = MakeFigure(false, 0, 0, 0);
    const FigureStep s = MakeFigureStep(g, 2.0, 1.0);
    // A flat line crosses u = +a first, then u = -a.
    Crossings k = CrossFigure(g, s, LineThrough(-5, 0.5, 5, 0.5));
    EXPECT_EQ(k.k1.x, 2.0);
    EXPECT_EQ(k.k2.x, -2.0);
    // A vertical line crosses v = +b first, then v = -b.
    k = CrossFigure(g, s, LineThrough(0.5, -5, 0.5, 5));
    EXPECT_EQ(k.k1.y, 1.0);
    EXPECT_EQ(k.k2.y, -1.0);
}

struct MissCase {
    bool ellipse;
    double x1, y1, x2, y2;
};

class SingleThreadMiss : public ::testing::TestWithParam<MissCase> {};

TEST_P(SingleThreadMiss, LineMissingTheFigureGivesAbsentCandidates) {
    const MissCase c = GetParam();
    const Figure g = MakeFigure(c.ellipse, 0, 0, 0);
    const Crossings k = CrossFigure(g, MakeFigureStep(g, 2.0, 1.0),
                                    LineThrough(c.x1, c.y1, c.x2, c.y2));
    EXPECT_EQ(k.k1.x, 1e30);
    EXPECT_EQ(k.k1.y, 1e30);
    EXPECT_EQ(k.k2.x, 1e30);
    EXPECT_EQ(k.k2.y, 1e30);
}

// The slanted rectangle case uses 3.5 because y = 3 - x would still touch the corner (2, 1). The
// ellipse is already missed at 3, since 3 * 3 = 9 exceeds 2 * 2 + 1 * 1 = 5. The NAN and INFINITY
// cases give q = NaN, which must end as an absent crossing too.
INSTANTIATE_TEST_SUITE_P(
    Lines, SingleThreadMiss,
    ::testing::Values(MissCase{true, -5, 1.5, 5, 1.5}, MissCase{false, -5, 1.5, 5, 1.5},
                      MissCase{true, 3, -5, 3, 5}, MissCase{false, 3, -5, 3, 5},
                      MissCase{true, 0, 3, 3, 0}, MissCase{false, 0, 3.5, 3.5, 0},
                      MissCase{true, NAN, 0, 1, 1}, MissCase{false, INFINITY, 0, 1, 1}));

// ---- Choice of the reading point -----------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    Thread thread;
    double s1x, s1y, s2x, s2y;
    Point2 k1, k2;
    int expected;  // 1: K1, 2: K2
};

class SingleThreadChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SingleThreadChoice, PicksTheExpectedCandidate) {
    const ChoiceCase c = GetParam();
    ShadowLine l = LineThrough(c.s1x, c.s1y, c.s2x, c.s2y);
    const Point2 r = ChooseReadingPoint(c.thread, l, Crossings{c.k1, c.k2});
    // Compared exactly, because the choice must hand back one of the candidates unchanged.
    const Point2 want = c.expected == 1 ? c.k1 : c.k2;
    EXPECT_EQ(r.x, want.x) << c.name;
    EXPECT_EQ(r.y, want.y) << c.name;
}

// The first and last numbers are the heights of the two ends; a zero puts that end on the plane
// and brings in the direction rule.
const Thread kAbove{2, 1, 1, 4};
const Thread kP1OnPlane{0, 0, 0, 4};
const Thread kP2OnPlane{3, 1, 1, 0};

// With S1 (0, 0) and S2 (4, 2) the middle is (2, 1). In "between in x only", K1 (2, 9) fails in y,
// so both candidates count as beyond; K1 is 8 from the middle and K2 about 4.47, so K2 wins.
INSTANTIATE_TEST_SUITE_P(
    Rules, SingleThreadChoice,
    ::testing::Values(
        // Both ends above the plane.
        ChoiceCase{"K1 between, K2 beyond", kAbove, 0, 0, 4, 2, {2, 1}, {6, 3}, 1},
        ChoiceCase{"K2 between, K1 beyond", kAbove, 0, 0, 4, 2, {-2, -1}, {1, 0.5}, 2},
        ChoiceCase{"K1 at an end counts as between", kAbove, 0, 0, 4, 2, {4, 2}, {6, 3}, 1},
        ChoiceCase{"both between: nearer the middle (K1)", kAbove, 0, 0, 4, 2, {1.8, 0.9},
                   {0.5, 0.25}, 1},
        ChoiceCase{"both beyond: nearer the middle (K2)", kAbove, 0, 0, 4, 2, {-8, -4}, {5, 2.5},
                   2},
        ChoiceCase{"equal distance: K2", kAbove, 0, 0, 4, 2, {3, 1.5}, {1, 0.5}, 2},
        ChoiceCase{"between in x only is not between", kAbove, 0, 0, 4, 2, {2, 9}, {6, 3}, 2},
        // One end on the plane: the same two tests first ...
        ChoiceCase{"P1 on plane, K2 between", kP1OnPlane, 0, 0, 4, 2, {-2, -1}, {1, 0.5}, 2},
        // ... then the direction from the origin, against S2 when S1 is the origin.
        ChoiceCase{"P1 on plane, K1 on S2's side", kP1OnPlane, 0, 0, 4, 2, {8, 4}, {-8, -4}, 1},
        ChoiceCase{"P1 on plane, K1 opposite S2", kP1OnPlane, 0, 0, 4, 2, {-8, -4}, {8, 4}, 2},
        // ... against S1 when S1 is not the origin (here S1 lies on the far side).
        ChoiceCase{"P2 on plane, K1 on S1's side", kP2OnPlane, -3, -1.5, 1, 0.5, {-8, -4},
                   {8, 4}, 1},
        ChoiceCase{"P2 on plane, K1 opposite S1", kP2OnPlane, -3, -1.5, 1, 0.5, {8, 4},
                   {-8, -4}, 2},
        // Absent candidates give an absent point.
        ChoiceCase{"absent", kP1OnPlane, 0, 0, 4, 2, {1e30, 1e30}, {1e30, 1e30}, 2}));

// ---- The whole chain ------------------------------------------------------------------------------

TEST(SingleThreadReadingPoint, NearlyVerticalShadowStillMeetsTheFigure) {
    // The sun due north over a horizontal face: the shadow of a vertical thread runs south
    // through the origin, a line of almost infinite slope.
    ThreadSetup s{MakePlaneFrame(0, 0), Thread{5, 0, 0, 10}, MakeFigure(true, 0, 0, 0)};
    // The thread's ends, 5 and 10 high under a sun at 30 degrees, throw shadows 8.66 and 17.32
    // long, both short of the circle of radius 20. Both crossings are therefore beyond the shadow,
    // and (0, 20) is nearer its middle than (0, -20).
    const FigureStep fig = MakeFigureStep(s.figure, 20, 20);
    for (bool french : {false, true}) {
        const Point2 p = ReadingPoint(s, fig, 180, 30, french);
        EXPECT_NEAR(p.x, 0.0, 1e-9);
        EXPECT_NEAR(p.y, 20.0, 1e-9);
    }
}

// NaN is unequal to every number, so these exact comparisons also fail if a division by the zero
// size leaks through.
TEST(SingleThreadCrossing, FigureOfNoSizeGivesNoNaN) {
    // An ellipse shrunk to a point has no conic left: no crossing.
    Figure g = MakeFigure(true, 0, 0, 0);
    Crossings k = CrossFigure(g, MakeFigureStep(g, 0.0, 0.0), LineThrough(-1, -1, 1, 1));
    EXPECT_EQ(k.k1.x, 1e30);
    EXPECT_EQ(k.k2.y, 1e30);
    // A rectangle shrunk to a point is met at that point.
    g = MakeFigure(false, 0, 0, 0);
    // Works only if the limits of a side are inclusive: with both half-sides 0, the hit at 0 is
    // exactly on the limit.
    k = CrossFigure(g, MakeFigureStep(g, 0.0, 0.0), LineThrough(-1, -1, 1, 1));
    EXPECT_EQ(k.k1.x, 0.0);
    EXPECT_EQ(k.k2.y, 0.0);
}
