#pragma once
// What the DXF file and the PDF page draw their own way, as data. Each back end hands the
// drawing its record and a drawing reads the field it needs; no drawing asks which output it is
// drawn for. A new difference between the outputs is a new field here, set in both records.
#include "export/Procedures.h"

namespace qexport {

// Where a family's labels stand on a shepherd's dial: offsets from the label point in the
// output's label unit, one for the records up to `lastEarly` and one for those after; the
// interval labels stand at the midpoint between two lines, or at this line's label point when
// `atEnd`.
struct LabelPlacement {
    Vec2 early;
    Vec2 late;
    int lastEarly = 48;
    TextAnchor anchor = TextAnchor::TopCenter;
    bool atEnd = false;
    Vec2 Offset(int record, double unit) const {
        const Vec2 o = record <= lastEarly ? early : late;
        return {o.x * unit, o.y * unit};
    }
};

// The shepherd's dials (13, 14).
struct ShepherdOutput {
    bool dateLabels;        // the signs between the date lines (of the dial by the signs)
    bool monthNumbers;      // the month numbers between the date lines (of the dial by the months)
    double courseBreakDeg;  // the ascendant 2 and ecliptic lines break below this altitude
    bool unitIsTextSize;    // label offsets in the chosen text size (else in W)
    LabelPlacement hours;   // Italian, Babylonian, twilight
    LabelPlacement temporal;
    LabelPlacement ecliptic1;
    LabelPlacement ecliptic2;
    LabelPlacement azimuth;
    LabelPlacement elevation;
    LabelPlacement french;  // and the lemniscates
};

struct OutputPolicy {
    // The labels of the polar, equatorial, inclined and horizontal (1, 7, 8) dials hang one
    // label drop below their point; else they stand at it.
    bool labelsHang;
    // The straight hour families of types 0, 1, 2, 3, 4 and 11 are stroked as chords from an
    // anchor in place of the curve pass.
    bool straightChords;
    // Types 7 and 8: the ascendant lines are walked as the other families, over points 0..47
    // (and 47..94), an absent point ending the run.
    bool azimuthalAscendantAsOthers;
    // Type 11: the ascendant lines get their extended copies.
    bool inclinedAscendantCopies;
    // Types 9 and 10: the reversed Italian and twilight labels, the lemniscates and the noon line.
    bool pointVerticalComplete;
    // Types 5 and 6: the additional date is placed, and the French labels raised, by the page's
    // width (else the date by the ellipse's height, the labels at their point).
    bool analemmaticByPageWidth;
    // Type 12: the dates' bottom just above their point (else at it), and the French lines lit
    // where the sun stands more than this above the plane (degrees).
    bool singleThreadDatesRaised;
    double singleThreadFrenchAboveDeg;
    ShepherdOutput shepherd;
};

extern const OutputPolicy kDxfOutput;
extern const OutputPolicy kPdfOutput;
const OutputPolicy& OutputOf(Target target);

}  // namespace qexport
