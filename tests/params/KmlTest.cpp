/*
 * Feeds KML texts to ParseKmlPlacemark and checks what it accepts, what it stores in the placemark
 * and what it says when it refuses. Most texts come from Kml(), which sets a name and a coordinate
 * string into one fixed document, so that a case varies little else. Two tables drive acceptance
 * and the handling of names, and single tests cover the sign of the longitude, repeated placemarks
 * and the refusal texts. The last test passes stored seed files to CheckKmlBytes.
 */
#include "params/Kml.h"
#include "platform/text/Utf8.h"
#include "tests/params/fuzz/CheckKmlBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "TestPaths.h"

namespace {

// Both arguments go in verbatim, without escaping, so a case can pass entities, stray bytes or
// malformed numbers. The document's own name must stay KmlFile: the NoKmlFileName case below shows
// that another name there is refused.
std::string Kml(const std::string& name, const std::string& coordinates) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n"
           "\t<name>KmlFile</name>\n\t<Placemark>\n\t\t<name>" +
           name + "</name>\n\t\t<Point>\n\t\t\t<coordinates>" + coordinates +
           "</coordinates>\n\t\t</Point>\n\t</Placemark>\n</Document>\n</kml>\n";
}

struct KmlCase {
    const char* name;
    std::string text;
    bool accepted;
};

// GoogleTest finds this by argument-dependent lookup. The table has no name generator, so its
// tests are only numbered, and this name tells which row failed.
void PrintTo(const KmlCase& c, std::ostream* os) { *os << c.name; }

class KmlParse : public ::testing::TestWithParam<KmlCase> {};

TEST_P(KmlParse, AcceptsOnlyAPlacemark) {
    qparams::KmlPlacemark p;
    EXPECT_EQ(qparams::ParseKmlPlacemark(GetParam().text, p), GetParam().accepted);
}

// Blanks may precede a number or follow the last one, but not stand before a comma. The limits are
// inclusive: 180 and -90 pass, 90.0001 and -180.5 do not. CaseMatters can take its offset from a
// text with empty coordinates because the coordinates come after the Placemark tag, so the tag
// starts at the same place in both; the 10 characters replaced leave its closing bracket.
INSTANTIATE_TEST_SUITE_P(
    Table, KmlParse,
    ::testing::Values(
        KmlCase{"Plain", Kml("Colosseo", "12.4924,41.8902,0"), true},
        KmlCase{"BlanksBeforeNumbers", Kml("x", " 12.4924, 41.8902,\n0"), true},
        KmlCase{"TrailingBlanks", Kml("x", "12.4924,41.8902,0 \n"), true},
        KmlCase{"BlankBeforeComma", Kml("x", "12.5 , 41.9 , 0"), false},
        KmlCase{"SemicolonSeparators", Kml("x", "12.5;41.9;0"), false},
        KmlCase{"TwoNumbersOnly", Kml("x", "12.5,41.9"), false},
        KmlCase{"NotANumber", Kml("x", "east,41.9,0"), false},
        KmlCase{"Infinity", Kml("x", "inf,41.9,0"), false},
        KmlCase{"Poles", Kml("x", "180,-90,0"), true},
        KmlCase{"NorthPoleDateLine", Kml("x", "-180,90,0"), true},
        KmlCase{"LatitudeOffTheGlobe", Kml("x", "0,-3e9,0"), false},
        KmlCase{"LatitudeJustBeyond", Kml("x", "0,90.0001,0"), false},
        KmlCase{"LongitudeOffTheGlobe", Kml("x", "1e308,0,0"), false},
        KmlCase{"LongitudeJustBeyond", Kml("x", "-180.5,0,0"), false},
        KmlCase{"NoKmlFileName",
                "<kml><Document><name>Other</name><Placemark><name>x</name><Point>"
                "<coordinates>12.5,41.9,0</coordinates></Point></Placemark></Document></kml>",
                false},
        KmlCase{"NoPlacemark", "<name>KmlFile</name><coordinates>12.5,41.9,0</coordinates>",
                false},
        KmlCase{"NoNameClose",
                "<name>KmlFile</name><Placemark><name>x<coordinates>1,2,3</coordinates>", false},
        KmlCase{"NoCoordinates", "<name>KmlFile</name><Placemark><name>x</name></Placemark>",
                false},
        KmlCase{"NoCoordinatesClose",
                "<name>KmlFile</name><Placemark><name>x</name><coordinates>1,2,3", false},
        KmlCase{"CaseMatters", Kml("x", "12.5,41.9,0").replace(
                                        Kml("x", "").find("<Placemark>"), 10, "<placemark"),
                false},
        KmlCase{"Empty", "", false}));

TEST(Kml, ReadsNameAndWestPositiveLongitude) {
    qparams::KmlPlacemark p;
    ASSERT_TRUE(qparams::ParseKmlPlacemark(Kml(" Colosseo &amp; dintorni ", "12.4924,41.8902,21.5"), p));
    EXPECT_EQ(p.KmlName, " Colosseo &amp; dintorni ") << "verbatim, no unescaping, no trimming";
    // KML counts longitude positive to the east, the placemark to the west, so only this sign
    // turns: 12.4924 becomes -12.4924.
    EXPECT_DOUBLE_EQ(p.KmlLongitude, -12.4924);
    EXPECT_DOUBLE_EQ(p.KmlLatitude, 41.8902);
    EXPECT_DOUBLE_EQ(p.KmlAltitude, 21.5);
}

// The name is UTF-8 in a KML text; the program keeps it whole, at most a place's 50 characters.
struct NameCase {
    const char* what;
    std::string kml;       // the name as the KML text holds it
    std::string expected;  // KmlName
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class KmlName : public ::testing::TestWithParam<NameCase> {};

// The coordinates are fixed and valid, so a failure here comes from the name alone.
TEST_P(KmlName, IsWholeAndAtMostFiftyCharacters) {
    qparams::KmlPlacemark p;
    ASSERT_TRUE(qparams::ParseKmlPlacemark(Kml(GetParam().kml, "16.5995,49.1944,0"), p));
    EXPECT_EQ(p.KmlName, GetParam().expected);
    EXPECT_LE(qtext::Utf8Length(p.KmlName), 50u);
}

// The string constructor repeats a single char; a letter of two bytes needs this.
std::string Repeated(const std::string& piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// Each byte that is no UTF-8 becomes one question mark. The limit counts characters: 60 letters of
// two bytes are cut to 50, which is 100 bytes, and 49 letters plus a three-byte dash stay whole at
// 52 bytes. The literals split before "d" because a hex escape would otherwise take that letter as
// another digit.
INSTANTIATE_TEST_SUITE_P(
    Table, KmlName,
    ::testing::Values(
        NameCase{"Ascii", "Colosseo", "Colosseo"},
        NameCase{"LettersOfWindows1252", "Brno \xE2\x80\x93 \xC5\xA0pilberk, Cort\xC3\xA8s \xE2\x82\xAC",
                 "Brno \xE2\x80\x93 \xC5\xA0pilberk, Cort\xC3\xA8s \xE2\x82\xAC"},
        NameCase{"LettersWithoutAByte", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE6\x97\xA5\xF0\x9F\x8C\x9E",
                 "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE6\x97\xA5\xF0\x9F\x8C\x9E"},
        NameCase{"BytesThatAreNoUtf8", "Caf\xE9 \xC3", "Caf? ?"},
        NameCase{"FiftyCharactersKept", std::string(50, 'k'), std::string(50, 'k')},
        NameCase{"LongerCutToFifty", std::string(5'000'000, 'k'), std::string(50, 'k')},
        NameCase{"CutCountsLettersNotBytes", Repeated("\xC4\x8D", 60), Repeated("\xC4\x8D", 50)},
        NameCase{"CutNeverSplitsALetter", std::string(49, 'k') + "\xE2\x80\x93x", std::string(49, 'k') + "\xE2\x80\x93"}));

TEST(Kml, TheFirstPlacemarkCounts) {
    // Two complete documents end to end, each with valid coordinates, so the second could be taken
    // by mistake.
    std::string text = Kml("primo", "-3.5,-33.25,0") + Kml("secondo", "1,2,3");
    qparams::KmlPlacemark p;
    ASSERT_TRUE(qparams::ParseKmlPlacemark(text, p));
    EXPECT_EQ(p.KmlName, "primo");
    EXPECT_DOUBLE_EQ(p.KmlLongitude, 3.5);
    EXPECT_DOUBLE_EQ(p.KmlLatitude, -33.25);
}

// A placemark off the globe is refused saying which coordinate, with its value as the text
// holds it (the longitude east positive); any other text refused has nothing to say.
TEST(Kml, APlacemarkOffTheGlobeSaysWhichCoordinateAndItsValue) {
    const std::string head = "Impossibile incollare il luogo degli appunti: ";
    const std::string latitude = " \xC3\xA8 fuori dai limiti (da -90 a 90).";
    const std::string longitude = " \xC3\xA8 fuori dai limiti (da -180 a 180).";
    // With both coordinates out of range, as in 200,1e10, the latitude is the one named. The value
    // is written anew from the number: 1e10 reads 10000000000, and -1e300 reads -1e+300.
    const struct {
        std::string text;
        std::string refusal;  // empty: none
    } cases[] = {
        {Kml("x", "12.5,1e10,0"), head + "la latitudine 10000000000" + latitude},
        {Kml("x", "12.5,-90.5,0"), head + "la latitudine -90.5" + latitude},
        {Kml("x", "200,1e10,0"), head + "la latitudine 10000000000" + latitude},
        {Kml("x", "200,45,0"), head + "la longitudine 200" + longitude},
        {Kml("x", "-1e300,45,0"), head + "la longitudine -1e+300" + longitude},
        {Kml("x", "12.5,41.9"), ""},
        {"Colosseo 12.5,1e10,0", ""},
    };
    for (const auto& c : cases) {
        qparams::KmlPlacemark p;
        // Starts filled so that the rows expecting an empty refusal prove that the parser clears
        // it.
        std::string refusal = "left from before";
        EXPECT_FALSE(qparams::ParseKmlPlacemark(c.text, p, &refusal)) << c.text;
        EXPECT_EQ(refusal, c.refusal) << c.text;
    }
    // Success must clear an earlier refusal too, here at the very corner of the limits.
    qparams::KmlPlacemark p;
    std::string refusal = "left from before";
    EXPECT_TRUE(qparams::ParseKmlPlacemark(Kml("x", "-180,90,0"), p, &refusal));
    EXPECT_EQ(refusal, "");
}

// The fuzzer's seeds, a placemark off the globe among them, hold what it checks.
TEST(Kml, EverySeedHoldsWhatTheFuzzerChecks) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUADRELIO_KML_SEEDS)) {
        // Binary mode keeps the bytes as stored, with no translation of line ends.
        std::ifstream in(entry.path(), std::ios::binary);
        CheckKmlBytes(std::string(std::istreambuf_iterator<char>(in), {}));
        ++seeds;
    }
    // An empty folder would run no check at all and still pass without this count.
    EXPECT_GE(seeds, 3);
}

}  // namespace
