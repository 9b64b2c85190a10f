/*
 * Converts a dial record into the texts and numbers shown on the parameters sheet, and back again.
 * SheetModel::Fill loads every page from a DialData, the Leave methods return an empty string or
 * the message for a bad field, and WriteBack stores the pages without repeating those checks. Fill
 * shows latitude, longitude and declination without sign next to a side word; north and west are
 * positive. The pages after the first two depend on the dial type, which PassDialType hands to
 * them. The date and angle helpers at the top serve the pages as well.
 */
#include "params/SheetModel.h"

#include "astro/Angles.h"
#include "dial/DialData.h"
#include "dial/DialKinds.h"
#include "document/Parameters.h"
#include "params/Places.h"
#include "platform/text/FieldText.h"
#include "platform/text/Format.h"
#include "platform/text/Scan.h"
#include "platform/text/Translate.h"
#include "platform/text/Utf8.h"
#include "platform/time/ZoneLists.h"

#include <cmath>

namespace qparams {

// ---- shared vocabulary ---------------------------------------------------------------------

namespace {

// Days from 1970-01-01 in the Gregorian calendar, negative before it. Years are counted from
// March, so the leap day falls at the end and needs no special case. For 1970-01-01: y = 1969, era
// 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
long long DaysFromCivil(long long y, int m, int d) {
    y -= m <= 2;
    // C++ division truncates toward zero; the -399 makes it round down, so year -1 lands in era -1
    // with yoe 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Counts days from 1 March: 1 March gives 0, and 1 April gives (153 + 2) / 5 = 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same eras of 146097 days and years starting in March.
CivilDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The subtracted terms take out the leap days of the 4, 100 and 400 year cycles, so that
    // dividing by 365 gives the right year even on the last day of a leap year.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    CivilDate date;
    date.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    date.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close a March-based year, so their civil year is one higher.
    date.Year = static_cast<int>(yoe + era * 400 + (date.Month <= 2));
    return date;
}

using qastro::kPi;

// False for NaN too, since both comparisons fail.
bool InRange(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

CivilDate NormaliseDate(int year, int month, int day) {
    long long y = year;
    long long m0 = static_cast<long long>(month) - 1;
    // Carries whole years out of the month, rounding down for months below 1: month 13 is January
    // of the next year, month 0 December of the previous one, month -12 December two years back.
    y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    int m = static_cast<int>(((m0 % 12) + 12) % 12) + 1;
    // The day is added as an offset to the first of the month, so one out of range rolls over: 30
    // February 2023 becomes 2 March, and day 0 is the last day of the month before.
    return CivilFromDays(DaysFromCivil(y, m, 1) + day - 1);
}

std::string AngleText(double value, bool decimal) {
    // The sign is lost in both forms; whoever shows the text must set the side word from the value
    // itself.
    return decimal ? qtext::Format("%.4lf", std::fabs(value)) : FormatDmsMagnitude(value);
}

bool ReadAngleText(std::string_view text, bool decimal, double& value) {
    if (decimal) return qtext::ReadNumber(text, value);
    int d, m, s;
    if (!qtext::ReadDms(text, d, m, s)) return false;
    // "041:53:24" gives 41 + 53/60 + 24/3600 = 41.89.
    value = d + m / 60.0 + s / 3600.0;
    return true;
}

bool ZoneDoesNotFitLongitude(int zone, unsigned minutes, double longitude) {
    // 99 stands for local true time, which has no zone meridian to compare with.
    if (zone == 99) return false;
    // The extra minutes work in the zone's direction: zone -3 with 30 minutes is 3 h 30 min behind
    // GMT, not 2 h 30 min.
    double signedMinutes = std::copysign(static_cast<double>(minutes), zone < 0 ? -1.0 : 1.0);
    // One hour is 15 degrees and one minute 0.25. East longitudes are negative, so a fitting zone
    // nearly cancels the longitude: at 12.49 east, zone 1 leaves 2.51 and fits, zone 0 leaves
    // 12.49 and does not.
    return std::fabs(signedMinutes * 0.25 + zone * 15 + longitude) > 7.5;
}

// ---- the type page ("Tipo") ----------------------------------------------------------------

const std::array<const char*, kDialKindCount> kDialTypeNames = {
    "verticale",
    "orizzontale",
    "polare",
    "equatoriale nord",
    "equatoriale sud",
    "analemmatico orizzontale",
    "analemmatico verticale",
    "azimutale orizzontale ortografico",
    "astrolabio orizzontale",
    "azimutale verticale ortografico",
    "astrolabio verticale",
    "inclinato",
    "monofilare",
    "orologio del pastore (1)",
    "orologio del pastore (2)",
};

const std::array<const char*, 3> kFamilyNames = {"ad angolo orario", "azimutali", "di altezza"};

std::optional<DialKind> DialTypeFromName(std::string_view name) {
    // The position in kDialTypeNames is the kind's index, so the table must keep the order that
    // DialKindOf expects.
    for (int i = 0; i < kDialKindCount; ++i)
        if (name == kDialTypeNames[i]) return DialKindOf(i);
    return std::nullopt;
}

namespace {
// The sheet's families, in the order of kFamilyNames.
constexpr std::array<DialFamily, 3> kSheetFamilies = {DialFamily::HourAngle, DialFamily::Azimuthal,
                                                      DialFamily::Altitude};
}  // namespace

int FamilyOfType(DialKind type) {
    for (int family = 0; family < 3; ++family)
        if (InFamily(type, kSheetFamilies[family])) return family;
    // Reached by a type in none of the three families; InitPage then shows an empty family text.
    return -1;
}

std::vector<std::string> TypesOfFamily(int family) {
    std::vector<std::string> names;
    if (family >= 0 && family < 3)
        for (const DialKindTraits& t : kDialKindTraits)
            if (t.family == kSheetFamilies[family]) names.emplace_back(kDialTypeNames[DialKindIndex(t.kind)]);
    return names;
}

std::string ZoneFillText(int zone) {
    if (zone == 0) return "GMT";
    if (zone == 1) return "GMT +1 (TMEC)";
    if (zone == 99) return kLocalTrueTime;
    // The trailing blank matters because InitPage uses this text as a prefix to find the list
    // item: "GMT -1 " cannot match an item starting with "GMT -10".
    return qtext::Format("GMT %+d ", zone);
}

std::optional<int> ZoneFromText(std::string_view text) {
    if (text == kLocalTrueTime) return 99;
    if (text == "GMT") return 0;
    if (text == "GMT +1 (TMEC)") return 1;
    // The named items are compared whole above; from here only a number after "GMT" is needed, and
    // what follows that number is not checked. On nullopt WriteBack keeps the record's zone.
    if (text.substr(0, 3) != "GMT") return std::nullopt;
    std::size_t p = 3;
    int zone;
    if (!qtext::ScanInt(text, p, zone)) return std::nullopt;
    return zone;
}

void PageType::InitPage() {
    // RecordType and ZoneText have to be set before this runs, as Fill does.
    int family = FamilyOfType(RecordType);
    // A single-thread dial is offered alone, without the other types of its family.
    if (RecordType == DialKind::SingleThread)
        TypeItems = {kDialTypeNames[DialKindIndex(DialKind::SingleThread)]};
    else
        TypeItems = TypesOfFamily(family);
    FamilyIndex = family;
    if (IsDialKind(RecordType)) {
        TypeText = kDialTypeNames[DialKindIndex(RecordType)];
        TypeIndex = qtext::FindItemByPrefix(TypeItems, TypeText);
    } else {
        TypeText.clear();
        TypeIndex = -1;
    }
    FamilyText = family >= 0 ? kFamilyNames[family] : "";
    ZoneIndex = qtext::FindItemByPrefix(qclock::ZoneItems(), ZoneText);
    // The prefix is replaced by the item's full text; a zone not in the list leaves the text
    // empty.
    ZoneText = ZoneIndex >= 0 ? qclock::ZoneItems()[ZoneIndex] : std::string();
}

void PageType::ChooseFamily(int family) {
    if (family < 0 || family >= 3) return;
    FamilyIndex = family;
    FamilyText = kFamilyNames[family];
    TypeItems = TypesOfFamily(family);
    TypeIndex = 0;
    // A new family selects its first type. front() relies on each of the three families having at
    // least one entry in kDialKindTraits.
    TypeText = TypeItems.front();
}

void PageType::ChooseZone(int index) {
    if (index < 0 || index >= static_cast<int>(qclock::ZoneItems().size())) return;
    ZoneIndex = index;
    ZoneText = qclock::ZoneItems()[index];
    // Local true time takes no extra minutes, and WriteBack stores 0 for it as well.
    if (ZoneText == kLocalTrueTime) MinutesText = "0";
}

void PageType::ChooseType(int index) {
    if (index < 0 || index >= static_cast<int>(TypeItems.size())) return;
    TypeIndex = index;
    TypeText = TypeItems[index];
}

std::string PageType::Leave() const {
    if (MinutesText.size() > 2) return qtext::PromptMaxChars(2);
    int minutes;
    // Only a number out of range is refused. A text that does not read as one passes, and
    // WriteBack then keeps the record's minutes.
    if (qtext::ReadInt(MinutesText, minutes) && (minutes < 0 || minutes > 59)) return qtext::PromptRange(0, 59);
    return {};
}

DialKind PageType::ChosenType() const {
    // A TypeText that names no type, such as the empty one of an invalid record, falls back to the
    // record's own type.
    return DialTypeFromName(TypeText).value_or(RecordType);
}

// ---- the coordinates page ("Coordinate") ---------------------------------------------------

void PageCoordinates::Activate(std::string_view clipboardText) {
    KmlPlacemark p;
    PasteEnabled = ParseKmlPlacemark(clipboardText, p, &PasteRefusal);
    // Emptied on refusal, so that data from an earlier clipboard does not linger behind a disabled
    // paste.
    Placemark = PasteEnabled ? p : KmlPlacemark();
}

void PageCoordinates::PasteKml() {
    if (!PasteEnabled) return;
    if (LatitudeDecimalForm())
        LatitudeDecimal = AngleText(Placemark.KmlLatitude, true);
    else
        LatitudeDms = AngleText(Placemark.KmlLatitude, false);
    LatitudeHemisphere = Placemark.KmlLatitude >= 0 ? "nord" : "sud";
    if (LongitudeDecimalForm())
        LongitudeDecimal = AngleText(Placemark.KmlLongitude, true);
    else
        LongitudeDms = AngleText(Placemark.KmlLongitude, false);
    LongitudeHemisphere = Placemark.KmlLongitude > 0 ? "ovest" : "est";
    Name = Placemark.KmlName;
}

std::string PageCoordinates::TakePlace(std::string_view name, std::string_view latitudeText,
                                      std::string_view longitudeText) {
    // Both angles are examined into locals before any field is written, so a refused place leaves
    // the page as it was. In d:m:s form the digits are copied unread, and Leave judges them later.
    std::string latDms, lonDms;
    bool south = false, east = false;
    double lat = 0, lon = 0;
    if (!SplitPlaceAngle(latitudeText, true, latDms, south) ||
        (LatitudeDecimalForm() && !ReadAngleText(latDms, false, lat)))
        return "Errore nel parametro Latitudine";
    if (!SplitPlaceAngle(longitudeText, false, lonDms, east) ||
        (LongitudeDecimalForm() && !ReadAngleText(lonDms, false, lon)))
        return "Errore nel parametro Longitudine";
    Name = std::string(name);
    if (LatitudeDecimalForm())
        LatitudeDecimal = qtext::Format("%.4lf", lat);
    else
        LatitudeDms = latDms;
    LatitudeHemisphere = south ? "sud" : "nord";
    if (LongitudeDecimalForm())
        LongitudeDecimal = qtext::Format("%.4lf", lon);
    else
        LongitudeDms = lonDms;
    LongitudeHemisphere = east ? "est" : "ovest";
    return {};
}

std::string PageCoordinates::Leave() const {
    // A wrong longitude overwrites the latitude message; the name's length is tested only when
    // both angles pass.
    std::string error;
    if (LatitudeDecimalForm() ? !qtext::DecimalWithin(LatitudeDecimal, -90, 90)
                              : !qtext::DmsWithin(LatitudeDms, -90, 90))
        error = "Errore nel parametro Latitudine";
    if (LongitudeDecimalForm() ? !qtext::DecimalWithin(LongitudeDecimal, -180, 180)
                               : !qtext::DmsWithin(LongitudeDms, -180, 180))
        error = "Errore nel parametro Longitudine";
    if (!error.empty()) return error;
    // Counts UTF-8 characters, not bytes: 50 accented letters pass although they take 100 bytes.
    if (qtext::Utf8Length(Name) > kMaxPlaceNameLength) return qtext::PromptMaxChars(static_cast<int>(kMaxPlaceNameLength));
    return {};
}

// ---- the plane page ("Quadrante") ----------------------------------------------------------

PlaneShow PagePlane::Show() const {
    PlaneShow s;
    // Has to precede the dereference of TraitsOf, which relies on a valid kind.
    if (!IsDialKind(DialType)) {
        s.TypeError = true;
        return s;
    }
    const DialKindTraits& t = *TraitsOf(DialType);
    s.DeclinationEnabled = t.plane == DialPlane::Vertical || t.plane == DialPlane::Inclined;
    s.InclinationEnabled = t.plane == DialPlane::Inclined;
    s.EllipseShown = t.family == DialFamily::Azimuthal;
    s.EllipseLabel = t.drawing == ::DialDrawing::Analemmatic ? "semi-asse maggiore ellisse"
                     : s.EllipseShown   ? "raggio della sfera celeste"
                                        : "semi-asse maggiore ellisse";
    // For a cylinder the width field is the diameter, and the shares are disabled.
    if (IsCylinder()) {
        s.WidthLabel = "diametro";
        s.HeightLabel = "altezza";
        s.SizeGroup = "Dimensioni del cilindro";
        s.SharesEnabled = false;
    } else {
        s.WidthLabel = "orizzontale";
        s.HeightLabel = "verticale";
        s.SizeGroup = "Dimensioni del quadrante";
        s.SharesEnabled = true;
    }
    return s;
}

double PagePlane::ShownWidth() const {
    if (!IsCylinder()) return Width;
    // Width holds the unrolled circumference, while the field shows the diameter cut to three
    // decimals: 314.159 / pi = 99.99992 is shown as 99.999.
    return std::trunc(Width / kPi * 1000) * 0.001;
}

std::string PagePlane::TakeWidthText(std::string_view text) {
    double shown = ShownWidth();
    // An unedited field must not be read back, or the cut diameter would shrink the width: 99.999
    // * pi is 314.156, not 314.159.
    if (text == qtext::ShowNumber(shown)) return {};
    double v;
    if (!qtext::ReadNumber(text, v)) return qtext::PromptNumber();
    Width = IsCylinder() ? kPi * v : v;
    return {};
}

std::array<double, 4> PagePlane::Window() const {
    // The shares are the percentages of width and height on the negative side of the origin. Width
    // 200 with ShareX 25 gives XMin = -50 and XMax = 150. The order is XMin, XMax, YMin, YMax.
    const double w = Width, h = Height, p = ShareX, q = ShareY;
    return {-(p * w * 0.01), (1 - p * 0.01) * w, -(q * h * 0.01), (1 - q * 0.01) * h};
}

std::string PagePlane::Leave() const {
    // Each later check overwrites the message, so of several wrong fields the last one tested is
    // reported, and a size comes before any angle.
    std::string error;
    if (DeclinationDecimalForm() ? !qtext::DecimalWithin(DeclinationDecimal, 0, 180)
                                 : !qtext::DmsWithin(DeclinationDms, -180, 180))
        error = "Errore nel parametro Declinazione";
    // The other fields hold defaults, so the range test answers for the radius alone.
    DialParameters radius = DefaultParameters();
    radius.EllipseRadius = Ellipse;
    // Azimuthal dials draw with this radius and need it above 0; written as !(x > 0), the test
    // refuses NaN as well.
    if ((InFamily(DialType, DialFamily::Azimuthal) && !(Ellipse > 0)) || !ParameterInRange("EllipseRadius", radius))
        error = "Errore nel parametro Lato Maggiore Ellisse";
    if (InclinationDecimalForm() ? !qtext::DecimalWithin(InclinationDecimal, 0, 180)
                                 : !qtext::DmsWithin(InclinationDms, 0, 180))
        error = "Errore nel parametro Inclinazione";
    // A side shorter than the sheet's step is said to be so (the cylinder's width is its
    // unrolled diameter, which keeps the group's message).
    const std::string step = qtext::ShowNumber(kMinWindowSpan);
    if (!(Width >= kMinWindowSpan) && IsCylinder())
        error = "Errore nel parametro Dimensioni del cilindro";
    else if (!(Width >= kMinWindowSpan))
        error = qtext::Format(qtext::Translated("Il lato orizzontale del quadrante è troppo corto: il minimo è %s"), step);
    else if (!(Height >= kMinWindowSpan) && IsCylinder())
        error = qtext::Format(qtext::Translated("L'altezza del cilindro è troppo piccola: il minimo è %s"), step);
    else if (!(Height >= kMinWindowSpan))
        error = qtext::Format(qtext::Translated("Il lato verticale del quadrante è troppo corto: il minimo è %s"), step);
    if (!error.empty()) return error;
    // Comes before Window(), whose result is meaningful only with shares from 0 to 100.
    if (!InRange(ShareX, 0, 100) || !InRange(ShareY, 0, 100)) return qtext::PromptRange(0, 100);
    // The window the sizes and shares give must be one a project holds; a cylinder's dial moves
    // it to start at 0, and that one too.
    const std::array<double, 4> window = Window();
    if (!WindowInRange(window[0], window[1], window[2], window[3]) ||
        (IsCylinder() && !WindowInRange(0, window[1] - window[0], 0, window[3] - window[2])))
        return IsCylinder() ? "Errore nel parametro Dimensioni del cilindro"
                            : "Errore nel parametro Dimensioni del quadrante";
    return {};
}

// ---- the gnomon page ("Stilo") -------------------------------------------------------------

GnomonShow PageGnomon::Show() const {
    GnomonShow s;
    if (!IsDialKind(DialType)) {
        s.TypeError = true;
        return s;
    }
    // The limit angle applies to these three types only, although Leave checks its range for every
    // type.
    s.LimitAngleEnabled =
        DialType == DialKind::Vertical || DialType == DialKind::Horizontal || DialType == DialKind::Inclined;
    s.ThreadEnabled = DialType == DialKind::SingleThread;
    return s;
}

std::string PageGnomon::Leave() const {
    // Every gnomon has a length a project holds (more than 0, the single-thread dial's too: a
    // thread of length 0 would not open again); every dial but the single-thread one needs at
    // least 0.001 (its unit of length).
    bool error = !GnomonLengthInRange(Length) || !(P1z >= 0) || (P1z == Length && P2x == 0 && P2y == 0) ||
                 (DialType != DialKind::SingleThread && !(Length >= 0.001));
    // This also refuses a style whose two ends coincide: Fill puts P1 at x = y = 0 and WriteBack
    // gives P2 the height Length, so P1z == Length with P2x = P2y = 0 would leave it no direction.
    if (error) return "Errore nel parametro Dimensione dello Stilo";
    if (!InRange(LimitAngle, 0, 45)) return qtext::PromptRange(0, 45);
    return {};
}

// ---- the sheet -----------------------------------------------------------------------------

void SheetModel::Fill(const DialData& d, const AngleFormats& formats, const CivilDate& today) {
    // Every page is replaced by a fresh object before it is filled, so nothing from an earlier
    // dial survives.
    Type = PageType();
    Type.RecordType = d.DialType;
    Type.ZoneText = ZoneFillText(d.ReferenceTime);
    Type.MinutesText =
        d.ReferenceTime == 99 ? "0" : qtext::Format("%d", static_cast<int>(d.AdditionalMinutes));
    Type.InitPage();

    Coordinates = PageCoordinates();
    // Set before the angles, because the format decides which of the two fields receives each
    // text.
    Coordinates.Formats = formats;
    Coordinates.Name = d.PlaceName;
    (Coordinates.LatitudeDecimalForm() ? Coordinates.LatitudeDecimal : Coordinates.LatitudeDms) =
        AngleText(d.Latitude, Coordinates.LatitudeDecimalForm());
    Coordinates.LatitudeHemisphere = d.Latitude >= 0 ? "nord" : "sud";
    (Coordinates.LongitudeDecimalForm() ? Coordinates.LongitudeDecimal : Coordinates.LongitudeDms) =
        AngleText(d.Longitude, Coordinates.LongitudeDecimalForm());
    Coordinates.LongitudeHemisphere = d.Longitude > 0 ? "ovest" : "est";

    Plane = PagePlane();
    Plane.Formats = formats;
    (Plane.DeclinationDecimalForm() ? Plane.DeclinationDecimal : Plane.DeclinationDms) =
        AngleText(d.Declination, Plane.DeclinationDecimalForm());
    Plane.DeclinationSide = d.Declination > 0 ? "ovest" : "est";
    (Plane.InclinationDecimalForm() ? Plane.InclinationDecimal : Plane.InclinationDms) =
        AngleText(d.Inclination, Plane.InclinationDecimalForm());
    // A window narrower than the smallest step (only from a damaged record) is shown as 0.001,
    // so that the shares stay defined and OK never writes an empty window.
    double width = std::trunc((d.XMax - d.XMin) * 1000) * 0.001;
    if (!(width >= 0.001)) width = 0.001;
    double height = std::trunc((d.YMax - d.YMin) * 1000) * 0.001;
    if (!(height >= 0.001)) height = 0.001;
    Plane.Width = width;
    // Needs the width already raised to at least 0.001, as it divides by it. XMin -50 in width 200
    // gives 25. One decimal is kept, so -33.333 in 100 becomes 33.3, from which Window() makes
    // -33.3.
    Plane.ShareX = std::trunc(d.XMin * -100 / width * 10) * 0.1;
    Plane.Height = height;
    Plane.ShareY = std::trunc(d.YMin * -100 / height * 10) * 0.1;
    Plane.Ellipse = d.EllipseRadius;

    Gnomon = PageGnomon();
    // Cut to three decimals, so a length under 0.001 shows as 0.
    Gnomon.Length = std::trunc(d.OrthoStileLength * 1000) * 0.001;
    Gnomon.LimitAngle = d.StyleLimitAngle;
    Gnomon.P1z = d.Style_P1_z;
    Gnomon.P2x = d.Style_P2_x;
    Gnomon.P2y = d.Style_P2_y;
    Gnomon.P1x = 0;
    Gnomon.P1y = 0;

    HourLines = PageHourLines();
    HourLines.Fill(d);
    DateLines = PageDateLines();
    DateLines.Fill(d, today);
    Options = PageOptions();
    Options.Fill(d);

    // Must come last: assigning the fresh pages above resets the type each of them holds.
    PassDialType(d.DialType);
}

void SheetModel::PassDialType(DialKind type) {
    Plane.DialType = type;
    Gnomon.DialType = type;
    HourLines.DialType = type;
    DateLines.DialType = type;
    Options.DialType = type;
}

WriteBackResult SheetModel::WriteBack(DialData& d) const {
    WriteBackResult result;
    // 1. type and place
    d.ParametersDefined = 1;
    // Written early because Options.WriteBack reads the record's new type. An unknown text keeps
    // the old one.
    if (const auto t = DialTypeFromName(Type.TypeText)) d.DialType = *t;
    d.PlaceName = Coordinates.Name;
    // 2. angles; a text that does not read keeps the value
    double v;
    // v is uninitialised and used only when the read succeeds. The side word then gives the sign:
    // "sud" and "est" negate.
    if (ReadAngleText(Coordinates.LatitudeDecimalForm() ? Coordinates.LatitudeDecimal
                                                       : Coordinates.LatitudeDms,
                      Coordinates.LatitudeDecimalForm(), v))
        d.Latitude = Coordinates.LatitudeHemisphere == "sud" ? -v : v;
    if (ReadAngleText(Coordinates.LongitudeDecimalForm() ? Coordinates.LongitudeDecimal
                                                        : Coordinates.LongitudeDms,
                      Coordinates.LongitudeDecimalForm(), v))
        d.Longitude = Coordinates.LongitudeHemisphere == "est" ? -v : v;
    if (ReadAngleText(Plane.DeclinationDecimalForm() ? Plane.DeclinationDecimal
                                                         : Plane.DeclinationDms,
                      Plane.DeclinationDecimalForm(), v))
        d.Declination = Plane.DeclinationSide == "est" ? -v : v;
    if (ReadAngleText(Plane.InclinationDecimalForm() ? Plane.InclinationDecimal
                                                         : Plane.InclinationDms,
                      Plane.InclinationDecimalForm(), v))
        d.Inclination = v;
    // 3. time reference and its check against the longitude
    if (std::optional<int> zone = ZoneFromText(Type.ZoneText)) d.ReferenceTime = *zone;
    // Tests the zone just stored. Minutes that do not read, or are negative, leave the record's
    // value in place.
    if (d.ReferenceTime != 99) {
        int minutes;
        if (qtext::ReadInt(Type.MinutesText, minutes) && minutes >= 0)
            d.AdditionalMinutes = static_cast<std::uint32_t>(minutes);
    } else {
        d.AdditionalMinutes = 0;
    }
    // Uses the zone, minutes and longitude written above, so it has to follow them. It only sets a
    // flag; the writing goes on.
    result.ZoneWarning = ZoneDoesNotFitLongitude(d.ReferenceTime, d.AdditionalMinutes, d.Longitude);
    // 4. gnomon and drawing window
    d.OrthoStileLength = Gnomon.Length;
    // The upper end of the style follows the length and is no field of its own on the page.
    d.Style_P2_z = d.OrthoStileLength;
    const std::array<double, 4> window = Plane.Window();
    d.XMin = window[0];
    d.XMax = window[1];
    d.YMin = window[2];
    d.YMax = window[3];
    d.EllipseRadius = Plane.Ellipse;
    d.StyleLimitAngle = Gnomon.LimitAngle;
    d.Style_P1_z = Gnomon.P1z;
    d.Style_P2_x = Gnomon.P2x;
    d.Style_P2_y = Gnomon.P2y;
    // 5. hour lines, 6. date lines, 7. options
    HourLines.WriteBack(d);
    DateLines.WriteBack(d);
    Options.WriteBack(d);
    // 8. picture and obstacles: carried through, only normalised
    if (d.P1P2 <= 0) d.P1P2 = 0.001;
    // With no points there is nothing to cast a shadow, so the switch is turned off; the building
    // gets the same rule below.
    if (d.RoofPoints == 0) d.ShowRoofShadow = 0;
    if (d.BuildingP1P2 <= 0) d.BuildingP1P2 = 0.001;
    d.BuildingCenter.Z = std::trunc(d.BuildingCenter.Z * 10000) * 0.0001;
    if (d.BuildingPoints == 0) d.ShowBuildingShadow = 0;
    return result;
}

}  // namespace qparams
