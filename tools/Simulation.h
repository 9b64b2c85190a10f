#pragma once
// The simulation's clock without its window: the sliders' mappings, the two ways the simulated
// instant runs ("Ora": the clock turns over one day; "Data": the calendar runs through one
// year), the daylight-saving adjustment, the pickers' year range and the dialog's placement
// over the view. Instants are seconds since 1970 read on a qclock::LocalClock.
#include <cstdint>

#include "platform/time/LocalClock.h"

namespace qtools {

// Date slider (0..1000, every month counted as 31 days) and time slider (0..1000 over a day).
int DateToSliderPos(int month, int day);
void SliderPosToDate(int pos, int& day, int& month);
int TimeToSliderPos(int hour, int minute);
void SliderPosToTime(int pos, int& hour, int& minute);

// One tick of the running clock at `speed` (10..100): speed/2 minutes, the hour wrapping
// from 23 to 0 on the same date. The seconds are kept.
qclock::LocalDateTime ClockTick(qclock::LocalDateTime t, int speed);
// One tick of the running calendar: speed/5 days, a day past 31 moving on by months (December
// wraps to January of the same year). The day may exceed the month's length: the instant
// made of it runs into the next month.
qclock::LocalDateTime CalendarTick(qclock::LocalDateTime t, int speed);

// The daylight-saving adjustment of a new instant: when the previous instant lay in
// daylight-saving time (`wasDaylightSaving`) and this one does not, an hour earlier; in the
// opposite case an hour later. The solar time of day stays, the clock jumps at the change.
std::int64_t AdjustDaylightSaving(std::int64_t instant, bool wasDaylightSaving, const qclock::LocalClock& clock);

// The pickers' years: 1971..2037.
int ClampSimulationYear(int year);

// The dialog's position, centred at the bottom of the view's client rectangle (screen
// coordinates) and kept inside the desktop's work area (right and bottom edges).
struct Placement {
    int x = 0, y = 0;
};
Placement PlaceAtBottomOfView(int width, int height, int viewLeft, int viewTop, int viewWidth,
                              int viewHeight, int desktopRight, int desktopBottom);
// Height of the collapsed dialog, pixels.
inline constexpr int kCollapsedHeight = 140;

}  // namespace qtools
