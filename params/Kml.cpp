/*
 * Reads one place, its name and position, out of KML text by searching for literal tags instead of
 * parsing XML. The tags must come in a fixed order, the three numbers are scanned from the text
 * between the coordinate tags, and the position is tried against the project's own parameter
 * limits. The result is written only after every check has passed, so a refused text leaves the
 * caller's placemark as it was.
 */
#include "params/Kml.h"

#include "document/Parameters.h"
#include "params/Places.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"
#include "platform/text/Scan.h"
#include "platform/text/Utf8.h"

namespace qparams {

// False with an empty `refusal` means that the text is not such a placemark; false with a message
// means that its position was read but is out of limits. `refusal` may be null.
bool ParseKmlPlacemark(std::string_view text, KmlPlacemark& placemark, std::string* refusal) {
    if (refusal) refusal->clear();
    constexpr std::string_view kNameOpen = "<name>";
    constexpr std::string_view kNameClose = "</name>";
    constexpr std::string_view kCoordOpen = "<coordinates>";
    constexpr std::string_view kCoordClose = "</coordinates>";
    if (text.find("<name>KmlFile") == std::string_view::npos) return false;
    // The tag is sought without its closing bracket, so a Placemark that carries attributes is
    // found too.
    std::size_t mark = text.find("<Placemark");
    if (mark == std::string_view::npos) return false;
    // Searching from the Placemark on passes over the names that stand before it, such as the
    // KmlFile one when it comes first.
    std::size_t nameOpen = text.find(kNameOpen, mark);
    if (nameOpen == std::string_view::npos) return false;
    std::size_t nameStart = nameOpen + kNameOpen.size();
    std::size_t nameEnd = text.find(kNameClose, nameStart);
    if (nameEnd == std::string_view::npos) return false;
    std::size_t coordOpen = text.find(kCoordOpen, nameOpen + 1);
    if (coordOpen == std::string_view::npos) return false;
    std::size_t coordStart = coordOpen + kCoordOpen.size();
    std::size_t coordEnd = text.find(kCoordClose, coordStart);
    if (coordEnd == std::string_view::npos) return false;

    std::string_view coords = text.substr(coordStart, coordEnd - coordStart);
    std::size_t p = 0;
    double lon, lat, alt;
    // KML puts the longitude first: "12.5,41.9,0" gives lon 12.5, lat 41.9 and alt 0. Each comma
    // must follow its number directly, and the altitude is required. What follows the third number
    // is not looked at, so a list of points yields its first.
    if (!qtext::ScanDouble(coords, p, lon) || p >= coords.size() || coords[p] != ',') return false;
    ++p;
    if (!qtext::ScanDouble(coords, p, lat) || p >= coords.size() || coords[p] != ',') return false;
    ++p;
    if (!qtext::ScanDouble(coords, p, alt)) return false;
    // A position off the globe is no place (and would reach the angle fields as an absurd
    // number of degrees): the project's limits of a latitude and a longitude.
    DialParameters place = DefaultParameters();
    place.Latitude = lat;
    // KML counts east as positive and the project counts it as negative: 12.5 east becomes -12.5.
    place.Longitude = -lon;
    // Kept in a variable because it also picks the message: when both values are out of limits,
    // the latitude is the one named.
    const bool latitudeHolds = ParameterInRange("Latitude", place);
    if (!latitudeHolds || !ParameterInRange("Longitude", place)) {
        if (refusal) {
            // The number as the clipboard holds it (the longitude east positive).
            const std::string value = qtext::Format("%.15g", latitudeHolds ? lon : lat);
            *refusal = qtext::Format(
                latitudeHolds ? qtext::Translated("Impossibile incollare il luogo degli appunti: la longitudine %s "
                                                  "è fuori dai limiti (da -180 a 180).")
                              : qtext::Translated("Impossibile incollare il luogo degli appunti: la latitudine %s "
                                                  "è fuori dai limiti (da -90 a 90)."),
                value.c_str());
        }
        return false;
    }

    // Through UTF-16 and back, a byte that is no UTF-8 becomes '?'.
    placemark.KmlName = qtext::Utf16ToUtf8(qtext::Utf8ToUtf16(
        qtext::Utf8Prefix(text.substr(nameStart, nameEnd - nameStart), kMaxPlaceNameLength)));
    placemark.KmlLongitude = -lon;
    placemark.KmlLatitude = lat;
    placemark.KmlAltitude = alt;
    return true;
}

}  // namespace qparams
