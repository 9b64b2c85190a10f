#include "platform/text/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(qtext::Utf8ToCp1252(qtext::Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ItalianAndWindowsSpecificCharacters) {
    EXPECT_EQ(qtext::Cp1252ToUtf8("citt\xE0 \x80 \x93x\x94"), "città € “x”");
    EXPECT_EQ(qtext::Utf8ToCp1252("Più … €"), "Pi\xF9 \x85 \x80");
    EXPECT_EQ(qtext::Cp1252ToUtf8("\x81"), "\xC2\x81");
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(qtext::Utf8ToCp1252("日本"), "??");
    EXPECT_EQ(qtext::Utf8ToCp1252("a\xC3"), "a?");          // truncated sequence
    EXPECT_EQ(qtext::Utf8ToCp1252("\xC0\xAF"), "??");       // overlong '/'
    EXPECT_EQ(qtext::Utf8ToCp1252("\xED\xA0\x80x"), "???x");  // surrogate
    EXPECT_EQ(qtext::Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");  // outside the code page
}

// A letter and its combining accents take the code page's one letter; composing stops at a byte
// that begins no character and at a zero byte, which keep their places.
TEST(Cp1252, ComposesAccentsWrittenApart) {
    const struct {
        std::string utf8;
        std::string cp1252;
    } cases[] = {
        {"Forli\xCC\x80", "Forl\xEC"},
        {"A\xCC\x8A" "ngstr\xC3\xB6m", "\xC5ngstr\xF6m"},
        {"i\xCC\x80\xFF" "e\xCC\x81", "\xEC?\xE9"},
        {"e\xCC", "e?"},
        {std::string("a\0e\xCC\x81", 5), std::string("a\0\xE9", 3)},
        {std::string("e\0\xCC\x81", 4), std::string("e\0?", 3)},
        {"\xCC\x80" "a", "?a"},  // an accent with nothing before it
    };
    for (const auto& c : cases) EXPECT_EQ(qtext::Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Cp1252, FitsWhenEveryLetterHasAByte) {
    EXPECT_TRUE(qtext::FitsCp1252(""));
    EXPECT_TRUE(qtext::FitsCp1252("Citt\xC3\xA0 \xE2\x82\xAC \xC5\xA0 \xC5\xBE"));  // à € Š ž
    EXPECT_TRUE(qtext::FitsCp1252("a\xE8"));  // a stray byte is written as '?' either way
    EXPECT_FALSE(qtext::FitsCp1252("Plze\xC5\x88"));  // ň
    EXPECT_FALSE(qtext::FitsCp1252("\xF0\x9F\x98\x80"));
}

}  // namespace
