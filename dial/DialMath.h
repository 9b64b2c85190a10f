#pragma once
// Constants of the dial computation. Angles turn into radians and back with these factors (those
// of a pi taken as 3.14159265358979); the obliquity is 23.44 degrees in the same measure.

inline constexpr double kDialPi = 3.14159265358979;
inline constexpr double kDegToRad = 0.017453292519943278;
inline constexpr double kRadToDeg = 57.29577951308239;
inline constexpr double kObliquity = 0.4091051766674705;  // radians
