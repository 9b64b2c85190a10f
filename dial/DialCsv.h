#pragma once
// Writes the computed points of a DialData as CSV, one line per point, for checking the dial
// computation from the command line (qtool dial). Header line:
//   family,record,point,Aux,X,Y,Azimuth,Altitude,Valid
// `family` names the array (and its part: "FrenchLines.DatePoints", "ElevationLines.Branch1",
// ...), `record` and `point` are indexes into it; Valid is filled on elevation points only, and
// AnalemmaticScale rows carry only X and Y. Numbers are written with 17 significant digits.
// Which arrays and how many points are written follows the current dial type: the arrays the
// type fills and the points of them that it uses.
#include <ostream>
#include <string>

#include "dial/DialData.h"

void WriteDialCsv(const DialData& dial, std::ostream& out);

// Appends a number as qtext::Format("%.17g") writes it, byte for byte, only faster.
void AppendCsvNumber(std::string& out, double value);
