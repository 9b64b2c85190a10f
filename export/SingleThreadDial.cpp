// The single-thread (monofilar) dial (12). Its lines are traced through the year, a point per
// tenth of a day, so a line breaks wherever two consecutive points lie more than 10 units
// apart; the ascendant and ecliptic lines have one layer each; labels stand 0.005 W below
// their point.
#include <algorithm>
#include <cmath>

#include "export/Families.h"
#include "export/GroupDrawings.h"
#include "export/FoldedTriangle.h"
#include "platform/text/Format.h"

namespace qexport {

namespace {

// Last index of a year's trace: 365 days of ten points each are numbered 0 to 3649.
constexpr int kLast = 3649;

// Taking the member as a template argument gives each table row a plain function for its own curve
// array. The record number is used as an index without a check, so a row must not ask for more
// records than its array holds.
template <auto Member>
Span MonoSpan(const DialData& dial, int record, int from, int to) {
    return PointSpan((dial.*Member)[record].Points.data(), from, to);
}

template <auto Member>
double MonoValue(const DialData& dial, int record) {
    return (dial.*Member)[record].Value;
}

// clang-format off
const FamilyRow kMonoFamilies[] = {
    {"italic lines", 48, 0, kLast, [](const DialData& d) { return d.OreItaliche || d.OreCampanile; },
     MonoSpan<&DialData::MonoItalianCurves>, MonoValue<&DialData::MonoItalianCurves>, true, LabelKind::Hour},
    {"babilonic lines", 48, 0, kLast, [](const DialData& d) { return d.OreBabilonesi != 0; },
     MonoSpan<&DialData::MonoBabylonianCurves>, MonoValue<&DialData::MonoBabylonianCurves>, false, LabelKind::Hour},
    {"twilight lines", 48, 0, kLast, [](const DialData& d) { return d.OreCrepuscolari != 0; },
     MonoSpan<&DialData::MonoTwilightCurves>, MonoValue<&DialData::MonoTwilightCurves>, false, LabelKind::Hour},
    {"temporal lines", 25, 0, kLast, [](const DialData& d) { return d.OreTemporali != 0; },
     MonoSpan<&DialData::MonoTemporalCurves>, MonoValue<&DialData::MonoTemporalCurves>, false, LabelKind::Interval},
    {"ascendant lines", 25, 0, kLast, [](const DialData& d) { return d.Ascendenti1 || d.Ascendenti2; },
     MonoSpan<&DialData::MonoAscendantCurves>, MonoValue<&DialData::MonoAscendantCurves>, false, LabelKind::SignAfter20},
    {"ecliptic lines", 25, 0, kLast, [](const DialData& d) { return d.Eclittiche1 || d.Eclittiche2; },
     MonoSpan<&DialData::MonoEclipticCurves>, MonoValue<&DialData::MonoEclipticCurves>, false, LabelKind::Interval},
    {"azimut lines", 37, 0, kLast, [](const DialData& d) { return d.LineeAzimut != 0; },
     MonoSpan<&DialData::MonoAzimuthCurves>, MonoValue<&DialData::MonoAzimuthCurves>, false, LabelKind::Azimuth},
};
// Stands apart from the table because it is drawn after the elevation lines and with a plane limit
// of its own.
const FamilyRow kMonoFrench = {"french lines", 48, 0, kLast, [](const DialData& d) { return d.OreFrancesi != 0; },
     MonoSpan<&DialData::MonoFrenchCurves>, MonoValue<&DialData::MonoFrenchCurves>, false, LabelKind::Hour};
// clang-format on

}  // namespace

// The order of the steps matters. The style is drawn first because the numbers are told to keep
// off what it covered; the dates come next, and each registers its box; the line families and the
// elevation lines then ask for their numbers, which are written at the very end.
void DrawSingleThreadDial(VectorSink& sink, const DialData& d, const OutputPolicy& output) {
    const DrawingSizes s = SizesOf(d);
    const LitTest aboveThePlane = LitTest::Elevation(qdial::PlaneFacing(
        d.Inclination, d.Declination, qdial::PlaneFacing::Form::HeightAtan, qdial::AngleTurn::PiOver180));
    const bool horizonTest = d.Orizzonte != 0;
    // The limit moves only the test against the dial's plane; with Orizzonte set, the altitude
    // must also be above 0. So litAbove(5) asks for more than 5 from the plane, but still only for
    // more than 0 in altitude.
    auto litAbove = [aboveThePlane, horizonTest](double limit) {
        const LitTest t = aboveThePlane.Above(limit);
        return horizonTest ? t.AndAltitudeAbove(0) : t;
    };
    const LitTest lit = litAbove(0);
    const ClipWindow plain = PlainWindow(d);
    // Since y grows downwards, a positive offset puts the label under its point: 2 units for a
    // page width of 400.
    const Vec2 below{0, 0.005 * s.pageWidth};

    // The PDF page draws the style, its circle and the folded triangle with the pen left by the
    // shared part (frame, axes, substyle).
    KeepingClear style(sink, plain, s.labelHeight);
    style.SetLayer("style");
    const Vec2 top{d.Style_P2_x, d.Style_P2_y};
    Path(style, Stroke::InForce, {{0, 0}, top});
    style.Circle(top, s.circle);
    // This goes to sink and not through style, so the triangle is not part of what style.Drawn()
    // gives the numbers to keep off.
    if (d.DrawTriangle) DrawFoldedTriangle(sink, d, Stroke::InForce, false);

    // The base rules of every pass below: dates, horizon, families and elevation lines each copy
    // them and change the copy, so an edit here reaches them all.
    PassRules lines;
    lines.usable = lit;
    lines.window = plain;
    lines.absent = AbsentRule::Ignored;
    lines.jump = JumpRule::Step;
    lines.jumpLimit = 10;

    // The drawing's texts: its dates first, then its numbers.
    DrawingNumbers numbers;
    numbers.KeepOff(style.Drawn(), d.DialType);  // the thread and its foot
    sink.SetLayer("day lines");
    // A negative y raises the date, by 0.2 units for a page width of 400.
    const Vec2 dateOffset = output.singleThreadDatesRaised ? Vec2{0, -0.0005 * s.pageWidth} : Vec2{};
    // Slot 13 holds the additional date and is visited only when there is one; slots 0 to 12 are
    // always drawn.
    const int slots = d.AdditionalDate ? 14 : 13;
    for (int slot = 0; slot < slots; ++slot) {
        std::string date;
        switch (slot) {
            case 0: date = "1/1"; break;
            case 3: date = "1/4"; break;
            case 6: date = "1/7"; break;
            case 9: date = "1/10"; break;
            case 12: date = "31/12"; break;
            case 13: date = qtext::Format("%d/%d", d.AdditionalDay, d.AdditionalMonth); break;
            default: break;
        }
        PassRules rules = lines;
        rules.firstPointPresent = true;
        // No date can be written until a run starts and sets the counter to 0, since counting on
        // from 99 does not meet 3.
        int counter = 99;
        PassHooks hooks;
        hooks.runStarted = [&counter] { counter = 0; };
        hooks.segmentDrawn = [&](const SpanPoint& end, Pen& pen) {
            // An end outside the window returns before the counter is raised, so the date falls on
            // the third segment of a run that ends inside. Ends inside, outside, inside, inside
            // count 1, 1, 2, 3. The pen goes up there even for a slot without a date text, and a
            // new run starts the count again.
            if (!plain.Inside(end) || ++counter != 3) return;
            pen.Up();
            if (date.empty()) return;
            const Vec2 at{end.X + dateOffset.x, end.Y + dateOffset.y};
            sink.Text(at, date, s.labelHeight, TextAnchor::BottomCenter);
            numbers.Stand(sink.BoxOf(at, date, s.labelHeight, TextAnchor::BottomCenter));
        };
        RunPass(sink, PointSpan(d.MonoDateLines[slot].Points.data(), 0, 2409), rules, Stroke::Solid, hooks);
    }
    if (d.Orizzonte && std::fabs(d.Latitude) < 66.5) {
        PassRules horizon = lines;
        // Built from aboveThePlane and not from lit, whose altitude limit of 0 would refuse points
        // lying on the horizon: one stored at -0.05 passes here.
        horizon.usable = aboveThePlane.AndAltitudeAbove(-0.1);
        horizon.failKeepsPrevious = true;
        for (int r : {0, 24})
            RunPass(sink, PointSpan(d.MonoTemporalCurves[r].Points.data(), 0, kLast), horizon, Stroke::Solid);
    }

    // The direction also decides which end of an elevation line carries the number: the first
    // branch ends at point 3649 when walked forward and at point 0 otherwise.
    const bool forward = d.Data1A12 != 0;
    // Each call returns a fresh plan, so what is changed for one family below does not carry over
    // to the next.
    auto plan = [&](const FamilyRow& row) {
        FamilyPlan f = PlanOf(row, lines);
        f.backward = !forward;
        f.ownPlaceByHemisphere = false;
        f.labelWhen = LabelWhen::LastPointUsable;
        f.labelOffset = below;
        f.interval.offset = below;
        f.interval.requireXDiffers = false;
        f.countSegment = [plain](const SpanPoint& e) { return plain.Inside(e); };
        return f;
    };
    // Rows are picked by position, here 0 to 3 and further down 4, 5 and 6, so the order of
    // kMonoFamilies must be kept.
    for (int k = 0; k < 4; ++k) {
        FamilyPlan f = plan(kMonoFamilies[k]);
        // A numeral moves on when the last present point of its record was lit.
        if (kMonoFamilies[k].label == LabelKind::Interval) f.labelWhen = LabelWhen::PassFlag;
        DrawFamily(sink, d, f, s.labelHeight, numbers);
    }
    FamilyPlan ascendant = plan(kMonoFamilies[4]);
    // yMin is the upper edge, as y grows downwards. With Orizzonte set, YMin = -50 and YMax = 100
    // give max(-50, -0.1) = -0.1, which cuts the lines just above y = 0.
    ascendant.pass.window.yMin = d.Orizzonte ? std::max(d.YMin, -0.001 * d.YMax) : d.YMin;
    DrawFamily(sink, d, ascendant, s.labelHeight, numbers);
    FamilyPlan ecliptic = plan(kMonoFamilies[5]);
    ecliptic.labelWhen = LabelWhen::PassFlag;
    DrawFamily(sink, d, ecliptic, s.labelHeight, numbers);
    DrawFamily(sink, d, plan(kMonoFamilies[6]), s.labelHeight, numbers);

    // The elevation lines: each record's two branches walked as one line, labelled where the
    // first branch ends.
    sink.SetLayer("elevation lines");
    if (d.LineeAltezza) {
        PassRules elevation = lines;
        // The pieces drawn are needed below, where they are handed over with the request for the
        // number.
        elevation.keepPieces = true;
        bool half = true;
        for (int r = 0; r < 19; ++r) {
            // Flipped before it is used and before the skip, so record 0 is a whole one and the
            // alternation holds when the odd records are left out.
            half = !half;
            if (half && !d.Mezzore) continue;
            const MonoElevationCurveRecord& rec = d.MonoElevationCurves[r];
            CurvePass pass(sink, elevation, half ? Stroke::Dotted : Stroke::Solid);
            auto branch = [&](int k) {
                const ElevationPoint* pts = rec.Branches[k].Points.data();
                Span span = forward ? ElevationSpan(pts, 0, kLast) : ElevationSpan(pts, kLast, 0);
                for (SpanPoint& p : span) p.Defined = 1;  // not tested on this dial
                return span;
            };
            pass.Walk(branch(0));
            pass.Finish();
            // Must be taken between the two walks: after the second, pass.previous would belong to
            // the other branch.
            const std::optional<Vec2> anchor = LabelAnchor(pass.previous, pass.valid, pass.drawn, plain);
            if (!half && anchor)
                numbers.Ask(sink, "elevation lines", plain, *anchor, {anchor->x + below.x, anchor->y + below.y},
                            IntegerText("%2d", rec.Branches[0].Value), s.labelHeight, TextAnchor::TopCenter,
                            std::move(pass.drawn.pieces));
            pass.Walk(branch(1));
            pass.Finish();
        }
    }
    FamilyPlan french = plan(kMonoFrench);
    // Replaces the common lit test, so this family can begin at another height above the plane
    // while the horizon condition stays the same.
    french.pass.usable = litAbove(output.singleThreadFrenchAboveDeg);
    DrawFamily(sink, d, french, s.labelHeight, numbers);
    // Comes last, when every family has asked for its numbers and all the boxes to keep clear of
    // are known.
    numbers.Write(sink);
}

}  // namespace qexport
