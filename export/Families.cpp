/*
 * Draws the families of hour, sign, azimuth and elevation lines from a table of constant rows,
 * each naming its layer, switch, curve array, point range and kind of label. A caller starts from
 * PlanOf, adjusts the plan for its dial, and DrawFamily combines plan and row: first the extended
 * copies, then the lines themselves, asking for a number as each line ends. DrawPlanarFamilies
 * runs the rows in a fixed order through one shared DrawingNumbers and writes the numbers last.
 * Rows are recognised by their address, so plans must point at these objects and not at copies.
 */
#include "export/Families.h"

#include <cmath>

namespace qexport {

namespace {

// The array is a template argument, so each instantiation is a separate function with the same
// signature that a row can hold. The record index is not checked here: a plan that raises the last
// record must stay inside the array.
template <auto Member>
Span CurvesSpan(const DialData& dial, int record, int from, int to) {
    return PointSpan((dial.*Member)[record].Points.data(), from, to);
}

template <auto Member>
double CurvesValue(const DialData& dial, int record) {
    return (dial.*Member)[record].Value;
}

// Elevation curves have their own span builder and run over points 0 to 360, where the other
// families stop at 94.
Span ElevationCurvesSpan(const DialData& dial, int record, int from, int to) {
    return ElevationSpan(dial.ElevationCurves[record].Points.data(), from, to);
}

// Two switches share the one Italian family. Either turns it on; which records then count as whole
// is settled by the starting flag in DrawFamily.
bool ItalianOn(const DialData& d) { return d.OreItaliche || d.OreCampanile; }

}  // namespace

// clang-format off
const FamilyRow kItalianFamily = {"italic lines", 48, 0, 94, ItalianOn,
    CurvesSpan<&DialData::ItalianCurves>, CurvesValue<&DialData::ItalianCurves>, true, LabelKind::Hour};
const FamilyRow kBabylonianFamily = {"babilonic lines", 48, 0, 94, [](const DialData& d) { return d.OreBabilonesi != 0; },
    CurvesSpan<&DialData::BabylonianCurves>, CurvesValue<&DialData::BabylonianCurves>, false, LabelKind::Hour};
const FamilyRow kTwilightFamily = {"twilight lines", 48, 0, 94, [](const DialData& d) { return d.OreCrepuscolari != 0; },
    CurvesSpan<&DialData::TwilightCurves>, CurvesValue<&DialData::TwilightCurves>, false, LabelKind::Hour};
const FamilyRow kTemporalFamily = {"temporal lines", 25, 0, 94, [](const DialData& d) { return d.OreTemporali != 0; },
    CurvesSpan<&DialData::TemporalCurves>, CurvesValue<&DialData::TemporalCurves>, false, LabelKind::Interval};
// Both ascendant rows read the same curves and split each at a point: 0 to 46 here, 47 to 94 in
// the second row, with no point in common.
const FamilyRow kAscendant1Family = {"ascendant1 lines", 25, 0, 46, [](const DialData& d) { return d.Ascendenti1 != 0; },
    CurvesSpan<&DialData::AscendantCurves>, CurvesValue<&DialData::AscendantCurves>, false, LabelKind::SignAfter20};
const FamilyRow kAscendant2Family = {"ascendant2 lines", 25, 47, 94, [](const DialData& d) { return d.Ascendenti2 != 0; },
    CurvesSpan<&DialData::AscendantCurves>, CurvesValue<&DialData::AscendantCurves>, false, LabelKind::SignAfter2};
// The ecliptic halves share point 47, so the two pieces of a curve meet there when both are
// switched on.
const FamilyRow kEcliptic1Family = {"ecliptic1 lines", 25, 0, 47, [](const DialData& d) { return d.Eclittiche1 != 0; },
    CurvesSpan<&DialData::EclipticCurves>, CurvesValue<&DialData::EclipticCurves>, false, LabelKind::Interval};
const FamilyRow kEcliptic2Family = {"ecliptic2 lines", 25, 47, 94, [](const DialData& d) { return d.Eclittiche2 != 0; },
    CurvesSpan<&DialData::EclipticCurves>, CurvesValue<&DialData::EclipticCurves>, false, LabelKind::Interval};
const FamilyRow kAzimuthFamily = {"azimut lines", 37, 0, 94, [](const DialData& d) { return d.LineeAzimut != 0; },
    CurvesSpan<&DialData::AzimuthCurves>, CurvesValue<&DialData::AzimuthCurves>, false, LabelKind::Azimuth};
const FamilyRow kElevationFamily = {"elevation lines", 19, 0, 360, [](const DialData& d) { return d.LineeAltezza != 0; },
    ElevationCurvesSpan, CurvesValue<&DialData::ElevationCurves>, false, LabelKind::Elevation};
const FamilyRow kFrenchFamily = {"french lines", 48, 0, 94, [](const DialData& d) { return d.OreFrancesi != 0; },
    CurvesSpan<&DialData::FrenchCurves>, CurvesValue<&DialData::FrenchCurves>, false, LabelKind::Hour};
// clang-format on

bool IsAscendant(const FamilyRow& row) { return &row == &kAscendant1Family || &row == &kAscendant2Family; }

bool HasStraightCopy(const FamilyRow& row) {
    return &row == &kItalianFamily || &row == &kBabylonianFamily || IsAscendant(row) || &row == &kAzimuthFamily ||
           &row == &kFrenchFamily;
}

// Call this after PlanOf, since it overwrites the light tests of both passes. The copy follows the
// full curve with the plain test, while the line proper takes the IfDefined form of it.
void PlanElevationLines(FamilyPlan& plan, const LitTest& lit) {
    plan.extension = Extension::FullCurve;
    plan.extensionPass.usable = lit;
    plan.pass.usable = lit.IfDefined();
}

FamilyPlan PlanOf(const FamilyRow& row, const PassRules& pass) {
    FamilyPlan plan;
    plan.row = &row;
    plan.pass = pass;
    plan.extensionPass = pass;
    plan.labelWindow = pass.window;
    return plan;
}

namespace {

const char* LabelFormat(LabelKind kind) { return kind == LabelKind::Azimuth ? "%4d" : "%2d"; }

// Whole and half records: the flag is inverted at the start of every record; records whose
// flag is then clear are whole.
struct HalfFlag {
    bool half;
    bool NextIsWhole() {
        half = !half;
        return !half;
    }
};

}  // namespace

// Numbers are only asked for here, so a caller using this directly must still call Write on them.
// A family that is switched off leaves both sink and numbers untouched.
void DrawFamily(VectorSink& sink, const DialData& dial, const FamilyPlan& plan, double labelHeight,
                DrawingNumbers& numbers) {
    const FamilyRow& row = *plan.row;
    if (!row.on(dial)) return;
    // A start of true makes the first record whole, then every second one: 0, 2, 4. With
    // OreItaliche off and only OreCampanile on, the start is false and records 1, 3, 5 are whole
    // instead. The count begins at plan.firstRecord, so an odd first record shifts the pattern
    // too.
    const bool halfStart = row.italianHalf ? dial.OreItaliche != 0 : true;
    // A negative plan value means the row's own. The last record is inclusive: 48 records end at
    // 47, and a plan that sets 48 draws a 49th.
    const int lastRecord = plan.lastRecord < 0 ? row.records - 1 : plan.lastRecord;
    const int first = plan.firstPoint < 0 ? row.firstPoint : plan.firstPoint;
    const int last = plan.lastPoint < 0 ? row.lastPoint : plan.lastPoint;

    if (plan.extension != Extension::None && dial.ExtendLines) {
        sink.SetLayer("extended lines");
        const int extLastRecord = plan.extensionLastRecord < 0 ? lastRecord : plan.extensionLastRecord;
        HalfFlag flag{halfStart};
        for (int r = plan.firstRecord; r <= extLastRecord; ++r) {
            // The flag must turn before the Mezzore test; if skipped records did not turn it, the
            // alternation would be lost.
            const bool whole = flag.NextIsWhole();
            if (!whole && !dial.Mezzore) continue;
            if (plan.extension == Extension::Straight) {
                // The straight copy ignores plan.backward and may have its own end points. It is
                // dotted for whole and half records alike, whereas a full curve keeps the stroke
                // of its line.
                const int ef = plan.extensionFirstPoint < 0 ? first : plan.extensionFirstPoint;
                const int el = plan.extensionLastPoint < 0 ? last : plan.extensionLastPoint;
                ExtendedCopy(sink, row.span(dial, r, ef, el), plan.extensionPass.usable, plan.extensionPass.window,
                             Stroke::Dotted);
            } else {
                RunPass(sink, row.span(dial, r, plan.backward ? last : first, plan.backward ? first : last),
                        plan.extensionPass, whole ? Stroke::Solid : Stroke::Dotted);
            }
        }
    }

    // The copies above may have left another layer in force.
    sink.SetLayer(row.layer);
    // The ecliptic numerals of the second half stand only when the first half has none.
    const bool writeIntervals = plan.intervalWrite && !(&row == &kEcliptic2Family && dial.Eclittiche1);
    // The numbers are asked for as the lines are drawn, and placed after them; the lines keep their
    // pieces for them.
    PassRules pass = plan.pass;
    pass.keepPieces = true;
    HalfFlag flag{halfStart};
    IntervalLabels intervals;
    for (int r = plan.firstRecord; r <= lastRecord; ++r) {
        const bool whole = flag.NextIsWhole();
        if (!whole && !dial.Mezzore) continue;
        const Span span = row.span(dial, r, plan.backward ? last : first, plan.backward ? first : last);
        const Stroke stroke = whole ? Stroke::Solid : Stroke::Dotted;
        PassResult res = plan.chords.on ? RunChords(sink, span, pass, plan.chords, stroke)
                                        : RunPass(sink, span, pass, stroke);
        // A line without a last point gets no number or sign, but the interval labels must hear of
        // the gap before it is passed over. Half records skipped by Mezzore do not report one.
        if (!res.hasLast) {
            if (row.label == LabelKind::Interval) intervals.Break();
            continue;
        }
        std::optional<LabelPlace> place;
        // The number goes to the first point walked instead of the last, so the drawn stretch is
        // viewed from its start. That point is tested afresh, by firstUsable where the plan sets
        // it.
        if (plan.ownPlaceByHemisphere && OwnPlaceFirstWalked(dial)) {
            const SpanPoint& own = span.front();
            const bool ownLit = !IsAbsent(own) && Passes(plan.pass.firstUsable.value_or(plan.pass.usable), own);
            place = PlaceOfLabel(own, ownLit, SeenFromStart(res.drawn), plan.labelWindow);
        } else {
            const bool endLit = plan.labelWhen == LabelWhen::PassFlag
                                    ? res.valid
                                    : !IsAbsent(res.last) && Passes(plan.pass.usable, res.last);
            place = PlaceOfLabel(res.last, endLit, res.drawn, plan.labelWindow);
        }
        const std::optional<Vec2> anchor = place ? std::optional<Vec2>(place->at) : std::nullopt;
        const double value = row.value(dial, r);
        switch (row.label) {
            case LabelKind::Hour:
            case LabelKind::Azimuth:
            case LabelKind::Elevation: {
                if (!whole || !anchor || (r == 0 && !plan.labelRecordZero)) break;
                if (row.label == LabelKind::Azimuth && RepeatsAzimuthZero(plan.firstRecord, r)) break;
                // Reversed numbers count down from 24: a value of 18 is shown as 6.
                const double shown = plan.reverseLabel ? 24 - std::trunc(value) : value;
                const bool above = plan.numbersAbove && row.label != LabelKind::Elevation;
                // A number above its line has its vertical offset mirrored and hangs by its bottom
                // edge: an offset of (0, 2) becomes (0, -2). Elevation numbers never go above.
                const Vec2 offset = above ? Vec2{plan.labelOffset.x, -plan.labelOffset.y} : plan.labelOffset;
                // The anchor was found with the plan's label window, but the number is given the
                // plain one. The pieces are moved out, so res.drawn must not be read after this.
                numbers.Ask(sink, row.layer, PlainWindow(dial), *anchor, {anchor->x + offset.x, anchor->y + offset.y},
                            IntegerText(LabelFormat(row.label), shown), labelHeight,
                            above ? TextAnchor::BottomCenter : TextAnchor::TopCenter, std::move(res.drawn.pieces));
                break;
            }
            case LabelKind::Interval:
                intervals.After(sink, place, whole, value, plan.labelWindow, PlainWindow(dial), writeIntervals,
                                plan.interval, labelHeight, numbers, row.layer, std::move(res.drawn.pieces));
                break;
            case LabelKind::SignAfter20:
            case LabelKind::SignAfter2: {
                // This anchor hides the outer one: the sign stands at the 20th or 2nd counted
                // segment end, not at the line's end. It is written at once, without passing
                // through the shared numbers.
                SpanPoint anchor;
                const int n = row.label == LabelKind::SignAfter20 ? 20 : 2;
                if (whole && NthCountedEnd(res.ends, n, plan.countSegment, anchor))
                    sink.SymbolText(At(anchor), SignMark(r), labelHeight);
                break;
            }
        }
    }
}

// planOf is called for every row, even one switched off, because DrawFamily tests the switch
// afterwards. The order of the list is also the order in which numbers are asked for.
void DrawPlanarFamilies(VectorSink& sink, const DialData& dial,
                        const std::function<FamilyPlan(const FamilyRow& row)>& planOf, double labelHeight,
                        DrawingNumbers& numbers) {
    static const FamilyRow* const kOrder[] = {&kItalianFamily,   &kBabylonianFamily, &kTwilightFamily, &kTemporalFamily,
                                              &kAscendant1Family, &kAscendant2Family, &kEcliptic1Family, &kEcliptic2Family,
                                              &kAzimuthFamily,   &kElevationFamily,  &kFrenchFamily};
    for (const FamilyRow* row : kOrder) DrawFamily(sink, dial, planOf(*row), labelHeight, numbers);
    numbers.Write(sink);
}

}  // namespace qexport
