#pragma once
// Daily tables of the equation of time and the sun's declination: 365 values each, indexed by
// the day of a common year (0 = 1 January; a civil date's index is DayOfYear(day, month) - 1).

// Equation of time in seconds, mean minus apparent solar time.
double EquationOfTimeByDay(int day);
double EquationOfTimeAt(double day);
// The sun's declination in degrees.
double SunDeclinationByDay(int day);
double SunDeclinationAt(double day);
