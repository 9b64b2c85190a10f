/*
 * Checks the arithmetic that turns dial coordinates and axis values into integer device positions,
 * and the Roman numeral writer. The mapping tests build a DialMapping through one helper and
 * compare results exactly, so a change in sign, rounding or order of operations shows up at once.
 * The numeral tests run the buffer form and the string form on the same inputs.
 */
#include "render/Mapping.h"

#include <gtest/gtest.h>

#include <memory>

#include "dial/DialData.h"

namespace qrender {
namespace {

DialMapping Mapping(int ox, int oy, double scale, double zoom, int dx, int dy, double xmin, double ymin) {
    DialMapping m;
    m.record = MappingRecord{ox, oy, scale, zoom};
    m.DeviceOffsetX = dx;
    m.DeviceOffsetY = dy;
    m.XMin = xmin;
    m.YMin = ymin;
    return m;
}

TEST(DialToDevice, WindowCornerLandsOnTheOriginPlusOffsets) {
    // At XMin and YMin the distance to be scaled is zero, so the uneven scale and zoom must drop
    // out, leaving 934 and 3533.
    DialMapping m = Mapping(1234, -567, 120.5, 2.5, -300, 4100, -125, -37);
    EXPECT_EQ(m.DialToDeviceX(-125), 1234 - 300);
    EXPECT_EQ(m.DialToDeviceY(-37), -567 + 4100);
}

TEST(DialToDevice, LargerDialYLandsLowerOnThePage) {
    DialMapping m = Mapping(0, 0, 100, 1, 0, 0, 0, 0);
    EXPECT_EQ(m.DialToDeviceY(10), -1000);
    EXPECT_EQ(m.DialToDeviceX(10), 1000);
}

// Y is subtracted, so its sign flips before truncation: y = 1.7 becomes -1.7 and then -1.
struct TruncCase {
    double x;
    int expectedX;
    double y;
    int expectedY;
};

class DialToDeviceTruncation : public ::testing::TestWithParam<TruncCase> {};

// One truncation toward zero after the sums: -0.7 gives 0, not -1.
TEST_P(DialToDeviceTruncation, TruncatesTowardZeroOnce) {
    const TruncCase& c = GetParam();
    DialMapping m = Mapping(0, 0, 1.0, 1.0, 0, 0, 0, 0);
    EXPECT_EQ(m.DialToDeviceX(c.x), c.expectedX);
    EXPECT_EQ(m.DialToDeviceY(c.y), c.expectedY);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialToDeviceTruncation,
                         ::testing::Values(TruncCase{-0.7, 0, 0.7, 0}, TruncCase{0.7, 0, -0.7, 0},
                                           TruncCase{-1.7, -1, 1.7, -1}, TruncCase{2.999, 2, -2.999, 2}));

TEST(DialToDevice, SumsBeforeTruncating) {
    // 0.6 + 0.6 would give 0 + 0 when truncated separately.
    DialMapping m = Mapping(0, 0, 0.6, 1.0, 0, 0, -1.0, 0);
    // (1.0 - -1.0) * 0.6 is 1.2, which truncates to 1.
    EXPECT_EQ(m.DialToDeviceX(1.0), 1);
}

TEST(DialToDevice, PointsAtInfinitySaturateInsteadOfWrapping) {
    DialMapping m = Mapping(0, 0, 1000, 1, 0, 0, 0, 0);
    // 1e40 * 1000 is far outside int, where a plain C++ conversion is undefined; the bounds sit
    // just inside the 32-bit limits.
    EXPECT_GT(m.DialToDeviceX(1e40), 2000000000);
    EXPECT_LT(m.DialToDeviceY(1e40), -2000000000);
}

TEST(MapAxisValue, MapsOntoTheRectanglesVerticalExtent) {
    AxisRect r{0, 1000, 500, 3000};
    EXPECT_EQ(MapAxisValue(0, r, 0, 10), 1000);
    EXPECT_EQ(MapAxisValue(10, r, 0, 10), 3000);
    // 1000 + 0.333333 * 2000 is about 1666.67, so this pins truncation; rounding would give 1667.
    EXPECT_EQ(MapAxisValue(3.33333, r, 0, 10), 1666);
}

struct RomanCase {
    int n;
    const char* text;
};

class RomanNumerals : public ::testing::TestWithParam<RomanCase> {};

TEST_P(RomanNumerals, WritesTensAsXThenTheUnits) {
    // Left uninitialised, so the n = 0 case passes only if the terminator is written.
    char buffer[16];
    FormatRomanNumeral(buffer, GetParam().n);
    EXPECT_STREQ(buffer, GetParam().text);
    EXPECT_EQ(RomanNumeral(GetParam().n), GetParam().text);
}

// There is no XL form: 40 is four X's, while units do use IV and IX.
INSTANTIATE_TEST_SUITE_P(Cases, RomanNumerals,
                         ::testing::Values(RomanCase{0, ""}, RomanCase{1, "I"}, RomanCase{4, "IV"}, RomanCase{9, "IX"},
                                           RomanCase{12, "XII"}, RomanCase{14, "XIV"}, RomanCase{19, "XIX"},
                                           RomanCase{24, "XXIV"}, RomanCase{40, "XXXX"}, RomanCase{38, "XXXVIII"}));

// Unlike 0, a negative number leaves even the terminator unwritten, so the buffer keeps its
// earlier text.
TEST(RomanNumerals, NegativeWritesNothingAtAll) {
    char buffer[4] = {'a', 'b', 'c', '\0'};
    FormatRomanNumeral(buffer, -3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(RomanNumeral(-3), "");
}

}  // namespace
}  // namespace qrender
