#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

struct LetterCase {
    const char* text;
    std::size_t letters;
    const char* firstThree;  // Utf8Prefix(text, 3)
};

class Utf8Letters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(Utf8Letters, CountsAndCutsByLetters) {
    const LetterCase& c = GetParam();
    EXPECT_EQ(qtext::Utf8Length(c.text), c.letters) << c.text;
    EXPECT_EQ(qtext::Utf8Prefix(c.text, 3), c.firstThree) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Letters,
    ::testing::Values(LetterCase{"", 0, ""}, LetterCase{"gen", 3, "gen"},
                      LetterCase{"\xC5\x99\xC3\xADjen", 5, "\xC5\x99\xC3\xADj"},  // two letters of two bytes
                      LetterCase{"\xE2\x82\xAC\xF0\x9F\x98\x80x", 3, "\xE2\x82\xAC\xF0\x9F\x98\x80x"},
                      LetterCase{"Forl\xEC", 5, "For"},          // a Windows-1252 byte: one letter of its own
                      LetterCase{"\xC3\xC3\xA8", 2, "\xC3\xC3\xA8"},  // a cut sequence, then a whole one
                      LetterCase{"\xC0\xAF" "a", 3, "\xC0\xAF" "a"},  // an overlong form: two stray bytes
                      LetterCase{"\xE2\x82", 2, "\xE2\x82"}));

}  // namespace
