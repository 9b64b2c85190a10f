/*
 * Checks how dial fields are set from text and how a computed dial is written as CSV. The field
 * tests set values by name and confirm that a refused value leaves the record as it was. The CSV
 * tests compute a dial, write it to a string and count or parse its rows, since the families and
 * records written depend on the dial type and on a chosen date. The last test compares the number
 * writer with the shared formatter over special and pseudo-random values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dial/DialCsv.h"
#include "dial/DialData.h"
#include "dial/DialFields.h"
#include "platform/text/Format.h"
#include "tests/dial/TestDial.h"

namespace {

// getline yields no cell after a final comma, so the empty one is added by hand: "a,b," gives
// three cells. Rows with an empty Valid column depend on this to reach nine.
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
    // The enum field is given as its number in text, here 11 for an inclined dial.
    EXPECT_TRUE(SetDialField(*d, "DialType", "11", error));
    EXPECT_EQ(d->DialType, DialKind::Inclined);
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
    // The preset values are distinctive, so a partial or defaulted write by a refused call would
    // show in the comparisons below.
    d->Latitude = 10;
    d->DialType = DialKind::Horizontal;
    d->AdditionalMinutes = 5;
    std::string error;
    EXPECT_FALSE(SetDialField(*d, GetParam().name, GetParam().value, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(d->Latitude, 10);
    EXPECT_EQ(d->DialType, DialKind::Horizontal);
    EXPECT_EQ(d->AdditionalMinutes, 5u);
}

// Covers a misspelt name, a decimal comma (which must not be read as 45), an empty text, a
// fraction and an oversized number for an enum, a negative number for an unsigned field, and the
// name of an array.
INSTANTIATE_TEST_SUITE_P(Cases, DialFieldErrors,
                         ::testing::Values(BadField{"Latitud", "45"}, BadField{"Latitude", "45,5"},
                                           BadField{"Latitude", ""}, BadField{"DialType", "1.5"},
                                           BadField{"DialType", "99999999999"},
                                           BadField{"AdditionalMinutes", "-1"},
                                           BadField{"FrenchLines", "0"}));

TEST(DialCsv, WritesEveryComputedPointOfAPlaneDial) {
    auto d = qtest::TestDial().Latitude(45).Computed();
    std::ostringstream out;
    WriteDialCsv(*d, out);
    std::istringstream in(out.str());
    std::string line;
    // The header is consumed here, so the row count covers data rows alone.
    std::getline(in, line);
    EXPECT_EQ(line, "family,record,point,Aux,X,Y,Azimuth,Altitude,Valid");
    int rows = 0;
    // Without these flags the checks inside the loop would pass unnoticed if the rows they look
    // for were missing.
    bool sawNoonEquinox = false, sawElevation = false;
    while (std::getline(in, line)) {
        ++rows;
        const std::vector<std::string> cells = Split(line);
        // An assertion rather than an expectation, because the code below indexes up to cell 8.
        ASSERT_EQ(cells.size(), 9u) << line;
        if (cells[0] == "FrenchLines.DatePoints" && cells[1] == "24" && cells[2] == "3") {
            sawNoonEquinox = true;
            double y;
            ASSERT_TRUE(qtext::ParseDouble(cells[5], y));
            // Exact equality holds because 17 significant digits bring a double back unchanged.
            EXPECT_EQ(y, d->FrenchLines[24].DatePoints[3].Y);  // full precision
            EXPECT_EQ(cells[8], "");
        }
        if (cells[0] == "ElevationLines.Branch1" && cells[1] == "18") {
            sawElevation = true;
            // Points marked invalid still get a row, with 0 in the last column.
            EXPECT_EQ(cells[8], "0");
        }
    }
    EXPECT_TRUE(sawNoonEquinox);
    EXPECT_TRUE(sawElevation);
    // Counts points written, not array capacity: a French line's date points hold 13 slots, but 7
    // are expected here. The sum is 60226.
    const int expected = 49 * 7 + 49 * 37 + 49 * 365 + 49 * 95  // French
                         + 7 * 241                              // date lines
                         + 3 * (49 * 7 + 49 * 95)               // Italian, Babylonian, twilight
                         + 25 * 7 + 25 * 95                     // temporal
                         + 2 * (25 * 13 + 25 * 95)              // ascendant, ecliptic
                         + 37 * 7 + 37 * 95                     // azimuth
                         + 2 * 19 * 7 + 19 * 361;               // elevation
    EXPECT_EQ(rows, expected);
}

// Rows of a family (the first cell) and of a family's record (the first two cells).
int CountRows(const std::string& csv, const std::string& prefix) {
    // The match is anchored at the start of the row, so "DateLines," doesn't count
    // "MonoDateLines," rows. A prefix ending in a dot takes in a family's subfamilies; one ending
    // in a comma, a single family or record.
    int n = 0;
    std::istringstream in(csv);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

std::string CsvOf(int dialType, bool chosenDate) {
    // The pair 0, 0 stands for no chosen date.
    auto d = qtest::TestDial(dialType).Latitude(45).ChosenDate(chosenDate ? 9 : 0, chosenDate ? 4 : 0).Computed();
    std::ostringstream out;
    WriteDialCsv(*d, out);
    return out.str();
}

TEST(DialCsv, SingleThreadDialWritesOnlyWhatItComputes) {
    // A chosen date is set on purpose, so that the absence of record 7 in DateLines means
    // something.
    const std::string csv = CsvOf(12, true);
    EXPECT_EQ(CountRows(csv, "FrenchLines."), 0);  // date points, lemniscates, analemmas
    EXPECT_EQ(CountRows(csv, "FrenchCurves,"), 49 * 95);
    EXPECT_EQ(CountRows(csv, "DateLines,"), 7 * 241);  // no chosen-date slot
    EXPECT_EQ(CountRows(csv, "DateLines,7,"), 0);
    EXPECT_EQ(CountRows(csv, "MonoDateLines,"), 14 * 2410);
    EXPECT_EQ(CountRows(csv, "ItalianLines,"), 0);
}

TEST(DialCsv, AnalemmaticScaleSlotSevenOnlyWithAChosenDate) {
    // Records 0 to 6 give one row each, and the chosen date adds record 7. DateLines likewise
    // grows from 7 to 8 records of 241 points.
    for (int type : {5, 6}) {
        EXPECT_EQ(CountRows(CsvOf(type, false), "AnalemmaticScale,"), 7) << type;
        EXPECT_EQ(CountRows(CsvOf(type, true), "AnalemmaticScale,"), 8) << type;
        EXPECT_EQ(CountRows(CsvOf(type, true), "DateLines,"), 8 * 241) << type;
        EXPECT_EQ(CountRows(CsvOf(type, true), "FrenchLines.Lemniscate"), 0) << type;
    }
}

// Numbers are written as qtext::Format writes "%.17g", byte for byte.
TEST(DialCsv, NumbersAsTheSharedFormatterWritesThem) {
    // In the tie cases, 1234567890123456.25 has 18 digits and must end in .3 at 17, where rounding
    // to even would give .2.
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 1e40, -1e40, 1e49, 1e30, 1e-5,
                                  1e-300, 5e-324, 123456789012345680.0, 1e16, 1e17, 12345.678,
                                  2.5, 0.3 - 0.1, std::nan(""), INFINITY, -INFINITY,
                                  // exact ties at the 17th digit: away from zero, not to even
                                  1234567890123456.25, 1234567890123456.75, -1234567890123456.25,
                                  4503599627370495.5, 9007199254740991.0 / 8};
    // Fixed seed of a xorshift generator, so each run tests the same values. It must not be zero,
    // or the sequence would stay at zero.
    std::uint64_t bits = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 200000; ++i) {  // random bit patterns over the whole range
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        double v;
        // Copying the bits can also produce NaNs, infinities and subnormals.
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        // The shift leaves 53 bits, which a double holds exactly, and dividing by 1024 keeps them
        // exact. This adds values of ordinary size, below 2^43, with up to ten binary places.
        values.push_back(static_cast<double>(static_cast<std::int64_t>(bits >> 11)) / 1024);
    }
    for (double v : values) {
        std::string s;
        AppendCsvNumber(s, v);
        // Comparing texts lets NaN and the sign of zero be checked too. The hexadecimal form in
        // the message identifies the exact double that failed.
        ASSERT_EQ(s, qtext::Format("%.17g", v)) << std::hexfloat << v;
    }
}

}  // namespace
