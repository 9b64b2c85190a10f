// The horizontal dial (1) and the horizontal orthographic azimuthal (7) and astrolabe (8)
// dials. A point is lit while the sun is above the horizon; an absent point ends a line, which
// goes on from the point before the gap; labels stand at their point (no drop on the DXF).
#include <cmath>

#include "export/Families.h"
#include "export/GroupDrawings.h"

namespace qexport {

namespace {

const LitTest AboveHorizon = LitTest::Altitude(0);

// The PDF page draws the gnomon's crosses and the folded triangle of these types dotted grey.
constexpr Stroke kMarks = Stroke::Dotted;

// What each output draws its own way on these types.
struct HorizontalRules {
    PassRules lines;       // every hour family but the ascendant ones
    PassRules ascendant;   // the ascendant families and their copies
    int ascendant1Last = 46;
    Vec2 labelOffset;
    bool chords = false;
};

// `horizontal`: type 1 (else 7 or 8).
HorizontalRules RulesOf(const DialData& d, const OutputPolicy& out, bool horizontal) {
    HorizontalRules r;
    r.lines.usable = AboveHorizon;
    r.lines.window = PlainWindow(d);
    r.lines.absent = AbsentRule::EndsRun;
    r.ascendant.usable = AboveHorizon;
    r.ascendant.window = horizontal ? WindowAboveAxis(d) : PlainWindow(d);
    if (!horizontal && out.azimuthalAscendantAsOthers) {
        r.ascendant.absent = AbsentRule::EndsRun;
        r.ascendant1Last = 47;
    }
    if (out.labelsHang) r.labelOffset = {0, SizesOf(d).labelDrop};
    r.chords = out.straightChords;
    return r;
}

// The families of the horizontal types, with the copies each type has.
void DrawHorizontalFamilies(VectorSink& sink, const DialData& d, const HorizontalRules& rules, bool straightCopies,
                            bool elevationOnHorizon, double height, DrawingNumbers& numbers) {
    const ClipWindow plain = PlainWindow(d);
    const LitTest lit = elevationOnHorizon ? LitTest::Altitude(0).OrAtLimit() : AboveHorizon;
    DrawPlanarFamilies(sink, d, [&](const FamilyRow& row) {
        const PassRules& pass = IsAscendant(row) ? rules.ascendant : rules.lines;
        const bool copy = HasStraightCopy(row) && straightCopies;
        FamilyPlan p = PlanOf(row, pass);
        p.labelOffset = rules.labelOffset;
        p.numbersAbove = d.Latitude < 0;
        p.interval.offset = rules.labelOffset;
        if (copy) p.extension = Extension::Straight;
        // An absent point ends a chord where it ends the curve (not in the ascendant lines).
        p.chords.on = copy && rules.chords;
        p.chords.absentEndsRun = pass.absent == AbsentRule::EndsRun;
        if (&row == &kAscendant1Family) p.lastPoint = rules.ascendant1Last;
        if (&row == &kAscendant2Family) p.countSegment = [plain](const SpanPoint& e) { return plain.Inside(e); };
        if (&row == &kAzimuthFamily) p.extension = Extension::Straight;
        if (&row == &kElevationFamily) PlanElevationLines(p, lit);
        return p;
    }, height, numbers);
}

DateLineRules DateRules(const DialData& d) {
    DateLineRules date;
    date.pass.usable = AboveHorizon;
    date.pass.window = PlainWindow(d);
    date.pass.absent = AbsentRule::Unusable;
    return date;
}

}  // namespace

void DrawHorizontalDial(VectorSink& sink, const DialData& d, const OutputPolicy& output) {
    const DrawingSizes s = SizesOf(d);
    const double b = Rad(d.SubstileDistance), h = Rad(d.SubstileHeight), l = d.OrthoStileLength;
    const double t = d.AssoStileLength * std::cos(Rad(d.Latitude));
    const Vec2 o{0, 0}, st{t * std::sin(b), t * std::cos(b)}, tr{l * std::cos(b), -l * std::sin(b)};
    const bool meets = std::fabs(d.SubstileHeight) >= d.StyleLimitAngle;
    const Vec2 p{-l * std::sin(b), -l * std::cos(b)}, q{l * std::sin(b), l * std::cos(b)};

    KeepingClear style(sink, PlainWindow(d), s.labelHeight);
    style.SetLayer("style");
    DrawPlaneGnomon(style, s, kMarks, meets, st, p, q);
    sink.SetLayer("folded triangle");
    if (d.DrawTriangle) {
        if (meets) {
            Path(sink, kMarks, {o, tr, st});
        } else {
            Path(sink, kMarks, {o, tr});
            const Vec2 n{std::cos(b), -std::sin(b)};
            FoldedOutline(sink, kMarks, p, q, n, std::fabs(l) * (1 + std::tan(h)), std::fabs(l) * (1 - std::tan(h)));
        }
    }

    const std::vector<TextBox> marks = DrawDateLines(sink, d, DateRules(d), s.labelHeight);
    DrawFaceHorizon(sink, d, AboveHorizon);
    const HorizontalRules rules = RulesOf(d, output, true);
    DrawingNumbers numbers;
    numbers.Stand(marks);  // the dates' glyphs, which the numbers keep clear of
    numbers.KeepOff(style.Drawn(), d.DialType);  // and the style and its foot
    DrawHorizontalFamilies(sink, d, rules, true, false, s.labelHeight, numbers);

    sink.SetLayer("analemma");
    DrawLemniscates(sink, d, LemniscatesLitIn(AboveHorizon, PlainWindow(d), rules.labelOffset), s.labelHeight,
                    numbers);
}

void DrawAzimuthalHorizontalDials(VectorSink& sink, const DialData& d, const OutputPolicy& output) {
    const DrawingSizes s = SizesOf(d);
    const double b = Rad(d.SubstileDistance), l = d.OrthoStileLength;
    const Vec2 o{0, 0};
    KeepingClear style(sink, PlainWindow(d), s.labelHeight);
    style.SetLayer("style");
    Path(style, Stroke::Solid, {o, o});
    style.Circle(o, s.circle);
    Cross(style, kMarks, o, s.crossX, s.crossY);
    sink.SetLayer("folded triangle");
    if (d.DrawTriangle) Path(sink, kMarks, {o, {l * std::cos(b), -l * std::sin(b)}});

    const std::vector<TextBox> marks = DrawDateLines(sink, d, DateRules(d), s.labelHeight);
    // The boundary of the projected sky, inside the window as the page draws it: the sunrise and
    // sunset curves, or beyond the polar circles the circle of the horizon.
    PassRules horizon;
    horizon.usable = LitTest{};
    horizon.window = PlainWindow(d);
    horizon.absent = AbsentRule::Unusable;
    if (std::fabs(d.Latitude) >= 66.5) {
        const double pi = qastro::kPi, r = d.EllipseRadius;
        Span circle{SpanPoint{r, 0}};
        for (int k = 1; k <= 100; ++k) circle.push_back(SpanPoint{r * std::cos(k * 0.02 * pi), r * std::sin(k * 0.02 * pi)});
        RunPass(sink, circle, horizon, Stroke::Solid);
    } else {
        DrawHorizonLines(sink, d, horizon);
    }
    DrawingNumbers numbers;
    numbers.Stand(marks);  // the dates' glyphs, which the numbers keep clear of
    numbers.KeepOff(style.Drawn(), d.DialType);  // and the style and its foot
    DrawHorizontalFamilies(sink, d, RulesOf(d, output, false), false, true, s.labelHeight, numbers);
}

}  // namespace qexport
