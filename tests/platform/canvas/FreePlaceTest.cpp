#include "platform/canvas/FreePlace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace qcanvas {
namespace {

struct Box {
    double left, top, right, bottom;
};
struct Pt {
    double x, y;
};

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

const Box kWindow{0, 0, 100, 100};

// A number 10 wide and 5 high hung below-right of its anchor.
Box Hung(Pt p) { return Box{p.x + 1, p.y + 1, p.x + 11, p.y + 6}; }

struct PlaceCase {
    const char* name;
    Pt anchor;
    std::vector<std::vector<Pt>> drawn;
    std::vector<Box> taken;
    std::optional<Box> expected;
};

class PlaceByLineCases : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceByLineCases, FindsTheNearestClearPlaceBesideTheLine) {
    const PlaceCase& c = GetParam();
    const auto got = PlaceByLine(Hung(c.anchor), c.anchor, c.drawn, c.taken, kWindow, 15.0, Overlap);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
    if (!got) return;
    EXPECT_DOUBLE_EQ(got->left, c.expected->left) << c.name;
    EXPECT_DOUBLE_EQ(got->top, c.expected->top) << c.name;
    EXPECT_DOUBLE_EQ(got->right, c.expected->right) << c.name;
    EXPECT_DOUBLE_EQ(got->bottom, c.expected->bottom) << c.name;
}

// A vertical line x = 50 from y = 10 to y = 90, numbered at its lower end.
const std::vector<std::vector<Pt>> kVertical{{{50, 10}, {50, 90}}};

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceByLineCases,
    ::testing::Values(
        PlaceCase{"clear at its own place", {50, 60}, kVertical, {}, Box{51, 61, 61, 66}},
        PlaceCase{"a number beside it: it moves down clear of it",
                  {50, 60},
                  kVertical,
                  {{55, 58, 70, 64}},
                  Box{51, 64, 61, 69}},
        // Two numbers side by side read as one unless a quarter of a height (1.25) lies between.
        PlaceCase{"a number just beside it: it keeps a quarter of its height from it",
                  {50, 60},
                  kVertical,
                  {{62, 60, 70, 66}},
                  Box{50.75, 61, 60.75, 66}},
        PlaceCase{"a number that quarter of a height beside it: it stays",
                  {50, 60},
                  kVertical,
                  {{62.25, 60, 70, 66}},
                  Box{51, 61, 61, 66}},
        // Hung from (50, 95) the box runs out at the bottom: it stands against the edge.
        PlaceCase{"past the window's edge: against the edge", {50, 95}, kVertical, {}, Box{51, 95, 61, 100}},
        // Every place within reach of the line is taken: the number is left out, not set far off.
        PlaceCase{"no clear place near the line",
                  {50, 60},
                  kVertical,
                  {{30, 0, 80, 100}},
                  std::nullopt},
        // Its own end is outside the window (the anchor at y = 120), the window's foot is taken:
        // the number stands at the drawn end of its line.
        PlaceCase{"the line leaves the window: the number moves to the drawn end",
                  {50, 120},
                  {{{50, 10}, {50, 90}}},
                  {{40, 92, 100, 100}},
                  Box{51, 87, 61, 92}},
        // The only clear place is up the line, at its other end.
        PlaceCase{"along its own line to its other end",
                  {50, 85},
                  kVertical,
                  {{30, 20, 80, 100}},
                  Box{51, 15, 61, 20}},
        // A stub of a line at the window's foot under a caption two text heights high that
        // reaches into the window: against the edge the number would cover the caption; it
        // stands above it.
        PlaceCase{"past the window's edge onto a caption: above the caption",
                  {50, 99},
                  {{{50, 97}, {50, 99}}},
                  {{40, 88, 100, 98}},
                  Box{51, 83, 61, 88}}));

// Left for right: the same case mirrored gives the mirrored box, also where two places tie.
TEST(PlaceByLine, MirroredInputsGiveTheMirroredBox) {
    // Centred under its anchor and covered by a box as wide on either side: clear places (a
    // quarter of its height, 1.25, from that box) 14.25 to the right and to the left; the one
    // towards the window's middle is taken.
    const Pt anchor{40, 60};
    const Box standing{35, 61, 45, 66};
    const std::vector<Box> taken{{32, 40, 48, 80}};
    const auto mirror = [](const Box& b) { return Box{100 - b.right, b.top, 100 - b.left, b.bottom}; };
    const std::vector<std::vector<Pt>> line{{{20, 60}, {80, 60}}};  // a level line through the anchor
    const auto north = PlaceByLine(standing, anchor, line, taken, kWindow, 15.0, Overlap);
    const std::vector<std::vector<Pt>> mirroredLine{{{80, 60}, {20, 60}}};
    std::vector<Box> mirroredTaken;
    for (const Box& b : taken) mirroredTaken.push_back(mirror(b));
    const auto south = PlaceByLine(mirror(standing), Pt{100 - anchor.x, anchor.y}, mirroredLine, mirroredTaken,
                                   Box{0, 0, 100, 100}, 15.0, Overlap);
    ASSERT_TRUE(north && south);
    EXPECT_DOUBLE_EQ(north->left, 49.25);
    EXPECT_DOUBLE_EQ(south->left, mirror(*north).left);
    EXPECT_DOUBLE_EQ(south->top, north->top);
}

// A number on the window's middle column whose places left and right tie steps the way `lean`
// gives, whatever the order of the boxes it steps past: a dial and its mirror image list them in
// different orders.
TEST(PlaceByLine, OnTheMiddleColumnStepsTheWayItLeans) {
    const Pt anchor{50, 60};
    const Box standing{45, 61, 55, 66};
    const Box left{42, 40, 50, 80}, right{50, 40, 58, 80};  // a style's boxes about the column
    const struct {
        int lean;
        double expectedLeft;  // a quarter of its height (1.25) past the boxes
    } cases[] = {{1, 59.25}, {-1, 30.75}};
    for (const auto& c : cases)
        for (const std::vector<Box>& taken : {std::vector<Box>{left, right}, std::vector<Box>{right, left}}) {
            const auto got = PlaceByLine(standing, anchor, kVertical, taken, kWindow, 15.0, Overlap, c.lean);
            ASSERT_TRUE(got) << c.lean;
            EXPECT_DOUBLE_EQ(got->left, c.expectedLeft) << "lean " << c.lean << ", " << taken[0].left;
            EXPECT_DOUBLE_EQ(got->top, standing.top) << "lean " << c.lean;
        }
}

// In pixels: whole-number boxes and points.
TEST(PlaceByLine, WorksInWholePixels) {
    struct PixelBox {
        int left, top, right, bottom;
    };
    struct Pixel {
        int x, y;
    };
    const auto overlap = [](const PixelBox& a, const PixelBox& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    const std::vector<std::vector<Pixel>> line{{{50, 10}, {50, 90}}};
    const auto got = PlaceByLine(PixelBox{51, 86, 61, 91}, Pixel{50, 85}, line, std::vector<PixelBox>{{30, 20, 80, 100}},
                                 PixelBox{0, 0, 100, 100}, 15, overlap);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->top, 15);
    EXPECT_EQ(got->bottom, 20);
}

// A number moved from its place hangs from its line's drawn part: its own point where that lies
// on it, else the drawn point nearest it (a line whose own end is cut off or unlit), in whole
// units for whole-unit points.
TEST(NearestDrawnPoint, IsTheOwnPointOnTheLineElseTheNearestDrawnOne) {
    const std::vector<std::vector<Pt>> drawn{{{0, 0}, {10, 0}}, {{20, 0}, {20, 10}}};
    const struct {
        const char* name;
        Pt at, expected;
    } cases[] = {
        {"a vertex", {10, 0}, {10, 0}},
        {"on a segment", {4, 0}, {4, 0}},
        {"off the line, nearest a segment", {4, 3}, {4, 0}},
        {"in the gap between two pieces", {14, 0}, {10, 0}},
        {"beyond a piece's end", {25, 12}, {20, 10}},
    };
    for (const auto& c : cases) {
        const Pt got = NearestDrawnPoint(drawn, c.at);
        EXPECT_DOUBLE_EQ(got.x, c.expected.x) << c.name;
        EXPECT_DOUBLE_EQ(got.y, c.expected.y) << c.name;
    }
    const Pt alone = NearestDrawnPoint(std::vector<std::vector<Pt>>{}, Pt{7, 7});
    EXPECT_DOUBLE_EQ(alone.x, 7) << "nothing drawn";

    struct Pixel {
        int x, y;
    };
    const Pixel pixel = NearestDrawnPoint(std::vector<std::vector<Pixel>>{{{0, 0}, {3, 10}}}, Pixel{10, 2});
    EXPECT_EQ(pixel.x, 1);  // the foot of the perpendicular, (1.38, 4.59), to the nearest pixel
    EXPECT_EQ(pixel.y, 5);
}

// Whether a segment lies within a reach of a box is asked millions of times by the searches: it
// is settled from the squares of the distances where they decide, and must answer as the
// distance measured does, at the reach exactly, a rounding either side of it, with the
// segment crossing the box, a point for a segment, and coordinates far out or not finite.
TEST(SegmentWithin, AnswersAsTheMeasuredDistance) {
    const Box box{0, 0, 4, 3};
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double ax, ay, cx, cy;
        double r;
    } cases[] = {
        {"an end 5 off a corner (3, 4), reach 5", 7, 7, 9, 9, 5},
        {"an end 5 off a corner, reach a rounding below 5", 7, 7, 9, 9, std::nextafter(5.0, 0.0)},
        {"an end 5 off a corner, reach a rounding above 5", 7, 7, 9, 9, std::nextafter(5.0, 10.0)},
        {"a long segment passing a corner at 5", -4, 12, 12, 12, 9},
        {"a long segment passing a corner, reach below", -1, 8, 9, 8, std::nextafter(5.0, 0.0)},
        {"a long segment's middle 5 from the box, ends far", 20, -20, -20, 20, 0.5},
        {"a segment across the box", -10, 1, 20, 1, 1e-3},
        {"a point on the box's edge", 4, 1, 4, 1, 1e-3},
        {"a point 2 off the side", 6, 1, 6, 1, 2},
        {"a point 2 off the side, reach below", 6, 1, 6, 1, std::nextafter(2.0, 0.0)},
        {"a diagonal segment grazing a corner", 5, 3, 4, 4, std::sqrt(0.5)},
        {"far out coordinates", 1e120, 1e120, 1e121, 1e121, 1e119},
        {"a huge reach", 1e50, 1e50, 2e50, 2e50, 1e120},
        {"a tiny reach", 4 + 1e-120, 1, 4 + 1e-120, 2, 1e-119},
        {"an end not finite", inf, 1, 5, 1, 1},
        {"an end not a number", nan, 1, 5, 1, 1},
        {"a reach not a number", 5, 1, 6, 1, nan},
        {"no reach", 4, 4, 5, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detail::SegmentWithin(box, c.r, c.ax, c.ay, c.cx, c.cy),
                  detail::SegmentToBox(box, c.ax, c.ay, c.cx, c.cy) <= c.r)
            << c.name;
    // Short segments of finely drawn curves about the box, each at the reach its distance was
    // measured at and a rounding either side.
    std::uint64_t seed = 12345;
    const auto next = [&seed](double from, double to) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return from + (to - from) * static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    int differ = 0;
    for (int k = 0; k < 20000; ++k) {
        const double ax = std::round(next(-30, 34)), ay = std::round(next(-30, 33));
        const double cx = ax + std::round(next(-6, 6)), cy = ay + std::round(next(-6, 6));
        const double d = detail::SegmentToBox(box, ax, ay, cx, cy);
        for (const double r : {d, std::nextafter(d, 0.0), std::nextafter(d, 100.0), d + next(-3, 3)})
            differ += detail::SegmentWithin(box, r, ax, ay, cx, cy) != (d <= r);
    }
    EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace qcanvas
