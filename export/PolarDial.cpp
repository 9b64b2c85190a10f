// The polar dial (2): drawn block for block as the horizontal dial, with the sun's height over
// the dial's own face as the test of light and, with the horizon switch, a window cut at the
// end of the sunrise line.
#include <cmath>

#include "export/Families.h"
#include "export/GroupDrawings.h"

namespace qexport {

namespace {

// The PDF page draws the gnomon's cross and the folded triangle of this type dotted grey.
constexpr Stroke kMarks = Stroke::Dotted;

}  // namespace

void DrawPolarDial(VectorSink& sink, const DialData& d, const OutputPolicy& output) {
    const DrawingSizes s = SizesOf(d);
    const double b = Rad(d.SubstileDistance), l = d.OrthoStileLength;
    // The sun above the face.
    const LitTest lit = LitTest::Elevation(
        qdial::PlaneFacing::Tilted(d.Latitude, qdial::PlaneFacing::Form::TiltAsin, qdial::AngleTurn::PiOver180));
    const Vec2 o{0, 0}, p{-l * std::sin(b), -l * std::cos(b)}, q{l * std::sin(b), l * std::cos(b)};

    KeepingClear style(sink, PlainWindow(d), s.labelHeight);
    style.SetLayer("style");
    DrawPlaneGnomon(style, s, kMarks, false, o, p, q);
    sink.SetLayer("folded triangle");
    if (d.DrawTriangle) {
        const Vec2 n{std::cos(b), -std::sin(b)};
        const double k = std::fabs(l);
        Path(sink, kMarks, {o, {l * std::cos(b), -l * std::sin(b)}});
        FoldedOutline(sink, kMarks, p, q, n, k, k);
    }

    const ClipWindow polar = KeepingHorizonLine(WindowCutAtSunrise(d, d.Latitude >= 0), d);
    const Vec2 offset = output.labelsHang ? Vec2{0, s.labelDrop} : Vec2{};

    const std::vector<TextBox> marks = DrawDateLines(sink, d, FaceDateRules(lit, polar), s.labelHeight);
    DrawFaceHorizon(sink, d, lit);

    PassRules breaking;  // an absent point ends the run
    breaking.usable = lit;
    breaking.window = polar;
    breaking.absent = AbsentRule::EndsRun;
    PassRules bridging = breaking;  // an absent point is skipped
    bridging.absent = AbsentRule::Ignored;
    PassRules ascendant = bridging;
    ascendant.window = ClippedAs(WindowAboveAxis(d), polar);

    const ClipWindow plain = PlainWindow(d);
    DrawingNumbers numbers;
    numbers.Stand(marks);  // the dates' glyphs, which the numbers keep clear of
    numbers.KeepOff(style.Drawn(), d.DialType);  // and the style and its foot
    DrawPlanarFamilies(sink, d, [&](const FamilyRow& row) {
        const bool bridged = &row == &kBabylonianFamily || &row == &kAzimuthFamily || &row == &kElevationFamily;
        const PassRules& pass = IsAscendant(row) ? ascendant : bridged ? bridging : breaking;
        const bool copy = HasStraightCopy(row);
        FamilyPlan f = PlanOf(row, pass);
        f.labelOffset = offset;
        f.numbersAbove = d.Latitude < 0;
        f.interval.offset = offset;
        f.labelWindow = polar;
        if (copy) f.extension = Extension::Straight;
        // The PDF page strokes the straight families as chords; an absent point ends one
        // where it ends the curve.
        f.chords.on = copy && output.straightChords;
        f.chords.absentEndsRun = pass.absent == AbsentRule::EndsRun;
        if (&row == &kAscendant2Family) f.countSegment = [plain](const SpanPoint& e) { return plain.Inside(e); };
        if (&row == &kElevationFamily) PlanElevationLines(f, lit);
        return f;
    }, s.labelHeight, numbers);

    sink.SetLayer("analemma");
    DrawLemniscates(sink, d, LemniscatesLitIn(lit, polar, offset), s.labelHeight, numbers);
}

}  // namespace qexport
