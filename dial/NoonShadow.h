#pragma once
// The noon line of a plane dial as the noon shadow draws it: which of the temporal noon's points
// (TemporalCurves record 12, point 0 at the December solstice to point 94 at the June one, all
// on the meridian's line) the line joins, and at which end its bell hangs. The window, the
// printed page, the pictures, the vector drawings and the live dial draw it by this one rule,
// each with its own lit test. No wx.
#include <optional>

#include "dial/DialData.h"
#include "dial/LitTest.h"

namespace qdial {

// Points `first` to `last` (first < last): the run of present points that `lit` lights, where
// the noon shadow falls. Where the noon sun of one solstice is on the face and the other's is
// not (a wall between the tropics, a plane tilted past the vertical), the points run off to
// infinity where the sun crosses the plane, and those beyond lie on the far side of the foot,
// where no shadow falls: they are not lit. The sun crosses a plane at most once between the
// solstices, so the lit points are one run; should rounding split it, the longest run counts.
// `bell` is the run's end in the summer of the dial's hemisphere, the June end north of the
// equator and the December end south of it, so that a southern dial is its northern twin's
// mirror. On a wall facing the equator between the tropics it is the end that runs off.
struct NoonShadow {
    int first = 0, last = 0;
    int bell = 0;  // first or last
    int Other() const { return bell == first ? last : first; }
};

// None where fewer than two noon points are lit.
std::optional<NoonShadow> NoonShadowOf(const DialData& dial, const LitTest& lit);

}  // namespace qdial
