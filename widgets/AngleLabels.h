#pragma once
// The labels over a pair of angle fields (a d:m:s edit and a decimal edit at the same place):
// each names the unit of the field shown. The parameters sheet, the places editor and the
// declination wizard share them.
namespace qui {

struct AngleLabels {
    const char* dms;
    const char* decimal;
    const char* For(bool decimalForm) const { return decimalForm ? decimal : dms; }
};
inline constexpr AngleLabels kLatitudeLabels{"Latitudine [g:m:s]", "Latitudine [gradi]"};
inline constexpr AngleLabels kLongitudeLabels{"Longitudine [g:m:s]", "Longitudine [gradi]"};
inline constexpr AngleLabels kWallAngleLabels{"[g:m:s]", "[gradi]"};  // under the group's name

}  // namespace qui
