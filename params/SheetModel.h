#pragma once
// The dial parameters sheet without windows: what each of its seven pages holds, the rules that
// enable and label their controls, their checks when they are left, and the filling of the pages
// from DialData and the ordered writing back on OK. The wx pages only show and edit these members.
//
// Texts are UTF-8 like DialData's; messages are UTF-8 for the interface.
#include "params/CivilDate.h"
#include "params/Kml.h"
#include "params/PageDateLines.h"
#include "params/PageHourLines.h"
#include "params/PageOptions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DialData;

namespace qparams {

// ---- shared vocabulary ---------------------------------------------------------------------

// The angle display switches of the general options: 0 degrees:minutes:seconds, else decimal.
struct AngleFormats {
    int Latitude = 0;
    int Longitude = 0;
    int Declination = 0;
    int Inclination = 0;
};

// Fills the text of an angle field: "%03d:%02d:%02d" of the magnitude (DegreesToDms) in the
// d:m:s form, "%.4lf" of the magnitude in the decimal form.
std::string AngleText(double value, bool decimal);
// Reads an angle field as the write-back does: "d:m:s" as degrees + minutes/60 + seconds/3600,
// or one number. False when the text does not read.
bool ReadAngleText(std::string_view text, bool decimal, double& value);

// The time-zone check of the write-back and of the lemniscates' zone: true when the zone (not 99)
// is more than half an hour of longitude away from the place. The extra minutes take the sign of
// the zone (zone 0 counts as positive), as the dial computation's longitude correction does.
bool ZoneDoesNotFitLongitude(int zone, unsigned minutes, double longitude);

// ---- the type page ("Tipo") ----------------------------------------------------------------

// The types' names in the list, by the type's number.
extern const std::array<const char*, kDialKindCount> kDialTypeNames;
extern const std::array<const char*, 3> kFamilyNames;  // "ad angolo orario", "azimutali", "di altezza"
inline constexpr const char* kLocalTrueTime = "vera locale";

// The type of a name compared exactly, nothing when it is none.
std::optional<DialKind> DialTypeFromName(std::string_view name);
// The family index (0..2: hour angle, azimuthal, altitude) of a type, -1 for the single-thread
// dial and types out of range.
int FamilyOfType(DialKind type);
// The type names of a family in list order.
std::vector<std::string> TypesOfFamily(int family);
// The zone text of the fill: "GMT", "GMT +1 (TMEC)", "vera locale" or "GMT %+d ".
std::string ZoneFillText(int zone);
// The zone of a zone text: "vera locale" 99, "GMT" 0, "GMT +1 (TMEC)" 1, else "GMT %d".
std::optional<int> ZoneFromText(std::string_view text);

struct PageType {
    std::string FamilyText;
    std::string ZoneText;
    std::string TypeText;
    std::string MinutesText;  // at most 2 characters
    DialKind RecordType = DialKind::Vertical;  // the record's DialType when the sheet opened

    // The lists as the page shows them.
    std::vector<std::string> TypeItems;
    int FamilyIndex = -1;  // selection of the family list, -1 none
    int TypeIndex = -1;
    int ZoneIndex = -1;

    // First showing: builds the type list from the record's type, selects type, family, zone.
    void InitPage();
    // A family chosen in the list: the type list becomes that family's, its first type chosen.
    void ChooseFamily(int family);
    // A zone chosen in the list; "vera locale" disables the minutes and sets them to "0".
    void ChooseZone(int index);
    void ChooseType(int index);
    bool MinutesEnabled() const { return ZoneText != kLocalTrueTime; }
    // Leaving the page: empty or the message to show (the minutes).
    std::string Leave() const;
    // The type passed to the other pages: the type text's index, or the record's type when the
    // text names no type.
    DialKind ChosenType() const;
};

// ---- the coordinates page ("Coordinate") ---------------------------------------------------

struct PageCoordinates {
    AngleFormats Formats;
    std::string Name;  // at most 50 characters
    std::string LatitudeDms, LatitudeDecimal, LatitudeHemisphere;     // "nord" / "sud"
    std::string LongitudeDms, LongitudeDecimal, LongitudeHemisphere;  // "est" / "ovest"

    KmlPlacemark Placemark;
    bool PasteEnabled = false;
    std::string PasteRefusal;  // why the clipboard's placemark cannot be pasted, or empty

    bool LatitudeDecimalForm() const { return Formats.Latitude != 0; }
    bool LongitudeDecimalForm() const { return Formats.Longitude != 0; }
    // Activation: parses the clipboard's text (empty when there is none).
    void Activate(std::string_view clipboardText);
    // The paste button: the placemark's name, latitude and longitude into the fields.
    void PasteKml();
    // A place chosen in the places list: its name and angle texts with their hemisphere letters
    // (e.g. "041:53:24N", "012:29:32E"). Empty, or the message when a text has no valid letter
    // (the fields are then left as they were).
    std::string TakePlace(std::string_view name, std::string_view latitudeText,
                          std::string_view longitudeText);
    // Leaving the page: empty, or the message of the last failing check.
    std::string Leave() const;
};

// ---- the plane page ("Quadrante") ----------------------------------------------------------

struct PlaneShow {
    bool TypeError = false;  // "Error in the dial type number !"
    bool DeclinationEnabled = false;
    bool InclinationEnabled = false;
    bool EllipseShown = false;
    std::string EllipseLabel;
    std::string WidthLabel, HeightLabel, SizeGroup;
    bool SharesEnabled = true;
};

struct PagePlane {
    AngleFormats Formats;
    DialKind DialType = DialKind::Vertical;
    std::string DeclinationDms, DeclinationDecimal, DeclinationSide;  // "est" / "ovest"
    std::string InclinationDms, InclinationDecimal;
    double Width = 0;   // of the drawing window, always; the cylinder's diameter is only shown
    double Height = 0;
    double ShareX = 0;  // % of the width left of the foot (1008)
    double ShareY = 0;  // % of the height above the foot (1010)
    double Ellipse = 0;

    bool DeclinationDecimalForm() const { return Formats.Declination != 0; }
    bool InclinationDecimalForm() const { return Formats.Inclination != 0; }
    bool IsCylinder() const { return IsShepherd(DialType); }
    PlaneShow Show() const;
    // The number in the width field: the window's width, or the cylinder's diameter
    // (width / pi, truncated to a multiple of 0.001) for types 13 and 14.
    double ShownWidth() const;
    // The width field read back: a text left as shown keeps the exact width; a new cylinder
    // diameter d gives the width pi d. Empty, or "Digitare un numero.".
    std::string TakeWidthText(std::string_view text);
    // The drawing window the page gives: XMin, XMax, YMin, YMax from the sizes and shares.
    std::array<double, 4> Window() const;
    // Leaving the page: empty, or the message to show.
    std::string Leave() const;
};

// ---- the gnomon page ("Stilo") -------------------------------------------------------------

struct GnomonShow {
    bool TypeError = false;
    bool LimitAngleEnabled = false;
    bool ThreadEnabled = false;
};

struct PageGnomon {
    DialKind DialType = DialKind::Vertical;
    double Length = 0;
    double LimitAngle = 0;  // 0..45
    double P2x = 0, P2y = 0, P1z = 0, P1x = 0, P1y = 0;

    GnomonShow Show() const;
    std::string Leave() const;
};

// ---- the sheet -----------------------------------------------------------------------------

struct WriteBackResult {
    bool ZoneWarning = false;  // show "Attenzione: il fuso orario scelto ..."
};

inline constexpr const char* kZoneWarning =
    "Attenzione: il fuso orario scelto per l'ora visualizzata non corrisponde alla longitudine "
    "inserita !";

struct SheetModel {
    PageType Type;
    PageCoordinates Coordinates;
    PagePlane Plane;
    PageGnomon Gnomon;
    PageHourLines HourLines;
    PageDateLines DateLines;
    PageOptions Options;

    // Fills every page from the record; `today` stands for the current local date.
    void Fill(const DialData& dial, const AngleFormats& formats, const CivilDate& today);
    // Leaving page "Tipo": its type goes to the pages that enable and label by type.
    void PassDialType(DialKind type);
    // OK: writes the pages back into the record in the fixed order (parameters defined, type,
    // place, angles, zone, gnomon, window, switches, dates, options, picture and obstacle
    // normalisations). It neither computes the dial nor loads the picture.
    WriteBackResult WriteBack(DialData& dial) const;
};

}  // namespace qparams
