#pragma once
// Measurements made by the model from a dial whose parameters are known: the French hour lines
// from 9 to 15 (but noon) through five date lines, the noon line and four points, only where the
// sun lights the dial's face and only on the dial's drawing window (as a user measures a real
// dial), carried into the measuring frame. The checks of the reverse design (tests, qtool
// red-make) fit them back. No wx.
#include <optional>

#include "dial/DialData.h"
#include "dial/DialKinds.h"
#include "dial/MeasuredData.h"

namespace qreverse {

struct KnownDial {
    DialKind type = DialKind::Vertical;  // vertical, horizontal or inclined
    double latitude = 45;
    double declination = 0;
    double gnomon = 25;
    double footX = 0;
    double footY = 0;
    double inclination = 90;
    double distortion = 1;
    // The drawing window in the dial's frame (the gnomon's foot at the origin, before the foot's
    // position and the distortion carry a point into the measuring frame); none: the window a
    // new project gives the gnomon.
    std::optional<DialWindow> window{};
};

// The window MeasureKnownDial measures on.
DialWindow MeasuringWindow(const KnownDial& dial);

// What a measurement gave: the lines and points measured, and how many the reverse design needs
// for the dial's type (its unknowns in local true time, two equations to a line or a point).
struct KnownDialMeasure {
    int measured = 0;
    int needed = 0;
    bool Enough() const { return measured >= needed; }
};

KnownDialMeasure MeasureKnownDial(const KnownDial& dial, MeasuredLines& lines, MeasuredPoints& points);

}  // namespace qreverse
