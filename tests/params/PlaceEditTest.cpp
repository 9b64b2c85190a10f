#include "params/PlaceEdit.h"

#include "dial/DialData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qparams::PlaceEditModel;

qparams::AngleFormats Decimal() { return qparams::AngleFormats{1, 1, 1, 1}; }

TEST(PlaceEdit, EditsALineAndBuildsItAgain) {
    PlaceEditModel e;
    e.LoadPlace("Roma", "041:53:24N", "012:29:32E");
    EXPECT_EQ(e.LatitudeText, "041:53:24");
    EXPECT_EQ(e.LatitudeHemisphere, "nord");
    EXPECT_EQ(e.LongitudeText, "012:29:32");
    EXPECT_EQ(e.LongitudeHemisphere, "est");
    EXPECT_EQ(e.Check(), "");
    EXPECT_EQ(e.BuildLine(), "Roma|041:53:24N|012:29:32E");
    e.LoadPlace("Lima", "012:02:36S", "077:01:42O");
    EXPECT_EQ(e.BuildLine(), "Lima|012:02:36S|077:01:42O");
}

TEST(PlaceEdit, OneHemisphereParserForEveryDialog) {
    PlaceEditModel e;
    e.LoadPlace("Quito", "000:13:00S", "078:31:00W");
    EXPECT_EQ(e.LongitudeHemisphere, "ovest") << "W means west here as on the place page";
    EXPECT_EQ(e.BuildLine(), "Quito|000:13:00S|078:31:00O");
}

TEST(PlaceEdit, DecimalForm) {
    PlaceEditModel e;
    e.Formats = Decimal();
    e.LoadPlace("Roma", "041:53:24N", "012:29:32E");
    EXPECT_EQ(e.LatitudeDecimal, "41.8900");
    EXPECT_EQ(e.LongitudeDecimal, "12.4922");
    EXPECT_EQ(e.BuildLine(), "Roma|041:53:24N|012:29:32E");
    e.LatitudeDecimal = "-10";
    EXPECT_EQ(e.Check(), "Errore nel parametro Latitudine") << "the hemisphere gives the sign";
    e.LatitudeDecimal = "10";
    e.LongitudeDecimal = "181";
    EXPECT_EQ(e.Check(), "Errore nel parametro Longitudine");
}

TEST(PlaceEdit, ChecksAnglesAndName) {
    PlaceEditModel e;
    e.LoadPlace("Roma", "045:60:00N", "012:29:32E");
    EXPECT_EQ(e.Check(), "Errore nel parametro Latitudine");
    e.LatitudeText = "090:30:00";
    EXPECT_EQ(e.Check(), "Errore nel parametro Latitudine") << "past the pole";
    e.LatitudeText = "045:59:00";
    e.LongitudeText = "0_2:00:00";
    EXPECT_EQ(e.Check(), "Errore nel parametro Longitudine");
    e.LongitudeText = "012:00:00";
    EXPECT_EQ(e.Check(), "");
    e.Name = "Roma|Nord";
    EXPECT_NE(e.Check(), "");
    e.Name = std::string(51, 'r');
    EXPECT_EQ(e.Check(), "Non digitare più di 50 caratteri.");
}

TEST(PlaceEdit, PastedNamesAreCheckedToo) {
    PlaceEditModel e;
    e.LoadNew(nullptr);
    e.Activate("<name>KmlFile</name><Placemark><name>" + std::string(60, 'k') +
               "</name><coordinates>-0.1275,51.5072,0</coordinates>");
    ASSERT_TRUE(e.PasteEnabled);
    e.PasteKml();
    EXPECT_EQ(e.LatitudeText, "051:30:26");
    EXPECT_EQ(e.LongitudeText, "000:07:39");
    EXPECT_EQ(e.LongitudeHemisphere, "ovest");
    // A longer name arrives as its first 50 characters, the most a place's name may have.
    EXPECT_EQ(e.Name, std::string(50, 'k'));
    EXPECT_EQ(e.Check(), "");
    e.Activate("<name>KmlFile</name><Placemark><name>a|b</name><coordinates>1,2,0</coordinates>");
    e.PasteKml();
    EXPECT_NE(e.Check(), "");
}

TEST(PlaceEdit, NewPlaceFromTheDialOrEmpty) {
    PlaceEditModel e;
    e.LoadNew(nullptr);
    EXPECT_EQ(e.Name, "");
    EXPECT_EQ(e.BuildLine(), " |000:00:00N|000:00:00O");

    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->PlaceName = "Torino";
    d->ParametersDefined = 1;
    PlaceEditModel f;
    f.LoadNew(d.get());
    EXPECT_EQ(f.BuildLine(), "Torino|045:22:57N|007:42:48E");
    d->ParametersDefined = 0;
    PlaceEditModel g;
    g.Formats = Decimal();
    g.LoadNew(d.get());
    EXPECT_EQ(g.LatitudeDecimal, "0.0000");
    EXPECT_EQ(g.BuildLine(), " |000:00:00N|000:00:00O");
}

// The places list keeps Windows-1252: a name from the project or from a placemark enters it in
// that code page, a letter it lacks as '?', shown so in the editor before it is kept. A letter
// written as its base letter and a combining accent (as some systems copy it) enters as the one
// letter of the code page, as the list holds it.
TEST(PlaceEdit, NamesEnterTheListInItsCodePage) {
    const struct {
        std::string name;  // UTF-8
        std::string line;  // its places.txt line
    } cases[] = {
        {"Forl\xC3\xAC", "Forl\xEC|045:22:57N|007:42:48E"},
        {"Plze\xC5\x88 \xC4\x8C" "ech", "Plze? ?ech|045:22:57N|007:42:48E"},
        {"Forli\xCC\x80", "Forl\xEC|045:22:57N|007:42:48E"},         // i, combining grave
        {"Sete\xCC\x81", "Set\xE9|045:22:57N|007:42:48E"},           // e, combining acute
        {"Espan\xCC\x83" "a", "Espa\xF1" "a|045:22:57N|007:42:48E"},  // n, combining tilde
        {"Prac\xCC\xA7" "a", "Pra\xE7" "a|045:22:57N|007:42:48E"},    // c, combining cedilla
        {"Mu\xCC\x88nchen", "M\xFCnchen|045:22:57N|007:42:48E"},      // u, combining diaeresis
        {"Ic\xCC\x8C" "a", "I?a|045:22:57N|007:42:48E"},              // c, combining caron: no byte
    };
    for (const auto& c : cases) {
        auto d = std::make_unique<DialData>();
        SetNewProjectDefaults(*d);
        d->PlaceName = c.name;
        d->ParametersDefined = 1;
        PlaceEditModel e;
        e.LoadNew(d.get());
        EXPECT_EQ(e.BuildLine(), c.line);
        PlaceEditModel k;
        k.LoadNew(d.get());
        k.Activate("<name>KmlFile</name><Placemark><name>" + c.name +
                   "</name><coordinates>7.713333,45.3825,0</coordinates>");
        k.PasteKml();
        EXPECT_EQ(k.BuildLine(), c.line);
    }
}

}  // namespace
