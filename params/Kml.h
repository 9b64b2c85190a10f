#pragma once
// A placemark pasted from a KML text on the clipboard (as a globe viewer copies it): the first
// placemark's name and its coordinates. Plain text search, case-sensitive, no XML parsing.
#include <string>
#include <string_view>

namespace qparams {

struct KmlPlacemark {
    std::string KmlName;      // UTF-8, at most a place name's 50 characters
    double KmlLatitude = 0;   // degrees, north positive
    double KmlLongitude = 0;  // degrees, west positive (the KML text has east positive)
    double KmlAltitude = 0;   // kept, not used
};

// True when `text` holds a placemark:
//  1. the text contains "<name>KmlFile";
//  2. from the first "<Placemark" on, the first "<name>" opens the name, up to the next "</name>";
//  3. after that "<name>", the first "<coordinates>" opens the coordinates, up to the next
//     "</coordinates>";
//  4. the coordinates read as "%lf,%lf,%lf": longitude (east positive), latitude, altitude;
//     blanks may precede each number, each comma must follow its number directly; the
//     latitude lies in -90..90 and the longitude in -180..180.
// On success `placemark` receives the name and the position with the longitude negated. The
// name is UTF-8 in a KML text: it is kept whole ('?' for a byte that is no UTF-8), cut to its
// first 50 characters (the longest a place's name may be).
// A placemark off the globe is refused, and `refusal` (when given) receives why, in the
// interface language, naming the coordinate and its value as the text holds it; it is empty
// for any other text refused.
bool ParseKmlPlacemark(std::string_view text, KmlPlacemark& placemark, std::string* refusal = nullptr);

}  // namespace qparams
