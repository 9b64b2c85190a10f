#include "params/Kml.h"
#include "tests/params/fuzz/CheckKmlBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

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

void PrintTo(const KmlCase& c, std::ostream* os) { *os << c.name; }

class KmlParse : public ::testing::TestWithParam<KmlCase> {};

TEST_P(KmlParse, AcceptsOnlyAPlacemark) {
    qparams::KmlPlacemark p;
    EXPECT_EQ(qparams::ParseKmlPlacemark(GetParam().text, p), GetParam().accepted);
}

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
    EXPECT_DOUBLE_EQ(p.KmlLongitude, -12.4924);
    EXPECT_DOUBLE_EQ(p.KmlLatitude, 41.8902);
    EXPECT_DOUBLE_EQ(p.KmlAltitude, 21.5);
}

TEST(Kml, TheFirstPlacemarkCounts) {
    std::string text = Kml("primo", "-3.5,-33.25,0") + Kml("secondo", "1,2,3");
    qparams::KmlPlacemark p;
    ASSERT_TRUE(qparams::ParseKmlPlacemark(text, p));
    EXPECT_EQ(p.KmlName, "primo");
    EXPECT_DOUBLE_EQ(p.KmlLongitude, 3.5);
    EXPECT_DOUBLE_EQ(p.KmlLatitude, -33.25);
}

// The fuzzer's seeds, a placemark off the globe among them, hold what it checks.
TEST(Kml, EverySeedHoldsWhatTheFuzzerChecks) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUADRELIO_KML_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        CheckKmlBytes(std::string(std::istreambuf_iterator<char>(in), {}));
        ++seeds;
    }
    EXPECT_GE(seeds, 3);
}

}  // namespace
