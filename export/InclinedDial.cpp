// The inclined dial (11): a plane with its own declination and inclination. A point is lit
// while the sun stands above that plane; with the horizon switch the window stops at the
// dial's horizon line. Labels stand at their point.
#include <cmath>

#include "export/Families.h"
#include "export/GroupDrawings.h"
#include "export/FoldedTriangle.h"

namespace qexport {

namespace {

// The PDF page draws the style's crosses, the folded triangle and the noon line of this type
// dotted grey.
constexpr Stroke kMarks = Stroke::Dotted;

}  // namespace

void DrawInclinedDial(VectorSink& sink, const DialData& d, const OutputPolicy& output) {
    const DrawingSizes s = SizesOf(d);
    const double b = Rad(d.SubstileDistance), a = Rad(d.SubstileHeight), l = d.OrthoStileLength;
    const LitTest lit = LitTest::Elevation(qdial::PlaneFacing(d.Inclination, d.Declination,
                                                              qdial::PlaneFacing::Form::HeightAtan,
                                                              qdial::AngleTurn::PiOver180));
    const Vec2 o{0, 0};
    const bool meets = std::fabs(d.SubstileHeight) >= d.StyleLimitAngle;
    const Vec2 pm{-l * std::sin(b), -l * std::cos(b)}, pp{l * std::sin(b), l * std::cos(b)};
    const double dist = std::fabs(l / std::tan(a));
    const Vec2 c{-dist * std::sin(b), -dist * std::cos(b)};

    KeepingClear style(sink, PlainWindow(d), s.labelHeight);
    style.SetLayer("style");
    if (meets) {
        Cross(style, kMarks, o, s.crossX, -s.crossY);
        Cross(style, kMarks, c, s.crossX, -s.crossY);
        style.Circle(o, s.circle);
        style.Circle(c, s.circle);
        Path(style, Stroke::Solid, {o, c});
    } else {
        Cross(style, kMarks, pm, s.crossX, -s.crossY);
        Cross(style, kMarks, pp, s.crossX, -s.crossY);
        Path(style, Stroke::Solid, {pm, pp});
        style.Circle(o, s.circle);
        Cross(style, kMarks, o, s.crossX, -s.crossY);
    }
    sink.SetLayer("folded triangle");
    if (d.DrawTriangle) DrawFoldedTriangle(sink, d, kMarks, true);

    const ClipWindow clip = KeepingHorizonLine(WindowCutAtSunrise(d, true), d);
    const Vec2 offset = output.labelsHang ? Vec2{0, s.labelDrop} : Vec2{};

    const std::vector<TextBox> marks = DrawDateLines(sink, d, FaceDateRules(lit, clip), s.labelHeight);
    DrawFaceHorizon(sink, d, lit);

    PassRules lines;
    lines.usable = lit;
    lines.window = clip;
    lines.absent = AbsentRule::EndsRun;
    PassRules ascendant = lines;
    ascendant.window = ClippedAs(WindowAboveAxis(d), clip);
    // Chords, where the output strokes the straight families so: the hour and azimuth lines
    // anchored inside the drawing window itself (and the clip window, as every chord), passing
    // over what leaves the clip window and broken by absent points; the ascendant lines as every
    // other dial's.
    ChordRules straight;
    straight.on = output.straightChords;
    straight.absentEndsRun = true;
    straight.ownAnchorWindow = true;
    straight.anchorWindow = PlainWindow(d);
    straight.leavingPassedOver = true;
    ChordRules ascendantChords;
    ascendantChords.on = output.straightChords;
    DrawingNumbers numbers;
    numbers.Stand(marks);  // the dates' glyphs, which the numbers keep clear of
    numbers.KeepOff(style.Drawn(), d.DialType);  // and the style and its foot
    DrawPlanarFamilies(sink, d, [&](const FamilyRow& row) {
        FamilyPlan f = PlanOf(row, IsAscendant(row) ? ascendant : lines);
        f.labelWhen = LabelWhen::LastPointUsable;
        f.labelOffset = offset;
        f.interval.offset = offset;
        if (IsAscendant(row)) {
            if (output.inclinedAscendantCopies) f.extension = Extension::Straight;
            f.chords = ascendantChords;
        } else if (HasStraightCopy(row)) {
            f.extension = Extension::Straight;
            f.chords = straight;
        }
        if (&row == &kElevationFamily) PlanElevationLines(f, lit);
        return f;
    }, s.labelHeight, numbers);

    sink.SetLayer("analemma");
    DrawLemniscates(sink, d, LemniscatesLitIn(lit, clip, offset), s.labelHeight, numbers);
    sink.SetLayer("noon line");
    DrawNoonLine(sink, d, lit, clip, kMarks, {}, s.labelHeight);
}

}  // namespace qexport
