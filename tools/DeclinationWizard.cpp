/*
 * Takes the wizard's texts to numbers and back, and derives a wall's declination from the sun's
 * azimuth and one measurement. The readers check place, zone and minutes separately, and
 * ComputeWallDeclination then joins the numbers: it asks the sun routine for a position, passes
 * the azimuth to WallDeclination and formats both results. Nothing is kept between calls, and
 * signs follow west positive throughout.
 */
#include "tools/DeclinationWizard.h"

#include <cmath>
#include <cstdlib>

#include "astro/Angles.h"
#include "astro/AstroMath.h"
#include "platform/text/Format.h"
#include "platform/text/Scan.h"
#include "platform/text/Translate.h"
#include "platform/time/ZoneLists.h"

namespace qtools {
namespace {

constexpr auto Deg = qastro::RadTimes180OverPi;

// "%d:%d:%d" as scanf reads it: the count of numbers read.
int ScanDms(std::string_view text, int& d, int& m, int& s) {
    std::size_t pos = 0;
    int* fields[] = {&d, &m, &s};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            // The colon must stand right where the previous number ended; "45:30" therefore
            // returns 2, which ReadAngle rejects. Text after the third number is not looked at.
            if (pos >= text.size() || text[pos] != ':') return i;
            ++pos;
        }
        if (!qtext::ScanInt(text, pos, *fields[i])) return i;
    }
    return 3;
}

bool ReadAngle(std::string_view text, int maxDegrees, double& magnitude) {
    int d = 0, m = 0, s = 0;
    if (ScanDms(text, d, m, s) < 3) return false;
    if (d < -maxDegrees || d > maxDegrees || m < 0 || m > 59 || s < 0 || s > 59) return false;
    // For example 45:30:36 gives 45 + 0.5 + 0.01 = 45.51. The caller's variable is written only
    // once all three numbers have passed.
    magnitude = d + m / 60.0 + s / 3600.0;
    return true;
}

}  // namespace

std::string DmsText(double magnitude) {
    int d = 0, m = 0, s = 0;
    DegreesToDms(magnitude, &d, &m, &s);
    return qtext::Format("%03d:%02d:%02d", d, m, s);
}

WizardPlace ReadWizardPlace(std::string_view latitudeText, std::string_view northSouth,
                            std::string_view longitudeText, std::string_view eastWest) {
    WizardPlace p;
    double lat = 0, lon = 0;
    const bool latOk = ReadAngle(latitudeText, 90, lat);
    const bool lonOk = ReadAngle(longitudeText, 180, lon);
    if (!lonOk) {
        p.error = "Errore nel parametro Longitudine";
    } else if (!latOk) {
        p.error = "Errore nel parametro Latitudine";
    } else {
        // Any text but kNorth counts as south, and any but kWest as east: 12:30:00 with "est"
        // gives -12.5.
        p.latitude = (northSouth == kNorth ? 1 : -1) * lat;
        p.longitude = (eastWest == kWest ? 1 : -1) * lon;
    }
    return p;
}

std::vector<std::string> WizardZoneItems() {
    const auto& items = qclock::ZoneItems();
    // Leaves out the first entry of the clock's list, which must therefore not be empty.
    return std::vector<std::string>(items.begin() + 1, items.end());
}

std::string WizardZoneText(int zone) {
    if (zone == 0) return "GMT";
    if (zone == 1) return "GMT +1 (TMEC)";
    return qtext::Format("GMT %+d ", zone);
}

void ReadWizardZone(std::string_view text, int& zone) {
    if (text == "GMT") {
        zone = 0;
    } else if (text == "GMT +1 (TMEC)") {
        zone = 1;
    } else if (text.substr(0, 3) == "GMT") {
        // Scanning starts right after "GMT", so ScanInt meets the blank and the sign that
        // WizardZoneText puts before the number.
        std::size_t pos = 3;
        int z = 0;
        if (qtext::ScanInt(text, pos, z)) zone = z;
    }
}

void ReadWizardMinutes(std::string_view text, unsigned& minutes) {
    std::size_t pos = 0;
    int m = 0;
    // Scanned as a signed number first, so that a negative entry is refused instead of wrapping to
    // a huge unsigned value.
    if (qtext::ScanInt(text, pos, m) && m >= 0) minutes = static_cast<unsigned>(m);
}

bool ZoneFarFromLongitude(int zone, unsigned minutes, double longitude) {
    // An hour is 15 degrees and a minute 0.25. Longitude is west positive, so it cancels an
    // eastern zone: zone 1 at -12.5 leaves 2.5, which is near enough.
    return std::fabs(zone * 15 + minutes * 0.25 + longitude) > 7.5;
}

double WallDeclination(double azimuth, double latitude, const WallMeasurement& m) {
    double d;
    // The hemisphere picks the side from which the angle is taken: azimuth 20 and angle 60 give 50
    // in the north, -10 in the south. For a positive style length the two distance formulas agree:
    // distance 10 and style 10 turn the azimuth by -45 in both.
    if (m.angleMethod)
        d = latitude >= 0 ? azimuth + 90 - m.angle : azimuth - 90 + m.angle;
    else if (latitude >= 0)
        d = azimuth - 90 + Deg(std::atan2(m.styleLength, m.distance));
    else
        d = azimuth - Deg(std::atan2(m.distance, m.styleLength));
    // One turn is enough for ordinary input: 190 becomes -170, while 180 and -180 stay as they
    // are.
    if (d > 180) d = d - 360;
    if (d < -180) d = d + 360;
    // A measured angle of many turns (9000 typed for 90.00) is folded whole into the range.
    if (!(std::fabs(d) <= 180)) d = std::remainder(d, 360.0);
    return d;
}

std::string SolarLines(double e, double d, double a, double h) {
    // The format string itself is translated, so each translation must keep the four numbers in
    // this order.
    return qtext::Format(
        qtext::Translated("edt = %+.2lf sec\ndeclinazione = %+.2lf gradi\nazimut = %+.2lf gradi\naltezza = %+.2lf gradi"),
        e, d, a, h);
}

std::string DeclinationLine(double declination) {
    const double a = std::fabs(declination);
    int d = 0, m = 0, s = 0;
    DegreesToDms(a, &d, &m, &s);
    // The sign is shown as a word, and 0 counts as west: -12.5 gives 12.50, ( 12:30:00) and the
    // word for east.
    return qtext::Format("%.2lf  (%3d:%02d:%02d)  %s", a, d, m, s, qtext::Translated(declination >= 0 ? kWest : kEast));
}

WallDeclinationResult ComputeWallDeclination(const MeasureInstant& w, int zone, unsigned minutes, double latitude,
                                             double longitude, const WallMeasurement& m, const SunRoutine& sunAt) {
    WallDeclinationResult r;
    // Only the hour moves; the date goes on unchanged, so the sun routine has to accept hour -1.
    const int hour = w.daylightSaving ? w.hour - 1 : w.hour;
    r.sun = sunAt(w.year, w.month, w.day, hour, w.minute, static_cast<double>(w.second), static_cast<short>(zone),
                  minutes, latitude, longitude);
    r.solarText = SolarLines(r.sun.equationOfTime, r.sun.declination, r.sun.azimuth, r.sun.altitude);
    r.declination = WallDeclination(r.sun.azimuth, latitude, m);
    r.declinationText = DeclinationLine(r.declination);
    return r;
}

}  // namespace qtools
