#pragma once
// The calculation tools without their window: an angle reduced into 0..360 and shown in
// decimal degrees and in degrees, minutes and seconds, and a right triangle (angle alpha at A,
// the right angle at B, the sides AB adjacent to alpha, BC opposite it and the hypotenuse AC)
// solved from an angle and a side or from the two sides.
#include <string>
#include <string_view>

namespace qtools {

inline constexpr const char* kTypeANumber = "Digitare un numero.";
inline constexpr const char* kNoTriangle = "Con un angolo di 0 gradi il triangolo non esiste.";

// "---->": the decimal text read as a number and reduced into 0..360 (-30 is 330, 725 is 5,
// 360 and 720 are 360). `message` is set, and nothing else, when the text is not a finite number.
struct ReducedAngle {
    std::string message;
    double degrees = 0;
    std::string decimalText;  // "%.3lf"
};
ReducedAngle ReduceDecimalAngle(std::string_view decimalText);
double ReduceAngle(double degrees);
// "<----": the decimal text of an angle read from the degrees, minutes and seconds.
std::string DecimalText(double degrees);

// The triangle's four fields, as texts.
struct Triangle {
    std::string alpha, ab, bc, ac;
};
// The three "?" buttons: 1085 alpha and AC from AB and BC; 1086 AB and AC from alpha and BC;
// 1087 BC and AC from alpha and AB. The inputs are cleaned (negative sides 0, alpha into
// 0..90) and written back "%.2lf". A message (nothing computed) when an input is not a
// number, or for 1086 when alpha is 0.
inline constexpr int kSolveAlpha = 1085, kSolveAdjacent = 1086, kSolveOpposite = 1087;
std::string SolveTriangle(int button, Triangle& t);
// The triangle the dialog opens with: alpha 30, AB 10.
Triangle StartTriangle();

}  // namespace qtools
