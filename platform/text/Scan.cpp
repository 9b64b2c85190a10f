/*
 * Reads integers, decimals and d:m:s angles out of text. ScanInt and ScanDouble work at a cursor:
 * they move `pos` past what they read, and on failure leave both `pos` and the output as they
 * were. The whole-text readers start such a cursor at 0 and accept only if nothing but blanks
 * remains; the two range checks are built on those readers.
 */
#include "platform/text/Scan.h"

#include "platform/text/Format.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace qtext {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

bool OnlyBlanksFrom(std::string_view text, std::size_t pos) {
    SkipBlanks(text, pos);
    return pos == text.size();
}

}  // namespace

bool ScanInt(std::string_view text, std::size_t& pos, int& value) {
    std::size_t p = pos;
    SkipBlanks(text, p);
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
    long long v = 0;
    std::size_t start = p;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
        v = v * 10 + (text[p] - '0');
        // Tested at each digit, so `v` cannot overflow however long the text. INT_MAX + 1 passes
        // here because it is the magnitude of INT_MIN; the test after the sign refuses it when
        // positive.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
        ++p;
    }
    if (p == start) return false;
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    value = static_cast<int>(v);
    pos = p;
    return true;
}

bool ScanDouble(std::string_view text, std::size_t& pos, double& value) {
    std::size_t p = pos;
    SkipBlanks(text, p);
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
    // from_chars takes a minus of its own, so "+-5" and "--5" would otherwise be read as numbers.
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) return false;
    double v = 0;
    auto [ptr, ec] = std::from_chars(text.data() + p, text.data() + text.size(), v);
    // from_chars also reads "inf" and "nan", which give no error and are stopped by isfinite.
    if (ec != std::errc() || !std::isfinite(v)) return false;
    value = negative ? -v : v;
    pos = static_cast<std::size_t>(ptr - text.data());
    return true;
}

bool ReadDms(std::string_view text, int& degrees, int& minutes, int& seconds) {
    std::size_t p = 0;
    int d, m, s;
    // ScanInt skips blanks before a number but not after it: "12: 30:0" is read, "12 :30:0" is
    // refused.
    if (!ScanInt(text, p, d) || p >= text.size() || text[p] != ':') return false;
    ++p;
    if (!ScanInt(text, p, m) || p >= text.size() || text[p] != ':') return false;
    ++p;
    if (!ScanInt(text, p, s) || !OnlyBlanksFrom(text, p)) return false;
    degrees = d;
    minutes = m;
    seconds = s;
    return true;
}

bool ReadNumber(std::string_view text, double& value) {
    std::size_t p = 0;
    double v;
    if (!ScanDouble(text, p, v) || !OnlyBlanksFrom(text, p)) return false;
    value = v;
    return true;
}

bool ReadInt(std::string_view text, int& value) {
    std::size_t p = 0;
    int v;
    if (!ScanInt(text, p, v) || !OnlyBlanksFrom(text, p)) return false;
    value = v;
    return true;
}

bool DmsWithin(std::string_view text, int lowDegrees, int highDegrees) {
    int d, m, s;
    if (!ReadDms(text, d, m, s) || d < lowDegrees || d > highDegrees || m < 0 || m > 59 || s < 0 || s > 59)
        return false;
    const double value = d + m / 60.0 + s / 3600.0;
    return value >= lowDegrees && value <= highDegrees;
}

bool DecimalWithin(std::string_view text, double low, double high) {
    double v;
    return ReadNumber(text, v) && v >= low && v <= high;
}

}  // namespace qtext
