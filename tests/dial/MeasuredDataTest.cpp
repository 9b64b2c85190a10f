// The measured lines' least-squares slope and line equation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dial/MeasuredData.h"

namespace {

CMeasuredLine LineThrough(const std::vector<std::pair<double, double>>& points) {
    CMeasuredLine line;
    for (const auto& [x, y] : points) {
        line.X[line.PointCount] = x;
        line.Y[line.PointCount] = y;
        line.Used[line.PointCount] = 1;
        ++line.PointCount;
    }
    return line;
}

struct FitCase {
    std::vector<std::pair<double, double>> points;
    double a, b, c, slope;
};

TEST(MeasuredLine, FitLineAndSlopeAngle) {
    const FitCase cases[] = {
        // Vertical: four points on x = 2.
        {{{2, 0}, {2, 1}, {2, 5}, {2, -3}}, 1, 0, -2, 90},
        // y = 2x + 1: normalised to -2x + y - 1 = 0; 63.43 degrees.
        {{{0, 1}, {1, 3}, {2, 5}}, -2, 1, -1, std::atan(2.0) * 180 / M_PI},
        // A quotient of -2000 is normalised like any other.
        {{{0, 0}, {1, 2000}}, -2000, 1, 0, std::atan(2000.0) * 180 / M_PI},
        // A quotient of 2000 keeps the raw coefficients: a = n Sxy - Sx Sy, b = -e, c.
        {{{0, 0}, {1, -2000}}, -4000 + 2000, -1, 0, -std::atan(2000.0) * 180 / M_PI},
        // Horizontal: y = 3.
        {{{-1, 3}, {4, 3}}, 0, 1, -3, 0},
    };
    for (const FitCase& t : cases) {
        const CMeasuredLine line = LineThrough(t.points);
        double a, b, c;
        line.FitLine(a, b, c);
        EXPECT_DOUBLE_EQ(a, t.a) << t.points.size();
        EXPECT_DOUBLE_EQ(b, t.b);
        EXPECT_NEAR(c, t.c, 1e-12);
        EXPECT_NEAR(line.SlopeAngle(), t.slope, 1e-12);
    }
}

TEST(MeasuredLine, SlopeOfFewerThanTwoPointsIs90) {
    EXPECT_EQ(LineThrough({}).SlopeAngle(), 90);
    EXPECT_EQ(LineThrough({{3, 4}}).SlopeAngle(), 90);
}

TEST(MeasuredLine, OnlyTheFirstPointCountSlotsCount) {
    CMeasuredLine line = LineThrough({{0, 0}, {1, 1}, {2, 2}, {3, 100}, {4, -50}});
    line.PointCount = 3;  // slots 3 and 4 out of use
    double a, b, c;
    line.FitLine(a, b, c);
    EXPECT_DOUBLE_EQ(a, -1);
    EXPECT_DOUBLE_EQ(b, 1);
    EXPECT_DOUBLE_EQ(c, 0);
    // A damaged count never reads past the ten slots.
    line.PointCount = 50;
    line.FitLine(a, b, c);
    EXPECT_TRUE(std::isfinite(a));
}

TEST(MeasuredData, ClearKeepsKindHourAndCoordinates) {
    CMeasuredLine line = LineThrough({{1, 2}, {3, 4}});
    line.Kind = 1;
    line.Hour = 16;
    line.HalfHour = 1;
    EXPECT_NE(line.Clear(), 0);
    EXPECT_EQ(line.PointCount, 0);
    EXPECT_EQ(line.Used[0] + line.Used[1], 0);
    EXPECT_EQ(line.Kind, 1);
    EXPECT_EQ(line.Hour, 16);
    EXPECT_EQ(line.HalfHour, 1);
    EXPECT_EQ(line.X[1], 3);
    CMeasuredPoint point{1, 5, 6, 17, 20, 0};
    EXPECT_NE(point.Clear(), 0);
    EXPECT_EQ(point.Used, 0);
    EXPECT_EQ(point.X, 5);
    EXPECT_EQ(point.Kind, 17);
}

}  // namespace
