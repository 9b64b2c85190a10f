#pragma once
// The cells every table writes the same way: values with one decimal (the exponent form from
// 10000 on), hour labels, times of day. Numbers go through qtext::Format, never the locale.
#include <string>

#include "tables/TableText.h"

namespace qtables {

// A coordinate, distance or intercept: "%3.1f", or "%.E" when |v| is 10000 or more (the test
// is on the exact value, before rounding); a value that rounds to zero without a sign, as the
// angles below. The same text in both forms.
std::string ValueText(double v);
Cell ValueCell(double v);

// An hour line's angle in degrees: "%.2f", and an angle that rounds to zero without a sign (noon
// on a wall at the equator is rounding's -1e-13, and "-0.00" would read as a side of the noon
// line). The window, the clipboard and the printed pages write it alike.
std::string AngleText(double degrees);

// A row label from a line's hour: its whole part ("%2d" in the window, "%02d" on the
// clipboard) and ":30" when the hour has a fraction, ":00" otherwise.
Cell HourLabel(double hour);

// The time of day of a point, hours and minutes truncated: "%2d:%02d" in the window;
// "%02d:%02d" on the clipboard, or " %2d:%02d" where `blankHour` is set.
Cell TimeCell(double hours, bool blankHour = false);

// A text the same in both forms.
Cell TextCell(const std::string& text, int width = 7);

}  // namespace qtables
