/*
 * Checks the text of input fields: a number shown and taken back, the message for a refused entry,
 * and a list item found by the start of its text.
 */
#include "platform/text/FieldText.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldText, NumbersKeepTheirExactValue) {
    double v = 0;
    double exact = 0.1 + 0.2;
    // 0.1 + 0.2 is not the double 0.3, so a field left as shown must give back that very double;
    // an empty result means accepted.
    EXPECT_EQ(qtext::TakeNumber(qtext::ShowNumber(exact), exact, v), "");
    EXPECT_EQ(v, exact);
    EXPECT_EQ(qtext::TakeNumber("2.5", exact, v), "");
    EXPECT_EQ(v, 2.5);
    EXPECT_EQ(qtext::TakeNumber("2,5", exact, v), "Digitare un numero.");
    EXPECT_EQ(qtext::PromptRange(0, 10000000000.0),
              "Digitare un numero compreso tra 0 e 10000000000.");
}

TEST(FieldText, FindItemByPrefixIgnoresCase) {
    // The zone list's own neighbours: "GMT -1" is the beginning of "GMT -11 " before it is "GMT -1 ".
    const std::vector<std::string> zones = {"vera locale", "GMT", "GMT -11 ", "GMT -10 ", "GMT -1 "};
    EXPECT_EQ(qtext::FindItemByPrefix(zones, "gmt -1 "), 4);
    EXPECT_EQ(qtext::FindItemByPrefix(zones, "GMT -1"), 2);
    EXPECT_EQ(qtext::FindItemByPrefix(zones, "x"), -1);
}

}  // namespace
