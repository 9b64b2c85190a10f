// Writes the daily tables of the equation of time and of the Sun's declination
// (DailyTablesData.inc, included by dial/DailyTables.cpp).
//
// Each of the 365 days of a common year (day index 0 = 1 January) takes the values of our
// solar theory (SolarPositionAt) for that date of 2010 at 12 h universal time: the equation of
// time as mean minus apparent solar time in minutes, and the declination in degrees. A set of
// reference days keeps fixed values (the table below); between two reference days the theory's
// curve is shifted by the linear interpolation of its differences from them, so that the
// table passes through every reference value without a step. Some reference days are the
// curve's extremes (the largest and least values of the year, and the equation of time's
// local extremes in May and July): no value of their stretch of the year may pass them, so a
// value that would is held at the extreme's value. Every value is then rounded to 0.01 (ties
// away from zero).
//
//   generate_daily_tables [OUTPUT]      (standard output without OUTPUT)
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/AstroMath.h"
#include "astro/SolarPosition.h"
#include "platform/text/Format.h"

namespace {

constexpr int kDays = 365;
constexpr int kYear = 2010;
constexpr int kHourUt = 12;

struct ReferenceValue {
    int day;       // index 0..364
    double value;  // minutes of time or degrees
};

// Equation of time, mean minus apparent solar time, minutes.
const ReferenceValue kEquationOfTimeReference[] = {
    {0, 3.5},     {1, 3.97},    {31, 13.55},  {40, 14.21},   {59, 12.31},   {90, 3.85},
    {104, 0.03},  {105, -0.2},  {120, -2.89}, {132, -3.63},  {151, -2.11},  {162, -0.09},
    {163, 0.12},  {171, 1.85},  {181, 3.93},  {205, 6.57},   {212, 6.36},   {242, 0.31},
    {243, -0.01}, {273, -10.36}, {304, -16.4}, {305, -16.42}, {334, -10.93}, {354, -1.88},
    {357, -0.39}, {358, 0.11},  {364, 3.03},
};

// Declination of the Sun, degrees.
const ReferenceValue kDeclinationReference[] = {
    {0, -22.99},  {31, -17.07}, {59, -7.45},   {78, -0.02},   {79, 0.38},   {90, 4.68},
    {120, 15.19}, {151, 22.1},  {171, 23.44},  {181, 23.08},  {212, 17.92}, {243, 8.14},
    {264, 0.17},  {265, -0.22}, {273, -3.33},  {304, -14.54}, {334, -21.85}, {354, -23.44},
    {364, -23.07},
};

// A reference day that is an extreme of the curve over the days first..last (wrapping round the
// year when first > last).
struct Extreme {
    int day;
    bool largest;
    int first;
    int last;
};

const Extreme kEquationOfTimeExtremes[] = {
    {40, true, 0, 364},      // the year's largest
    {132, false, 105, 162},  // local least between the April and June zeros
    {205, true, 163, 242},   // local largest between the June and September zeros
    {305, false, 0, 364},    // the year's least
};

const Extreme kDeclinationExtremes[] = {
    {171, true, 0, 364},   // summer solstice
    {354, false, 0, 364},  // winter solstice
};

template <size_t N>
void HoldExtremes(std::vector<double>& values, const Extreme (&extremes)[N]) {
    for (const Extreme& e : extremes) {
        const double limit = values[e.day];
        for (int day = e.first;; day = (day + 1) % kDays) {
            if (e.largest && values[day] > limit) values[day] = limit;
            if (!e.largest && values[day] < limit) values[day] = limit;
            if (day == e.last) break;
        }
    }
}

// Theory values shifted through the reference values. The references are in increasing day
// order; the correction wraps from the last one round to the first across the year's end.
template <size_t N>
std::vector<double> FitThroughReferences(const std::vector<double>& theory,
                                         const ReferenceValue (&references)[N]) {
    std::vector<double> result(kDays);
    for (int day = 0; day < kDays; ++day) {
        // the reference at or before this day, and the next one (wrapping round the year)
        size_t before = N - 1;
        for (size_t k = 0; k < N; ++k)
            if (references[k].day <= day) before = k;
        const size_t after = (before + 1) % N;
        const int d0 = references[before].day;
        int d1 = references[after].day;
        int x = day;
        if (d1 <= d0) d1 += kDays;
        if (x < d0) x += kDays;
        const double c0 = references[before].value - theory[references[before].day];
        const double c1 = references[after].value - theory[references[after].day];
        const double f = d1 == d0 ? 0.0 : static_cast<double>(x - d0) / (d1 - d0);
        result[day] = theory[day] + c0 + f * (c1 - c0);
    }
    for (const ReferenceValue& r : references) result[r.day] = r.value;
    return result;
}

std::string Rounded(double value) {
    std::string text = qtext::Format("%.2f", value);
    if (text == "-0.00") text = "0.00";
    return text;
}

void WriteTable(std::FILE* out, const char* name, const char* comment,
                const std::vector<double>& values) {
    std::fprintf(out, "// %s\n", comment);
    std::fprintf(out, "const double %s[365] = {\n", name);
    for (int day = 0; day < kDays; day += 8) {
        std::string line = "   ";
        for (int k = day; k < day + 8 && k < kDays; ++k) line += " " + Rounded(values[k]) + ",";
        line += qtext::Format("  // %d", day);
        std::fprintf(out, "%s\n", line.c_str());
    }
    std::fprintf(out, "};\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: generate_daily_tables [OUTPUT]\n");
        return 2;
    }
    std::vector<double> equationOfTime(kDays), declination(kDays);
    for (int day = 0; day < kDays; ++day) {
        int dayOfMonth = 0, month = 0;
        DayOfYearToDate(day + 1, &dayOfMonth, &month);
        double longitude, azimuth, altitude, rightAscension, dec, eot, deltaT;
        SolarPositionAt(&longitude, &azimuth, &altitude, &rightAscension, &dec, &eot, &deltaT,
                        kYear, month, dayOfMonth, kHourUt, 0, 0.0, 0, 0, 0.0, 0.0);
        equationOfTime[day] = -eot / 60;  // mean minus apparent, minutes
        declination[day] = dec;
    }
    equationOfTime = FitThroughReferences(equationOfTime, kEquationOfTimeReference);
    declination = FitThroughReferences(declination, kDeclinationReference);
    // Rounded first, so that a value just above an extreme cannot round past it.
    for (double& v : equationOfTime) qtext::ParseDouble(Rounded(v), v);
    for (double& v : declination) qtext::ParseDouble(Rounded(v), v);
    HoldExtremes(equationOfTime, kEquationOfTimeExtremes);
    HoldExtremes(declination, kDeclinationExtremes);

    std::FILE* out = stdout;
    const std::string path = argc == 2 ? argv[1] : "";
    const std::string temporary = path + ".tmp";
    if (!path.empty()) {
        out = std::fopen(temporary.c_str(), "wb");
        if (!out) {
            std::fprintf(stderr, "generate_daily_tables: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    std::fprintf(out,
                 "// Daily tables of the equation of time and of the Sun's declination, one value "
                 "per day of a\n"
                 "// common year (index 0 = 1 January). Generated by "
                 "astro/generator/GenerateDailyTables.cpp\n"
                 "// from the solar theory for %d at %d h universal time, passed through the "
                 "reference days\n"
                 "// and rounded to 0.01. Do not edit: run the generator.\n\n",
                 kYear, kHourUt);
    WriteTable(out, "kEquationOfTimeTable",
               "Equation of time, mean minus apparent solar time, minutes.", equationOfTime);
    std::fprintf(out, "\n");
    WriteTable(out, "kDeclinationTable", "Declination of the Sun, degrees, north positive.",
               declination);
    if (!path.empty()) {
        const bool ok = std::fflush(out) == 0 && !std::ferror(out);
        if (std::fclose(out) != 0 || !ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
            std::remove(temporary.c_str());
            std::fprintf(stderr, "generate_daily_tables: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
