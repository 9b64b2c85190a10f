// The qtool sun command prints the seven outputs of SolarPositionAt.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/qtool/QtoolRun.h"

namespace {

using qtooltest::ToolRun;

// Arguments follow the order of SolarPositionAt's inputs: date, time, zone, extra minutes,
// latitude, longitude.
ToolRun Qtool(const std::string& arguments) { return qtooltest::RunQtool("sun", arguments); }

TEST(QtoolSun, PrintsTheSevenOutputs) {
    const ToolRun run = Qtool("2014 6 21 12 0 0 1 60 45.07 -7.69");
    // An ASSERT, since after a failed run there would be no output worth parsing.
    ASSERT_EQ(run.status, 0);
    std::map<std::string, double> values;
    std::istringstream lines(run.out);
    std::string name;
    double value = 0;
    // The map sorts by name, so the printing order is kept separately.
    std::vector<std::string> order;
    // Stops at the first pair that does not parse; a stray word would leave later names out of the
    // list and fail the order check.
    while (lines >> name >> value) {
        values[name] = value;
        order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"apparentLongitude", "azimuth", "altitude",
                                               "rightAscension", "declination", "equationOfTime",
                                               "deltaT"}));
    EXPECT_NEAR(values["declination"], 23.435, 0.0005);
    EXPECT_NEAR(values["azimuth"], -48.1, 0.05);
    EXPECT_NEAR(values["altitude"], 61.5, 0.05);
    EXPECT_NEAR(values["equationOfTime"], -104.5, 0.05);
    EXPECT_NEAR(values["deltaT"], 68.75, 0.005);
    // full precision: 17 significant digits
    EXPECT_NE(run.out.find("declination 23.4350117053"), std::string::npos) << run.out;
}

// Status 2 is expected for a missing value, a word in place of a number, negative extra minutes
// and a surplus argument.
TEST(QtoolSun, RejectsBadArguments) {
    EXPECT_EQ(Qtool("2014 6 21 12 0 0 1 60 45.07").status, 2);
    EXPECT_EQ(Qtool("2014 June 21 12 0 0 1 60 45.07 -7.69").status, 2);
    EXPECT_EQ(Qtool("2014 6 21 12 0 0 1 -60 45.07 -7.69").status, 2);
    EXPECT_EQ(Qtool("2014 6 21 12 0 0 1 60 45.07 -7.69 extra").status, 2);
    EXPECT_EQ(Qtool("2014 6 21 12 0 0 1 60 north -7.69").status, 2);
}

}  // namespace
