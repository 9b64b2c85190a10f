/*
 * Formats a computed horizon profile as text and hands it to an atomic writer. WriteProfileFile
 * has ProfileFileText build the whole text before the write starts, then turns a failed write into
 * a translated message.
 */
#include "charts/horizon/ProfileFile.h"

#include "platform/files/AtomicFile.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"

namespace qhorizon {

std::string ProfileFileText(double latitudeDeg, double longitudeWestDeg, const HorizonProfile& profile) {
    std::string text;
    // Room for 725 lines of 16 bytes, 11600 in all; an altitude line such as "-90.000000" with its
    // CR LF takes 12, which leaves slack for the longer header lines.
    text.reserve(16 * (kProfileBins + 5));
    text += qtext::Format("Latitude = %lf\r\n", latitudeDeg);
    text += qtext::Format("Longitude = %lf\r\n", longitudeWestDeg);
    text += qtext::Format("CellSize = %lf\r\n", CellSize);
    text += qtext::Format("NElements = %d\r\n", kProfileBins);
    text += qtext::Format("Step = %lf\r\n", kProfileStepDeg);
    for (double altitude : profile) text += qtext::Format("%lf\r\n", altitude);
    return text;
}

bool WriteProfileFile(const std::filesystem::path& file, double latitudeDeg,
                      double longitudeWestDeg, const HorizonProfile& profile, std::string& error) {
    int errorNumber = 0;
    if (qfile::WriteAtomically(file, ProfileFileText(latitudeDeg, longitudeWestDeg, profile), nullptr, false,
                               &errorNumber))
        return true;
    error = qtext::Format(qtext::Translated("Impossibile salvare il profilo in %s: %s."), file.string(),
                          qfile::InterfaceReason(errorNumber));
    return false;
}

}  // namespace qhorizon
