/*
 * Maps dates and times to slider positions and back, steps a running clock or calendar, and places
 * a window within a view. The functions keep no state; each works on its arguments alone.
 */
#include "tools/Simulation.h"

#include "astro/AstroMath.h"

namespace qtools {

// Months count as 31 days: 1 March is day 63 and gives 172.
int DateToSliderPos(int month, int day) { return TruncToInt(((month - 1) * 31 + day) * 2.73972602739726); }

void SliderPosToDate(int pos, int& day, int& month) {
    day = 0;
    month = 1;
    DayOfYearToDate(TruncToInt(pos * 0.365), &day, &month);
    // 1 January maps to position 2, which comes back as day number 0; a day left at 0 becomes 1
    // January.
    if (day == 0) {
        day = 1;
        month = 1;
    }
}

int TimeToSliderPos(int hour, int minute) { return TruncToInt((hour + minute / 60.0) * 41.666666666666664); }

void SliderPosToTime(int pos, int& hour, int& minute) {
    const double hours = pos * 0.024;
    hour = TruncToInt(hours);
    minute = TruncToInt((hours - hour) * 60);
    // Position 1000 is 24 hours, shown as 23:59.
    if (hour >= 24) {
        hour = 23;
        minute = 59;
    }
}

qclock::LocalDateTime ClockTick(qclock::LocalDateTime t, int speed) {
    // Integer division: a speed of 1 adds nothing. Passing midnight leaves the date alone.
    t.minute += speed / 2;
    if (t.minute >= 60) {
        const int q = t.minute / 60;
        t.minute -= 60 * q;
        t.hour = (t.hour + q) % 24;
    }
    return t;
}

qclock::LocalDateTime CalendarTick(qclock::LocalDateTime t, int speed) {
    t.day += speed / 5;
    if (t.day > 31) {
        // Subtracting 1 keeps day 31 in its month: day 32 becomes 1 of the next, and December
        // leads to January of the same year.
        const int q = (t.day - 1) / 31;
        t.day -= 31 * q;
        t.month = (t.month - 1 + q) % 12 + 1;
    }
    return t;
}

std::int64_t AdjustDaylightSaving(std::int64_t instant, bool was, const qclock::LocalClock& clock) {
    const bool is = clock.Local(instant).daylightSaving;
    if (was && !is) return instant - 3600;
    if (!was && is) return instant + 3600;
    return instant;
}

int ClampSimulationYear(int year) { return year < 1971 ? 1971 : year > 2037 ? 2037 : year; }

Placement PlaceAtBottomOfView(int w, int h, int left, int top, int viewWidth, int viewHeight, int right, int bottom) {
    Placement p;
    p.x = left + (viewWidth - w) / 2;
    p.y = top + viewHeight - h;
    if (p.y < 0) p.y = 0;
    // The far limits come last and win over 0: height 900 with bottom 800 gives y -100.
    if (p.y > bottom - h) p.y = bottom - h;
    if (p.x < 0) p.x = 0;
    if (p.x > right - w) p.x = right - w;
    return p;
}

}  // namespace qtools
