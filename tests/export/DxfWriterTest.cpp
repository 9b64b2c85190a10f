// The DXF records, byte for byte, against line lists written by hand.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "export/dxf/DxfWriter.h"
#include "tests/export/DxfLines.h"

namespace {

using dxftest::HeaderLines;
using dxftest::Lines;

// One input and the exact text expected for it.
struct NumberCase {
    double value;
    const char* text;
};

class NumberRule : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberRule, SixDecimalsBelowTenThousandScientificFromThere) {
    EXPECT_EQ(qdxf::Number(GetParam().value), GetParam().text);
}

// The pairs at 9999.999999 and 10000 pin the switch on both sides of zero: the choice goes by
// magnitude, not by sign. The exponent has three digits even where two would do, as in e+004. NaN
// and infinity come out as a plain zero, so no "nan" or "inf" reaches a file.
INSTANTIATE_TEST_SUITE_P(Dxf, NumberRule,
                         ::testing::Values(NumberCase{12.5, "12.500000"}, NumberCase{0, "0.000000"},
                                           NumberCase{9999.999999, "9999.999999"},
                                           NumberCase{-9999.999999, "-9999.999999"},
                                           NumberCase{10000, "1.000000e+004"},
                                           NumberCase{-10000, "-1.000000e+004"},
                                           NumberCase{1.5e16, "1.500000e+016"},
                                           NumberCase{NAN, "0.000000"}, NumberCase{-INFINITY, "0.000000"}));

TEST(DxfWriter, HeaderWidensTheWindowByTwoPercentInUpwardY) {
    qdxf::DxfText f;
    f.WriteDxfHeader(-125, -37.5, 125, 125);
    EXPECT_EQ(f.Bytes(), Lines(HeaderLines("-130.000000", "-128.250000", "130.000000", "40.750000")));
}

// All calls append to one buffer, so the expected list follows the call order. No header is
// written here, yet the end record still closes a section, the one the header would have opened.
TEST(DxfWriter, EntityRecords) {
    qdxf::DxfText f;
    f.WriteDxfPolylineBegin("frame");
    f.WriteDxfVertex(1, -2, "frame");
    f.WriteDxfPolylineEnd("frame");
    f.WriteDxfDottedPolylineBegin("axes");
    // An x of 10000 shows that coordinates follow the same number rule, switching to scientific
    // form within a record.
    f.WriteDxfDottedVertex(10000, 0.5, "axes");
    f.WriteDxfDottedPolylineEnd("axes");
    f.WriteDxfText(3, 4, "XII", 2.5, "temporal lines");
    f.WriteDxfSymbolText(-3, -4, "g", 2, "day lines");
    f.WriteDxfCircle(0, 0, 0.25, "style");
    f.WriteDxfEnd();
    EXPECT_EQ(f.Bytes(),
              Lines({"  0", "POLYLINE", "  8", "frame", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0",
                     "  0", "VERTEX", "  8", "frame", " 10", "1.000000", " 20", "-2.000000", " 30", "0.0",
                     "  0", "SEQEND", "  8", "frame",
                     "  0", "POLYLINE", "  8", "axes", "  6", "ACAD_ISO07W100", " 66", "     1", " 10", "0.0", " 20",
                     "0.0", " 30", "0.0",
                     "  0", "VERTEX", "  5", "54", "  8", "axes", "  6", "ACAD_ISO07W100", " 10", "1.000000e+004",
                     " 20", "0.500000", " 30", "0.0",
                     "  0", "SEQEND", "  8", "axes", "  6", "ACAD_ISO07W100",
                     "  0", "TEXT", "  5", "30", "  8", "temporal lines", " 72", "1", " 73", "3", " 10", "3.000000",
                     " 20", "4.000000", " 30", "0.00", " 11", "3.000000", " 21", "4.000000", " 31", "0.00", " 40",
                     "2.500000", "  1", "XII", "  7", "Standard",
                     "  0", "TEXT", "  5", "2F", "  8", "day lines", " 72", "1", " 73", "3", " 10", "-3.000000",
                     " 20", "-4.000000", " 30", "0.00", " 11", "-3.000000", " 21", "-4.000000", " 31", "0.00", " 40",
                     "2.000000", "  1", "g", "  7", "symbols",
                     "  0", "CIRCLE", "  5", "33", "  8", "style", " 10", "0.000000", " 20", "0.000000", " 30", "0.00",
                     " 40", "0.250000",
                     "  0", "ENDSEC", "  0", "EOF"}));
}

// The reference bytes are written before the locale changes, the others after it, from the same
// values.
TEST(DxfWriter, SameBytesUnderADecimalCommaLocale) {
    qdxf::DxfText c;
    c.WriteDxfHeader(-0.5, -1.25, 10000.5, 3.75);
    c.WriteDxfVertex(-12345.678, 0.125, "x");
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied, because a later setlocale call may overwrite the string that the pointer refers to.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) {
        // Not installed: build it into a folder of our own when the system can.
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quadrelio-test-locales";
        std::filesystem::create_directories(dir);
        const std::string make = "localedef -i it_IT -f UTF-8 " + (dir / "it_IT.UTF-8").string() + " >/dev/null 2>&1";
        // LOCPATH makes the C library look in the new folder, so it must be set before the second
        // attempt below.
        if (std::system(make.c_str()) == 0) setenv("LOCPATH", dir.c_str(), 1);
        if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) GTEST_SKIP() << "it_IT.UTF-8 cannot be had";
    }
    // Without a decimal comma in force the comparison would prove nothing.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    qdxf::DxfText it;
    it.WriteDxfHeader(-0.5, -1.25, 10000.5, 3.75);
    it.WriteDxfVertex(-12345.678, 0.125, "x");
    // Restored before the checks below, so that a mismatch there cannot leave the comma locale to
    // later tests.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(it.Bytes(), c.Bytes());
    // Equal outputs could share the same mistake, so one value is also checked outright:
    // -12345.678 rounds to six decimals as -1.234568e+004.
    EXPECT_NE(c.Bytes().find("-1.234568e+004\r\n"), std::string::npos);
}

}  // namespace
