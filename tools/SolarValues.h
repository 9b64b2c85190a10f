#pragma once
// The solar values of one instant, as the simulation shows them: the instant is read on the
// computer's clock (its zone and daylight saving, never the project's zone) at the project's
// place. The sun of the instant and its day go to the view; every value is also a text.
//
// Noon, sunrise, sunset and the end of civil twilight are refined one after the other: each
// recomputes the sun twice at its own estimate, starting from the sun the previous one left
// (noon, then sunrise, sunset, twilight). On a day without sunrise, sunset or twilight (high
// latitudes) those times, and the hours that need them, read " --:--:--".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/time/LocalClock.h"
#include "tools/SunRoutine.h"

namespace qtools {

struct SolarValues {
    qclock::LocalDateTime local;  // the instant on the computer's clock
    int daylightSaving = 0;       // 1 when the instant lies in daylight-saving time

    // For the view: the sun at the instant (degrees) and its day (1 January = 1, common year).
    double sunAzimuth = 0, sunElevation = 0, sunDeclination = 0;
    int dayOfYear = 0;
    // The sliders' positions of the instant's date and clock time.
    int dateSliderPos = 0, timeSliderPos = 0;

    std::string zone;        // 1120: "GMT", "TMEC", "GMT+5:30"
    std::string deltaT;      // 1090: "DeltaT = 69.2"
    std::string equationOfTime, longitudeError, solarTime, localSolarTime, solarLongitude,
        rightAscension, azimuth, altitude, declination, italianHour, bellTowerHour,
        babylonianHour, twilightHour, noon, sunrise, sunset, twilightEnd, temporalHour;
};

// The labelled texts in the order the dialog lists them, with their controls.
struct SolarTextField {
    int control;
    const char* label;  // UTF-8
    std::string SolarValues::*text;
};
const std::vector<SolarTextField>& SolarTextFields();

// The values of `instant` at the place (latitude north positive, longitude west positive).
SolarValues ComputeSolarValues(std::int64_t instant, double latitude, double longitude,
                               const qclock::LocalClock& clock, const SunRoutine& sun = SolarPosition);

// The zone text of control 1120 for a zone split: "GMT", "TMEC" (in the interface language), else
// "GMT%+d:%02d".
std::string SimulationZoneText(int zone, unsigned minutes);

// A value split into whole units, minutes and seconds on its magnitude; seconds rounded half
// away from zero (or truncated), 60 seconds and 60 minutes carried, and for hours 24 made 0.
struct SplitValue {
    int whole = 0, minutes = 0, seconds = 0;
};
SplitValue Split(double value, bool hours, bool truncateSeconds = false);
// Hours into [0, 24]: plus 24 once when negative, then minus 24 once when above 24.
double NormalizeHours(double hours);

}  // namespace qtools
