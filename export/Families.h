#pragma once
// The line families of the planar dials as data (layer, array, records, points, switch,
// label), and the one routine that draws a family from a plan: the family's row plus the
// rules of the dial type (point test, absent points, window, walking direction, extended
// copies, where labels stand and when). A dial type's drawing is its list of plans.
#include <functional>
#include <string>

#include "export/Procedures.h"

namespace qexport {

enum class LabelKind { Hour, Azimuth, Elevation, Interval, SignAfter20, SignAfter2 };

struct FamilyRow {
    const char* layer;
    int records;
    int firstPoint;  // the points drawn, in increasing order
    int lastPoint;
    bool (*on)(const DialData& dial);
    // Points from..to of a record (walked downwards when from > to).
    Span (*span)(const DialData& dial, int record, int from, int to);
    double (*value)(const DialData& dial, int record);  // the record's hour, azimuth or altitude
    bool italianHalf;  // whole records start with OreItaliche: the bell-tower hours are the odd ones
    LabelKind label;
};

// The families of the planar dials, as the exports name and number them.
extern const FamilyRow kItalianFamily;
extern const FamilyRow kBabylonianFamily;
extern const FamilyRow kTwilightFamily;
extern const FamilyRow kTemporalFamily;
extern const FamilyRow kAscendant1Family;
extern const FamilyRow kAscendant2Family;
extern const FamilyRow kEcliptic1Family;
extern const FamilyRow kEcliptic2Family;
extern const FamilyRow kAzimuthFamily;
extern const FamilyRow kElevationFamily;
extern const FamilyRow kFrenchFamily;

enum class Extension {
    None,
    Straight,   // the straight copy through the first two usable points (ExtendedCopy)
    FullCurve,  // the whole curve again by its own pass (the elevation lines)
};

// When a line's end (the last point read) counts as lit, so that its number stands there (when
// it lies inside the label window); otherwise the number stands where the line's drawn part ends.
enum class LabelWhen {
    PassFlag,         // the previous-valid flag after the pass
    LastPointUsable,  // the last point read is present and passes the pass's test
};

// Hour labels: numbers reversed (24 - n) when set.
struct FamilyPlan {
    const FamilyRow* row = nullptr;
    PassRules pass;
    int firstRecord = 0;
    int lastRecord = -1;  // -1: the family's last
    int firstPoint = -1;  // -1: the family's range
    int lastPoint = -1;
    bool backward = false;

    ChordRules chords;  // the PDF page's straight strokes in place of the curve pass

    Extension extension = Extension::None;
    PassRules extensionPass;  // Straight: its test and window; FullCurve: the whole pass
    int extensionFirstPoint = -1;
    int extensionLastPoint = -1;
    int extensionLastRecord = -1;

    LabelWhen labelWhen = LabelWhen::PassFlag;
    // South of the equator the number stands at the line's other end (OwnPlaceFirstWalked); the
    // dials whose walk does not follow the declination (the equatorial faces, walked from their
    // own lit solstice, and the single-thread dial's year) keep their end.
    bool ownPlaceByHemisphere = true;
    ClipWindow labelWindow;
    Vec2 labelOffset;
    // The dial is its northern twin turned upside down (the ground and the polar plane south of
    // the equator): the hour and azimuth numbers stand above their places, turned with it.
    bool numbersAbove = false;
    bool reverseLabel = false;
    bool labelRecordZero = true;
    // Sign marks: which segment ends count (all when empty).
    std::function<bool(const SpanPoint&)> countSegment;
    IntervalLabels::Placement interval;
    bool intervalWrite = true;
};

// The families whose lines are straight and get straight extended copies (Italian,
// Babylonian, both ascendant, azimuth, French).
bool HasStraightCopy(const FamilyRow& row);
bool IsAscendant(const FamilyRow& row);

// A plan with the family's defaults and the given pass rules; the labels are tested against
// the pass's window.
FamilyPlan PlanOf(const FamilyRow& row, const PassRules& pass);
// The elevation lines of the plane dials: their own points need `lit` and the Defined flag; the
// whole curves, where `lit` alone holds, are drawn again as the extended copy.
void PlanElevationLines(FamilyPlan& plan, const LitTest& lit);

// The family's numbers are asked of the drawing's `numbers`, which writes them (Write).
void DrawFamily(VectorSink& sink, const DialData& dial, const FamilyPlan& plan, double labelHeight,
                DrawingNumbers& numbers);

// The eleven families of the plane dials in the order every such dial draws them, each from the
// plan the dial type makes of it, then their numbers.
void DrawPlanarFamilies(VectorSink& sink, const DialData& dial,
                        const std::function<FamilyPlan(const FamilyRow& row)>& planOf, double labelHeight,
                        DrawingNumbers& numbers);

}  // namespace qexport
