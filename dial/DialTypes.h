#pragma once
// Internal to the dial computation: what the frame (ComputeDial.cpp) hands to a dial type, and
// one entry point per dial type. See the top of ComputeDial.cpp for how a type slots in.
#include "dial/DialData.h"

// What the prologue of ComputeDial has worked out for every type.
struct DialFrame {
    double Latitude;              // phi
    double LongitudeError;        // LE, degrees (also stored in the record)
    double HoursCorrection;       // c = LE / 15, hours
    double LemniscateCorrection;  // LE of the lemniscates' own time reference, degrees
};

// One function per dial type. Each writes the plane constants and every array its type owns.
void ComputeVerticalDial(DialData& dial, const DialFrame& frame);     // 0, VerticalDial.cpp
void ComputeHorizontalDial(DialData& dial, const DialFrame& frame);   // 1, HorizontalDial.cpp
void ComputePolarDial(DialData& dial, const DialFrame& frame);        // 2, PolarDial.cpp
void ComputeNorthEquatorialDial(DialData& dial, const DialFrame& frame);  // 3, EquatorialDials.cpp
void ComputeSouthEquatorialDial(DialData& dial, const DialFrame& frame);  // 4, EquatorialDials.cpp
void ComputeHorizontalAnalemmaticDial(DialData& dial, const DialFrame& frame);  // 5, AnalemmaticDials.cpp
void ComputeVerticalAnalemmaticDial(DialData& dial, const DialFrame& frame);    // 6, AnalemmaticDials.cpp
void ComputeHorizontalOrthographicDial(DialData& dial, const DialFrame& frame);  // 7, OrthographicDials.cpp
void ComputeHorizontalAstrolabeDial(DialData& dial, const DialFrame& frame);     // 8, AstrolabeDials.cpp
void ComputeVerticalOrthographicDial(DialData& dial, const DialFrame& frame);    // 9, OrthographicDials.cpp
void ComputeVerticalAstrolabeDial(DialData& dial, const DialFrame& frame);      // 10, AstrolabeDials.cpp
void ComputeInclinedDial(DialData& dial, const DialFrame& frame);      // 11, InclinedDial.cpp
void ComputeSingleThreadDial(DialData& dial, const DialFrame& frame);  // 12, SingleThreadDial.cpp
void ComputeShepherdDialByDeclination(DialData& dial, const DialFrame& frame);  // 13, ShepherdDials.cpp
void ComputeShepherdDialByDay(DialData& dial, const DialFrame& frame);          // 14, ShepherdDials.cpp
