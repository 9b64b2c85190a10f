#pragma once
// The parameters of a project: the header of DialData without the picture object and the
// computed geometry, as a small value type that can be copied, compared, written to a project
// file or the settings store and checked before it reaches the document's record.
#include <string>
#include <string_view>
#include <vector>

#include "dial/DialData.h"

// Every parameter field of DialData, in the record's order. ParametersDefined and the picture
// object are not parameters; LongitudeError (stored with the parameters) is.
#define QUADRELIO_PARAMETER_FIELDS(X)                                                           \
    X(PlaceName) X(DialType) X(Latitude) X(Longitude) X(Declination) X(Inclination)             \
    X(ReferenceTime) X(AdditionalMinutes) X(OrthoStileLength) X(AssoStileLength)                \
    X(SubstileDistance) X(SubstileHeight) X(XMin) X(XMax) X(YMin) X(YMax) X(StyleLimitAngle)    \
    X(EllipseRadius) X(OreFrancesi) X(OreItaliche) X(OreBabilonesi) X(OreTemporali)             \
    X(OreCampanile) X(OreCrepuscolari) X(Ascendenti1) X(Ascendenti2) X(Eclittiche1)             \
    X(Eclittiche2) X(LineeAzimut) X(LineeAltezza) X(Mezzore) X(Equinozi) X(Solstizi) X(Altre)   \
    X(Campana) X(Lemniscata_12) X(LemniscataHour) X(LemniscataHalfHour) X(Lemniscata_inv_prim)  \
    X(Lemniscata_est_aut) X(Lemniscata_tutte) X(LReferenceTimeUsed) X(LReferenceTime)           \
    X(LAdditionalMinutes) X(Orizzonte) X(DrawXyAxes) X(DrawSubstyle) X(DrawTriangle)            \
    X(ExtendLines) X(DrawReverseData) X(ImageFile) X(ActivateImage) X(P1) X(P2) X(C) X(P1def)   \
    X(P2def) X(Cdef) X(P1P2) X(AdditionalDate) X(AdditionalDay) X(AdditionalMonth)              \
    X(Style_P1_x) X(Style_P1_y) X(Style_P1_z) X(Style_P2_x) X(Style_P2_y) X(Style_P2_z)         \
    X(Data1A12) X(Ellisse) X(Rotazione) X(XMinimo) X(XMassimo) X(YMinimo) X(YMassimo)           \
    X(CentroX) X(CentroY) X(ShowRoofShadow) X(RoofPoints) X(Roof) X(BuildingImageFile)          \
    X(BuildingP1) X(BuildingP2) X(BuildingC) X(BuildingP1def) X(BuildingP2def) X(BuildingCdef)  \
    X(BuildingP1P2) X(ShowBuildingShadow) X(BuildingPoints) X(Building) X(BuildingCenter)       \
    X(TwilightAngle) X(MorningEvening) X(ReverseItalic) X(AmHoursOnly) X(PmHoursOnly)           \
    X(DataSheetText) X(LongitudeError)

struct DialParameters {
#define QUADRELIO_DECLARE_FIELD(name) decltype(DialData::name) name{};
    QUADRELIO_PARAMETER_FIELDS(QUADRELIO_DECLARE_FIELD)
#undef QUADRELIO_DECLARE_FIELD
};

// Copies the parameters out of and into the record (the record's ParametersDefined, picture and
// computed part are not touched).
void GetParameters(const DialData& dial, DialParameters& p);
void SetParameters(const DialParameters& p, DialData& dial);

// The new-project defaults (ParametersDefined aside, as SetNewProjectDefaults gives them);
// LReferenceTimeUsed, AmHoursOnly, PmHoursOnly, C and BuildingC are 0.
DialParameters DefaultParameters();

// Sets the picture reference and the roof and building outlines to the new-project defaults.
// C and BuildingC keep their values.
void ResetPictureAndObstacles(DialParameters& p);

// The limits a project's parameters must meet, in one table that every reader of parameters
// from outside applies: the project file (a value outside its limits makes the file bad), the
// settings store (such a value is not taken; the field keeps what it held) and the developer
// tool's NAME=VALUE. Not-a-number fails every check. Checked: DialType 0..14, Declination and
// Longitude -180..180, Latitude -90..90, Inclination 0..180, OrthoStileLength finite and > 0,
// SubstileDistance and SubstileHeight strictly inside -360..360, ReferenceTime and
// LReferenceTime -11..12 or 99, LemniscataHour 0..24, the window bounds and EllipseRadius
// within ±kMaxDialLength with XMax − XMin and YMax − YMin at least kMinWindowSpan
// (the parameters sheet's smallest size; a side too short fails at XMin or YMin, a bound
// outside ±kMaxDialLength at that bound), AdditionalDay 0..31 and AdditionalMonth 0..12 (0: no
// chosen date), RoofPoints 0..5, BuildingPoints 0..10. The computation and the drawing can then
// take every int as it stands and multiply it without overflow, and scale the window to a screen.
inline constexpr double kMaxDialLength = 1e9;
inline constexpr double kMinWindowSpan = 0.001;
struct ParameterLimit {
    const char* field;                      // the field's name, as in DialData
    bool (*holds)(const DialParameters&);   // whether the field's value is within its limits
    double (*value)(const DialParameters&); // the field's value, for a message
};
const std::vector<ParameterLimit>& ParameterLimits();

// The first field whose limit fails, or empty when all hold.
std::string FirstBadParameter(const DialParameters& p);
// Whether field `name` of `p` is within its limits (true for a field without limits).
bool ParameterInRange(std::string_view name, const DialParameters& p);
// The refusal of field `name` of `p`, naming the field and its value, in the interface
// language: "il valore di Declination (8617.61) è fuori dai limiti"; a window's side too short
// names both its bounds: "il lato da XMin (5) a XMax (5) è troppo corto: il minimo è 0.001", or,
// its bounds the wrong way round, "XMax (5) deve essere maggiore di XMin (6)".
std::string OutOfRangeText(std::string_view name, const DialParameters& p);

// The limits of the fields that the view, the parameters sheet and the tools write, for a value
// not yet in a record: a drawing window from XMin to XMax and YMin to YMax, a gnomon's length.
// A gnomon they write is also no longer than kMaxDialLength, so that the oblique style computed
// from it (L / sin of the substyle's height) stays a number.
bool WindowInRange(double xMin, double xMax, double yMin, double yMax);
bool GnomonLengthInRange(double length);

// Every field as "Name=value" lines in the record's order: ints as decimal numbers, doubles with
// 17 significant digits, texts as UTF-8 with control characters as \xNN, points as their
// coordinates ("P1.x=", "Roof[0].X=", "DataSheetText[0]=").
std::string DumpParameters(const DialParameters& p);
