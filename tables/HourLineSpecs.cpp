// The families of hour lines as tables: one spec each (see HourLineSpec.h).
#include "tables/HourLineSpec.h"

#include "dial/DialFamilies.h"

namespace qtables {

namespace {

// Each number is a bit position in the set: 0 to 4 and 11 give 0x81F.
constexpr TypeSet kStraightLineTypes = Types({0, 1, 2, 3, 4, 11});

// The accessors return pointers into the dial record, valid only as long as it is. Types 5 and 6
// have an angle but no intercepts.
const HourLineSpec kFrench = {
    .family = Family::French,
    .shortLabel = "Franc.",
    .longLabel = "Francesi",
    .arrays = {49, [](const DialData& d, int r) { return d.FrenchLines[r].Hour; },
               [](const DialData& d, int r) { return d.FrenchLines[r].DatePoints.data(); },
               [](const DialData& d, int r) { return d.MonoFrenchCurves[r].Points.data(); },
               [](const DialData& d, int r) { return d.FrenchCurves[r].Points.data(); }},
    .dateCells = PointCells::DistanceAndPair,
    .monthCells = PointCells::Pair,
    .angle = [](const DialData& d, int r) { return d.FrenchLines[r].Angle; },
    .angleTypes = Types({0, 1, 2, 3, 4, 5, 6, 11}),
    .analemmaticLayout = true,
    .interceptTypes = kStraightLineTypes,
};

// A new spec must be listed here as well, or HourLineSpecOf returns nullptr for its family; with
// two of one family, the first wins.
const HourLineSpec* const kSpecs[] = {&kFrench};

}  // namespace

const HourLineSpec* HourLineSpecOf(Family family) {
    for (const HourLineSpec* s : kSpecs)
        if (s->family == family) return s;
    return nullptr;
}

}  // namespace qtables
