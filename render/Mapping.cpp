/*
 * Turns logical positions back into dial units, scales values onto a rectangle's sides and spells
 * Roman numerals.
 */
#include "render/Mapping.h"

#include <cmath>
#include <limits>

#include "dial/DialData.h"

namespace qrender {

// Copies the window corner, so a later change to the dial's XMin or YMin does not reach this
// mapping.
DialMapping::DialMapping(const MappingRecord& m, int offsetX, int offsetY, const DialData& dial)
    : record(m), DeviceOffsetX(offsetX), DeviceOffsetY(offsetY), XMin(dial.XMin), YMin(dial.YMin) {}

double DialMapping::PageToDialX(double px) const {
    return XMin + (px + DeviceOffsetX - record.OriginX) / (record.Scale * record.Zoom);
}

double DialMapping::PageToDialY(double py) const {
    return YMin + (record.OriginY - DeviceOffsetY - py) / (record.Scale * record.Zoom);
}

// A bottom smaller than top reverses the axis; low and high must differ, being the divisor.
int MapAxisValue(double value, const AxisRect& r, double low, double high) {
    return TruncToInt(r.top + (r.bottom - r.top) * (value - low) / (high - low));
}

int MapToRectX(double value, const AxisRect& r, double low, double high) {
    return TruncToInt((r.right - r.left) * (value - low) / (high - low) + r.left);
}

void FormatRomanNumeral(char* buffer, int n) {
    if (n < 0) return;
    static const char* const kUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    int k = 0;
    for (int i = 0; i < n / 10; ++i) buffer[k++] = 'X';
    // The longest units text, VIII, and the terminator make the 5 in the buffer size: 38 fills all
    // 3 + 5 bytes.
    for (const char* u = kUnits[n % 10]; *u; ++u) buffer[k++] = *u;
    buffer[k] = '\0';
}

std::string RomanNumeral(int n) {
    if (n < 0) return std::string();
    std::string buffer(static_cast<std::size_t>(n / 10 + 5), '\0');
    FormatRomanNumeral(buffer.data(), n);
    // Cuts the unused zero bytes, which would otherwise count in the string's length.
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

}  // namespace qrender
