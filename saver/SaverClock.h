#pragma once
// The live dial's clock: once a second the local time, the sun's position at the dial's place
// for that instant in standard time, and the two texts of the footer. The clock is injected
// (a broken-down local time and the zone's bias), so tests and snapshots fix the instant. No wx.
#include <cstdint>
#include <string>

#include "platform/time/LocalClock.h"

namespace qsaver {

// The machine's zone split into hours east and extra minutes, and a local clock reading with
// its daylight-saving flag: the tools' own.
using qclock::LocalDateTime;
using qclock::SplitZoneBias;
using qclock::ZoneSplit;

// " %02d:%02d:%02d" of the clock.
std::string ClockText(const LocalDateTime& t);
// "-00:07:23" for -443.2 s, " 00:02:05" for 125.9 s (minutes and seconds truncated).
std::string EquationOfTimeText(double equationOfTimeSec);

struct LiveSun {
    bool valid = false;  // false until the first tick
    double azimuthDeg = 0, altitudeDeg = 0, declinationDeg = 0;
    int dayOfYear = 0;
    std::string clockText, equationOfTimeText;
};

// One tick: the sun for `t` (an hour less in daylight saving time; hour -1 just after midnight
// is passed on as it is) with the zone of `biasMinutesWest`, at the dial's latitude and
// longitude (west positive).
LiveSun TickAt(const LocalDateTime& t, long biasMinutesWest, double latitudeDeg, double longitudeDeg);

// The local time and the standard-time bias of `clock` (the computer's clock of the tools) at
// `epochSeconds`.
LocalDateTime LocalTimeOf(const qclock::LocalClock& clock, std::int64_t epochSeconds, long* biasMinutesWest);

}  // namespace qsaver
