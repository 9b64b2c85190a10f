/*
 * Moves a place between the editor's fields and its three sources: a list line, the current dial
 * and a KML placemark from the clipboard. Each angle is shown without sign in either its d:m:s or
 * its decimal field, as Formats selects, and a hemisphere word carries the sign. Activate has to
 * run before PasteKml, which does nothing unless a placemark parsed. BuildLine validates nothing,
 * so Check must have returned an empty string first.
 */
#include "params/PlaceEdit.h"

#include "dial/DialData.h"
#include "params/Places.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Format.h"
#include "platform/text/Scan.h"

#include <cmath>

namespace qparams {
namespace {

// The angle of a place line's text into the editor's field of the current form.
void LoadAngle(std::string_view text, bool latitude, bool decimal, std::string& dmsField,
               std::string& decimalField, std::string& hemisphere) {
    std::string dms;
    bool negative = false;
    // Longitudes are west positive, so a negative one is "est". On failure the hemisphere is left
    // alone and only the last character is cut off: "041:53:24X" shows as "041:53:24".
    if (SplitPlaceAngle(text, latitude, dms, negative)) {
        hemisphere = latitude ? (negative ? "sud" : "nord") : (negative ? "est" : "ovest");
    } else {
        dms = std::string(text.empty() ? text : text.substr(0, text.size() - 1));
    }
    if (decimal) {
        double v;
        // List lines hold d:m:s only, hence the fixed false. "041:53:24" becomes "41.8900"; a text
        // that does not read is shown as it stands.
        decimalField = ReadAngleText(dms, false, v) ? qtext::Format("%.4lf", std::fabs(v)) : dms;
    } else {
        dmsField = dms;
    }
}

std::string DmsOfField(bool decimal, const std::string& dmsField, const std::string& decField) {
    if (!decimal) return dmsField;
    double v = 0;
    qtext::ReadNumber(decField, v);
    return FormatDmsMagnitude(v);
}

}  // namespace

void PlaceEditModel::LoadPlace(std::string_view name, std::string_view latitudeText,
                               std::string_view longitudeText) {
    Name = std::string(name);
    LoadAngle(latitudeText, true, LatitudeDecimalForm(), LatitudeText, LatitudeDecimal,
              LatitudeHemisphere);
    LoadAngle(longitudeText, false, LongitudeDecimalForm(), LongitudeText, LongitudeDecimal,
              LongitudeHemisphere);
}

void PlaceEditModel::LoadNew(const DialData* dial) {
    if (dial && dial->ParametersDefined) {
        Name = qtext::Utf8ToCp1252(dial->PlaceName);  // the list's code page: '?' for a letter it lacks
        (LatitudeDecimalForm() ? LatitudeDecimal : LatitudeText) =
            AngleText(dial->Latitude, LatitudeDecimalForm());
        // Zero counts as "nord" here, but a longitude of zero counts as "est", because that test
        // is strictly greater.
        LatitudeHemisphere = dial->Latitude >= 0 ? "nord" : "sud";
        (LongitudeDecimalForm() ? LongitudeDecimal : LongitudeText) =
            AngleText(dial->Longitude, LongitudeDecimalForm());
        LongitudeHemisphere = dial->Longitude > 0 ? "ovest" : "est";
    } else {
        Name.clear();
        (LatitudeDecimalForm() ? LatitudeDecimal : LatitudeText) =
            LatitudeDecimalForm() ? "0.0000" : "000:00:00";
        LatitudeHemisphere = "nord";
        (LongitudeDecimalForm() ? LongitudeDecimal : LongitudeText) =
            LongitudeDecimalForm() ? "0.0000" : "000:00:00";
        LongitudeHemisphere = "ovest";
    }
}

void PlaceEditModel::Activate(std::string_view clipboardText) {
    KmlPlacemark p;
    PasteEnabled = ParseKmlPlacemark(clipboardText, p, &PasteRefusal);
    // A refused clipboard resets the placemark, so no earlier one stays behind.
    Placemark = PasteEnabled ? p : KmlPlacemark();
}

void PlaceEditModel::PasteKml() {
    if (!PasteEnabled) return;
    (LatitudeDecimalForm() ? LatitudeDecimal : LatitudeText) =
        AngleText(Placemark.KmlLatitude, LatitudeDecimalForm());
    LatitudeHemisphere = Placemark.KmlLatitude >= 0 ? "nord" : "sud";
    (LongitudeDecimalForm() ? LongitudeDecimal : LongitudeText) =
        AngleText(Placemark.KmlLongitude, LongitudeDecimalForm());
    LongitudeHemisphere = Placemark.KmlLongitude > 0 ? "ovest" : "est";
    Name = qtext::Utf8ToCp1252(Placemark.KmlName);
}

std::string PlaceEditModel::Check() const {
    // When both angles are wrong the longitude message replaces the latitude one; the name is
    // looked at only once both angles pass.
    std::string error;
    if (LatitudeDecimalForm() ? !qtext::DecimalWithin(LatitudeDecimal, 0, 90)
                              : !qtext::DmsWithin(LatitudeText, -90, 90))
        error = "Errore nel parametro Latitudine";
    if (LongitudeDecimalForm() ? !qtext::DecimalWithin(LongitudeDecimal, 0, 180)
                               : !qtext::DmsWithin(LongitudeText, -180, 180))
        error = "Errore nel parametro Longitudine";
    if (!error.empty()) return error;
    return CheckPlaceName(Name);
}

std::string PlaceEditModel::BuildLine() const {
    // A decimal field is converted to d:m:s first, the only form a line stores, while a d:m:s
    // field goes in as typed.
    return PlaceEntry(Name, DmsOfField(LatitudeDecimalForm(), LatitudeText, LatitudeDecimal),
                      LatitudeHemisphere != "nord",
                      DmsOfField(LongitudeDecimalForm(), LongitudeText, LongitudeDecimal),
                      LongitudeHemisphere == "ovest");
}

}  // namespace qparams
