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

// UTF-16 for the wide texts of the files: pairs for the letters beyond U+FFFF, '?' for a
// surrogate without its pair and for a byte that begins no UTF-8 character.
struct Utf16Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
    std::string back;  // Utf16ToUtf8(utf16)
};

void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.what; }

class Utf16 : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16, ConvertsBothWays) {
    const Utf16Case& c = GetParam();
    EXPECT_EQ(qtext::Utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(qtext::Utf16ToUtf8(c.utf16), c.back);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16,
    ::testing::Values(Utf16Case{"Czech", "Plze\xC5\x88 \xC4\x8C", u"Plze\u0148 \u010C", "Plze\xC5\x88 \xC4\x8C"},
                      Utf16Case{"ThreeBytes", "\xE2\x82\xAC\xE4\xB8\xAD", u"\u20AC\u4E2D", "\xE2\x82\xAC\xE4\xB8\xAD"},
                      Utf16Case{"BeyondTheBasicPlane", "\xF0\x9F\x98\x80", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
                      Utf16Case{"NoUtf8", "a\xE8\xC3", u"a??", "a??"},
                      Utf16Case{"NulKept", std::string("a\0b", 3), std::u16string(u"a\0b", 3), std::string("a\0b", 3)}));

TEST(Utf16ToUtf8, ASurrogateWithoutItsPairIsAQuestionMark) {
    EXPECT_EQ(qtext::Utf16ToUtf8(std::u16string{0xDC00, 0xD800, u'x', 0xD800}), "??x?");
}

}  // namespace
