/*
 * Formats numbers into cells, with separate window and clipboard texts where the two forms differ.
 * The functions keep no state.
 */
#include "tables/TableValues.h"

#include <cmath>

#include "platform/text/Format.h"

namespace qtables {

std::string ValueText(double v) {
    return std::fabs(v) >= 10000 ? qtext::Format("%.E", v) : qtext::WithoutNegativeZeros(qtext::Format("%3.1f", v));
}

std::string AngleText(double degrees) { return qtext::WithoutNegativeZeros(qtext::Format("%.2f", degrees)); }

Cell ValueCell(double v) {
    const std::string text = ValueText(v);
    return {text, text};
}

Cell HourLabel(double hour) {
    const int whole = static_cast<int>(hour);
    const char* suffix = hour - whole == 0 ? ":00" : ":30";
    return {qtext::Format("%2d", whole) + suffix, qtext::Format("%02d", whole) + suffix};
}

Cell TimeCell(double hours, bool blankHour) {
    const int h = static_cast<int>(hours);
    // Truncating keeps the minutes below 60: 7.995 hours leaves 59.7 minutes and prints 7:59,
    // where rounding would print 7:60.
    const int m = static_cast<int>((hours - h) * 60);
    const std::string minutes = qtext::Format("%02d", m);
    return {qtext::Format("%2d:", h) + minutes,
            qtext::Format(blankHour ? " %2d:" : "%02d:", h) + minutes};
}

Cell TextCell(const std::string& text, int width) { return {text, text, width}; }

}  // namespace qtables
