#pragma once
// What must hold for any clipboard text given to the placemark reader: it returns, and a
// placemark it accepts lies on the globe, fills the angle fields as the paste does and has a
// name a place can take.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "params/Kml.h"
#include "params/Places.h"
#include "platform/text/Utf8.h"

inline void CheckKmlBytes(std::string_view bytes) {
    qparams::KmlPlacemark p;
    if (!qparams::ParseKmlPlacemark(bytes, p)) return;
    if (!qtext::IsWellFormedUtf8(p.KmlName) || qtext::Utf8Length(p.KmlName) > qparams::kMaxPlaceNameLength)
        std::abort();
    if (!(std::fabs(p.KmlLatitude) <= 90) || !(std::fabs(p.KmlLongitude) <= 180)) std::abort();
    if (qparams::FormatDmsMagnitude(p.KmlLatitude).size() != 9) std::abort();
    if (qparams::FormatDmsMagnitude(p.KmlLongitude).size() != 9) std::abort();
}
