#pragma once
// From dial units to the logical units (0.01 mm, y up) of the surface being drawn, and the
// small numeric helpers every dial drawing shares. No wx.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "astro/AstroMath.h"

struct DialData;

namespace qrender {

// What one drawing maps with: the fitted origin and scale and the zoom (the view's values,
// or those a print path computes for its page).
struct MappingRecord {
    int OriginX = 0;     // logical position of (XMin, YMin) at zoom 1
    int OriginY = 0;
    double Scale = 1.0;  // logical units per dial unit at zoom 1
    double Zoom = 1.0;
};

// The mapping record plus the logical offsets of the surface (minus the scroll position on
// screen, 0 on paper) and the drawing window's corner: all a mapping needs.
struct DialMapping {
    MappingRecord record;
    int DeviceOffsetX = 0;
    int DeviceOffsetY = 0;
    double XMin = 0;
    double YMin = 0;

    DialMapping() = default;
    DialMapping(const MappingRecord& m, int offsetX, int offsetY, const DialData& dial);

    // trunc((x - XMin) * Zoom * Scale + (OriginX + DeviceOffsetX)), truncated once.
    int DialToDeviceX(double x) const;
    // trunc((OriginY + DeviceOffsetY) - (y - YMin) * Zoom * Scale): dial y grows downward.
    int DialToDeviceY(double y) const;
    // (Inline below: every point of every line goes through them.)
    // The read-out inverse used by the mouse: px, py are logical positions in the scrolled
    // page's frame. x = XMin + (px + DeviceOffsetX - OriginX) / (Scale * Zoom),
    // y = YMin + (OriginY - DeviceOffsetY - py) / (Scale * Zoom).
    double PageToDialX(double px) const;
    double PageToDialY(double py) const;
};

// Truncation toward zero of a double into an int, saturating (astro/AstroMath.h).
using ::TruncToInt;

// A window position in the arithmetic of a label's box, a mark or a mean of two points. A point
// beyond the window stops at the int range's ends, and a box a few label sizes about it lies
// beyond them: the arithmetic runs in 64 bits, and WindowEdge brings its result back within the
// range whose every value has an int negative (a window row is negated into a logical y).
using WindowPos = std::int64_t;
inline int WindowEdge(WindowPos v) { return static_cast<int>(std::clamp<WindowPos>(v, -INT_MAX, INT_MAX)); }
// The mean of two window positions, truncated toward zero.
inline int Middle(int a, int b) { return static_cast<int>((static_cast<WindowPos>(a) + b) / 2); }

inline int DialMapping::DialToDeviceX(double x) const {
    return TruncToInt((x - XMin) * record.Zoom * record.Scale + static_cast<double>(record.OriginX + DeviceOffsetX));
}

inline int DialMapping::DialToDeviceY(double y) const {
    return TruncToInt(static_cast<double>(record.OriginY + DeviceOffsetY) - (y - YMin) * record.Zoom * record.Scale);
}

// A rectangle of the printed gnomon drawing: trunc(top + (bottom - top) * (value - low) / (high - low)).
struct AxisRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
int MapAxisValue(double value, const AxisRect& r, double low, double high);
// The same along the rectangle's width: trunc((right - left) * (value - low) / (high - low) + left).
int MapToRectX(double value, const AxisRect& r, double low, double high);
// MapAxisValue under the name the gnomon window uses beside MapToRectX.
inline int MapToRectY(double value, const AxisRect& r, double low, double high) {
    return MapAxisValue(value, r, low, high);
}

// n as a Roman numeral without L (40 is XXXX): tens as X, then the units digit. Writes the
// empty string for 0 and nothing at all for a negative n. `buffer` must hold n / 10 + 5 bytes.
void FormatRomanNumeral(char* buffer, int n);
std::string RomanNumeral(int n);

}  // namespace qrender
