// The vertical dials (0), and the vertical orthographic azimuthal (9) and astrolabe (10) dials,
// whose gnomon is a point at the origin. A point is lit while the sun stands in front of the
// wall (azimuth strictly within 90 degrees of the wall's normal); labels hang just below
// their point.
#include <algorithm>
#include <cmath>

#include "export/Families.h"
#include "export/GroupDrawings.h"

namespace qexport {

namespace {

double Rad(double deg) { return deg * (4 * std::atan(1.0)) / 180; }

}  // namespace

void DrawVerticalDials(VectorSink& sink, const DialData& d, Target target) {
    const DrawingSizes s = SizesOf(d);
    const bool point = d.DialType != 0;  // types 9 and 10: the gnomon's foot is the style
    const double sd = Rad(d.SubstileDistance), osl = d.OrthoStileLength;
    const double phi = Rad(d.Latitude), dec = Rad(d.Declination);
    const double l = point ? 0
                           : d.AssoStileLength * std::sqrt(std::pow(std::sin(phi), 2) +
                                                            std::pow(std::cos(phi), 2) * std::pow(std::sin(dec), 2));
    const Vec2 o{0, 0}, t{-std::sin(sd) * l, -std::cos(sd) * l};
    const bool flat = std::fabs(d.SubstileHeight) < d.StyleLimitAngle;
    const Vec2 p1{-std::sin(sd) * osl, -std::cos(sd) * osl}, p2{std::sin(sd) * osl, std::cos(sd) * osl};

    sink.SetLayer("style");
    if (!flat) {
        Path(sink, Stroke::Solid, {o, t});
        sink.Circle(o, s.circle);
        sink.Circle(t, s.circle);
        Cross(sink, o, s.crossX, s.crossY);
        Cross(sink, t, s.crossX, s.crossY);
    } else {
        Path(sink, Stroke::Solid, {p1, p2});
        sink.Circle(o, s.circle);
        Cross(sink, o, s.crossX, s.crossY);
    }
    sink.SetLayer("folded triangle");
    if (d.DrawTriangle) {
        const Vec2 f{std::cos(sd) * osl, -std::sin(sd) * osl};
        if (!flat) {
            Path(sink, Stroke::DashedInForce, {o, f, t});
        } else {
            Path(sink, Stroke::DashedInForce, {o, f});
            const double k1 = std::fabs(osl) * (1 - std::tan(Rad(d.SubstileHeight)));
            const double k2 = std::fabs(osl) * (1 + std::tan(Rad(d.SubstileHeight)));
            const Vec2 n{std::cos(sd), -std::sin(sd)};
            Path(sink, Stroke::DashedInForce,
                 {p1, {p1.x + k1 * n.x, p1.y + k1 * n.y}, {p2.x + k2 * n.x, p2.y + k2 * n.y}, p2});
        }
    }

    const double horizonY = std::max(d.YMin, -0.001 * d.YMax);
    ClipWindow clip = PlainWindow(d);
    if (d.Orizzonte) clip.yMin = horizonY;
    // The azimuth from the wall is reduced to -180..180 first: some families store it a whole
    // turn away (the azimuth lines of a wall facing away from the equator hold -350..-280).
    const PointTest inFront = [](const SpanPoint& p) {
        const double a = std::remainder(p.Azimuth, 360.0);
        return -90 < a && a < 90;
    };
    const Vec2 drop{0, s.labelDrop};

    sink.SetLayer("day lines");
    DateLineRules date;
    date.pass.usable = [](const SpanPoint& p) {
        const double a = std::remainder(p.Azimuth, 360.0);
        return -89.99 < a && a < 89.99 && std::fabs(p.Altitude) != 90;
    };
    date.pass.window = clip;
    date.pass.absent = AbsentRule::Untested;
    for (int slot = 0; slot < 8; ++slot)
        if (DateSlotDrawn(d, slot)) DrawDateLine(sink, d, slot, date, s.labelHeight);
    if (d.Orizzonte) {
        PassRules horizon;
        horizon.usable = inFront;
        horizon.window = PlainWindow(d);
        horizon.window.yMin = horizonY;
        horizon.absent = AbsentRule::Unusable;
        horizon.outside = OutsideRule::PassedOver;
        for (int r : {0, 24}) RunPass(sink, PointSpan(d.TemporalCurves[r].Points.data(), 0, 94), horizon, Stroke::Solid);
    }

    PassRules lines;
    lines.usable = inFront;
    lines.window = clip;
    const bool copies = d.DialType == 0;
    auto plan = [&](const FamilyRow& row) {
        FamilyPlan p = PlanOf(row, lines);
        p.labelOffset = drop;
        p.interval.offset = drop;
        if (copies) p.extension = Extension::Straight;
        return p;
    };
    // The PDF page of type 0 strokes the straight families as chords.
    const bool chords = target == Target::Pdf && !point;
    auto chorded = [&](const FamilyRow& row) {
        FamilyPlan p = plan(row);
        p.chords.on = chords;
        return p;
    };
    FamilyPlan italian = chorded(kItalianFamily);
    italian.reverseLabel = d.ReverseItalic != 0 && !(target == Target::Pdf && point);
    DrawFamily(sink, d, italian, s.labelHeight);
    DrawFamily(sink, d, chorded(kBabylonianFamily), s.labelHeight);
    FamilyPlan twilight = plan(kTwilightFamily);
    twilight.extension = Extension::None;
    twilight.reverseLabel = d.ReverseItalic != 0 && d.MorningEvening == 1 && !(target == Target::Pdf && point);
    DrawFamily(sink, d, twilight, s.labelHeight);
    FamilyPlan temporal = plan(kTemporalFamily);
    temporal.extension = Extension::None;
    DrawFamily(sink, d, temporal, s.labelHeight);
    DrawFamily(sink, d, chorded(kAscendant1Family), s.labelHeight);
    FamilyPlan ascendant2 = chorded(kAscendant2Family);
    const ClipWindow plain = PlainWindow(d);
    ascendant2.countSegment = [plain](const SpanPoint& e) { return plain.Inside(e); };
    DrawFamily(sink, d, ascendant2, s.labelHeight);
    for (const FamilyRow* row : {&kEcliptic1Family, &kEcliptic2Family}) {
        FamilyPlan ecliptic = plan(*row);
        ecliptic.extension = Extension::None;
        DrawFamily(sink, d, ecliptic, s.labelHeight);
    }
    DrawFamily(sink, d, chorded(kAzimuthFamily), s.labelHeight);
    FamilyPlan elevation = plan(kElevationFamily);
    elevation.pass.usable = [](const SpanPoint& p) { return p.Defined != 0 && -90 < p.Azimuth && p.Azimuth < 90; };
    elevation.extension = Extension::FullCurve;  // for all three types
    DrawFamily(sink, d, elevation, s.labelHeight);
    DrawFamily(sink, d, chorded(kFrenchFamily), s.labelHeight);

    if (target == Target::Pdf && point) return;  // the PDF page of types 9 and 10 ends here
    sink.SetLayer("analemma");
    LemniscateRules lemniscates;
    lemniscates.pass.usable = inFront;
    lemniscates.pass.window = clip;
    lemniscates.labelWindow = clip;
    lemniscates.labelLit = inFront;
    lemniscates.labelOffset = drop;
    DrawLemniscates(sink, d, lemniscates, s.labelHeight);
    sink.SetLayer("noon line");
    DrawNoonLine(sink, d, drop, s.labelHeight);
}

}  // namespace qexport
