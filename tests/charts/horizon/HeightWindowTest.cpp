#include <gtest/gtest.h>

#include <algorithm>

#include "charts/horizon/HeightWindow.h"
#include "platform/text/Format.h"
#include "tests/charts/horizon/GridText.h"

namespace qhorizon {
namespace {

using test::LoadText;

// The place: 45° N, 10° E (west positive: −10).
constexpr double kLat = 45, kLonWest = -10;

HeightWindow FreshWindow() {
    HeightWindow w;
    w.Reset(kLat, kLonWest);
    return w;
}

// A grid of 3-arc-second cells whose north-west cell has its north-west corner at the place.
std::string GridAtPlace(const std::string& rows, int ncols, int nrows, const char* nodata = "-9999") {
    return qtext::Format("ncols %d\nnrows %d\nxllcorner 10\nyllcorner %.15f\ncellsize %.15f\nNODATA_value %s\n",
                         ncols, nrows, kLat - nrows * CellSize, CellSize, nodata) +
           rows;
}

TEST(HeightWindow, ValuesLandByTheirNorthWestCorner) {
    HeightWindow w = FreshWindow();
    const LoadResult r = LoadText(GridAtPlace("11 12\n21 22\n", 2, 2), w);
    ASSERT_EQ(r.outcome, LoadOutcome::Loaded) << r.message;
    EXPECT_TRUE(w.GridLoaded);
    EXPECT_TRUE(w.PlaceCovered);
    EXPECT_EQ(w.At(750, 750), 11);
    EXPECT_EQ(w.At(750, 751), 12);
    EXPECT_EQ(w.At(751, 750), 21);
    EXPECT_EQ(w.At(751, 751), 22);
    EXPECT_FALSE(HasHeight(w.At(749, 750)));
    EXPECT_FALSE(HasHeight(w.At(750, 749)));
}

// A grid of 8 × 8 half-degree cells (W = H = 4°, an eighth = 0.5°) accepts a place half a
// degree outside it, and refuses one a little farther, leaving the window as it was.
TEST(HeightWindow, CoverageReachesAnEighthBeyondTheGrid) {
    std::string rows;
    for (int i = 0; i < 64; ++i) rows += "5 ";
    const struct {
        double xll, yll;
        LoadOutcome outcome;
    } cases[] = {
        {10.5, 41.0, LoadOutcome::Loaded},       // east of the place by exactly W/8
        {5.5, 41.0, LoadOutcome::Loaded},        // west by W/8: the place at xll + W + W/8
        {10.0, 45.5, LoadOutcome::Loaded},       // north by H/8
        {10.5001, 41.0, LoadOutcome::MissesPlace},
        {5.4999, 41.0, LoadOutcome::MissesPlace},
        {10.0, 45.5001, LoadOutcome::MissesPlace},
        {10.0, 40.4999, LoadOutcome::MissesPlace},
    };
    for (const auto& c : cases) {
        HeightWindow w = FreshWindow();
        const std::string text = qtext::Format(
            "ncols 8\nnrows 8\nxllcorner %.4f\nyllcorner %.4f\ncellsize 0.5\n", c.xll, c.yll) + rows;
        const LoadResult r = LoadText(text, w);
        EXPECT_EQ(r.outcome, c.outcome) << c.xll << " " << c.yll;
        if (c.outcome == LoadOutcome::MissesPlace) {
            EXPECT_EQ(r.message, kGridMissesPlace);
            EXPECT_FALSE(w.GridLoaded);
        }
    }
}

TEST(HeightWindow, LaterGridsOverlayEarlierOnesButMissingDataCoversNothing) {
    HeightWindow w = FreshWindow();
    ASSERT_EQ(LoadText(GridAtPlace("100 100\n100 100\n", 2, 2), w).outcome, LoadOutcome::Loaded);
    ASSERT_EQ(LoadText(GridAtPlace("-1 200\n", 2, 1, "-1"), w).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(w.At(750, 750), 100);  // the second grid has no data there
    EXPECT_EQ(w.At(750, 751), 200);
    EXPECT_EQ(w.At(751, 751), 100);
    EXPECT_TRUE(w.PlaceCovered);
}

TEST(HeightWindow, MissingDataAtThePlaceDoesNotCoverIt) {
    HeightWindow w = FreshWindow();
    ASSERT_EQ(LoadText(GridAtPlace("5000 300\n", 2, 1, "5000"), w).outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(w.GridLoaded);
    EXPECT_FALSE(w.PlaceCovered);
    EXPECT_FALSE(HasHeight(w.At(750, 750)));
}

// Why a grid read to its end leaves the place without a height: its value there is missing,
// its cells are too large to reach every cell of the window, or it does not reach the place.
TEST(HeightWindow, TellsWhyThePlaceHasNoHeight) {
    // n × n cells, the place `westCells` east of the grid's west edge and `southCells` north of
    // its south edge, every value 5 unless `rows` gives them.
    const auto grid = [](double cellsPerDegree, double westCells, double southCells, int n, std::string rows = {}) {
        if (rows.empty())
            for (int i = 0; i < n * n; ++i) rows += i % n + 1 < n ? "5 " : "5\n";
        return qtext::Format("ncols %d\nnrows %d\nxllcorner %.15f\nyllcorner %.15f\ncellsize %.15f\n"
                             "NODATA_value -9999\n",
                             n, n, 10 - westCells / cellsPerDegree, kLat - southCells / cellsPerDegree,
                             1 / cellsPerDegree) +
               rows;
    };
    const struct {
        const char* name;
        std::string text;
        PlaceReach place;
        const char* reason;  // after kGridLacksPlace; null when the place has a height
    } cases[] = {
        {"3\" cells around the place", grid(1200, 1, 2, 3), PlaceReach::Height, nullptr},
        {"its value is missing", grid(1200, 1, 2, 3, "1 2 3\n4 -9999 6\n7 8 9\n"), PlaceReach::MissingData,
         kPlaceWithoutData},
        {"30\" cells around it", grid(120, 1.5, 1.5, 3), PlaceReach::BetweenCells, kGridTooCoarse},
        {"a 30\" corner on it", grid(120, 1, 2, 3), PlaceReach::Height, nullptr},
        {"3\" cells beside it", grid(1200, -0.6, 4, 9), PlaceReach::Outside, kPlaceOutsideGrid},
        {"30\" cells beside it", grid(120, -0.3, 1.5, 3), PlaceReach::Outside, kPlaceOutsideGrid},
    };
    for (const auto& c : cases) {
        HeightWindow w = FreshWindow();
        const LoadResult r = LoadText(c.text, w);
        ASSERT_EQ(r.outcome, LoadOutcome::Loaded) << c.name << ": " << r.message;
        EXPECT_EQ(r.place, c.place) << c.name;
        EXPECT_EQ(w.PlaceCovered, c.place == PlaceReach::Height) << c.name;
        const std::vector<const char*> why = WhyNoProfile(w, r);
        if (c.reason)
            EXPECT_EQ(why, (std::vector<const char*>{kGridLacksPlace, c.reason})) << c.name;
        else
            EXPECT_TRUE(why.empty()) << c.name;
        // Once a grid has given the place a height, a later grid that misses it changes nothing.
        HeightWindow covered = FreshWindow();
        ASSERT_EQ(LoadText(grid(1200, 1, 2, 3), covered).outcome, LoadOutcome::Loaded);
        EXPECT_TRUE(WhyNoProfile(covered, LoadText(c.text, covered)).empty()) << c.name;
    }
}

TEST(HeightWindow, RefusedOrCancelledLoadLeavesTheWindowAsItWas) {
    HeightWindow w = FreshWindow();
    ASSERT_EQ(LoadText(GridAtPlace("7 8\n", 2, 1), w).outcome, LoadOutcome::Loaded);
    // Values are stored as they come; the missing last one refuses the whole file.
    const LoadResult refused = LoadText(GridAtPlace("1 2\n3  \n", 2, 2), w);
    EXPECT_EQ(refused.outcome, LoadOutcome::Refused);
    EXPECT_EQ(refused.message, "File DEM non valido: il file contiene 3 valori invece di 4.");
    EXPECT_EQ(w.At(750, 750), 7);
    EXPECT_FALSE(HasHeight(w.At(751, 750)));
    EXPECT_EQ(w.At(750, 751), 8);

    std::string rows;
    for (int i = 0; i < 600 * 600; ++i) rows += "1234 ";
    std::atomic<bool> cancel{false};
    const LoadResult cancelled = LoadText(GridAtPlace(rows, 600, 600), w,
                                          [&](long long, long long) { cancel = true; }, &cancel);
    EXPECT_EQ(cancelled.outcome, LoadOutcome::Cancelled);
    EXPECT_EQ(w.At(750, 750), 7);
    EXPECT_FALSE(HasHeight(w.At(751, 750)));
}

// Whether two windows hold the same heights, cells without one included.
bool SameHeights(const HeightWindow& a, const HeightWindow& b) {
    return std::equal(a.heights.begin(), a.heights.end(), b.heights.begin(), b.heights.end(),
                      [](float x, float y) { return x == y || (!HasHeight(x) && !HasHeight(y)); });
}

// A grid across the ±180° meridian gives the same window whichever sign its west edge and the
// place's longitude have.
TEST(HeightWindow, AGridAcrossTheDateLineIsTheSameForBothSigns) {
    // 6 × 4 cells of 3", the place 179.999° E (or 180.001° W) 2 cells from the grid's west
    // edge, each value its column and row.
    std::string rows;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) rows += std::to_string(10 * r + c) + (c == 5 ? "\n" : " ");
    const double west = 179.999 - 2 * CellSize;
    const auto grid = [&](double xll) {
        return qtext::Format("ncols 6\nnrows 4\nxllcorner %.15f\nyllcorner %.15f\ncellsize %.15f\n", xll,
                             kLat - 2 * CellSize, CellSize) + rows;
    };
    HeightWindow reference;
    reference.Reset(kLat, -179.999);
    ASSERT_EQ(LoadText(grid(west), reference).outcome, LoadOutcome::Loaded);
    ASSERT_TRUE(reference.PlaceCovered);
    EXPECT_EQ(reference.At(750, 750), 22);
    const struct {
        double xll, placeWest;
    } cases[] = {{west - 360, -179.999}, {west, 180.001}, {west - 360, 180.001}};
    for (const auto& c : cases) {
        HeightWindow w;
        w.Reset(kLat, c.placeWest);
        const LoadResult r = LoadText(grid(c.xll), w);
        ASSERT_EQ(r.outcome, LoadOutcome::Loaded) << c.xll << " " << c.placeWest << ": " << r.message;
        EXPECT_TRUE(w.PlaceCovered) << c.xll << " " << c.placeWest;
        EXPECT_TRUE(SameHeights(w, reference)) << c.xll << " " << c.placeWest;
    }
}

// A grid all round the Earth fills the window across its east and west ends.
TEST(HeightWindow, AGridAllRoundTheEarthCarriesOnPastItsEnds) {
    // 30" cells from 180° W, each value its column. Around 179.999° E the window takes the
    // grid's last columns west of 180° and its first ones east of it; a 30" cell lands on every
    // tenth window column, the grid's last one on column 741.
    std::string text = qtext::Format("ncols 43200\nnrows 2\nxllcorner -180\nyllcorner %.15f\ncellsize %.15f\n",
                                     kLat - 1 / 120.0, 1 / 120.0);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 43200; ++c) text += std::to_string(c) + (c == 43199 ? "\n" : " ");
    for (double placeWest : {-179.999, 180.001}) {
        HeightWindow w;
        w.Reset(kLat, placeWest);
        ASSERT_EQ(LoadText(text, w).outcome, LoadOutcome::Loaded) << placeWest;
        for (int k = -75; k <= 74; ++k)
            EXPECT_EQ(w.At(750, 751 + 10 * k), (43200 + k) % 43200) << placeWest << " " << k;
    }
}

TEST(HeightWindow, ColourBandsAtEveryEdge) {
    // Each band's colour at its upper bound, and the next band's just above it.
    const Rgb white{255, 255, 255};
    for (std::size_t i = 0; i < kHeightBands.size(); ++i) {
        const HeightBand& band = kHeightBands[i];
        if (i > 0) {
            EXPECT_LT(kHeightBands[i - 1].upToM, band.upToM) << "bands in order";
        }
        EXPECT_EQ(HeightColour(band.upToM), band.colour) << band.upToM;
        const Rgb next = i + 1 < kHeightBands.size() ? kHeightBands[i + 1].colour : white;
        EXPECT_EQ(HeightColour(band.upToM + 0.5f), next) << band.upToM;
    }
    // The map's colours from the sea to above the summits.
    const struct {
        float heightM;
        Rgb colour;
    } samples[] = {
        {-9999, {8, 129, 242}},   {-20, {8, 129, 242}},     {-19.5f, {113, 153, 89}}, {0, {113, 153, 89}},
        {450, {222, 238, 161}},   {1000, {218, 157, 121}},  {1200, {214, 157, 145}},  {2000, {255, 206, 226}},
        {3000, {255, 222, 230}},  {5000, {255, 242, 255}},  {5000.5f, white},         {8848, white},
    };
    for (const auto& s : samples) EXPECT_EQ(HeightColour(s.heightM), s.colour) << s.heightM;
    EXPECT_EQ(HeightColour(kNoHeight), white);
}

}  // namespace
}  // namespace qhorizon
