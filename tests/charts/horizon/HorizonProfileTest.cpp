#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "charts/horizon/HorizonProfile.h"
#include "charts/horizon/ProfileFile.h"
#include "platform/text/Format.h"
#include "tests/charts/horizon/GridText.h"
#include "TestPaths.h"

namespace qhorizon {
namespace {

constexpr double kLat = 45, kLonWest = -10;

// A window with only the place's cell at `placeHeight`.
HeightWindow PlaceOnly(float placeHeight = 0) {
    HeightWindow w;
    w.Reset(kLat, kLonWest);
    w.At(kPlaceCell, kPlaceCell) = placeHeight;
    w.GridLoaded = w.PlaceCovered = true;
    return w;
}

HorizonProfile Compute(const HeightWindow& w, double observer = 0, double radius = 180, int threads = 0) {
    ProfileInput in;
    in.observerHeightM = observer;
    in.ignoredRadiusM = radius;
    in.threads = threads;
    HorizonProfile p;
    EXPECT_TRUE(ComputeHorizonProfile(w, in, p));
    return p;
}

int BinsWithTerrain(const HorizonProfile& p) {
    int n = 0;
    for (double v : p) n += v != kNoTerrainDeg;
    return n;
}

// Flat ground at the eye's height: a point at central angle d is seen d/2 below the horizontal.
TEST(HorizonProfile, FlatGroundSinksByHalfTheCentralAngle) {
    HeightWindow w = PlaceOnly(0);
    w.At(kPlaceCell - 12, kPlaceCell) = 0;  // 12 cells north, about 1.1 km
    const HorizonProfile p = Compute(w);
    const double dDeg = CellDistanceM(w, kPlaceCell - 12, kPlaceCell) / kEarthRadiusM * 180 / M_PI;
    EXPECT_NEAR(p[360], -dDeg / 2, 1e-12);
    EXPECT_NEAR(dDeg, 12 * CellSize, 1e-12);
    // 1 km of flat ground: −0.004497°.
    EXPECT_NEAR(-1000 / kEarthRadiusM * 180 / M_PI / 2, -0.004497, 5e-7);
}

// A point raised just to the eye's horizontal plane (h = a / cos d − R) is seen at 0.
TEST(HorizonProfile, PointOnTheHorizontalPlaneIsAtZero) {
    HeightWindow w = PlaceOnly(250);
    const int row = kPlaceCell + 40;  // south
    const double d = CellDistanceM(w, row, kPlaceCell) / kEarthRadiusM;
    w.At(row, kPlaceCell) = static_cast<float>((250 + 1.5 + kEarthRadiusM) / std::cos(d) - kEarthRadiusM);
    const HorizonProfile p = Compute(w, 1.5);
    EXPECT_NEAR(p[0], 0, 2e-6);  // float heights: within a few centimetres at 3.3 km
}

TEST(HorizonProfile, CardinalDirectionsFillTheirBins) {
    const struct {
        int row, column, bin;
    } cases[] = {
        {kPlaceCell + 60, kPlaceCell, 0},    // south
        {kPlaceCell, kPlaceCell - 60, 180},  // west
        {kPlaceCell - 60, kPlaceCell, 360},  // north
        {kPlaceCell, kPlaceCell + 60, 540},  // east
    };
    for (const auto& c : cases) {
        HeightWindow w = PlaceOnly(0);
        w.At(c.row, c.column) = 500;
        const HorizonProfile p = Compute(w);
        EXPECT_GT(p[static_cast<std::size_t>(c.bin)], 0) << c.bin;
        EXPECT_EQ(p[static_cast<std::size_t>((c.bin + 360) % 720)], kNoTerrainDeg) << c.bin;
        EXPECT_LE(BinsWithTerrain(p), 3) << c.bin;
    }
}

TEST(HorizonProfile, CellAtTheIgnoredRadiusIsSkipped) {
    HeightWindow w = PlaceOnly(0);
    w.At(kPlaceCell - 100, kPlaceCell) = 900;
    const double distance = CellDistanceM(w, kPlaceCell - 100, kPlaceCell);
    EXPECT_EQ(BinsWithTerrain(Compute(w, 0, distance)), 0);
    EXPECT_GT(BinsWithTerrain(Compute(w, 0, std::nextafter(distance, 0.0))), 0);
}

// A cell just east of due south whose corners all round to bin 720 folds into bin 0.
TEST(HorizonProfile, BinsPastTheLastFoldToTheFirst) {
    HeightWindow w = PlaceOnly(0);
    w.At(kPlaceCell + 245, kPlaceCell + 1) = 3000;
    const HorizonProfile p = Compute(w);
    EXPECT_GT(p[0], 0);
    EXPECT_EQ(BinsWithTerrain(p), 1);
}

// A cell across the south covers the bins on both sides of bin 0 and nothing in between.
TEST(HorizonProfile, CellAcrossTheSouthCoversBothSides) {
    HeightWindow w = PlaceOnly(0);
    w.At(kPlaceCell + 10, kPlaceCell) = 400;  // corners about ±2.1° from due south
    const HorizonProfile p = Compute(w, 0, 0);
    for (int bin : {716, 717, 718, 719, 0, 1, 2, 3, 4}) EXPECT_GT(p[static_cast<std::size_t>(bin)], 0) << bin;
    EXPECT_EQ(BinsWithTerrain(p), 9);
}

// Cells without a height (never loaded, or missing in their file) never raise the horizon,
// however large the file's missing-data mark.
TEST(HorizonProfile, MissingDataIsNotTerrain) {
    HeightWindow w;
    w.Reset(kLat, kLonWest);
    std::string rows;
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 200; ++c) rows += (r == 100 && c == 100) ? "10 " : "5000 ";
    const std::string text =
        qtext::Format("ncols 200\nnrows 200\nxllcorner %.15f\nyllcorner %.15f\ncellsize %.15f\n"
                      "NODATA_value 5000\n",
                      10 - 100 * CellSize, kLat - 100 * CellSize, CellSize) + rows;
    ASSERT_EQ(test::LoadText(text, w).outcome, LoadOutcome::Loaded);
    ASSERT_TRUE(w.PlaceCovered);
    EXPECT_EQ(BinsWithTerrain(Compute(w, 2, 0)), 0);
}

HeightWindow Hills() {
    HeightWindow w = PlaceOnly(300);
    for (int r = 0; r < WindowSize; ++r)
        for (int c = 0; c < WindowSize; ++c)
            if (r != kPlaceCell || c != kPlaceCell)
                w.At(r, c) = static_cast<float>(300 + 400 * std::sin(r * 0.013) * std::cos(c * 0.021) +
                                                (r > 1100 ? 1500 : 0));
    return w;
}

TEST(HorizonProfile, ResultDoesNotDependOnTheThreads) {
    const HeightWindow w = Hills();
    const HorizonProfile one = Compute(w, 1.7, 180, 1);
    for (int threads : {3, 8}) EXPECT_EQ(Compute(w, 1.7, 180, threads), one) << threads;
    EXPECT_EQ(BinsWithTerrain(one), kProfileBins);
}

TEST(HorizonProfile, CancelLeavesTheProfileAsItWas) {
    const HeightWindow w = Hills();
    HorizonProfile p;
    p.fill(1.25);
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(ComputeHorizonProfile(w, ProfileInput{}, p, {}, &cancel));
    EXPECT_EQ(p[0], 1.25);
}

TEST(ProfileFile, GoldenFile) {
    HeightWindow w = PlaceOnly(120);
    w.At(kPlaceCell - 400, kPlaceCell + 300) = 1400;  // a summit to the north-east
    w.At(kPlaceCell + 20, kPlaceCell) = 100;          // low ground to the south
    const std::string text = ProfileFileText(kLat, kLonWest, Compute(w, 2));
    std::ifstream golden(QUADRELIO_TEST_DATA_DIR "/horizon/two-cells.ele", std::ios::binary);
    ASSERT_TRUE(golden.good());
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(text, expected.str());
    EXPECT_EQ(text.substr(0, 101),
              "Latitude = 45.000000\r\nLongitude = -10.000000\r\nCellSize = 0.000833\r\n"
              "NElements = 720\r\nStep = 0.500000\r\n");
}

TEST(ProfileFile, FailedSaveLeavesNoFileAndSaysWhy) {
    HorizonProfile p;
    p.fill(kNoTerrainDeg);
    const auto folder = std::filesystem::temp_directory_path() / "quadrelio-ele-test";
    std::filesystem::remove_all(folder);
    std::string error;
    EXPECT_FALSE(WriteProfileFile(folder / "missing" / "p.ele", kLat, kLonWest, p, error));
    EXPECT_NE(error.find("Impossibile salvare il profilo"), std::string::npos);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(WriteProfileFile(folder / "p.ele", kLat, kLonWest, p, error));
    EXPECT_EQ(std::filesystem::file_size(folder / "p.ele"), 101u + 720u * 12u);  // "-90.000000\r\n"
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qhorizon
