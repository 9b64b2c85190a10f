#include "dial/TableCell.h"

#include <gtest/gtest.h>

namespace {

struct CellCase {
    const char* text;
    int width;
    int blanks;        // leading blanks expected
    const char* rest;  // expected after the blanks
};

class PadTableCellTable : public ::testing::TestWithParam<CellCase> {};

TEST_P(PadTableCellTable, CentresCutsAndTabs) {
    const CellCase& c = GetParam();
    std::string cell = "previous content";
    PadTableCell(c.text, &cell, c.width);
    EXPECT_EQ(cell, std::string(c.blanks, ' ') + c.rest) << "'" << c.text << "' in " << c.width;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PadTableCellTable,
    ::testing::Values(CellCase{"abcd", 7, 1, "abcd\t"},         // 6 characters, r = 1
                      CellCase{"abcd", 15, 5, "abcd\t"},        // 10 characters, r = 5
                      CellCase{"ab", 23, 10, "ab\t\t"},         // r = 10: one more tab
                      CellCase{"", 23, 11, "\t\t"},             // r = 11: one more tab
                      CellCase{"abcdefghij", 7, 0, "abcdefg"},  // cut, no tab
                      CellCase{"abcdefghijklmno", 15, 0, "abcdefghijklmno"},
                      CellCase{"abc", 7, 2, "abc\t"},
                      CellCase{"abcdefghijklmnop", 23, 3, "abcdefghijklmnop\t"},  // r = 3
                      CellCase{"", 40, 20, "\t\t\t"},  // 21 characters, r = 19: two more
                      CellCase{"", 60, 30, "\t\t\t\t"},  // 31 characters, r = 29: three more
                      CellCase{"abc", 0, 0, ""}, CellCase{"abc", -3, 0, ""},
                      // Widths count letters: "1-\xC3\xBAno" is five letters in six bytes.
                      CellCase{"1-\xC3\xBAno", 15, 5, "1-\xC3\xBAno\t"},
                      CellCase{"\xC5\x99\xC3\xADjen", 7, 1, "\xC5\x99\xC3\xADjen\t"},
                      CellCase{"b\xC5\x99" "ezen \xC5\x99\xC3\xADjen", 7, 0, "b\xC5\x99" "ezen "}));

}  // namespace
