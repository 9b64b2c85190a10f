// Shade tests of the roof and building outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "dial/DialData.h"
#include "dial/Obstacles.h"

namespace {

std::vector<SpacePoint> Reversed(std::vector<SpacePoint> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

std::unique_ptr<DialData> DialWithRoof(int dialType, double declination,
                                       const std::vector<SpacePoint>& roof) {
    auto dial = std::make_unique<DialData>();
    dial->DialType = DialKindOf(dialType);
    dial->Declination = declination;
    dial->RoofPoints = static_cast<int>(roof.size());
    std::copy(roof.begin(), roof.end(), dial->Roof.begin());
    return dial;
}

std::unique_ptr<DialData> DialWithBuilding(int dialType, double declination,
                                           const std::vector<SpacePoint>& building,
                                           SpacePoint center = {0, 0, 0}) {
    auto dial = std::make_unique<DialData>();
    dial->DialType = DialKindOf(dialType);
    dial->Declination = declination;
    dial->BuildingPoints = static_cast<int>(building.size());
    std::copy(building.begin(), building.end(), dial->Building.begin());
    dial->BuildingCenter = center;
    return dial;
}

struct ShadeCase {
    const char* name;
    std::vector<SpacePoint> outline;
    double declination;
    double azimuth;
    double altitude;
    int lit;
};

// A balcony edge 3 units out of a south wall, 5 units above the style's foot: with the sun due
// south its shadow reaches down to -5 + 3 tan(h), past the foot at 60 degrees but not at 45.
class RoofShade : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(RoofShade, SameAnswerWhateverTheCornerOrder) {
    const ShadeCase& c = GetParam();
    for (int type : {0, 9, 10}) {
        EXPECT_EQ(DialWithRoof(type, c.declination, c.outline)->IsLitByRoof(c.azimuth, c.altitude),
                  c.lit)
            << "type " << type;
        EXPECT_EQ(DialWithRoof(type, c.declination, Reversed(c.outline))
                      ->IsLitByRoof(c.azimuth, c.altitude),
                  c.lit)
            << "type " << type << ", corners reversed";
    }
}

const std::vector<SpacePoint> kBalcony = {{-10, -5, 3}, {10, -5, 3}};
const std::vector<SpacePoint> kBalconyCorner = {{-10, 8, 3}, {-10, -5, 3}, {10, -5, 3}};

INSTANTIATE_TEST_SUITE_P(
    Outlines, RoofShade,
    ::testing::Values(
        ShadeCase{"Altitude60Shades", kBalcony, 0, 0, 60, 0},
        ShadeCase{"Altitude45Lit", kBalcony, 0, 0, 45, 1},
        ShadeCase{"SecondEdgeShades", kBalconyCorner, 0, 0, 60, 0},
        ShadeCase{"SecondEdgeLit", kBalconyCorner, 0, 0, 45, 1},
        // Sun from the west on a south wall: the shadow slides sideways as it falls.
        ShadeCase{"SunWestStillShades", kBalcony, 0, 60, 60, 0},
        ShadeCase{"SunFarWestShadowPassesBeside", kBalcony, 0, 80, 20, 1},
        // On a wall declining 30 west the same sun is 30 degrees to the wall's left.
        ShadeCase{"DeclinedWallSunOnNormal", kBalcony, 30, 30, 60, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoofShade, FewerThanTwoPointsShadeNothing) {
    EXPECT_EQ(DialWithRoof(0, 0, {})->IsLitByRoof(0, 60), 1);
    EXPECT_EQ(DialWithRoof(0, 0, {{-10, -5, 3}})->IsLitByRoof(0, 60), 1);
}

TEST(RoofShade, OnlyVerticalKindsTestTheRoof) {
    for (int type = 0; type <= 14; ++type) {
        const int expected = (type == 0 || type == 9 || type == 10) ? 0 : 1;
        EXPECT_EQ(DialWithRoof(type, 0, kBalcony)->IsLitByRoof(0, 60), expected) << type;
    }
}

TEST(RoofShade, DamagedPointCountIsClamped) {
    auto dial = DialWithRoof(0, 0, kBalcony);
    dial->RoofPoints = 1000;  // read as 5; the first edge still shades
    EXPECT_EQ(dial->IsLitByRoof(0, 60), 0);
    dial->RoofPoints = -3;
    EXPECT_EQ(dial->IsLitByRoof(0, 60), 1);
}

// A building face 20 units south of a south wall, 15 high: with the sun due south it shades
// the wall's reference point while 15 > 20 tan(h), that is below about 36.87 degrees.
const std::vector<SpacePoint> kFacing = {{-10, 20, 15}, {10, 20, 15}};
const std::vector<SpacePoint> kFacingL = {{-10, 40, 15}, {-10, 20, 15}, {10, 20, 15}};
const std::vector<SpacePoint> kBehind = {{-10, -20, 15}, {10, -20, 15}};
// Tall behind the wall, low in front: only the low part, cut at the wall's line, counts.
const std::vector<SpacePoint> kCrossing = {{-10, -20, 15}, {10, -20, 15}, {10, 20, 0.1}};

class BuildingOnWall : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(BuildingOnWall, SameAnswerWhateverTheCornerOrder) {
    const ShadeCase& c = GetParam();
    for (int type : {0, 9, 10}) {
        EXPECT_EQ(DialWithBuilding(type, c.declination, c.outline)
                      ->IsLitByBuilding(c.azimuth, c.altitude),
                  c.lit)
            << "type " << type;
        EXPECT_EQ(DialWithBuilding(type, c.declination, Reversed(c.outline))
                      ->IsLitByBuilding(c.azimuth, c.altitude),
                  c.lit)
            << "type " << type << ", corners reversed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, BuildingOnWall,
    ::testing::Values(ShadeCase{"LowSunShaded", kFacing, 0, 0, 30, 0},
                      ShadeCase{"HighSunLit", kFacing, 0, 0, 45, 1},
                      ShadeCase{"TwoFacesShaded", kFacingL, 0, 0, 30, 0},
                      ShadeCase{"BehindTheWallShadesNothing", kBehind, 0, 0, 30, 1},
                      ShadeCase{"BehindTheWallShadesNothingLowSun", kBehind, 0, 0, 5, 1},
                      ShadeCase{"OnlyThePartInFrontCounts", kCrossing, 0, 0, 30, 1},
                      ShadeCase{"EastWall", {{20, -10, 15}, {20, 10, 15}}, -90, -90, 30, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A wall 5 units south of a horizontal dial's style, 3 high: with the sun due south its shadow
// reaches 3 / tan(h) north, over the foot below about 30.96 degrees.
const std::vector<SpacePoint> kGroundWall = {{-10, 5, 3}, {10, 5, 3}};

class BuildingOnGround : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(BuildingOnGround, SameAnswerWhateverTheCornerOrder) {
    const ShadeCase& c = GetParam();
    for (int type : {1, 7, 8}) {
        EXPECT_EQ(DialWithBuilding(type, 0, c.outline)->IsLitByBuilding(c.azimuth, c.altitude),
                  c.lit)
            << "type " << type;
        EXPECT_EQ(DialWithBuilding(type, 0, Reversed(c.outline))
                      ->IsLitByBuilding(c.azimuth, c.altitude),
                  c.lit)
            << "type " << type << ", corners reversed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, BuildingOnGround,
    ::testing::Values(ShadeCase{"LowSunShaded", kGroundWall, 0, 0, 20, 0},
                      ShadeCase{"HighSunLit", kGroundWall, 0, 0, 45, 1},
                      ShadeCase{"SunFromTheNorthLit", kGroundWall, 0, 180, 20, 1},
                      ShadeCase{"SunOnTheHorizonShaded", kGroundWall, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildingOnGround, CenterMovesTheOutline) {
    // Moved 2 further south the wall shades the foot only below about 23.2 degrees.
    EXPECT_EQ(DialWithBuilding(1, 0, kGroundWall)->IsLitByBuilding(0, 25), 0);
    EXPECT_EQ(DialWithBuilding(1, 0, kGroundWall, {0, 2, 100})->IsLitByBuilding(0, 25), 1);
    EXPECT_EQ(DialWithBuilding(1, 0, kGroundWall, {0, 2, 100})->IsLitByBuilding(0, 20), 0);
}

TEST(BuildingShade, OtherTypesAreAlwaysLit) {
    for (int type : {2, 3, 4, 5, 6, 11, 12, 13, 14}) {
        EXPECT_EQ(DialWithBuilding(type, 0, kFacing)->IsLitByBuilding(0, 30), 1) << type;
        EXPECT_EQ(DialWithBuilding(type, 0, kGroundWall)->IsLitByBuilding(0, 20), 1) << type;
    }
}

TEST(Quadrilateral, EitherWayRound) {
    const SpacePoint square[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    const SpacePoint reversed[4] = {square[3], square[2], square[1], square[0]};
    const SpacePoint off[4] = {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
    EXPECT_EQ(OriginInQuadrilateral(square), 1);
    EXPECT_EQ(OriginInQuadrilateral(reversed), 1);
    EXPECT_EQ(OriginInQuadrilateral(off), 0);
}

}  // namespace
