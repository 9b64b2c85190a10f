#pragma once
// Measurements made by the model from a dial whose parameters are known: the French hour lines
// from 9 to 15 (but noon) through five date lines, the noon line and four points, only where the
// sun lights the dial's face (as on a real dial), carried into the measuring frame. The checks of the reverse design (tests, qtool red-make) fit them back.
// No wx.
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
};

void MeasureKnownDial(const KnownDial& dial, MeasuredLines& lines, MeasuredPoints& points);

}  // namespace qreverse
