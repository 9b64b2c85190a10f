/*
 * Checks the model behind the dial's parameter sheet. Fill copies a DialData record into the
 * pages, the tests edit fields as a user would, each page's Leave checks its input, and WriteBack
 * moves the result into the record. The record stays untouched until WriteBack, which is how
 * cancelling works. Some values change on the way, since lengths, shares and angles are cut to the
 * precision the fields show. The dial type is shared by several pages, so a new choice has to be
 * handed round with PassDialType before the other pages are used.
 */
#include "params/SheetModel.h"

#include "dial/DialData.h"
#include "platform/text/FieldText.h"
#include "platform/time/ZoneLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using qparams::AngleFormats;
using qparams::CivilDate;
using qparams::SheetModel;

// A fixed date keeps the tests free of the clock. The year is a common one, which the case of 29
// February below depends on.
const CivilDate kToday{2026, 12, 12};

// A record as a new project has it. Several tests lean on these defaults: a vertical dial,
// latitude 45.3825, a style length of 25 and ParametersDefined at 0.
std::unique_ptr<DialData> NewDial() {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    return d;
}

// A nonzero entry shows that angle as a decimal number; the empty braces used elsewhere give
// degrees, minutes and seconds.
AngleFormats Decimal() { return AngleFormats{1, 1, 1, 1}; }

// ---- page "Tipo": zone list ----

struct ZoneCase {
    // Whole hours from GMT, with 99 standing for local true time.
    int zone;
    const char* fillText;
    int index;  // selected item, -1 none
};

class SheetZone : public ::testing::TestWithParam<ZoneCase> {};

// Follows a zone from the record to the selected list item and back.
TEST_P(SheetZone, SelectsTheZoneItemByPrefix) {
    const ZoneCase& c = GetParam();
    EXPECT_EQ(qparams::ZoneFillText(c.zone), c.fillText);
    auto d = NewDial();
    d->ReferenceTime = c.zone;
    d->AdditionalMinutes = 0;
    SheetModel s;
    s.Fill(*d, {}, kToday);
    EXPECT_EQ(s.Type.ZoneIndex, c.index);
    if (c.index >= 0) {
        EXPECT_EQ(s.Type.ZoneText, qclock::ZoneItems()[c.index]);
    }
    // Another value is put in before writing back, so that a zone written by the page can be told
    // from one merely left alone. Zone 13 selects nothing, and the 5 must survive.
    d->ReferenceTime = 5;
    s.WriteBack(*d);
    EXPECT_EQ(d->ReferenceTime, c.index >= 0 ? c.zone : 5)
        << "a zone that selects no item keeps the previous value";
}

// The list starts with local true time and GMT, goes on with +1 to +12 and ends with -11 to -1.
// From 0 to 12 the index is the zone plus 1, so 12 gives 13; a negative zone adds 25, so -11 gives
// 14 and -1 gives 24.
INSTANTIATE_TEST_SUITE_P(Table, SheetZone,
                         ::testing::Values(ZoneCase{99, "vera locale", 0}, ZoneCase{0, "GMT", 1},
                                           ZoneCase{1, "GMT +1 (TMEC)", 2},
                                           ZoneCase{2, "GMT +2 ", 3}, ZoneCase{12, "GMT +12 ", 13},
                                           ZoneCase{-11, "GMT -11 ", 14},
                                           ZoneCase{-10, "GMT -10 ", 15},
                                           ZoneCase{-1, "GMT -1 ", 24}, ZoneCase{13, "GMT +13 ", -1}));

TEST(SheetTipo, EveryZoneComesBack) {
    for (int zone = -11; zone <= 12; ++zone) {
        auto d = NewDial();
        d->ReferenceTime = zone;
        d->AdditionalMinutes = 30;
        SheetModel s;
        s.Fill(*d, {}, kToday);
        // 77 is no zone of the list; if WriteBack skipped the field, it would still be there.
        d->ReferenceTime = 77;
        s.WriteBack(*d);
        EXPECT_EQ(d->ReferenceTime, zone);
        EXPECT_EQ(d->AdditionalMinutes, 30u);
    }
}

// Local true time has no offset in minutes. Fill shows 0 instead of the stored 45, and WriteBack
// stores 0 even when the disabled field holds 30.
TEST(SheetTipo, LocalTrueTimeShowsAndGivesNoMinutes) {
    auto d = NewDial();
    d->ReferenceTime = 99;
    d->AdditionalMinutes = 45;
    SheetModel s;
    s.Fill(*d, {}, kToday);
    EXPECT_EQ(s.Type.MinutesText, "0");
    EXPECT_FALSE(s.Type.MinutesEnabled());
    s.Type.MinutesText = "30";
    s.WriteBack(*d);
    EXPECT_EQ(d->ReferenceTime, 99);
    EXPECT_EQ(d->AdditionalMinutes, 0u);
}

// The reset is final: going from local true time to another zone enables the field again but does
// not bring back the earlier 20 minutes.
TEST(SheetTipo, ChoosingLocalTrueTimeResetsTheMinutes) {
    auto d = NewDial();
    d->ReferenceTime = 1;
    d->AdditionalMinutes = 20;
    SheetModel s;
    s.Fill(*d, {}, kToday);
    EXPECT_TRUE(s.Type.MinutesEnabled());
    s.Type.ChooseZone(0);
    EXPECT_FALSE(s.Type.MinutesEnabled());
    EXPECT_EQ(s.Type.MinutesText, "0");
    s.Type.ChooseZone(3);
    EXPECT_TRUE(s.Type.MinutesEnabled());
    EXPECT_EQ(s.Type.MinutesText, "0");
}

// Leave checks the length before the range: 123 has three characters and gets the message about
// length, while -5 has two and reaches the check of 0 to 59.
TEST(SheetTipo, MinutesAreChecked) {
    qparams::PageType t;
    t.MinutesText = "123";
    EXPECT_EQ(t.Leave(), "Non digitare più di 2 caratteri.");
    t.MinutesText = "-5";
    EXPECT_EQ(t.Leave(), "Digitare un numero compreso tra 0 e 59.");
    t.MinutesText = "45";
    EXPECT_EQ(t.Leave(), "");
}

// InitPage finds the family and the list of types from RecordType. Choosing a family fills the
// list anew and selects a type from it, so ChosenType changes without a call to ChooseType.
TEST(SheetTipo, FamiliesAndTypes) {
    qparams::PageType t;
    t.RecordType = DialKind::HorizontalOrthographic;
    t.ZoneText = "GMT";
    t.InitPage();
    EXPECT_EQ(t.FamilyText, "azimutali");
    EXPECT_EQ(t.TypeText, "azimutale orizzontale ortografico");
    ASSERT_EQ(t.TypeItems.size(), 6u);
    EXPECT_EQ(t.TypeItems[0], "analemmatico orizzontale");
    EXPECT_EQ(t.TypeIndex, 2);
    t.ChooseFamily(2);
    EXPECT_EQ(t.TypeText, "orologio del pastore (1)");
    EXPECT_EQ(t.ChosenType(), DialKind::ShepherdByDeclination);

    // The single-thread dial belongs to no family: its list holds that type alone and FamilyIndex
    // is -1. Once a family is chosen, its list replaces this one.
    qparams::PageType mono;
    mono.RecordType = DialKind::SingleThread;
    mono.InitPage();
    EXPECT_EQ(mono.TypeItems, std::vector<std::string>{"monofilare"});
    EXPECT_EQ(mono.FamilyIndex, -1);
    EXPECT_EQ(mono.ChosenType(), DialKind::SingleThread);
    mono.ChooseFamily(0);
    EXPECT_EQ(mono.TypeItems.size(), 6u);
    EXPECT_EQ(mono.ChosenType(), DialKind::Vertical);
}

TEST(SheetTipo, TheChosenTypeIsWrittenAndPassedOn) {
    auto d = NewDial();
    SheetModel s;
    s.Fill(*d, {}, kToday);
    s.Type.ChooseFamily(0);
    s.Type.ChooseType(1);
    // The pages for the plane and the options keep their own copy of the dial type, on which their
    // fields depend, so the choice has to be passed on to them.
    s.PassDialType(s.Type.ChosenType());
    EXPECT_EQ(s.Plane.DialType, DialKind::Horizontal);
    EXPECT_EQ(s.Options.DialType, DialKind::Horizontal);
    // The clipping is switched on after the type was passed, so it is WriteBack that must clear it
    // for a horizontal dial.
    s.Options.Orizzonte = 1;
    s.WriteBack(*d);
    EXPECT_EQ(d->DialType, DialKind::Horizontal);
    EXPECT_EQ(d->Orizzonte, 0) << "a horizontal dial always comes back without the clipping";
}

// ---- angles and their signs ----

struct AngleCase {
    const char* name;
    AngleFormats formats;
    // Angles as the record holds them: north is positive, while east is negative for both
    // longitude and declination.
    double latitude, longitude, declination, inclination;
    const char* latText;
    const char* latHemisphere;
    const char* lonText;
    const char* lonHemisphere;
    const char* declSide;
    // The values expected after WriteBack, given apart because they are rebuilt from the texts and
    // the hemisphere words.
    double latBack, lonBack, declBack, inclBack;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }

class SheetAngles : public ::testing::TestWithParam<AngleCase> {};

// Fill splits each signed angle into a text without sign and a side, and WriteBack joins them
// again. The pages must accept their own texts unchanged, so Leave is called between the two.
TEST_P(SheetAngles, FillAndWriteBack) {
    const AngleCase& c = GetParam();
    auto d = NewDial();
    d->Latitude = c.latitude;
    d->Longitude = c.longitude;
    d->Declination = c.declination;
    d->Inclination = c.inclination;
    SheetModel s;
    s.Fill(*d, c.formats, kToday);
    // The latitude's format also picks the longitude field here, which works because the rows of
    // the table use one format for all the angles.
    bool dec = c.formats.Latitude != 0;
    EXPECT_EQ(dec ? s.Coordinates.LatitudeDecimal : s.Coordinates.LatitudeDms, c.latText);
    EXPECT_EQ(s.Coordinates.LatitudeHemisphere, c.latHemisphere);
    EXPECT_EQ(dec ? s.Coordinates.LongitudeDecimal : s.Coordinates.LongitudeDms, c.lonText);
    EXPECT_EQ(s.Coordinates.LongitudeHemisphere, c.lonHemisphere);
    EXPECT_EQ(s.Plane.DeclinationSide, c.declSide);
    EXPECT_EQ(s.Coordinates.Leave(), "");
    EXPECT_EQ(s.Plane.Leave(), "");
    s.WriteBack(*d);
    EXPECT_NEAR(d->Latitude, c.latBack, 1e-12);
    EXPECT_NEAR(d->Longitude, c.lonBack, 1e-12);
    EXPECT_NEAR(d->Declination, c.declBack, 1e-12);
    EXPECT_NEAR(d->Inclination, c.inclBack, 1e-12);
}

// In DmsSouthWest, -33.5 becomes 033:30:00 with sud and returns as -33.5; longitude 70.25 becomes
// 070:15:00 with ovest. Zero takes nord for a latitude and est for a longitude or a declination.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetAngles,
    ::testing::Values(
        AngleCase{"DmsNorthEast", {}, 45.3825, -7.713333333333334, 0, 90, "045:22:57", "nord",
                  "007:42:48", "est", "est", 45 + 22 / 60.0 + 57 / 3600.0, -(7 + 42 / 60.0 + 48 / 3600.0),
                  0, 90},
        AngleCase{"DmsSouthWest", {}, -33.5, 70.25, 20.5, 45, "033:30:00", "sud", "070:15:00",
                  "ovest", "ovest", -33.5, 70.25, 20.5, 45},
        AngleCase{"DmsEastDeclination", {}, 0, 0, -15.75, 100, "000:00:00", "nord", "000:00:00",
                  "est", "est", 0, 0, -15.75, 100},
        AngleCase{"Decimal", Decimal(), -41.8902, -12.4924, 30.125, 90, "41.8902", "sud",
                  "12.4924", "est", "ovest", -41.8902, -12.4924, 30.125, 90}));

// A typed minus sign is taken here: -10 with nord is stored as -10. The place editor is stricter
// and refuses a negative number, so the two checks cannot simply be exchanged.
TEST(SheetCoordinate, NegativeDecimalTextWithNorthGivesASouthernLatitude) {
    auto d = NewDial();
    SheetModel s;
    s.Fill(*d, Decimal(), kToday);
    s.Coordinates.LatitudeDecimal = "-10";
    s.Coordinates.LatitudeHemisphere = "nord";
    EXPECT_EQ(s.Coordinates.Leave(), "");
    s.WriteBack(*d);
    EXPECT_EQ(d->Latitude, -10);
}

struct LeaveCase {
    const char* name;
    AngleFormats formats;
    const char* lat;
    const char* lon;
    std::string placeName;
    const char* message;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

// Each of these letters takes two bytes in UTF-8, so 50 letters are 100 bytes and a limit counted
// in bytes would refuse them.
std::string Czech(int letters) {
    std::string s;
    for (int i = 0; i < letters; ++i) s += "\xC5\x99";  // ř
    return s;
}

class SheetCoordinateLeave : public ::testing::TestWithParam<LeaveCase> {};

// Works on the page alone, without a record. The text goes into the field that the format makes
// active, and the field of the other format keeps its default.
TEST_P(SheetCoordinateLeave, Checks) {
    const LeaveCase& c = GetParam();
    qparams::PageCoordinates p;
    p.Formats = c.formats;
    (c.formats.Latitude ? p.LatitudeDecimal : p.LatitudeDms) = c.lat;
    (c.formats.Longitude ? p.LongitudeDecimal : p.LongitudeDms) = c.lon;
    p.Name = c.placeName;
    EXPECT_EQ(p.Leave(), c.message);
}

// The limits belong to the range: 90 degrees passes, 90:30:00 does not, and one second past 180 is
// too much. Minutes stop at 59, and an underscore left in the mask counts as unfinished. With both
// angles wrong, the message for the longitude wins.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetCoordinateLeave,
    ::testing::Values(
        LeaveCase{"Good", {}, "045:30:00", "012:00:00", "Roma", ""},
        LeaveCase{"PastedPole", {}, "090:00:00", "000:00:00", "", ""},
        LeaveCase{"PastThePole", {}, "090:30:00", "000:00:00", "", "Errore nel parametro Latitudine"},
        LeaveCase{"PastTheAntimeridian", {}, "045:00:00", "180:00:01", "", "Errore nel parametro Longitudine"},
        LeaveCase{"SixtyMinutes", {}, "045:60:00", "012:00:00", "", "Errore nel parametro Latitudine"},
        LeaveCase{"Unfinished", {}, "04_:00:00", "012:00:00", "", "Errore nel parametro Latitudine"},
        LeaveCase{"DecimalTooBig", Decimal(), "91", "12", "", "Errore nel parametro Latitudine"},
        LeaveCase{"DecimalNotANumber", Decimal(), "abc", "12", "", "Errore nel parametro Latitudine"},
        LeaveCase{"BothWrongShowsTheLast", Decimal(), "91", "200", "",
                  "Errore nel parametro Longitudine"},
        LeaveCase{"NameTooLong", {}, "045:30:00", "012:00:00", std::string(51, 'n'),
                  "Non digitare più di 50 caratteri."},
        // The name counts letters, not the bytes they take.
        LeaveCase{"FiftyCzechLetters", {}, "045:30:00", "012:00:00", Czech(50), ""},
        LeaveCase{"FiftyOneCzechLetters", {}, "045:30:00", "012:00:00", Czech(51),
                  "Non digitare più di 50 caratteri."}));

// The document has a name of its own ahead of the placemark's, so a parser taking the first name
// it meets would return KmlFile. KML writes coordinates as longitude, latitude, height.
std::string Placemark(const char* coordinates) {
    return std::string("<kml><Document><name>KmlFile</name><Placemark><name>Colosseo</name>"
                       "<Point><coordinates>") +
           coordinates + "</coordinates></Point></Placemark></Document></kml>";
}

// Activate looks at the clipboard text and enables pasting when it holds a placemark; PasteKml
// then fills the fields. 41.8902 degrees is 41:53:24.72, which rounds to 25 seconds, whereas the
// decimal format keeps all four decimals.
TEST(SheetCoordinate, PastesAPlacemark) {
    auto d = NewDial();
    SheetModel s;
    s.Fill(*d, {}, kToday);
    s.Coordinates.Activate("no placemark here");
    EXPECT_FALSE(s.Coordinates.PasteEnabled);
    s.Coordinates.Activate(Placemark("12.4924,41.8902,0"));
    ASSERT_TRUE(s.Coordinates.PasteEnabled);
    s.Coordinates.PasteKml();
    EXPECT_EQ(s.Coordinates.Name, "Colosseo");
    EXPECT_EQ(s.Coordinates.LatitudeDms, "041:53:25");
    EXPECT_EQ(s.Coordinates.LatitudeHemisphere, "nord");
    EXPECT_EQ(s.Coordinates.LongitudeDms, "012:29:33");
    EXPECT_EQ(s.Coordinates.LongitudeHemisphere, "est");

    SheetModel dec;
    dec.Fill(*d, Decimal(), kToday);
    dec.Coordinates.Activate(Placemark("12.4924,41.8902,0"));
    dec.Coordinates.PasteKml();
    EXPECT_EQ(dec.Coordinates.LatitudeDecimal, "41.8902");
    EXPECT_EQ(dec.Coordinates.LongitudeDecimal, "12.4924");
    dec.WriteBack(*d);
    // Pasted east longitudes are positive in KML and shown with est, but the record stores them as
    // negative.
    EXPECT_EQ(d->Longitude, -12.4924);
    EXPECT_EQ(d->PlaceName, "Colosseo");
}

// The angles must be parsed before any field is set, so that the wrong letter X leaves Lima in
// place. In the decimal format 012:29:32 is 12 + 1772/3600, or 12.49222, shown with four decimals.
TEST(SheetCoordinate, TakesAPlaceFromTheList) {
    qparams::PageCoordinates p;
    EXPECT_EQ(p.TakePlace("Roma", "041:53:24N", "012:29:32E"), "");
    EXPECT_EQ(p.Name, "Roma");
    EXPECT_EQ(p.LatitudeDms, "041:53:24");
    EXPECT_EQ(p.LatitudeHemisphere, "nord");
    EXPECT_EQ(p.LongitudeDms, "012:29:32");
    EXPECT_EQ(p.LongitudeHemisphere, "est");
    EXPECT_EQ(p.TakePlace("Lima", "012:02:00S", "077:01:00O"), "");
    EXPECT_EQ(p.LatitudeHemisphere, "sud");
    EXPECT_EQ(p.LongitudeHemisphere, "ovest");
    EXPECT_EQ(p.TakePlace("Bad", "012:02:00X", "077:01:00O"), "Errore nel parametro Latitudine");
    EXPECT_EQ(p.Name, "Lima") << "a bad line changes nothing";

    qparams::PageCoordinates dec;
    dec.Formats = Decimal();
    EXPECT_EQ(dec.TakePlace("Roma", "041:53:24N", "012:29:32E"), "");
    EXPECT_EQ(dec.LatitudeDecimal, "41.8900");
    EXPECT_EQ(dec.LongitudeDecimal, "12.4922");
}

// ---- page "Quadrante" ----

TEST(SheetQuadrante, EnablingAndLabelsByType) {
    // Show works out from DialType alone which fields are enabled and how they are labelled, so
    // one page object can serve all rows.
    qparams::PagePlane q;
    struct Row {
        int type;
        bool decl, incl, ellipse;
        // A null pointer means that the ellipse field is hidden and its label is not compared.
        const char* ellipseLabel;
        // False for the cylinder of type 13, which has no shares; the same flag chooses the
        // expected group title and the label of the width.
        bool shares;
    };
    const Row rows[] = {
        {0, true, false, false, nullptr, true},
        {1, false, false, false, nullptr, true},
        {4, false, false, false, nullptr, true},
        {5, false, false, true, "semi-asse maggiore ellisse", true},
        {6, true, false, true, "semi-asse maggiore ellisse", true},
        {7, false, false, true, "raggio della sfera celeste", true},
        {9, true, false, true, "raggio della sfera celeste", true},
        {11, true, true, false, nullptr, true},
        {12, true, true, false, nullptr, true},
        {13, false, false, false, nullptr, false},
    };
    for (const Row& r : rows) {
        q.DialType = DialKindOf(r.type);
        qparams::PlaneShow s = q.Show();
        EXPECT_FALSE(s.TypeError);
        EXPECT_EQ(s.DeclinationEnabled, r.decl) << r.type;
        EXPECT_EQ(s.InclinationEnabled, r.incl) << r.type;
        EXPECT_EQ(s.EllipseShown, r.ellipse) << r.type;
        if (r.ellipseLabel) {
            EXPECT_EQ(s.EllipseLabel, r.ellipseLabel) << r.type;
        }
        EXPECT_EQ(s.SharesEnabled, r.shares) << r.type;
        EXPECT_EQ(s.SizeGroup, r.shares ? "Dimensioni del quadrante" : "Dimensioni del cilindro");
        EXPECT_EQ(s.WidthLabel, r.shares ? "orizzontale" : "diametro");
    }
    // A number that stands for no dial type must be reported through TypeError.
    q.DialType = DialKindOf(15);
    EXPECT_TRUE(q.Show().TypeError);
}

// One set of inputs for the plane page and the message it must give. ShareY is not in the table:
// the test sets it to 20, which is in range.
struct QuadranteLeaveCase {
    const char* name;
    int type;
    AngleFormats formats;
    const char* decl;
    const char* incl;
    double width, height, ellipse, shareX;
    const char* message;
};

void PrintTo(const QuadranteLeaveCase& c, std::ostream* os) { *os << c.name; }

class SheetQuadranteLeave : public ::testing::TestWithParam<QuadranteLeaveCase> {};

// Fills the page directly and calls Leave, so values arrive that Fill would have cut or raised
// first, such as a width of zero.
TEST_P(SheetQuadranteLeave, Checks) {
    const QuadranteLeaveCase& c = GetParam();
    qparams::PagePlane q;
    q.DialType = DialKindOf(c.type);
    q.Formats = c.formats;
    (c.formats.Declination ? q.DeclinationDecimal : q.DeclinationDms) = c.decl;
    (c.formats.Inclination ? q.InclinationDecimal : q.InclinationDms) = c.incl;
    q.Width = c.width;
    q.Height = c.height;
    q.Ellipse = c.ellipse;
    q.ShareX = c.shareX;
    q.ShareY = 20;
    EXPECT_EQ(q.Leave(), c.message);
}

// The letter è is spelled as its two UTF-8 bytes, and the minimum named in these texts is the
// smallest side the page accepts.
const char* const kDecl = "Errore nel parametro Declinazione";
const char* const kIncl = "Errore nel parametro Inclinazione";
const char* const kWidthShort = "Il lato orizzontale del quadrante \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001";
const char* const kHeightShort = "Il lato verticale del quadrante \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001";

// The side carries the sign of the declination, so -5 is refused. Inclination is checked in
// decimal form even for type 0, where its field is disabled, but the ellipse counts only where it
// is shown. 0.001 passes and 0.0009999 does not, so the side is not rounded up first. When both
// sides are too short the width is named.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetQuadranteLeave,
    ::testing::Values(
        QuadranteLeaveCase{"Good", 0, {}, "010:00:00", "090:00:00", 10, 10, 0, 50, ""},
        QuadranteLeaveCase{"DeclinationDecimal181", 0, Decimal(), "181", "90", 10, 10, 0, 50, kDecl},
        QuadranteLeaveCase{"DeclinationDecimalNegative", 0, Decimal(), "-5", "90", 10, 10, 0, 50,
                           kDecl},
        QuadranteLeaveCase{"DeclinationDmsSeconds", 0, {}, "010:00:60", "090:00:00", 10, 10, 0,
                           50, kDecl},
        QuadranteLeaveCase{"DeclinationDmsJustOver180", 0, {}, "180:00:01", "090:00:00", 10, 10, 0,
                           50, kDecl},
        QuadranteLeaveCase{"DeclinationDms180", 0, {}, "180:00:00", "090:00:00", 10, 10, 0, 50, ""},
        QuadranteLeaveCase{"EllipseZero", 9, {}, "010:00:00", "090:00:00", 10, 10, 0, 50,
                           "Errore nel parametro Lato Maggiore Ellisse"},
        QuadranteLeaveCase{"EllipseIgnoredOnOtherTypes", 0, {}, "010:00:00", "090:00:00", 10, 10,
                           0, 50, ""},
        QuadranteLeaveCase{"InclinationDms181", 11, {}, "010:00:00", "181:00:00", 10, 10, 0, 50,
                           kIncl},
        QuadranteLeaveCase{"InclinationDmsJustOver180", 11, {}, "010:00:00", "180:00:01", 10, 10,
                           0, 50, kIncl},
        QuadranteLeaveCase{"InclinationDms180", 11, {}, "010:00:00", "180:00:00", 10, 10, 0, 50,
                           ""},
        QuadranteLeaveCase{"InclinationDmsUnfinished", 11, {}, "010:00:00", "09_:00:00", 10, 10,
                           0, 50, kIncl},
        QuadranteLeaveCase{"InclinationDmsMinutes", 11, {}, "010:00:00", "090:75:00", 10, 10, 0,
                           50, kIncl},
        QuadranteLeaveCase{"InclinationDecimal", 0, Decimal(), "10", "180.5", 10, 10, 0, 50,
                           kIncl},
        // A side shorter than the sheet's step is said to be too short.
        QuadranteLeaveCase{"WidthZero", 0, {}, "010:00:00", "090:00:00", 0, 10, 0, 50, kWidthShort},
        QuadranteLeaveCase{"WidthNegative", 0, {}, "010:00:00", "090:00:00", -5, 10, 0, 50, kWidthShort},
        QuadranteLeaveCase{"WidthNearlyTheStep", 0, {}, "010:00:00", "090:00:00", 0.0009999, 10, 0, 50, kWidthShort},
        QuadranteLeaveCase{"HeightTiny", 0, {}, "010:00:00", "090:00:00", 5, 0.0009, 0, 50, kHeightShort},
        QuadranteLeaveCase{"HeightZero", 11, {}, "010:00:00", "090:00:00", 5, 0, 0, 50, kHeightShort},
        QuadranteLeaveCase{"BothShortNamesTheWidth", 0, {}, "010:00:00", "090:00:00", 0, 0, 0, 50, kWidthShort},
        QuadranteLeaveCase{"SmallestWidth", 0, {}, "010:00:00", "090:00:00", 0.001, 0.001, 0, 50,
                           ""},
        QuadranteLeaveCase{"CylinderZero", 13, {}, "010:00:00", "090:00:00", 0, 10, 0, 50,
                           "Errore nel parametro Dimensioni del cilindro"},
        QuadranteLeaveCase{"CylinderHeightZero", 14, {}, "010:00:00", "090:00:00", 10, 0, 0, 50,
                           "L'altezza del cilindro \xC3\xA8 troppo piccola: il minimo \xC3\xA8 0.001"},
        // A window too wide is no short side.
        QuadranteLeaveCase{"WidthPastTheLongest", 0, {}, "010:00:00", "090:00:00", 1e10, 10, 0, 50,
                           "Errore nel parametro Dimensioni del quadrante"},
        QuadranteLeaveCase{"Share101", 0, {}, "010:00:00", "090:00:00", 10, 10, 0, 101,
                           "Digitare un numero compreso tra 0 e 100."}));

// The record stores the width of the unrolled cylinder, while the sheet shows its diameter.
// 31.4159 is cut to 31.415, and divided by pi that is 9.9997, shown as 9.999.
TEST(SheetQuadrante, CylinderWidthStaysExactOverVisits) {
    auto d = NewDial();
    d->DialType = DialKind::ShepherdByDeclination;
    d->XMin = 0;
    d->XMax = 31.4159;
    SheetModel s;
    s.Fill(*d, {}, kToday);
    EXPECT_DOUBLE_EQ(s.Plane.Width, 31.415);
    EXPECT_DOUBLE_EQ(s.Plane.ShownWidth(), 9.999);
    // Typing back the shown text must not recompute the width: 9.999 times pi is about 31.4128, so
    // each visit to the page would otherwise make the cylinder a little smaller.
    for (int visit = 0; visit < 3; ++visit) {
        std::string shown = qtext::ShowNumber(s.Plane.ShownWidth());
        EXPECT_EQ(s.Plane.TakeWidthText(shown), "");
        EXPECT_EQ(s.Plane.Width, 31.415) << "visit " << visit;
    }
    s.WriteBack(*d);
    EXPECT_DOUBLE_EQ(d->XMax - d->XMin, 31.415);
    // A new diameter gives the width of that cylinder.
    EXPECT_EQ(s.Plane.TakeWidthText("10"), "");
    // Four times the arctangent of 1 is pi, so a diameter of 10 gives a width of about 31.416,
    // this time not cut to three decimals.
    EXPECT_DOUBLE_EQ(s.Plane.Width, 10 * 4 * std::atan(1.0));
    EXPECT_EQ(s.Plane.TakeWidthText("dieci"), "Digitare un numero.");
    // Back to a plane dial: the width field is the width itself.
    s.PassDialType(DialKind::Vertical);
    EXPECT_EQ(s.Plane.ShownWidth(), s.Plane.Width);
}

// The window is stored as its two ends but edited as a size and the share lying on the negative
// side. 3.33333 of 10 is 33.3333 percent, cut to 33.3; 12.34567 of 112.34567 is 10.989 percent,
// cut to 10.9.
TEST(SheetQuadrante, WindowPassesThroughTheTruncatedValues) {
    auto d = NewDial();
    d->XMin = -3.33333;
    d->XMax = 6.66667;
    d->YMin = -12.34567;
    d->YMax = 100.0;
    d->OrthoStileLength = 25.0009;
    SheetModel s;
    s.Fill(*d, {}, kToday);
    EXPECT_DOUBLE_EQ(s.Plane.Width, 10.0);
    EXPECT_DOUBLE_EQ(s.Plane.ShareX, 33.300000000000004);  // 333 x 0.1
    EXPECT_DOUBLE_EQ(s.Plane.Height, 112.345);
    EXPECT_DOUBLE_EQ(s.Plane.ShareY, 10.9);
    EXPECT_DOUBLE_EQ(s.Gnomon.Length, 25.0);
    s.WriteBack(*d);
    EXPECT_EQ(d->ParametersDefined, 1);
    // The ends are rebuilt from the cut share, so XMin comes back as -3.33 and XMax as 6.67 while
    // their distance stays 10. A plain OK can therefore shift the window slightly.
    EXPECT_DOUBLE_EQ(d->XMin, -(333 * 0.1 * 10.0 * 0.01));
    EXPECT_DOUBLE_EQ(d->XMax, (1 - 333 * 0.1 * 0.01) * 10.0);
    EXPECT_DOUBLE_EQ(d->OrthoStileLength, 25.0);
    // The length is also the height of the style's second point, so both fields of the record must
    // be written together.
    EXPECT_DOUBLE_EQ(d->Style_P2_z, 25.0);
}

// A width of zero is raised to the smallest side, 0.001. The share is a part of the width, so
// dividing by zero would put a value that is not finite into XMin.
TEST(SheetQuadrante, AnEmptyWindowFromADamagedRecordIsNotWrittenBack) {
    auto d = NewDial();
    d->XMin = 5;
    d->XMax = 5;  // no width
    SheetModel s;
    s.Fill(*d, {}, kToday);
    EXPECT_DOUBLE_EQ(s.Plane.Width, 0.001);
    s.WriteBack(*d);
    EXPECT_GT(d->XMax - d->XMin, 0);
    EXPECT_TRUE(std::isfinite(d->XMin));
}

// ---- page "Stilo" ----

struct StiloCase {
    const char* name;
    int type;
    // The thread runs from a point at height p1z to one at p2x, p2y whose height is the length
    // field.
    double length, p1z, p2x, p2y, limit;
    const char* message;
};

void PrintTo(const StiloCase& c, std::ostream* os) { *os << c.name; }

class SheetStiloLeave : public ::testing::TestWithParam<StiloCase> {};

// Sets up the page without a record, so lengths that Fill would cut reach Leave as they are.
TEST_P(SheetStiloLeave, Checks) {
    const StiloCase& c = GetParam();
    qparams::PageGnomon p;
    p.DialType = DialKindOf(c.type);
    p.Length = c.length;
    p.P1z = c.p1z;
    p.P2x = c.p2x;
    p.P2y = c.p2y;
    p.LimitAngle = c.limit;
    EXPECT_EQ(p.Leave(), c.message);
}

const char* const kStyle = "Errore nel parametro Dimensione dello Stilo";

// Lengths are cut to three decimals before the check, so 0.0004 counts as zero. With length 7, p1z
// 7 and no offset both ends of the thread coincide, which is refused for a plane dial too. The
// longest length accepted is 1e9, and the limit angle ends at 45.
INSTANTIATE_TEST_SUITE_P(
    Table, SheetStiloLeave,
    ::testing::Values(StiloCase{"Good", 0, 25, 0, 0, 0, 0.1, ""},
                      StiloCase{"ZeroLengthNewDocument", 0, 0, 0, 0, 0, 0.1, kStyle},
                      StiloCase{"ZeroLengthOnAPlaneDial", 0, 0, 5, 0, 0, 0.1, kStyle},
                      StiloCase{"TruncatesToZero", 1, 0.0004, 5, 0, 0, 0.1, kStyle},
                      StiloCase{"ZeroLengthThreadWithLength", 12, 0, 5, 0, 0, 0.1, kStyle},
                      StiloCase{"SmallestThreadWithLength", 12, 0.001, 5, 0, 0, 0.1, ""},
                      StiloCase{"ThreadWithoutLength", 12, 7, 7, 0, 0, 0.1, kStyle},
                      StiloCase{"ThreadWithoutLengthAnyType", 0, 7, 7, 0, 0, 0.1, kStyle},
                      StiloCase{"NegativeLength", 12, -1, 5, 0, 0, 0.1, kStyle},
                      StiloCase{"NegativeP1z", 0, 25, -1, 0, 0, 0.1, kStyle},
                      StiloCase{"LongestLength", 0, 1e9, 0, 0, 0, 0.1, ""},
                      StiloCase{"LongerThanTheDrawing", 11, 1.000001e9, 0, 0, 0, 0.1, kStyle},
                      StiloCase{"LongestDouble", 1, 1.7e308, 0, 0, 0, 0.1, kStyle},
                      StiloCase{"Limit46", 0, 25, 0, 0, 0, 46,
                                "Digitare un numero compreso tra 0 e 45."}));

// The limit angle is available for the vertical dial but not for the polar or the single-thread
// one; the last of these enables the thread's fields.
TEST(SheetStilo, LimitAngleEnabledByType) {
    qparams::PageGnomon p;
    p.DialType = DialKind::Vertical;
    EXPECT_TRUE(p.Show().LimitAngleEnabled);
    p.DialType = DialKind::Polar;
    EXPECT_FALSE(p.Show().LimitAngleEnabled);
    p.DialType = DialKind::SingleThread;
    EXPECT_FALSE(p.Show().LimitAngleEnabled);
    EXPECT_TRUE(p.Show().ThreadEnabled);
}

// ---- the carried pages and the record's other parts ----

struct TwilightCase {
    // The angle in the record before Fill; the sun is below the horizon, hence the minus sign.
    double stored;
    const char* shown;
    const char* typed;  // nullptr: as shown
    double back;
};

class SheetTwilight : public ::testing::TestWithParam<TwilightCase> {};

// The page holds the angle as text, so both directions convert, and a null typed value leaves the
// text that Fill chose.
TEST_P(SheetTwilight, MapsTheAngle) {
    const TwilightCase& c = GetParam();
    auto d = NewDial();
    d->TwilightAngle = c.stored;
    SheetModel s;
    s.Fill(*d, {}, kToday);
    EXPECT_EQ(s.HourLines.TwilightText, c.shown);
    if (c.typed) s.HourLines.TwilightText = c.typed;
    s.WriteBack(*d);
    EXPECT_EQ(d->TwilightAngle, c.back);
}

// Three angles exist: -6, -12 and -18. Any other falls back on -6, whether it comes from the
// record or is typed, so a stored -9 is changed by simply confirming the sheet.
INSTANTIATE_TEST_SUITE_P(Table, SheetTwilight,
                         ::testing::Values(TwilightCase{-6, "-6", nullptr, -6},
                                           TwilightCase{-12, "-12", nullptr, -12},
                                           TwilightCase{-18, "-18", nullptr, -18},
                                           TwilightCase{-9, "-6", nullptr, -6},
                                           TwilightCase{-6, "-6", "-9", -6},
                                           TwilightCase{-6, "-6", "-18", -18}));

// Day 0 means that no date was set, and Fill then takes both day and month from today, dropping
// the stored month 8. A date that was set must not depend on today's year. The same model is
// filled again each time, so nothing may linger from the call before.
TEST(SheetDates, TheExtraDateLine) {
    auto d = NewDial();
    SheetModel s;
    d->AdditionalDay = 0;
    d->AdditionalMonth = 8;
    s.Fill(*d, {}, kToday);
    s.WriteBack(*d);
    EXPECT_EQ(d->AdditionalDay, 12);
    EXPECT_EQ(d->AdditionalMonth, 12) << "no day: today";
    d->AdditionalDay = 29;
    d->AdditionalMonth = 2;
    s.Fill(*d, {}, kToday);
    s.WriteBack(*d);
    EXPECT_EQ(d->AdditionalDay, 29);
    EXPECT_EQ(d->AdditionalMonth, 2) << "29 February stays, also in a common year";
    d->AdditionalDay = 15;
    d->AdditionalMonth = 8;
    s.Fill(*d, {}, CivilDate{2028, 1, 1});
    s.WriteBack(*d);
    EXPECT_EQ(d->AdditionalDay, 15);
    EXPECT_EQ(d->AdditionalMonth, 8);
}

// The sheet has to return parts of the record the user did not touch. All ten building points
// survive although BuildingPoints says 8, and so does a roof point although the count is 0.
TEST(SheetRecord, PictureAndObstaclesAreCarriedThrough) {
    auto d = NewDial();
    d->BuildingPoints = 8;
    for (int i = 0; i < 10; ++i) d->Building[i] = SpacePoint{1.0 + i, 2.0 + i, 3.0 + i};
    d->ShowBuildingShadow = 1;
    d->RoofPoints = 0;
    d->ShowRoofShadow = 1;
    d->Roof[4] = SpacePoint{7, 8, 9};
    d->P1P2 = 0;
    d->BuildingP1P2 = -2;
    d->BuildingCenter = SpacePoint{1.5, 2.5, 3.123456};
    d->ImageFile = "foto.jpg";
    d->P1 = PixelPoint{10, 20};
    SheetModel s;
    s.Fill(*d, {}, kToday);
    s.WriteBack(*d);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(d->Building[i].X, 1.0 + i);
        EXPECT_EQ(d->Building[i].Z, 3.0 + i);
    }
    EXPECT_EQ(d->BuildingPoints, 8);
    EXPECT_EQ(d->ShowBuildingShadow, 1);
    EXPECT_EQ(d->Roof[4].Y, 8);
    EXPECT_EQ(d->ShowRoofShadow, 0) << "no roof points: no roof shadow";
    // Lengths of zero or below come back as the smallest positive step, 0.001.
    EXPECT_EQ(d->P1P2, 0.001);
    EXPECT_EQ(d->BuildingP1P2, 0.001);
    // The centre is cut, not rounded, to four decimals: 3.123456 becomes 3.1234.
    EXPECT_DOUBLE_EQ(d->BuildingCenter.Z, 3.1234);
    EXPECT_EQ(d->BuildingCenter.X, 1.5);
    EXPECT_EQ(d->ImageFile, "foto.jpg");
    EXPECT_EQ(d->P1.y, 20);
}

// Fill must copy and never keep hold of the record. The edits cover several pages, and -9 and
// -3.33333 are values that a WriteBack would alter even without an edit.
TEST(SheetRecord, CancelLeavesTheRecordAlone) {
    auto d = NewDial();
    d->PlaceName = "Torino";
    d->TwilightAngle = -9;
    d->XMin = -3.33333;
    SheetModel s;
    s.Fill(*d, {}, kToday);
    s.Type.ChooseFamily(1);
    s.Coordinates.Name = "Altrove";
    s.Coordinates.LatitudeDms = "010:00:00";
    s.Plane.Width = 99;
    s.Gnomon.Length = 3;
    s.HourLines.TwilightText = "-18";
    // The sheet closes with Cancel: nothing is written back.
    EXPECT_EQ(d->PlaceName, "Torino");
    EXPECT_EQ(d->DialType, DialKind::Vertical);
    EXPECT_EQ(d->Latitude, 45.3825);
    EXPECT_EQ(d->TwilightAngle, -9);
    EXPECT_EQ(d->XMin, -3.33333);
    EXPECT_EQ(d->OrthoStileLength, 25);
    EXPECT_EQ(d->ParametersDefined, 0);
}

// ---- the time-zone warning ----

struct WarningCase {
    int zone;
    unsigned minutes;
    double longitude;
    // Whether the zone lies too far from the longitude, which is positive towards the west.
    bool warns;
};

class SheetZoneWarning : public ::testing::TestWithParam<WarningCase> {};

// Checks the rule by itself and then through WriteBack, whose result carries the warning. It is no
// refusal: the values are written all the same.
TEST_P(SheetZoneWarning, FollowsTheLongitudeCorrection) {
    const WarningCase& c = GetParam();
    EXPECT_EQ(qparams::ZoneDoesNotFitLongitude(c.zone, c.minutes, c.longitude), c.warns);
    auto d = NewDial();
    d->ReferenceTime = c.zone;
    d->AdditionalMinutes = c.minutes;
    d->Longitude = c.longitude;
    SheetModel s;
    s.Fill(*d, Decimal(), kToday);
    EXPECT_EQ(s.WriteBack(*d).ZoneWarning, c.warns);
}

// The limit is half an hour, or 7.5 degrees, and exactly 30 minutes still passes. Minutes extend
// the zone away from GMT: -3 with 30 is 3.5 hours west, 52.5 degrees, close to 52.7; without them
// it is 45 degrees and 7.7 too far. Zone 99 follows the sun and gives no warning.
INSTANTIATE_TEST_SUITE_P(Table, SheetZoneWarning,
                         ::testing::Values(WarningCase{1, 45, -12, true},
                                           WarningCase{1, 0, -12, false},
                                           WarningCase{-3, 30, 52.7, false},
                                           WarningCase{-3, 0, 52.7, true},
                                           WarningCase{-1, 60, 0, true},
                                           WarningCase{0, 30, 0, false},
                                           WarningCase{0, 31, 0, true},
                                           WarningCase{99, 0, 100, false}));

}  // namespace

namespace {

TEST(SheetLemniscateZone, ListIndexAndLabel) {
    EXPECT_EQ(qclock::ZoneListIndex(99), 0);
    EXPECT_EQ(qclock::ZoneListIndex(0), 1);
    EXPECT_EQ(qclock::ZoneListIndex(1), 2);
    EXPECT_EQ(qclock::ZoneListIndex(12), 13);
    EXPECT_EQ(qclock::ZoneListIndex(-11), 14);
    EXPECT_EQ(qclock::ZoneListIndex(-1), 24);
    // ZoneOfListIndex must undo ZoneListIndex for every whole hour. The fill text can be longer
    // than the list item, as by a trailing blank, so it is cut to the item's length before
    // comparing.
    for (int z = -11; z <= 12; ++z) {
        EXPECT_EQ(qclock::ZoneOfListIndex(qclock::ZoneListIndex(z)), z);
        EXPECT_EQ(qclock::ZoneItems()[qclock::ZoneListIndex(z)], qparams::ZoneFillText(z)
                  .substr(0, qclock::ZoneItems()[qclock::ZoneListIndex(z)].size()));
    }
    // The label leaves out minutes when they are 0 and the hour when the zone is GMT itself. Local
    // true time ignores the minutes altogether.
    EXPECT_EQ(qparams::LemniscateZoneLabel(5, 30), "GMT+5 +30'");
    EXPECT_EQ(qparams::LemniscateZoneLabel(-3, 0), "GMT-3");
    EXPECT_EQ(qparams::LemniscateZoneLabel(1, 0), "GMT+1(TMEC)");
    EXPECT_EQ(qparams::LemniscateZoneLabel(0, 15), "GMT +15'");
    EXPECT_EQ(qparams::LemniscateZoneLabel(99, 15), "vera locale");
}

// TakeLemniscateZone takes a list index and the text of the minutes, stores both and returns
// whether to warn. At 12 east, GMT +1 is 3 degrees away, but 45 more minutes make it 14.25. Index
// 0 sets zone 99 and clears the minutes, whatever the text says.
TEST(SheetLemniscateZone, UsesTheLongitudeOfTheOpenedRecord) {
    qparams::PageHourLines p;
    p.RecordLongitude = -12;
    p.LMinutes = 7;
    EXPECT_FALSE(p.TakeLemniscateZone(2, "0"));  // GMT +1 at 12 E
    EXPECT_EQ(p.LZone, 1);
    EXPECT_EQ(p.LMinutes, 0u);
    EXPECT_TRUE(p.TakeLemniscateZone(2, "45"));
    EXPECT_FALSE(p.TakeLemniscateZone(0, "45"));
    EXPECT_EQ(p.LZone, 99);
    EXPECT_EQ(p.LMinutes, 0u);
    // Four characters, one more than the longest angle of the list needs.
    p.TwilightText = "-120";
    EXPECT_EQ(p.Leave(), "Non digitare più di 3 caratteri.");
}

// A page with its default values must pass, or the sheet could not be closed. The lower end of the
// range is 0, so -1 is refused with the same wording the visible number fields use.
TEST(SheetLineeDiurne, HiddenFieldsAreRangeChecked) {
    qparams::PageDateLines p;
    EXPECT_EQ(p.Leave(), "");
    p.XMinimo = -1;
    EXPECT_EQ(p.Leave(), "Digitare un numero compreso tra 0 e 10000000000.");
}

}  // namespace
