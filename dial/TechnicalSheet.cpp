// The technical data sheet's texts.
#include "dial/TechnicalSheet.h"

#include <cmath>
#include <cstdlib>

#include "astro/AstroMath.h"
#include "dial/DialData.h"
#include "dial/GnomonAngles.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"

namespace {

const char* const kCrLf = "\r\n";

}  // namespace

std::string ItalianSheetString(int id) {
    switch (id) {
        case kSheetTitle: return "orologio solare - scheda tecnica";
        case kSheetLatitude: return "Latitudine";
        case kSheetLongitude: return "Longitudine";
        case kSheetDeclination: return "Declinazione";
        case kSheetInclination: return "Inclinazione";
        case kSheetOrthoStyle: return "Ortostilo AD";
        case kSheetPolarStyle: return "Assostilo BD";
        case kSheetSubstyleDistance: return "Distanza sustilare beta";
        case kSheetSubstyleHeight: return "Altezza sustilare alfa";
        case kSheetDegrees: return "gradi";
        case kSheetNorth: return "nord";
        case kSheetSouth: return "sud";
        case kSheetEast: return "est";
        case kSheetWest: return "ovest";
        case kSheetLocalSolarTime: return "L'orologio visualizza l'ora solare locale.";
        case kSheetZoneSolarTime: return "L'orologio visualizza l'ora solare del fuso ";
        case kSheetCorrections: return "Per ottenere l'ora civile effettuare le seguenti correzioni :";
        case kSheetLongitudeAdd: return "errore di longitudine : aggiungere ";
        case kSheetLongitudeIncluded: return "errore di longitudine : gi\xE0 compreso nell'orologio";
        case kSheetEquationOfTime:
            return "equazione del tempo : aggiungere/sottrarre i minuti\r\n"
                   "indicati in tabella per la data corrente";
        case kSheetSummerTime: return "ora legale : aggiungere se necessario 1 ora";
        case kSheetDesign: return "progetto";
        case kSheetMaking: return "realizzazione";
        case kSheetMinutes: return "minuti";
        default: return std::string();
    }
}

std::string SheetString(int id) {
    const std::string italian = qtext::Cp1252ToUtf8(ItalianSheetString(id));
    return qtext::Translated(italian.c_str());
}

double SheetInclination(DialKind dialType, double latitude, double inclination) {
    switch (dialType) {
        // South of the equator the polar plane faces north (declination 180), tilted by the
        // latitude's size.
        case DialKind::Polar:
            return std::fabs(latitude);
        // The equator's plane: the north face looks up to the north celestial pole, the south
        // face down to the south one (an inclined dial with these inclinations, facing north
        // and south, draws the same lines).
        case DialKind::NorthEquatorial:
            return 90.0 - latitude;
        case DialKind::SouthEquatorial:
            return 90.0 + latitude;
        default:
            break;
    }
    // The analemmatic dials lie on a wall or on the ground as well.
    const DialKindTraits* traits = TraitsOf(dialType);
    if (traits && traits->plane == DialPlane::Vertical) return 90.0;
    if (traits && traits->plane == DialPlane::Horizontal) return 0.0;
    return inclination;
}

double SheetDeclination(DialKind dialType, double latitude, double declination) {
    switch (dialType) {
        // The polar plane faces the equator: south at a northern place, north at a southern one
        // (where its inclination, the latitude, is read as a size).
        case DialKind::Polar:
            return latitude < 0 ? 180.0 : 0.0;
        // The north face of the equator's plane looks north, the south face south.
        case DialKind::NorthEquatorial:
            return 180.0;
        case DialKind::SouthEquatorial:
            return 0.0;
        default:
            break;
    }
    // A horizontal plane has no declination: the record's is a wall's left from an earlier dial.
    const DialKindTraits* traits = TraitsOf(dialType);
    return traits && traits->plane == DialPlane::Horizontal ? 0.0 : declination;
}

std::array<std::string, 6> BuildTechnicalSheetTexts(const TechnicalSheetInput& in) {
    const auto S = SheetString;
    std::array<std::string, 6> texts;

    texts[0] = S(kSheetTitle);
    texts[1] = in.PlaceName;

    int d = 0, m = 0, s = 0;
    std::string& t = texts[2];
    DegreesToDms(std::fabs(in.Latitude), &d, &m, &s);
    t += qtext::Format("%s : %02d:%02d:%02d ", S(kSheetLatitude), d, m, s);
    t += " ";
    t += S(in.Latitude >= 0 ? kSheetNorth : kSheetSouth);
    t += kCrLf;
    DegreesToDms(std::fabs(in.Longitude), &d, &m, &s);
    t += qtext::Format("%s : %02d:%02d:%02d ", S(kSheetLongitude), d, m, s);
    t += S(in.Longitude < 0 ? kSheetEast : kSheetWest);
    t += kCrLf;
    t += kCrLf;

    const bool shepherd = IsShepherd(in.DialType);
    if (!shepherd) {
        const double declination = SheetDeclination(in.DialType, in.Latitude, in.Declination);
        DegreesToDms(declination, &d, &m, &s);
        t += qtext::Format("%s : %02d:%02d %s", S(kSheetDeclination), std::abs(d), m,
                           S(declination > 0 ? kSheetWest : kSheetEast));
    }
    t += kCrLf;
    if (!shepherd) {
        DegreesToDms(SheetInclination(in.DialType, in.Latitude, in.Inclination), &d, &m, &s);
        t += qtext::Format("%s : %02d:%02d", S(kSheetInclination), std::abs(d), m);
        t += kCrLf;
        t += kCrLf;
        t += qtext::Format("%s : %.2lf", S(kSheetOrthoStyle), std::fabs(in.OrthoStileLength));
        t += kCrLf;
        t += qtext::Format(std::fabs(in.AssoStileLength) >= 10000 ? "%s : %.E" : "%s : %.2lf",
                           S(kSheetPolarStyle), std::fabs(in.AssoStileLength));
        t += kCrLf;
        t += kCrLf;
    } else {
        t += kCrLf;
        t += kCrLf;
        t += qtext::Format("%s : %.2lf", S(kSheetOrthoStyle), std::fabs(in.OrthoStileLength));
        t += kCrLf;
        t += kCrLf;
        t += kCrLf;
    }
    // The angles without the sign of one that rounds to zero, as the gnomon window writes them.
    t += qtext::WithoutNegativeZeros(
        qtext::Format("%s : %.2lf %s", S(kSheetSubstyleDistance), in.SubstileDistance, S(kSheetDegrees)));
    t += kCrLf;
    t += qtext::WithoutNegativeZeros(
        qtext::Format("%s : %.2lf %s", S(kSheetSubstyleHeight), in.SubstileHeight, S(kSheetDegrees)));

    if (in.ReferenceTime == 99)
        texts[3] = S(kSheetLocalSolarTime);
    else
        texts[3] = S(kSheetZoneSolarTime) + qtext::Format(" GMT%+d", in.ReferenceTime);

    std::string& c = texts[4];
    c = S(kSheetCorrections) + kCrLf;
    if (in.ReferenceTime == 99) {
        // The nearest zone meridian: rounded down, so that places west of Greenwich (negative
        // hours) fall into their own zone and not into the next one towards Greenwich.
        const double zoneHours = (7.5 - in.Longitude) / 15.0;
        const int zone = std::isfinite(zoneHours) && std::fabs(zoneHours) < 1e6
                             ? static_cast<int>(std::floor(zoneHours))
                             : 0;
        // Without the sign of minutes that round to zero, as the angles above.
        const double minutes = zone * 60 + in.Longitude * 4;
        c += "- " + S(kSheetLongitudeAdd) + qtext::WithoutNegativeZeros(qtext::Format(" %.1lf", minutes)) + " " +
             S(kSheetMinutes) + kCrLf;
    } else {
        c += "- " + S(kSheetLongitudeIncluded) + kCrLf;
    }
    c += "- " + S(kSheetEquationOfTime) + kCrLf;
    c += "- " + S(kSheetSummerTime);

    texts[5] = S(kSheetDesign) + std::string(39, ' ') + S(kSheetMaking);
    return texts;
}

void DialData::BuildTechnicalSheet() {
    TechnicalSheetInput in;
    in.PlaceName = PlaceName;
    in.Latitude = Latitude;
    in.Longitude = Longitude;
    in.DialType = DialType;
    in.Declination = Declination;
    in.Inclination = Inclination;
    in.OrthoStileLength = OrthoStileLength;
    in.AssoStileLength = AssoStileLength;
    const GnomonAngles angles = ConstructionAngles(*this);
    in.SubstileDistance = angles.substyleDistanceDeg;
    in.SubstileHeight = angles.styleHeightDeg;
    in.ReferenceTime = ReferenceTime;
    DataSheetText = BuildTechnicalSheetTexts(in);
}
