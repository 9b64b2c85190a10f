#include "dial/DailyTables.h"

#include <cmath>

namespace {

// kEquationOfTimeTable (minutes, mean minus apparent) and kDeclinationTable (degrees),
// written by astro/generator/GenerateDailyTables.cpp.
#include "astro/generator/DailyTablesData.inc"

constexpr int kDays = 365;

double ByDay(const double (&table)[kDays], int day) {
    if (day < 0) day = 0;
    if (day > kDays - 1) day = kDays - 1;
    return table[day];
}

// Linear interpolation on a year that closes on itself: after 31 December comes 1 January.
// Days outside (0, 365), and values that are not numbers, read 1 January.
double AtDay(const double (&table)[kDays], double x) {
    if (!(x > 0 && x < kDays)) return table[0];
    const int i = static_cast<int>(std::floor(x));
    const double f = x - i;
    const double next = i + 1 < kDays ? table[i + 1] : table[0];
    return table[i] + f * (next - table[i]);
}

}  // namespace

double EquationOfTimeByDay(int day) { return ByDay(kEquationOfTimeTable, day) * 60; }

double EquationOfTimeAt(double day) { return AtDay(kEquationOfTimeTable, day) * 60; }

double SunDeclinationByDay(int day) { return ByDay(kDeclinationTable, day); }

double SunDeclinationAt(double day) { return AtDay(kDeclinationTable, day); }
