// qtool dial: header fields by name, every computed point as CSV.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/qtool/QtoolRun.h"

namespace {

using qtooltest::ToolRun;

ToolRun QtoolDial(const std::string& arguments) { return qtooltest::RunQtool("dial", arguments); }

struct Point {
    double aux, x, y;
};

// FrenchLines date points by hour record.
std::map<int, std::vector<Point>> FrenchDatePoints(const std::string& csv) {
    std::map<int, std::vector<Point>> points;
    std::istringstream in(csv);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("FrenchLines.DatePoints,", 0) != 0) continue;
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, ',')) cells.push_back(cell);
        points[std::stoi(cells[1])].push_back(
            {std::stod(cells[3]), std::stod(cells[4]), std::stod(cells[5])});
    }
    return points;
}

class QtoolDialTypes : public ::testing::TestWithParam<int> {};

// The hour lines' date points lie on straight lines through the dial centre, at their Aux
// distance from it; the noon line is the vertical through the foot.
TEST_P(QtoolDialTypes, HourLinesConvergeAndNoonIsVertical) {
    const ToolRun run = QtoolDial("DialType=" + std::to_string(GetParam()) +
                                  " Latitude=45 Declination=0 Inclination=" +
                                  (GetParam() == 1 ? "0" : "90") + " OrthoStileLength=25");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.out.rfind("family,record,point,Aux,X,Y,Azimuth,Altitude,Valid\n", 0), 0u);
    for (const char* family : {"FrenchCurves,", "DateLines,", "ItalianLines,", "AscendantCurves,",
                               "AzimuthLines,", "ElevationLines.Branch0,", "ElevationCurves,",
                               "FrenchLines.Analemma,"})
        EXPECT_NE(run.out.find(std::string("\n") + family), std::string::npos) << family;
    const auto points = FrenchDatePoints(run.out);
    ASSERT_EQ(points.size(), 49u);
    // The centre: on the noon line, 25 from the foot towards the pole.
    const double cy = GetParam() == 1 ? 25 : -25;
    for (const auto& [record, line] : points) {
        ASSERT_EQ(line.size(), 7u);
        if (record % 24 == 12) continue;  // 6 h and 18 h: lines at the horizon
        for (const Point& p : line) {
            if (std::fabs(p.x) > 1e6 || std::fabs(p.y) > 1e6) continue;
            const double length = std::hypot(p.x, p.y - cy);
            EXPECT_NEAR(p.aux, length, 1e-9 * std::max(1.0, length)) << "record " << record;
            // Same direction from the centre as the record's first point.
            const Point& q = line[3];
            const double cross = (p.x) * (q.y - cy) - (p.y - cy) * (q.x);
            EXPECT_NEAR(cross / (std::max(1.0, length) * std::hypot(q.x, q.y - cy)), 0, 1e-9);
        }
    }
    for (const Point& p : points.at(24)) EXPECT_NEAR(p.x, 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Types, QtoolDialTypes, ::testing::Values(0, 1, 11));

TEST(QtoolDial, RejectsUnknownNamesAndBadValues) {
    EXPECT_EQ(QtoolDial("Latitud=45").status, 2);
    EXPECT_EQ(QtoolDial("Latitude=north").status, 2);
    EXPECT_EQ(QtoolDial("Latitude").status, 2);
    EXPECT_EQ(QtoolDial("DialType=2.5").status, 2);
    const ToolRun run = QtoolDial("DialType=15");
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(run.out.empty());
}

// NAME=VALUE fields meet the limits the project file reader sets, with its message.
TEST(QtoolDial, FieldsOutsideTheProjectReadersLimitsAreRefused) {
    const struct {
        const char* fields;
        const char* field;
    } cases[] = {{"Latitude=95", "Latitude"}, {"Longitude=-181", "Longitude"},
                 {"DialType=15", "DialType"}, {"XMin=200", "XMin"}};
    for (const auto& c : cases) {
        for (const char* command : {"dial", "render"}) {
            const std::string out = std::string(command) == "render" ? " out.txt" : "";
            const ToolRun run = qtooltest::RunQtool(command, std::string(c.fields) + out, true);
            EXPECT_EQ(run.status, 2) << command << " " << c.fields;
            EXPECT_EQ(run.out, "qtool " + std::string(command) + ": Error while reading file\n" + c.field + "\n")
                << command << " " << c.fields;
        }
    }
    EXPECT_EQ(QtoolDial("Latitude=90").status, 0) << "the limit itself is allowed";
}

}  // namespace
