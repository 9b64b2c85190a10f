// ComputeDial: the frame of the dial computation.
//
// How a dial type slots in
// ------------------------
// The frame below runs the prologue (LongitudeError, the lemniscates' correction) and then calls
// one function per dial type, declared in dial/DialTypes.h. A type's function lives in a file of
// its own (dial/VerticalDial.cpp, dial/HorizontalDial.cpp, dial/InclinedDial.cpp, ...) and does
// only what the type adds:
//   1. writes the plane constants (AssoStileLength, SubstileDistance, SubstileHeight);
//   2. writes the French hour records' Hour (dialfamilies::SetFrenchHours), Angle and the
//      date-point lengths (Aux of DatePoints 0..6);
//   3. describes its plane as a small object with Azimuth(A) (the plane azimuth of a sun
//      azimuth) and Project(a, h, x, y) (the point cast by a sun at plane azimuth a and altitude
//      h), and passes it to dialfamilies::FillAllFamilies (dial/DialFamilies.h), which fills
//      every line family in the usual order; a type that places some families differently calls
//      the family functions one by one and writes its own for the rest.
// Adding a type is therefore one new file plus one case line in the switch below, and one row of
// dial/DialKinds.h: its number and what it is (plane, table layout, drawing, sheet family), which
// every grouping of types in the program reads.
#include <cmath>

#include "dial/DialData.h"
#include "dial/DialTypes.h"

namespace {

// Correction between local solar time and a time reference, degrees: 0 for local true time
// (99); otherwise the zone plus its additional minutes (with the zone's sign, zone 0 counting
// as positive) plus the longitude.
double TimeReferenceCorrection(int referenceTime, std::uint32_t additionalMinutes,
                               double longitude) {
    if (referenceTime == 99) return 0;
    return std::copysign(static_cast<double>(additionalMinutes),
                         static_cast<double>(referenceTime)) *
               0.25 +
           referenceTime * 15.0 + longitude;  // in doubles: a damaged zone cannot overflow
}

}  // namespace

void DialData::ComputeDial() {
    LongitudeError = TimeReferenceCorrection(ReferenceTime, AdditionalMinutes, Longitude);
    DialFrame frame;
    frame.Latitude = Latitude;
    frame.LongitudeError = LongitudeError;
    frame.HoursCorrection = LongitudeError / 15;
    frame.LemniscateCorrection =
        TimeReferenceCorrection(LReferenceTime, LAdditionalMinutes, Longitude);

    switch (DialType) {
    case DialKind::Vertical: ComputeVerticalDial(*this, frame); break;
    case DialKind::Horizontal: ComputeHorizontalDial(*this, frame); break;
    case DialKind::Polar: ComputePolarDial(*this, frame); break;
    case DialKind::NorthEquatorial: ComputeNorthEquatorialDial(*this, frame); break;
    case DialKind::SouthEquatorial: ComputeSouthEquatorialDial(*this, frame); break;
    case DialKind::HorizontalAnalemmatic: ComputeHorizontalAnalemmaticDial(*this, frame); break;
    case DialKind::VerticalAnalemmatic: ComputeVerticalAnalemmaticDial(*this, frame); break;
    case DialKind::HorizontalOrthographic: ComputeHorizontalOrthographicDial(*this, frame); break;
    case DialKind::HorizontalAstrolabe: ComputeHorizontalAstrolabeDial(*this, frame); break;
    case DialKind::VerticalOrthographic: ComputeVerticalOrthographicDial(*this, frame); break;
    case DialKind::VerticalAstrolabe: ComputeVerticalAstrolabeDial(*this, frame); break;
    case DialKind::Inclined: ComputeInclinedDial(*this, frame); break;
    case DialKind::SingleThread: ComputeSingleThreadDial(*this, frame); break;
    case DialKind::ShepherdByDeclination: ComputeShepherdDialByDeclination(*this, frame); break;
    case DialKind::ShepherdByDay: ComputeShepherdDialByDay(*this, frame); break;
    default:
        ReportDialMessage("Error in the dial type number !");
        return;
    }
}
