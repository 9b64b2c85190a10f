// The illumination charts' lit test and the walk of one path.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "charts/illumination/IlluminationSamples.h"

namespace qcharts {
namespace {

TEST(ChartAzimuth, WallAddsDeclinationAndWrapsKeepingBothEnds) {
    const DialPoint p{0, 0, 0, 100, 20};
    EXPECT_DOUBLE_EQ(SampleOf(p, Group::Wall, 120).azimuth, -140);
    EXPECT_DOUBLE_EQ(SampleOf(p, Group::Polar, 120).azimuth, 100);  // only the wall adds it
    EXPECT_DOUBLE_EQ(WrapDegrees(180), 180);
    EXPECT_DOUBLE_EQ(WrapDegrees(-180), -180);
    EXPECT_DOUBLE_EQ(WrapDegrees(540), 180);
    EXPECT_DOUBLE_EQ(WrapDegrees(-190), 170);
}

TEST(DialGroups, EveryTypeAndOutsiders) {
    const Group expected[] = {Group::Wall, Group::Horizontal, Group::Polar, Group::NorthEquatorial,
                              Group::SouthEquatorial, Group::Horizontal, Group::Wall, Group::Horizontal,
                              Group::Horizontal, Group::Wall, Group::Wall, Group::Inclined,
                              Group::Inclined, Group::Horizontal, Group::Shepherd};
    for (int t = 0; t < 15; ++t) EXPECT_EQ(GroupOf(DialKindOf(t)), expected[t]) << t;
    EXPECT_EQ(GroupOf(DialKindOf(-1)), Group::None);
    EXPECT_EQ(GroupOf(DialKindOf(15)), Group::None);
}

TEST(WallFront, InclusiveBoundsAndTheWrapBeyondNinety) {
    const double azimuths[] = {180, -180, 170, -170, 90, -90, 0};
    struct Row {
        double declination;
        bool lit[7];
    };
    const Row rows[] = {
        {0, {false, false, false, false, true, true, true}},
        {90, {true, false, true, false, true, false, true}},
        {-90, {false, true, false, true, false, true, true}},
        {120, {true, true, true, true, true, false, false}},
        {150, {true, true, true, true, true, false, false}},
    };
    for (const Row& r : rows) {
        DialData dial;
        dial.DialType = DialKindOf(0);
        dial.Declination = r.declination;
        const qdial::LitTest t = LitTestOf(dial, false, false);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(IsLit(t, Sample{azimuths[i], 10}), r.lit[i]) << "D " << r.declination << " A " << azimuths[i];
    }
}

TEST(PlaneTests, ValueExactlyZeroByChartAndPathKind) {
    // Latitude 0 (or 90 for the equatorial faces, or a horizontal inclined plane) makes the
    // plane's value sin(h): exactly 0 at the horizon.
    struct Row {
        int type;
        Group group;
        double latitude;
        bool atZeroLit;
        bool asAngle;
        bool lit;
    };
    const Row rows[] = {
        {2, Group::Polar, 0, false, false, false},           // cartesian, date path
        {2, Group::Polar, 0, true, false, true},             // cartesian, hour path
        {2, Group::Polar, 0, true, true, true},              // polar chart
        {3, Group::NorthEquatorial, 90, false, true, false}, // polar chart
        {4, Group::SouthEquatorial, -90, false, true, false},
        {4, Group::SouthEquatorial, -90, true, false, true},
        {11, Group::Inclined, 0, false, false, false},
        {11, Group::Inclined, 0, true, false, true},
        {11, Group::Inclined, 0, true, true, true},
    };
    for (const Row& r : rows) {
        DialData dial;
        dial.DialType = DialKindOf(r.type);
        ASSERT_EQ(GroupOf(dial.DialType), r.group);
        dial.Latitude = r.latitude;
        dial.Inclination = 0;
        const qdial::LitTest t = LitTestOf(dial, r.asAngle, r.atZeroLit);
        EXPECT_EQ(IsLit(t, Sample{30, 0}), r.lit) << static_cast<int>(r.group) << " " << r.asAngle;
        EXPECT_TRUE(IsLit(t, Sample{30, 5}));
        EXPECT_FALSE(IsLit(t, Sample{30, -0.001}));
    }
    DialData shepherdDial;
    shepherdDial.DialType = DialKindOf(14);
    const qdial::LitTest shepherd = LitTestOf(shepherdDial, false, false);
    EXPECT_TRUE(IsLit(shepherd, Sample{0, 0}));
    EXPECT_FALSE(IsLit(shepherd, Sample{0, -0.001}));
}

TEST(Obstacles, CountOnlyWithTheirFlagsAndOnlyForWallAndHorizontal) {
    // A balcony that hides a vertical dial's foot with the sun due south at 60 degrees, a wall
    // that hides a horizontal dial's foot with the sun due south at 20: each counts only with
    // its own flag.
    struct Row {
        int type;
        bool building, roof;  // flags
        double altitude;
        bool lit;
    };
    const Row rows[] = {
        {0, false, false, 60, true}, {0, false, true, 60, false}, {0, true, false, 60, true},
        {1, true, false, 20, false}, {1, false, true, 20, true},  {1, false, false, 20, true},
    };
    for (const Row& r : rows) {
        DialData dial;
        dial.DialType = DialKindOf(r.type);
        dial.ShowBuildingShadow = r.building;
        dial.ShowRoofShadow = r.roof;
        if (r.type == 0) {
            dial.RoofPoints = 2;
            dial.Roof[0] = {-10, -5, 3};
            dial.Roof[1] = {10, -5, 3};
        } else {
            dial.BuildingPoints = 2;
            dial.Building[0] = {-10, 5, 3};
            dial.Building[1] = {10, 5, 3};
        }
        EXPECT_EQ(IsLit(LitTestOf(dial, false, true), Sample{0, r.altitude}), r.lit)
            << r.type << r.building << r.roof;
    }
    // The planes and the shepherd's dial never ask the obstacles.
    for (int type : {0, 1, 2, 3, 4, 11, 14}) {
        DialData dial;
        dial.DialType = DialKindOf(type);
        const Group g = GroupOf(dial.DialType);
        const bool asked = g == Group::Wall || g == Group::Horizontal;
        EXPECT_EQ(LitTestOf(dial, false, true).Obstacles(), asked ? &dial : nullptr) << type;
    }
}

TEST(Obstacles, TheDialsOwnRoofTestCountsOnWallsOnly) {
    // A balcony 3 units out of the wall, 5 above the style's foot: its shadow covers the foot
    // with the sun due south at 60 degrees. A vertical dial is hidden; the vertical analemmatic
    // and the horizontal dial are not (their roof test answers lit); without the flag nobody is.
    struct Row {
        int type;
        int flag;
        bool lit;
    };
    for (const Row& r : {Row{0, 1, false}, Row{6, 1, true}, Row{1, 1, true}, Row{0, 0, true}}) {
        DialData dial;
        dial.DialType = DialKindOf(r.type);
        dial.ShowRoofShadow = r.flag;
        dial.RoofPoints = 2;
        dial.Roof[0] = {-10, -5, 3};
        dial.Roof[1] = {10, -5, 3};
        EXPECT_EQ(IsLit(LitTestOf(dial, false, true), Sample{0, 60}), r.lit) << r.type;
    }
}

TEST(Obstacles, TheDialsOwnBuildingTestCountsOnWallsAndHorizontalDials) {
    // A wall 10 units long and 3 high, 5 units south of a horizontal dial's foot, shades the foot
    // with the sun due south at 20 degrees: the horizontal dial is hidden, the horizontal
    // analemmatic dial (its building test answers lit) is not; without the flag nobody is.
    struct Row {
        int type;
        int flag;
        bool lit;
    };
    for (const Row& r : {Row{1, 1, false}, Row{5, 1, true}, Row{6, 1, true}, Row{1, 0, true}}) {
        DialData dial;
        dial.DialType = DialKindOf(r.type);
        dial.ShowBuildingShadow = r.flag;
        dial.BuildingPoints = 2;
        dial.Building[0] = {-10, 5, 3};
        dial.Building[1] = {10, 5, 3};
        EXPECT_EQ(IsLit(LitTestOf(dial, false, true), Sample{0, 20}), r.lit) << r.type;
    }
}

std::vector<Sample> Path(std::initializer_list<Sample> s) { return std::vector<Sample>(s); }

PathEvent Ev(PathEvent::Kind k, double a, double h) { return PathEvent{k, Sample{a, h}}; }

TEST(Walker, SeamCutInTheThinPassAndJoinedInTheLitPass) {
    const auto path = Path({{170, 10}, {178, 12}, {-176, 14}, {-170, 16}});
    WalkRule thin;
    thin.valid = Range{0, 90};
    thin.azimuthJump = 90;
    const std::vector<PathEvent> cut = {Ev(PathEvent::Move, 170, 10), Ev(PathEvent::Line, 178, 12),
                                        Ev(PathEvent::Move, -170, 16)};
    EXPECT_EQ(WalkPath(path, thin), cut);
    DialData shepherdDial;
    shepherdDial.DialType = DialKindOf(14);
    const qdial::LitTest shepherd = LitTestOf(shepherdDial, true, true);
    WalkRule lit;
    lit.valid = Range{0, 90};
    lit.lit = &shepherd;  // the polar chart's lit pass: no jump test
    const std::vector<PathEvent> joined = {Ev(PathEvent::Move, 170, 10), Ev(PathEvent::Line, 178, 12),
                                           Ev(PathEvent::Line, -176, 14), Ev(PathEvent::Line, -170, 16)};
    EXPECT_EQ(WalkPath(path, lit), joined);
    // An altitude jump of 45 cuts too; no threshold never cuts.
    const auto high = Path({{0, 0}, {1, 45}, {2, 46}});
    EXPECT_EQ(WalkPath(high, thin).at(1), Ev(PathEvent::Move, 2, 46));
    WalkRule free;
    free.valid = Range{0, 90};
    EXPECT_EQ(WalkPath(high, free).size(), 3u);
}

TEST(Walker, DroppedFirstSampleStillCountsAsPrevious) {
    WalkRule rule;
    rule.valid = Range{0, 90};
    rule.azimuthJump = 90;
    // The first sample is dropped for its altitude; the second is tested against it.
    EXPECT_EQ(WalkPath(Path({{-150, -5}, {60, 5}, {61, 6}}), rule),
              (std::vector<PathEvent>{Ev(PathEvent::Move, 61, 6)}));
    EXPECT_EQ(WalkPath(Path({{50, -5}, {60, 5}, {61, 6}}), rule),
              (std::vector<PathEvent>{Ev(PathEvent::Move, 60, 5), Ev(PathEvent::Line, 61, 6)}));
}

std::vector<Sample> DayPath(double lowest) {
    // A day of 25 samples from -90 to 90 of azimuth, its altitude from `lowest` up to 40.
    std::vector<Sample> s;
    for (int i = 0; i < 25; ++i) s.push_back(Sample{-90.0 + 7.5 * i, lowest + (40 - lowest) * i / 24.0});
    return s;
}

int Marks(const std::vector<PathEvent>& events, Sample* where = nullptr) {
    int n = 0;
    for (const PathEvent& e : events)
        if (e.kind == PathEvent::Mark) {
            if (where && n == 0) *where = e.sample;
            ++n;
        }
    return n;
}

TEST(Walker, MarksCartesianAtTheTenthLineAndPolarOnlyAfterADrop) {
    const std::vector<Sample> midnightSun = DayPath(5);
    WalkRule cart;
    cart.valid = Range{-10, 100};
    cart.marks = MarkCounter::Cartesian;
    Sample at{};
    EXPECT_EQ(Marks(WalkPath(midnightSun, cart), &at), 1);
    EXPECT_DOUBLE_EQ(at.azimuth, midnightSun[10].azimuth);  // the tenth line ends at sample 10
    WalkRule polar;
    polar.valid = Range{0, 90};
    polar.marks = MarkCounter::Polar;
    EXPECT_EQ(Marks(WalkPath(midnightSun, polar)), 0);

    // The sun rises after the second sample: samples 0 and 1 below the horizon.
    std::vector<Sample> rising = DayPath(-2.5);
    EXPECT_LT(rising[1].altitude, 0);
    EXPECT_GE(rising[2].altitude, 0);
    EXPECT_EQ(Marks(WalkPath(rising, polar), &at), 1);
    EXPECT_DOUBLE_EQ(at.azimuth, rising[12].azimuth);  // ten lines after the move at sample 2
    // The cartesian chart draws from -10 but counts lines to h >= 0 only.
    EXPECT_EQ(Marks(WalkPath(rising, cart), &at), 1);
    EXPECT_DOUBLE_EQ(at.azimuth, rising[11].azimuth);
}

TEST(Walker, HourNumberOnlyWhenItsEndIsDrawn) {
    // The number stands at the last sample (the June end), or at the first where the walk is told
    // so (the December end, the southern summer's), after the walk and only when that end was drawn.
    struct Case {
        std::vector<Sample> path;
        bool atFirst;
        std::optional<PathEvent> number;
    } cases[] = {
        {Path({{0, 10}, {1, 12}}), false, Ev(PathEvent::HourNumber, 1, 12)},
        {Path({{0, 10}, {1, -2}}), false, std::nullopt},
        {Path({{0, 10}, {1, 12}}), true, Ev(PathEvent::HourNumber, 0, 10)},
        {Path({{0, 10}, {1, -2}}), true, Ev(PathEvent::HourNumber, 0, 10)},
        {Path({{0, -2}, {1, 12}}), true, std::nullopt},
        // Drawn alone, cut from the rest: still its end.
        {Path({{0, 10}, {1, -2}, {2, 12}}), true, Ev(PathEvent::HourNumber, 0, 10)},
    };
    for (const Case& c : cases) {
        WalkRule rule;
        rule.valid = Range{0, 90};
        rule.hourNumber = true;
        if (c.atFirst) rule.numberedSample = 0;
        const auto events = WalkPath(c.path, rule);
        const auto numbers = std::count_if(events.begin(), events.end(),
                                           [](const PathEvent& e) { return e.kind == PathEvent::HourNumber; });
        EXPECT_EQ(numbers, c.number ? 1 : 0) << c.path[0].altitude << " " << c.path[1].altitude << " " << c.atFirst;
        if (c.number && numbers == 1) {
            EXPECT_EQ(events.back(), *c.number) << c.atFirst;
        }
    }
}

TEST(DateMarks, SignsOfTheSolsticesAndEquinoxes) {
    EXPECT_EQ(DateMark(0, true), "\x67");
    EXPECT_EQ(DateMark(3, true), "\x5E \x64");
    EXPECT_EQ(DateMark(3, false), "\x5E\x64");
    EXPECT_EQ(DateMark(6, false), "\x61");
    for (int slot : {1, 2, 4, 5}) EXPECT_EQ(DateMark(slot, true), "");
}

}  // namespace
}  // namespace qcharts
