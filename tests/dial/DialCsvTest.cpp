#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dial/DialCsv.h"
#include "dial/DialData.h"
#include "dial/DialFields.h"
#include "platform/text/Format.h"

namespace {

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.push_back("");
    return cells;
}

TEST(DialFields, SetsHeaderFieldsByName) {
    auto d = std::make_unique<DialData>();
    std::string error;
    EXPECT_TRUE(SetDialField(*d, "Latitude", "-35.25", error));
    EXPECT_EQ(d->Latitude, -35.25);
    EXPECT_TRUE(SetDialField(*d, "DialType", "11", error));
    EXPECT_EQ(d->DialType, 11);
    EXPECT_TRUE(SetDialField(*d, "AdditionalMinutes", "60", error));
    EXPECT_EQ(d->AdditionalMinutes, 60u);
    EXPECT_TRUE(SetDialField(*d, "PlaceName", "Roma", error));
    EXPECT_EQ(d->PlaceName, "Roma");
    EXPECT_NE(FindDialField("TwilightAngle"), nullptr);
}

struct BadField {
    const char* name;
    const char* value;
};

class DialFieldErrors : public ::testing::TestWithParam<BadField> {};

TEST_P(DialFieldErrors, RefusedWithAMessageAndNothingChanges) {
    auto d = std::make_unique<DialData>();
    d->Latitude = 10;
    d->DialType = 1;
    d->AdditionalMinutes = 5;
    std::string error;
    EXPECT_FALSE(SetDialField(*d, GetParam().name, GetParam().value, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(d->Latitude, 10);
    EXPECT_EQ(d->DialType, 1);
    EXPECT_EQ(d->AdditionalMinutes, 5u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialFieldErrors,
                         ::testing::Values(BadField{"Latitud", "45"}, BadField{"Latitude", "45,5"},
                                           BadField{"Latitude", ""}, BadField{"DialType", "1.5"},
                                           BadField{"DialType", "99999999999"},
                                           BadField{"AdditionalMinutes", "-1"},
                                           BadField{"FrenchLines", "0"}));

TEST(DialCsv, WritesEveryComputedPointOfAPlaneDial) {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->Latitude = 45;
    d->ComputeDial();
    std::ostringstream out;
    WriteDialCsv(*d, out);
    std::istringstream in(out.str());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "family,record,point,Aux,X,Y,Azimuth,Altitude,Valid");
    int rows = 0;
    bool sawNoonEquinox = false, sawElevation = false;
    while (std::getline(in, line)) {
        ++rows;
        const std::vector<std::string> cells = Split(line);
        ASSERT_EQ(cells.size(), 9u) << line;
        if (cells[0] == "FrenchLines.DatePoints" && cells[1] == "24" && cells[2] == "3") {
            sawNoonEquinox = true;
            double y;
            ASSERT_TRUE(qtext::ParseDouble(cells[5], y));
            EXPECT_EQ(y, d->FrenchLines[24].DatePoints[3].Y);  // full precision
            EXPECT_EQ(cells[8], "");
        }
        if (cells[0] == "ElevationLines.Branch1" && cells[1] == "18") {
            sawElevation = true;
            EXPECT_EQ(cells[8], "0");
        }
    }
    EXPECT_TRUE(sawNoonEquinox);
    EXPECT_TRUE(sawElevation);
    const int expected = 49 * 7 + 49 * 37 + 49 * 365 + 49 * 95  // French
                         + 7 * 241                              // date lines
                         + 3 * (49 * 7 + 49 * 95)               // Italian, Babylonian, twilight
                         + 25 * 7 + 25 * 95                     // temporal
                         + 2 * (25 * 13 + 25 * 95)              // ascendant, ecliptic
                         + 37 * 7 + 37 * 95                     // azimuth
                         + 2 * 19 * 7 + 19 * 361;               // elevation
    EXPECT_EQ(rows, expected);
}

}  // namespace
