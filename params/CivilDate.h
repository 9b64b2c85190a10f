#pragma once
// A calendar date of the proleptic Gregorian calendar, as the sheet's date picker holds it.

namespace qparams {

struct CivilDate {
    int Year = 2000;
    int Month = 1;  // 1..12
    int Day = 1;
};
// The date `day` of `month` in `year`, normalised as the C library's mktime does (31 April is
// 1 May, 29 February of a common year is 1 March).
CivilDate NormaliseDate(int year, int month, int day);

inline bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace qparams
