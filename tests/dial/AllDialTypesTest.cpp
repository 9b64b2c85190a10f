// Every dial type, in both hemispheres, as `qtool dial` writes it: where the sun is up and the
// point exists, its coordinates and direction are numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "TypesTestSupport.h"
#include "dial/DialCsv.h"

namespace {

using namespace typetest;

// Computes dials of many types, writes each as CSV into a string and reads the rows back, so the
// calculation and the writer are tested together. The first suite requires usable numbers wherever
// the sun is up; the second checks only the range of the altitudes, over more planes. Both read
// cells by position: 4 and 5 are the coordinates, 6 and 7 the azimuth and altitude.
struct TypeCase {
    int type;
    double latitude;
};

class AllDialTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(AllDialTypes, NoNumberIsMissingWhereTheSunIsUp) {
    const TypeCase& c = GetParam();
    auto dial = MakeDial(c.type, c.latitude, 2);
    // Type 11 gets a plane both turned and inclined, the other types an upright one.
    dial->Declination = c.type == 11 ? 25 : -20;
    dial->Inclination = c.type == 11 ? 60 : 90;
    dial->Longitude = -7.7;
    dial->ReferenceTime = 1;
    dial->AdditionalMinutes = 60;
    dial->AdditionalDay = 5;
    dial->AdditionalMonth = 11;
    dial->XMin = -10;
    dial->XMax = 30;
    dial->YMin = -5;
    dial->YMax = 25;
    dial->ComputeDial();
    std::ostringstream out;
    WriteDialCsv(*dial, out);

    std::istringstream in(out.str());
    std::string line;
    std::getline(in, line);
    int rows = 0, lit = 0;
    while (std::getline(in, line)) {
        ++rows;
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, ',')) cells.push_back(cell);
        // Scale rows are handled before the cell count is checked, as only their two coordinates
        // matter here.
        if (cells[0] == "AnalemmaticScale") {
            EXPECT_TRUE(std::isfinite(std::stod(cells[4])) && std::isfinite(std::stod(cells[5])))
                << line;
            continue;
        }
        // getline yields no cell after a final comma, so a row with an empty last value comes out
        // one cell short.
        ASSERT_GE(cells.size(), 8u) << line;
        const double x = std::stod(cells[4]), y = std::stod(cells[5]);
        const double azimuth = std::stod(cells[6]), altitude = std::stod(cells[7]);
        // A NaN altitude is not skipped here, since the comparison is false; for a point that is
        // present it then fails the test against 90.
        if (altitude <= 0) continue;
        // This comes before the absence check, so even an absent point may not hold NaN.
        EXPECT_FALSE(std::isnan(x) || std::isnan(y)) << line;
        if (IsAbsentCoordinate(x, y)) continue;
        EXPECT_TRUE(std::isfinite(azimuth) && altitude <= 90) << line;
        ++lit;
    }
    // The minimums keep an empty or nearly empty output from passing.
    EXPECT_GT(rows, 6000);
    EXPECT_GT(lit, 1000);
}

std::vector<TypeCase> Cases() {
    std::vector<TypeCase> cases;
    // Type 12 is not in this list; PlaneCases includes it. Fourteen types at two latitudes give 28
    // cases.
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14})
        for (double latitude : {45.07, -33.9}) cases.push_back({type, latitude});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Types, AllDialTypes, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             // Test names may not contain a point or a minus sign, so the
                             // hemisphere stands for the latitude, as in Type5North.
                             return "Type" + std::to_string(info.param.type) +
                                    (info.param.latitude > 0 ? "North" : "South");
                         });

// Every altitude any family stores is a direction of the sky: within -90..90 degrees, on walls
// turned far from the meridian and reclined, in both hemispheres, for every type (the
// single-thread dial too).
struct PlaneCase {
    int type;
    double latitude, declination, inclination;
};

class StoredAltitudes : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(StoredAltitudes, LieWithinTheSky) {
    const PlaneCase& c = GetParam();
    auto dial = MakeDial(c.type, c.latitude, 2);
    dial->Declination = c.declination;
    dial->Inclination = c.inclination;
    dial->ComputeDial();
    std::ostringstream out;
    WriteDialCsv(*dial, out);

    std::istringstream in(out.str());
    std::string line;
    std::getline(in, line);
    int outside = 0;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, ',')) cells.push_back(cell);
        // Rows without an altitude are passed over, as stod would throw on an empty cell.
        if (cells.size() < 8 || cells[7].empty()) continue;
        const double altitude = std::stod(cells[7]);
        if (altitude < -90 || altitude > 90) {
            // Every bad row is counted, but only the first three are printed.
            if (++outside <= 3) ADD_FAILURE() << line;
        }
    }
    EXPECT_EQ(outside, 0);
}

std::vector<PlaneCase> PlaneCases() {
    std::vector<PlaneCase> cases;
    for (int type = 0; type <= 14; ++type)
        for (double latitude : {-34.0, 34.0})
            for (double declination : {-150.0, 0.0, 80.0, 180.0})
                cases.push_back({type, latitude, declination, type == 11 || type == 12 ? 35.0 : 90.0});
    return cases;
}

// These cases are numbered, eight to a type: number 93 is type 11 (88), latitude 34 (4 more),
// declination 0 (1 more).
INSTANTIATE_TEST_SUITE_P(Planes, StoredAltitudes, ::testing::ValuesIn(PlaneCases()));

}  // namespace
