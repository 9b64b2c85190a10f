#pragma once
// Constants of the dial computation. Angles turn into radians and back with these factors (those
// of a pi taken as 3.14159265358979); the obliquity is 23.44 degrees in the same measure.

#include "astro/Angles.h"

inline constexpr double kDialPi = qastro::kTruncatedPi;
inline constexpr double kDegToRad = qastro::kTruncatedDegToRad;
inline constexpr double kRadToDeg = qastro::kTruncatedRadToDeg;
inline constexpr double kObliquity = 0.4091051766674705;  // radians
