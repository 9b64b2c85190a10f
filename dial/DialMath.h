#pragma once
// Constants of the dial computation, and the guard of its arcsines. Angles turn into radians
// and back with these factors (those of a pi taken as 3.14159265358979); the obliquity is 23.44
// degrees in the same measure.

#include <algorithm>
#include <cmath>

#include "astro/Angles.h"

inline constexpr double kDialPi = qastro::kTruncatedPi;
inline constexpr double kDegToRad = qastro::kTruncatedDegToRad;
inline constexpr double kRadToDeg = qastro::kTruncatedRadToDeg;
inline constexpr double kObliquity = 0.4091051766674705;  // radians

// The arcsine of a value that rounding may have carried a hair past ±1 (NaN stays NaN).
inline double ClampedAsin(double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }
