// The technical data sheet's texts, byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "dial/DialData.h"
#include "dial/TechnicalSheet.h"
#include "platform/text/Translate.h"

namespace {

// Fills the fields directly and never calls ComputeDial, so a test can change one value without
// the others following. Longitude is positive to the west, so -7.6869 prints as "est", while a
// positive declination prints as "ovest". ReferenceTime 1 is the zone GMT+1.
std::unique_ptr<DialData> Torino() {
    auto dial = std::make_unique<DialData>();
    dial->PlaceName = "Torino";
    dial->Latitude = 45.0703;
    dial->Longitude = -7.6869;
    dial->DialType = DialKind::Vertical;
    dial->Declination = 10.5;
    dial->Inclination = 90;
    dial->OrthoStileLength = 25;
    dial->AssoStileLength = 35.36;
    dial->SubstileDistance = 7.4;
    dial->SubstileHeight = 44.6;
    dial->ReferenceTime = 1;
    return dial;
}

const std::string kTorinoText2 =
    "Latitudine : 45:04:13  nord\r\n"
    "Longitudine : 07:41:13 est\r\n"
    "\r\n"
    "Declinazione : 10:30 ovest\r\n"
    "Inclinazione : 90:00\r\n"
    "\r\n"
    "Ortostilo AD : 25.00\r\n"
    "Assostilo BD : 35.36\r\n"
    "\r\n"
    "Distanza sustilare beta : 7.40 gradi\r\n"
    "Altezza sustilare alfa : 44.60 gradi";

// The head and tail are the same for zone time and local time; only the longitude line between
// them changes.
const std::string kCorrectionsHead =
    "Per ottenere l'ora civile effettuare le seguenti correzioni :\r\n";
const std::string kCorrectionsTail =
    "- equazione del tempo : aggiungere/sottrarre i minuti\r\n"
    "indicati in tabella per la data corrente\r\n"
    "- ora legale : aggiungere se necessario 1 ora";

TEST(TechnicalSheet, TorinoByteForByte) {
    auto dial = Torino();
    dial->BuildTechnicalSheet();
    EXPECT_EQ(dial->DataSheetText[0], "orologio solare - scheda tecnica");
    EXPECT_EQ(dial->DataSheetText[1], "Torino");
    EXPECT_EQ(dial->DataSheetText[2], kTorinoText2);
    EXPECT_EQ(dial->DataSheetText[3], "L'orologio visualizza l'ora solare del fuso  GMT+1");
    EXPECT_EQ(dial->DataSheetText[4],
              kCorrectionsHead + "- errore di longitudine : gi\xC3\xA0 compreso nell'orologio\r\n" +
                  kCorrectionsTail);
    EXPECT_EQ(dial->DataSheetText[5],
              "progetto                                       realizzazione");
    // 8 and 13 are the lengths of the two words, 39 the spaces between them. The gap is fixed and
    // does not line up a column: the English test below expects the same 39 spaces after the
    // shorter "design".
    EXPECT_EQ(dial->DataSheetText[5].size(), 8u + 39u + 13u);
}

TEST(TechnicalSheet, LocalTrueTimeAddsTheLongitudeCorrection) {
    auto dial = Torino();
    // 99 selects local true time, so the longitude error is no longer built into the dial and the
    // sheet must state it.
    dial->ReferenceTime = 99;
    dial->BuildTechnicalSheet();
    EXPECT_EQ(dial->DataSheetText[3], "L'orologio visualizza l'ora solare locale.");
    // Zone 1: 60 - 30.7476 minutes.
    EXPECT_EQ(dial->DataSheetText[4],
              kCorrectionsHead + "- errore di longitudine : aggiungere  29.3 minuti\r\n" +
                  kCorrectionsTail);
}

// The correction brings local true time to the time of the nearest zone meridian, on both sides
// of Greenwich: New York lies 1.01 degrees east of 75 W, Rio 1.8 degrees east of 45 W.
TEST(TechnicalSheet, LongitudeCorrectionUsesTheNearestZoneMeridian) {
    // The minutes are 4 times the degrees from the dial to its zone meridian, negative when the
    // dial lies east of it. For 151.2 east the meridian is 150 east, so 4 * (150 - 151.2) = -4.8.
    // At 7.5 west, halfway between two meridians, Greenwich wins and the result is +30.0. At 15.01
    // east the result is -0.04, which must print as 0.0, while 15.02 gives -0.08 and keeps its
    // sign as -0.1.
    const struct {
        double longitude;  // west positive
        const char* minutes;
    } cases[] = {{-7.6869, " 29.3"}, {-151.2, " -4.8"}, {73.9857, " -4.1"}, {43.2, " -7.2"},
                 {7.5, " 30.0"}, {179, " -4.0"},
                 // Just east and west of a zone's meridian: minutes that round to zero have no sign.
                 {-15.01, " 0.0"}, {-14.99, " 0.0"}, {-15.02, " -0.1"}, {74.99, " 0.0"}};
    for (const auto& c : cases) {
        auto dial = Torino();
        dial->ReferenceTime = 99;
        dial->Longitude = c.longitude;
        dial->BuildTechnicalSheet();
        EXPECT_EQ(dial->DataSheetText[4], kCorrectionsHead + "- errore di longitudine : aggiungere " +
                                              c.minutes + " minuti\r\n" + kCorrectionsTail)
            << c.longitude;
    }
}

TEST(TechnicalSheet, ZoneCarriesItsSign) {
    auto dial = Torino();
    dial->ReferenceTime = -5;
    dial->BuildTechnicalSheet();
    EXPECT_EQ(dial->DataSheetText[3], "L'orologio visualizza l'ora solare del fuso  GMT-5");
}

// Declination, inclination and polar style are left out for this dial, but their lines stay as
// empty ones. The sheet thus keeps its eleven lines and later entries keep their places.
TEST(TechnicalSheet, ShepherdDialKeepsTheEmptyLines) {
    auto dial = Torino();
    dial->DialType = DialKind::ShepherdByDeclination;
    dial->BuildTechnicalSheet();
    EXPECT_EQ(dial->DataSheetText[2],
              "Latitudine : 45:04:13  nord\r\n"
              "Longitudine : 07:41:13 est\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "Ortostilo AD : 25.00\r\n"
              "\r\n"
              "\r\n"
              "Distanza sustilare beta : 7.40 gradi\r\n"
              "Altezza sustilare alfa : 44.60 gradi");
    dial->DialType = DialKind::ShepherdByDay;
    // Copied before the rebuild, so it still holds the text of the other shepherd dial although
    // DialType has already changed.
    const std::string text13 = dial->DataSheetText[2];
    dial->BuildTechnicalSheet();
    EXPECT_EQ(dial->DataSheetText[2], text13);
}

// Returns one line without its break. index counts from 0 and must name a line the text has. For
// the last line find returns npos, and substr then cuts the oversized length at the end of the
// text.
std::string Line(const std::string& text, int index) {
    size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

// The sheet as built, for its window and for a project saved, writes the angles as the gnomon
// window writes them: one that rounds to zero without a sign, the style height as a size.
TEST(TechnicalSheet, AnglesRoundingToZeroHaveNoSign) {
    // The distance keeps its sign once it rounds to something other than zero, as -0.006 does to
    // -0.01. The height loses its sign at any size, so -44.6 prints as 44.60.
    const struct {
        double distance, height;
        const char* distanceLine;
        const char* heightLine;
    } cases[] = {
        {-1e-13, -0.004, "Distanza sustilare beta : 0.00 gradi", "Altezza sustilare alfa : 0.00 gradi"},
        {-0.0, -0.0, "Distanza sustilare beta : 0.00 gradi", "Altezza sustilare alfa : 0.00 gradi"},
        {-0.006, -44.6, "Distanza sustilare beta : -0.01 gradi", "Altezza sustilare alfa : 44.60 gradi"},
    };
    for (const auto& c : cases) {
        auto dial = Torino();
        dial->SubstileDistance = c.distance;
        dial->SubstileHeight = c.height;
        dial->BuildTechnicalSheet();
        EXPECT_EQ(Line(dial->DataSheetText[2], 9), c.distanceLine) << c.distance;
        EXPECT_EQ(Line(dial->DataSheetText[2], 10), c.heightLine) << c.height;
    }
}

struct LineCase {
    // Becomes part of the test's name in gtest, so it must be unique within the table and free of
    // spaces and punctuation.
    const char* name;
    int dialType;
    double latitude, longitude, declination, inclination, assoStile;
    int line;
    const char* expected;
};

class SheetLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SheetLine, Reads) {
    const LineCase& c = GetParam();
    auto dial = Torino();
    dial->DialType = DialKindOf(c.dialType);
    dial->Latitude = c.latitude;
    dial->Longitude = c.longitude;
    dial->Declination = c.declination;
    dial->Inclination = c.inclination;
    dial->AssoStileLength = c.assoStile;
    dial->BuildTechnicalSheet();
    EXPECT_EQ(Line(dial->DataSheetText[2], c.line), c.expected);
}

// An inclination of 33 is a decoy: those dials take their tilt from the type or the latitude, so
// 33:00 must not appear. The north equatorial dial gives 90 - 45 = 45 and the south one 90 + 40 =
// 130. A polar style of 9999.994 still prints with two decimals, while 12000 switches to an
// exponent of three digits with the mantissa rounded to a whole number, so 1.547e16 becomes
// 2E+016.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetLine,
    ::testing::Values(
        LineCase{"SouthLatitude", 0, -33.8675, 0, 0, 90, 1, 0, "Latitudine : 33:52:03  sud"},
        LineCase{"WestLongitude", 0, 45, 73.9857, 0, 90, 1, 1, "Longitudine : 73:59:09 ovest"},
        LineCase{"ZeroDeclinationIsEast", 0, 45, 0, 0, 90, 1, 3, "Declinazione : 00:00 est"},
        LineCase{"EastDeclinationMagnitude", 0, 45, 0, -10.5, 90, 1, 3,
                 "Declinazione : 10:30 est"},
        LineCase{"HorizontalInclination", 1, 45, 0, 0, 33, 1, 4, "Inclinazione : 00:00"},
        LineCase{"PolarInclinationIsLatitude", 2, 45.0703, 0, 0, 33, 1, 4,
                 "Inclinazione : 45:04"},
        LineCase{"InclinedDialInclination", 11, 45, 0, 0, -33.5, 1, 4, "Inclinazione : 33:30"},
        LineCase{"VerticalAstrolabe", 10, 45, 0, 0, 33, 1, 4, "Inclinazione : 90:00"},
        LineCase{"HorizontalAnalemmatic", 5, 45, 0, 0, 33, 1, 4, "Inclinazione : 00:00"},
        LineCase{"VerticalAnalemmatic", 6, 45, 0, 0, 33, 1, 4, "Inclinazione : 90:00"},
        LineCase{"NorthEquatorial", 3, 45, 0, 0, 33, 1, 4, "Inclinazione : 45:00"},
        LineCase{"SouthEquatorial", 4, 40, 0, 0, 33, 1, 4, "Inclinazione : 130:00"},
        LineCase{"LongPolarStyleInExponentForm", 0, 45, 0, 0, 90, 12000, 7,
                 "Assostilo BD : 1E+004"},
        LineCase{"JustBelowTenThousand", 0, 45, 0, 0, 90, 9999.994, 7,
                 "Assostilo BD : 9999.99"},
        LineCase{"NegativePolarStyleMagnitude", 0, 45, 0, 0, 90, -35.36, 7,
                 "Assostilo BD : 35.36"},
        // The exponent form by the size, whatever the sign (a wall at the pole, latitude -0).
        LineCase{"LongNegativePolarStyleInExponentForm", 0, 90, 0, 180, 90, -1.5474658140448104e16, 7,
                 "Assostilo BD : 2E+016"},
        LineCase{"InfiniteNegativePolarStyle", 1, -0.0, 0, 0, 0, -HUGE_VAL, 7, "Assostilo BD : INF"},
        LineCase{"UnboundedPolarStyle", 2, 45, 0, 0, 90, 1e49, 7, "Assostilo BD : 1E+049"}),
    [](const auto& info) { return std::string(info.param.name); });

// The polar and equatorial dials lie on a face fixed by the latitude alone, the dials on the
// ground on a horizontal one: the sheet names that face, whatever declination the record still
// holds from an earlier wall.
struct FaceCase {
    const char* name;
    int dialType;
    double latitude;
    const char* declination;
    const char* inclination;
};

class SheetFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(SheetFace, IsTheFaceTheDialIsOn) {
    const FaceCase& c = GetParam();
    // The leftovers include both signs and both ends of the range, so a declination that slipped
    // through would show up in at least one round for any of these faces.
    for (double leftover : {0.0, 30.0, -75.5, 180.0}) {
        auto dial = Torino();
        dial->DialType = DialKindOf(c.dialType);
        dial->Latitude = c.latitude;
        dial->Declination = leftover;
        dial->Inclination = 33;
        dial->BuildTechnicalSheet();
        EXPECT_EQ(Line(dial->DataSheetText[2], 3), c.declination) << "leftover declination " << leftover;
        EXPECT_EQ(Line(dial->DataSheetText[2], 4), c.inclination) << "leftover declination " << leftover;
    }
}

// The polar face tilts by the size of the latitude and turns to 180 for a southern place. The
// equatorial faces keep their declination in both hemispheres and use the signed latitude: at -35
// the north one gives 90 + 35 = 125 and the south one 90 - 35 = 55, so the pair adds up to 180.
INSTANTIATE_TEST_SUITE_P(
    Faces, SheetFace,
    ::testing::Values(
        FaceCase{"Polar", 2, 45, "Declinazione : 00:00 est", "Inclinazione : 45:00"},
        FaceCase{"PolarSouthernPlace", 2, -35, "Declinazione : 180:00 ovest", "Inclinazione : 35:00"},
        FaceCase{"NorthEquatorial", 3, 45, "Declinazione : 180:00 ovest", "Inclinazione : 45:00"},
        FaceCase{"NorthEquatorialSouthernPlace", 3, -35, "Declinazione : 180:00 ovest", "Inclinazione : 125:00"},
        FaceCase{"SouthEquatorial", 4, 40, "Declinazione : 00:00 est", "Inclinazione : 130:00"},
        FaceCase{"SouthEquatorialSouthernPlace", 4, -35, "Declinazione : 00:00 est", "Inclinazione : 55:00"},
        FaceCase{"Horizontal", 1, 45, "Declinazione : 00:00 est", "Inclinazione : 00:00"},
        FaceCase{"HorizontalSouthernPlace", 1, -35, "Declinazione : 00:00 est", "Inclinazione : 00:00"},
        FaceCase{"HorizontalAnalemmatic", 5, 45, "Declinazione : 00:00 est", "Inclinazione : 00:00"},
        FaceCase{"HorizontalOrthographic", 7, 45, "Declinazione : 00:00 est", "Inclinazione : 00:00"},
        FaceCase{"HorizontalAstrolabe", 8, 45, "Declinazione : 00:00 est", "Inclinazione : 00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TechnicalSheet, WordsComeFromTheTextLookup) {
    const std::map<std::string, std::string> english = {
        {"orologio solare - scheda tecnica", "sundial - technical sheet"}, {"Latitudine", "Latitude"},
        {"nord", "north"}, {"progetto", "design"}, {"realizzazione", "making"}};
    // The lookup is global to the program and holds the local map by reference, so it must be
    // removed before the map goes out of scope. Words not in the map come back in Italian.
    qtext::SetTextLookup([&english](const char* italian) {
        auto it = english.find(italian);
        return it != english.end() ? it->second : std::string(italian);
    });
    auto dial = Torino();
    dial->BuildTechnicalSheet();
    // The checks can follow the reset because the sheet's texts were stored in the dial when it
    // was built.
    qtext::SetTextLookup(nullptr);
    EXPECT_EQ(dial->DataSheetText[0], "sundial - technical sheet");
    EXPECT_EQ(Line(dial->DataSheetText[2], 0), "Latitude : 45:04:13  north");
    EXPECT_EQ(dial->DataSheetText[5], "design" + std::string(39, ' ') + "making");

    // Back to the built-in Italian texts.
    dial->BuildTechnicalSheet();
    EXPECT_EQ(dial->DataSheetText[0], "orologio solare - scheda tecnica");
}

// The sheet follows the interface language that the program sets for every model text, and
// keeps its words whole, letters outside Windows-1252 included.
TEST(TechnicalSheet, WordsFollowTheInterfaceLanguage) {
    const std::map<std::string, std::string> czech = {
        {"orologio solare - scheda tecnica", "sluneční hodiny - technický list"},
        {"Latitudine", "Zeměpisná šířka"}};
    qtext::SetTextLookup([&czech](const char* italian) {
        auto it = czech.find(italian);
        return it != czech.end() ? it->second : std::string(italian);
    });
    auto dial = Torino();
    dial->BuildTechnicalSheet();
    qtext::SetTextLookup(nullptr);
    EXPECT_EQ(dial->DataSheetText[0], "sluneční hodiny - technický list");
    // The length is in bytes: 18 characters, five of them accented letters of two bytes in UTF-8,
    // make 23.
    EXPECT_EQ(Line(dial->DataSheetText[2], 0).substr(0, 23), "Zeměpisná šířka : ");
    // "Longitudine" is not in the map, so it stays Italian beside the Czech line above it.
    EXPECT_EQ(Line(dial->DataSheetText[2], 1).substr(0, 11), "Longitudine");

    dial->BuildTechnicalSheet();
    EXPECT_EQ(dial->DataSheetText[0], "orologio solare - scheda tecnica");
}

}  // namespace
