// The vertical dials (0), and the vertical orthographic azimuthal (9) and astrolabe (10) dials,
// whose gnomon is a point at the origin. A point is lit while the sun stands in front of the
// wall (azimuth strictly within 90 degrees of the wall's normal); labels hang just below
// their point.
#include <cmath>

#include "export/Families.h"
#include "export/GroupDrawings.h"
#include "render/LineFamilies.h"

namespace qexport {

namespace {

// The PDF page draws the gnomon's crosses, the folded triangle and the noon line of these types
// dashed in the colour in force.
constexpr Stroke kMarks = Stroke::DashedInForce;

}  // namespace

void DrawVerticalDials(VectorSink& sink, const DialData& d, const OutputPolicy& output) {
    const DrawingSizes s = SizesOf(d);
    const bool point = d.DialType != DialKind::Vertical;  // types 9 and 10: the gnomon's foot is the style
    const double sd = Rad(d.SubstileDistance), osl = d.OrthoStileLength;
    const double phi = Rad(d.Latitude), dec = Rad(d.Declination);
    const double l = point ? 0
                           : d.AssoStileLength * std::sqrt(std::pow(std::sin(phi), 2) +
                                                            std::pow(std::cos(phi), 2) * std::pow(std::sin(dec), 2));
    const Vec2 o{0, 0}, t{-std::sin(sd) * l, -std::cos(sd) * l};
    const bool flat = std::fabs(d.SubstileHeight) < d.StyleLimitAngle;
    const Vec2 p1{-std::sin(sd) * osl, -std::cos(sd) * osl}, p2{std::sin(sd) * osl, std::cos(sd) * osl};

    KeepingClear style(sink, PlainWindow(d), s.labelHeight);
    style.SetLayer("style");
    DrawPlaneGnomon(style, s, kMarks, !flat, t, p1, p2);
    sink.SetLayer("folded triangle");
    if (d.DrawTriangle) {
        const Vec2 f{std::cos(sd) * osl, -std::sin(sd) * osl};
        if (!flat) {
            Path(sink, kMarks, {o, f, t});
        } else {
            Path(sink, kMarks, {o, f});
            const double k1 = std::fabs(osl) * (1 - std::tan(Rad(d.SubstileHeight)));
            const double k2 = std::fabs(osl) * (1 + std::tan(Rad(d.SubstileHeight)));
            FoldedOutline(sink, kMarks, p1, p2, {std::cos(sd), -std::sin(sd)}, k1, k2);
        }
    }

    const ClipWindow clip = WallWindow(d);
    // The azimuth from the wall is reduced to -180..180 first: some families store it a whole
    // turn away (the azimuth lines of a wall facing away from the equator hold -350..-280).
    const LitTest inFront = LitTest::Wall(90);
    const Vec2 drop{0, s.labelDrop};

    DateLineRules date;
    // The azimuthal and astrolabe dials' date lines run up to the wall's plane (90 degrees from
    // its normal included), as the page draws them, where the vertical dial's stop at 89.99.
    date.pass.usable = point ? LitTest::Wall(90).OrAtLimit() : LitTest::Wall(89.99).BelowZenith();
    date.pass.window = clip;
    date.pass.absent = AbsentRule::Untested;
    // Lit up to the wall's plane, the date lines of a wall facing east are mostly lit from
    // midnight on, where a run starts that carries no mark: the wall is marked as its mirror image
    // facing west, whose lines the sun comes onto in the day.
    date.markFromEnd = point && qrender::FacesEast(d);
    const std::vector<TextBox> marks = DrawDateLines(sink, d, date, s.labelHeight);
    if (d.Orizzonte) {
        PassRules horizon;
        horizon.usable = inFront;
        horizon.window = clip;
        horizon.absent = AbsentRule::Unusable;
        DrawHorizonLines(sink, d, horizon);
    }

    PassRules lines;
    lines.usable = inFront;
    lines.window = clip;
    const bool copies = d.DialType == DialKind::Vertical;
    const bool chords = output.straightChords && !point;
    const bool reversible = d.ReverseItalic != 0 && (output.pointVerticalComplete || !point);
    const ClipWindow plain = PlainWindow(d);
    DrawingNumbers numbers;
    numbers.Stand(marks);  // the dates' glyphs, which the numbers keep clear of
    numbers.KeepOff(style.Drawn(), d.DialType);  // and the style and its foot
    DrawPlanarFamilies(sink, d, [&](const FamilyRow& row) {
        FamilyPlan p = PlanOf(row, lines);
        p.labelOffset = drop;
        p.interval.offset = drop;
        if (copies && HasStraightCopy(row)) p.extension = Extension::Straight;
        p.chords.on = chords && HasStraightCopy(row);
        if (&row == &kItalianFamily) p.reverseLabel = reversible;
        if (&row == &kTwilightFamily) p.reverseLabel = reversible && d.MorningEvening == 1;
        if (&row == &kAscendant2Family) p.countSegment = [plain](const SpanPoint& e) { return plain.Inside(e); };
        if (&row == &kElevationFamily) {
            p.pass.usable = LitTest::StoredWall(90).IfDefined();
            p.extension = Extension::FullCurve;  // for all three types
        }
        return p;
    }, s.labelHeight, numbers);

    if (point && !output.pointVerticalComplete) return;
    sink.SetLayer("analemma");
    DrawLemniscates(sink, d, LemniscatesLitIn(inFront, clip, drop), s.labelHeight, numbers);
    sink.SetLayer("noon line");
    DrawNoonLine(sink, d, inFront, clip, kMarks, drop, s.labelHeight);
}

}  // namespace qexport
