/*
 * Turns an instant and a place into the sun's numbers for the view and the texts shown beside
 * them. ComputeSolarValues reads the clock, asks the sun routine for the sun of that moment,
 * writes the values that depend on it alone, then refines noon, sunrise, sunset and dusk. The
 * refinements share and overwrite one sun, so what needs the sun of the instant is taken before
 * them. Split works on magnitudes, which leaves the sign to the format strings.
 */
#include "tools/SolarValues.h"

#include <cmath>

#include "astro/Angles.h"
#include "astro/AstroMath.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"
#include "tools/Simulation.h"

namespace qtools {
namespace {

using qastro::kPi;
constexpr auto Deg = qastro::RadTimes180OverPi;
constexpr const char* kNoTime = " --:--:--";

// The test for a finite number comes first, because Split converts to int and NaN has no int
// value.
std::string HourText(double hours, bool truncateSeconds = false) {
    if (!std::isfinite(hours)) return kNoTime;
    const SplitValue s = Split(hours, true, truncateSeconds);
    return qtext::Format(" %02d:%02d:%02d", s.whole, s.minutes, s.seconds);
}

// Ecliptic longitude (degrees) and right ascension (hours).
std::string CoordinateText(double value, bool hours) {
    // Split drops the sign, so the format is chosen by it: -0.5 degrees reads -00:30:00
    // (-0.50000).
    const SplitValue s = Split(value, hours);
    return qtext::Format(value >= 0 ? " %02d:%02d:%02d (%+2.5f)" : "-%02d:%02d:%02d (%+2.5f)", s.whole,
                         s.minutes, s.seconds, value);
}

// Azimuth, elevation and declination.
std::string AngleText(double degrees) {
    const SplitValue s = Split(degrees, false);
    return qtext::Format(degrees >= 0 ? "  %02d:%02d:%02d  (%+2.5f)" : " -%02d:%02d:%02d  (%+2.5f)",
                         s.whole, s.minutes, s.seconds, degrees);
}

// The sun's hour angle of a given height h0 (degrees) on a day of declination d: NaN when the
// sun never reaches it.
double HourAngleRad(double sinHeight, double latitude, double declination) {
    // Solves sin h = sin p sin d + cos p cos d cos H for H. The height arrives as its sine, the
    // other two in degrees; acos gives NaN outside -1..1.
    const double p = DegToRad(latitude), d = DegToRad(declination);
    return std::acos((sinHeight - std::sin(p) * std::sin(d)) / (std::cos(p) * std::cos(d)));
}

// The same equation at height 0, without refraction. At declination 0 it gives a quarter turn, six
// hours on each side of noon.
double SunriseHourAngleRad(double latitude, double declination) {
    return std::acos(-std::tan(DegToRad(latitude)) * std::tan(DegToRad(declination)));
}

}  // namespace

// One correction per side, so the input must be less than a day out: -1 gives 23, but -25 gives
// -1. NaN fails both tests and passes through.
double NormalizeHours(double h) {
    if (h < 0) h += 24;
    if (h > 24) h -= 24;
    return h;
}

SplitValue Split(double value, bool hours, bool truncateSeconds) {
    const double a = std::fabs(value);
    SplitValue s;
    s.whole = TruncToInt(a);
    s.minutes = TruncToInt((a - s.whole) * 60);
    const double seconds = (a - s.whole - s.minutes / 60.0) * 3600;
    s.seconds = truncateSeconds ? TruncToInt(seconds) : RoundHalfAway(seconds);
    // Seconds are carried before minutes, as the first carry can cause the second: 5.99999 splits
    // into 5, 59 and 60, then becomes 6:00:00.
    if (s.seconds == 60) {
        s.seconds = 0;
        ++s.minutes;
    }
    if (s.minutes == 60) {
        s.minutes = 0;
        ++s.whole;
    }
    if (hours && s.whole == 24) s.whole = 0;
    return s;
}

std::string SimulationZoneText(int zone, unsigned minutes) {
    if (zone == 0 && minutes == 0) return "GMT";
    if (zone == 1 && minutes == 0) return qtext::Translated("TMEC");
    return qtext::Format("GMT%+d:%02d", zone, minutes);
}

// Built on the first call and shared afterwards. The member pointers let a caller fill the dialog
// in one loop.
const std::vector<SolarTextField>& SolarTextFields() {
    static const std::vector<SolarTextField> fields = {
        {104, "Equazione del tempo :", &SolarValues::equationOfTime},
        {105, "Errore di longitudine :", &SolarValues::longitudeError},
        {113, "Ora solare :", &SolarValues::solarTime},
        {106, "Ora solare locale :", &SolarValues::localSolarTime},
        {1056, "Longitudine solare :", &SolarValues::solarLongitude},
        {1058, "Ascensione retta solare :", &SolarValues::rightAscension},
        {1054, "Azimut solare :", &SolarValues::azimuth},
        {1055, "Altezza solare :", &SolarValues::altitude},
        {1057, "Declinazione solare :", &SolarValues::declination},
        {107, "Ora italica :", &SolarValues::italianHour},
        {1018, "Ora it. da campanile :", &SolarValues::bellTowerHour},
        {108, "Ora babilonese :", &SolarValues::babylonianHour},
        {115, "Ora crepuscolare (-6) :", &SolarValues::twilightHour},
        {110, "Mezzod\xC3\xAC :", &SolarValues::noon},
        {109, "Alba :", &SolarValues::sunrise},
        {111, "Tramonto :", &SolarValues::sunset},
        {114, "Crepuscolo (-6) :", &SolarValues::twilightEnd},
        {112, "Ora temporale :", &SolarValues::temporalHour},
    };
    return fields;
}

SolarValues ComputeSolarValues(std::int64_t instant, double latitude, double longitude,
                               const qclock::LocalClock& clock, const SunRoutine& sunAt) {
    SolarValues v;
    const qclock::LocalDateTime t = clock.Local(instant);
    v.local = t;
    // Added to clock time it gives standard time; subtracted, as in the refinements, it leads back
    // to clock time.
    const int dst = t.daylightSaving ? -1 : 0;
    v.daylightSaving = t.daylightSaving ? 1 : 0;
    v.dateSliderPos = DateToSliderPos(t.month, t.day);
    v.timeSliderPos = TimeToSliderPos(t.hour, t.minute);

    const double clockTime = t.hour + t.minute / 60.0 + t.second / 3600.0;
    double standardTime = clockTime + dst;
    if (standardTime < 0) standardTime += 24;

    const qclock::ZoneSplit zone = qclock::SplitZoneBias(clock.BiasMinutesWest());
    v.zone = SimulationZoneText(zone.hours, zone.minutes);
    // Degrees the place lies west of the zone's meridian. The minutes, 0.25 degrees each, borrow
    // the sign of the hours: +5:30 gives 82.5, and with longitude -77 the result is 5.5.
    const double le = std::copysign(static_cast<double>(zone.minutes), static_cast<double>(zone.hours)) * 0.25 +
                      zone.hours * 15 + longitude;
    const double leHours = le / 15;

    // Keeps the date of the instant whatever the hour; 00:30 in daylight-saving time is asked for
    // as hour -1, minute 30.
    auto sunAtClock = [&](int hour, int minute, double second) {
        return sunAt(t.year, t.month, t.day, hour + dst, minute, second, static_cast<short>(zone.hours),
                     zone.minutes, latitude, longitude);
    };
    SunPosition sun = sunAtClock(t.hour, t.minute, t.second);
    v.sunAzimuth = sun.azimuth;
    v.sunElevation = sun.altitude;
    v.sunDeclination = sun.declination;
    v.dayOfYear = DayOfYear(t.day, t.month);
    // Kept for the temporal hour, because the refinements replace `sun`.
    const double declination0 = sun.declination, equation0 = sun.equationOfTime;

    v.deltaT = qtext::Format("DeltaT = %.1lf", sun.deltaT);

    const double e = sun.equationOfTime;
    const int em = TruncToInt(e / 60);
    const int es = TruncToInt(e - 60.0 * em);
    v.equationOfTime = qtext::Format(e >= 0 ? " %02d:%02d:%02d (%+2.4fs)" : "-%02d:%02d:%02d (%+2.4fs)", 0,
                                     std::abs(em), std::abs(es), e);

    {
        // A degree is 4 minutes of time. West of the meridian the sun is late, hence the minus:
        // 5.5 degrees reads -00:22:00.
        const double a = std::fabs(le);
        int h = TruncToInt(a / 15);
        int m = TruncToInt(4 * a - 60.0 * h);
        int s = RoundHalfAway(240 * a - 60.0 * m - 3600.0 * h);
        if (s == 60) {
            s = 0;
            ++m;
        }
        if (m == 60) {
            m = 0;
            ++h;
        }
        v.longitudeError = qtext::Format(le > 0 ? "-%02d:%02d:%02d" : " %02d:%02d:%02d", h, m, s);
    }

    v.solarTime = HourText(NormalizeHours(standardTime + e / 3600));
    const double localSolar = NormalizeHours(standardTime + e / 3600 - leHours);
    v.localSolarTime = HourText(localSolar);

    v.solarLongitude = CoordinateText(sun.apparentLongitude, false);
    v.rightAscension = CoordinateText(sun.rightAscension, true);
    v.azimuth = AngleText(sun.azimuth);
    v.altitude = AngleText(sun.altitude);
    v.declination = AngleText(sun.declination);

    {
        const double h = (localSolar - 12) * kPi / 12;
        const double h0 = SunriseHourAngleRad(latitude, sun.declination);
        const double ht = HourAngleRad(std::sin(DegToRad(-6)), latitude, sun.declination);
        // Hours since the last sunset, sunrise or dusk come from the difference of hour angles. At
        // 15:00 solar with h0 = 90 degrees, h is 45: the Italian hour is 21, the Babylonian 33
        // brought back to 9.
        const double italian = NormalizeHours(Deg(h - h0) / 15 + 24);
        v.italianHour = HourText(italian);
        v.bellTowerHour = HourText(NormalizeHours(italian - 0.5));
        v.babylonianHour = HourText(NormalizeHours(Deg(h + h0) / 15 + 24));
        v.twilightHour = HourText(NormalizeHours(Deg(h - ht) / 15 + 24));
    }

    // Each refinement: an estimate from the sun in hand, twice the sun recomputed at the
    // estimate's clock time, then the estimate from the last sun. Without an estimate (the
    // sun does not reach the height that day) the sun is left as it is.
    auto refine = [&](auto estimate, bool truncateSeconds) {
        for (int i = 0; i < 2; ++i) {
            const double x = NormalizeHours(estimate());
            if (!std::isfinite(x)) continue;
            const SplitValue s = Split(x, true, truncateSeconds);
            sun = sunAtClock(s.whole, s.minutes, s.seconds);
        }
        return NormalizeHours(estimate());
    };
    // Local solar time solved for 12: equation -200 seconds, 5.5 degrees and daylight saving give
    // 13:25:20.
    const double noon = refine([&] { return 12 - sun.equationOfTime / 3600 + leHours - dst; }, false);
    v.noon = HourText(noon);
    auto riseSet = [&](double sign) {
        return Deg(sign * SunriseHourAngleRad(latitude, sun.declination)) / 15 + 12 - dst -
               sun.equationOfTime / 3600 + leHours;
    };
    const double rise = refine([&] { return riseSet(-1); }, false);
    v.sunrise = HourText(rise);
    const double set = refine([&] { return riseSet(+1); }, true);
    v.sunset = HourText(set, true);
    const double dusk = refine(
        [&] {
            return Deg(HourAngleRad(std::sin(DegToRad(-6)), latitude, sun.declination)) / 15 + 12 - dst -
                   sun.equationOfTime / 3600 + leHours;
        },
        true);
    v.twilightEnd = HourText(dusk, true);

    // Below this latitude the sun rises and sets at any declination up to about 23.44 degrees, so
    // h0 is finite and both hour lengths are above zero.
    if (std::fabs(latitude) >= 66.55) {
        v.temporalHour = " 00:00:00";
    } else {
        const double h0 = Deg(SunriseHourAngleRad(latitude, declination0));
        const double rise0 = NormalizeHours(-h0 / 15 + 12 - dst - equation0 / 3600 + leHours);
        const double set0 = NormalizeHours(h0 / 15 + 12 - dst - equation0 / 3600 + leHours);
        const double dayHour = (2 * h0 / 15) / 12;
        const double nightHour = (24 - 2 * h0 / 15) / 12;
        bool day;
        // On the clock, sunset can fall after midnight and so before sunrise in number; the night
        // is then the span from set to rise.
        if (rise <= set)
            day = rise <= clockTime && clockTime <= set;
        else
            day = !(set <= clockTime && clockTime <= rise);
        const double length = day ? dayHour : nightHour;
        double c = day ? (clockTime - rise0) / dayHour : (clockTime - set0) / nightHour;
        // A turn of 24/length is one full day in these hours. With set0 = 20, clock 2 and
        // nightHour 0.8333, c is -21.6 and becomes 7.2. An infinite c would never leave the loops.
        if (std::isfinite(c) && length > 0) {
            while (c < 0) c += 24 / length;
            while (c > 12) c -= 24 / length;
        }
        const int h = TruncToInt(c);
        const int m = TruncToInt((c - h) * 60);
        const int s = TruncToInt((c - h - m / 60.0) * 3600);
        v.temporalHour = qtext::Format(" %02d:%02d:%02d", h, m, s);
    }
    return v;
}

}  // namespace qtools
