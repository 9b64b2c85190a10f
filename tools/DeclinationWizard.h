#pragma once
// The declination wizard's computations and texts without its windows. A vertical wall's
// declination comes from one measurement taken at a known clock time: the angle between the
// wall and the shadow of a vertical rod on a level board, or the sideways distance of the
// shadow of a style of known length set square to the wall. Page 1 gives the place, page 2 the
// instant and the clock's zone, page 3 the measurement, page 4 the sun and the result.
// Angles in degrees: latitude north positive; longitude, azimuth and declination west positive.
#include <string>
#include <string_view>
#include <vector>

#include "tools/SunRoutine.h"

namespace qtools {

inline constexpr const char* kNorth = "nord";
inline constexpr const char* kSouth = "sud";
inline constexpr const char* kEast = "est";
inline constexpr const char* kWest = "ovest";

// ---- page 1: the place ----
// The texts of an angle's magnitude, "%03d:%02d:%02d" (seconds rounded, with carries).
std::string DmsText(double magnitude);
struct WizardPlace {
    std::string error;  // empty, "Errore nel parametro Latitudine" or "... Longitudine"
    double latitude = 0, longitude = 0;
};
// Reads the two "d:m:s" texts and their hemispheres ("nord"/"sud", "est"/"ovest"). Only the
// longitude's message when both are bad.
WizardPlace ReadWizardPlace(std::string_view latitudeText, std::string_view northSouth,
                            std::string_view longitudeText, std::string_view eastWest);

// ---- page 2: the clock ----
// The zone list: "GMT", "GMT +1 (TMEC)", "GMT +2 " .. "GMT +12 ", "GMT -11 " .. "GMT -1 ".
std::vector<std::string> WizardZoneItems();
// The list's text of a zone: "GMT" for 0, "GMT +1 (TMEC)" for 1, otherwise "GMT %+d ".
std::string WizardZoneText(int zone);
// Reads a zone text into `zone`; a text that does not read leaves it.
void ReadWizardZone(std::string_view text, int& zone);
// Reads the minutes text (any length) into `minutes`; a text that does not read, or a
// negative number, leaves them.
void ReadWizardMinutes(std::string_view text, unsigned& minutes);
// True when the zone's meridian lies more than 7.5 degrees from the longitude.
bool ZoneFarFromLongitude(int zone, unsigned minutes, double longitude);
inline constexpr const char* kZoneWarning =
    "Attenzione: il fuso orario scelto per l'ora visualizzata non corrisponde alla longitudine inserita !";

// ---- pages 3 and 4: the measurement and the result ----
struct WallMeasurement {
    bool angleMethod = true;
    double angle = 0;        // degrees between the wall and the shadow line
    double distance = 0;     // the shadow's sideways distance
    double styleLength = 10; // the style's length, same unit
};
// The declination of the wall for a sun of azimuth `azimuth`, in [-180, 180].
double WallDeclination(double azimuth, double latitude, const WallMeasurement& m);

// The clock reading of the measurement. With daylight saving the sun is computed an hour
// earlier (hour 0 becomes -1, the last hour of the day before).
struct MeasureInstant {
    int year = 2000, month = 1, day = 1, hour = 12, minute = 0, second = 0;
    bool daylightSaving = false;
};
struct WallDeclinationResult {
    double declination = 0;
    SunPosition sun;
    std::string solarText;        // the four lines of page 4
    std::string declinationText;  // "%.2lf  (%3d:%02d:%02d)  %s"
};
WallDeclinationResult ComputeWallDeclination(const MeasureInstant& when, int zone, unsigned minutes,
                                             double latitude, double longitude, const WallMeasurement& m,
                                             const SunRoutine& sun = SolarPosition);
// The texts of page 4, in the interface language.
std::string SolarLines(double equationOfTime, double declination, double azimuth, double altitude);
std::string DeclinationLine(double declination);

}  // namespace qtools
