// The live painting of the shepherd's dials, cylinders drawn unrolled (type 13 along the sun's
// declination, type 14 along the days of the year): the caption block, the date columns with
// their zodiac or month labels, the line families (a table: ranges, morning and afternoon
// restrictions, lit tests, label boxes), the lemniscates, the noon line, and today's blade with
// its shadow.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "astro/Angles.h"
#include "platform/text/Format.h"
#include "saver/LiveFamilies.h"
#include "saver/LiveFrame.h"

namespace qsaver {
namespace {

using qcanvas::Rgb;

using qastro::kPi;
constexpr auto Rad = qastro::DegTimesPiOver180;

// Strokes slots 0 to lastSlot inclusive, so DateLines must hold lastSlot + 1 entries. A piece is
// drawn only when both of its ends are lit; otherwise the pen just moves to the point.
void DateColumns(LiveFrame& f, int lastSlot) {
    const DialData& d = f.dial;
    KeepPenAndBrush keep(f.c);
    f.c.SetPen(f.pens.DateLinePen);
    for (int slot = 0; slot <= lastSlot; ++slot) {
        // Reset for each slot, so that one column is never joined to the next.
        bool down = false;
        for (const DialPoint& p : d.DateLines[static_cast<std::size_t>(slot)].Points) {
            // An altitude of exactly 90 is left out because heights on this dial go with the
            // tangent of the altitude, as in Blade, and that has no finite value there.
            const bool lit = p.Altitude >= 0 && std::fabs(p.Altitude) != 90;
            if (lit && down) f.c.LineTo(f.P(p));
            else f.c.MoveTo(f.P(p));
            down = lit;
        }
    }
}

// Centres each label halfway between the first points of two neighbouring date lines. Twelve
// labels therefore read DateLines 0 to 12, and six read 0 to 6. The text colour stays changed on
// return; LineFamilies sets its own for each family.
void ColumnLabels(LiveFrame& f, bool byDay) {
    const DialData& d = f.dial;
    const qcanvas::Font kept = f.c.CurrentFont();
    f.c.SetTextColor(Rgb(103, 196, 20));
    f.c.SetFont(byDay ? f.fonts.LabelFont : f.fonts.SymbolFont);
    // Each pair shares one column, the two characters stacked by a line break, so six columns
    // carry twelve of them. They are meant for SymbolFont and would read as plain characters in
    // LabelFont.
    static const char kSigns[6][2] = {{'g', 'f'}, {'h', 'e'}, {'i', 'd'}, {'^', 'c'}, {'_', 'b'}, {'`', 'a'}};
    const WindowPos y = WindowPos{f.Y(0)} + 2 * f.v;
    const int labels = byDay ? 12 : 6;
    for (int i = 1; i <= labels; ++i) {
        // The first term is converted to WindowPos before the addition, so the sum is formed in
        // that type and halved only afterwards.
        const WindowPos x = (WindowPos{f.X(d.DateLines[static_cast<std::size_t>(i - 1)].Points[0].X)} +
                             f.X(d.DateLines[static_cast<std::size_t>(i)].Points[0].X)) /
                            2;
        const std::string text =
            byDay ? qtext::Format("%2d", i) : qtext::Format("%c\n%c", kSigns[i - 1][0], kSigns[i - 1][1]);
        f.Text(text, x, y, x, y, qcanvas::kTextVCenter | qcanvas::kTextCenter);
        // The lines' numbers keep clear of the months and signs, as in the window.
        f.KeepClearOf(text, x, y, 1);
    }
    // The font has to be put back by hand here, and before the line families write their labels.
    f.c.SetFont(kept);
}

// One row of the table that Families builds and LineFamilies draws. A row has either curves or
// elevations set, never both; LineFamilies tests elevations to tell which kind of record to walk.
struct ShepherdFamily {
    enum class Label { HourA, HourB, HourC, Azimuth, Elevation, Temporal, Ecliptic1, Ecliptic2, Ascendant1, Ascendant2 };
    bool on = false;
    qcanvas::ColorRef colour = 0;
    qcanvas::Pen whole, half;
    bool firstWhole = true;
    const CurveRecord* curves = nullptr;
    const ElevationCurveRecord* elevations = nullptr;
    // Index of the last record, inclusive: 47 means 48 records.
    int lastRecord = 47;
    // afternoonFirst is inclusive and morningLimit exclusive. With 34 and 35, the afternoon option
    // leaves records 34 to 47 and the morning option 0 to 34, so the middle record belongs to
    // both.
    int afternoonFirst = -1, morningLimit = -1;  // -1: the options do not apply
    // When set, AmHoursOnly raises the first record and PmHoursOnly lowers the limit, the reverse
    // of the other families.
    bool optionsSwapped = false;                  // the azimuth lines
    // Both ends are inclusive, so the default range is 95 points.
    int firstPoint = 0, lastPoint = 94;
    // When set, the walk breaks the line wherever X jumps by more than half the dial's width,
    // instead of drawing a stroke across the dial.
    bool seam = false;
    LitTest lit;
    Label label = Label::HourA;
    // Allows the hour h to be written as 24 - h when ReverseItalic is set.
    bool reversible = false;
};

// Builds the rows in painting order. Families that are switched off are still added, with on
// false, because LineFamilies changes the font at Ascendant1 and restores it at the last ascendant
// row, whether or not those rows are drawn. Moving other families between the two would write
// their labels in the symbol font.
std::vector<ShepherdFamily> Families(const LiveFrame& f) {
    const DialData& d = f.dial;
    const LivePens& p = f.pens;
    const bool byDay = d.DialType == DialKind::ShepherdByDay;
    // Last point index: 365 daily points on the by-day dial, 95 points along the declination on
    // the other.
    const int last = byDay ? 364 : 94;
    using L = ShepherdFamily::Label;
    std::vector<ShepherdFamily> v;
    // The reference returned points into v and may dangle after the next push_back, so finish
    // changing a row before adding another, as is done with italian and elevation below.
    const auto add = [&](bool on, qcanvas::ColorRef colour, const qcanvas::Pen& whole, const qcanvas::Pen& half,
                         const CurveRecord* curves, int lastRecord, int pm, int am, int firstPoint, int lastPoint,
                         LitTest lit, L label) -> ShepherdFamily& {
        ShepherdFamily fam;
        fam.on = on;
        fam.colour = colour;
        fam.whole = whole;
        fam.half = half;
        fam.curves = curves;
        fam.lastRecord = lastRecord;
        fam.afternoonFirst = pm;
        fam.morningLimit = am;
        fam.firstPoint = firstPoint;
        fam.lastPoint = lastPoint;
        fam.lit = lit;
        fam.label = label;
        v.push_back(fam);
        return v.back();
    };
    const LitTest above = LitTest::Altitude(0);
    const LitTest atOrAbove = LitTest::Altitude(0).OrAtLimit();
    ShepherdFamily& italian = add(d.OreItaliche || d.OreCampanile, Rgb(196, 41, 20), p.ItalianPen, p.ItalianHalfPen,
                                  d.ItalianCurves.data(), 47, 34, 35, 0, last, above, L::HourA);
    // When only OreCampanile switches the family on, the row starts with firstWhole false, which
    // ForEachRecord receives.
    italian.firstWhole = d.OreItaliche != 0;
    italian.reversible = true;
    add(d.OreBabilonesi != 0, Rgb(20, 196, 190), p.BabylonianPen, p.BabylonianHalfPen, d.BabylonianCurves.data(), 47,
        14, 15, 0, last, above, L::HourA);
    add(d.OreCrepuscolari != 0, Rgb(100, 100, 100), p.TwilightPen, p.TwilightHalfPen, d.TwilightCurves.data(), 47, 32,
        33, 0, last, above, L::HourB)
        .reversible = true;
    // Records 0 to 24 with 12 in the middle, the record NoonLine draws. The limit just under zero
    // keeps points that rounding has put slightly below the horizon.
    add(d.OreTemporali != 0, Rgb(20, 20, 190), p.TemporalPen, p.TemporalHalfPen, d.TemporalCurves.data(), 24, 12, 13, 0,
        last, LitTest::Altitude(-0.01).OrAtLimit(), L::Temporal);
    // On the declination dial this row walks points 0 to 47 and the next one 47 to 94. Both
    // include point 47, so the halves meet there. The by-day dial needs one row for its 365
    // points.
    add(d.Ascendenti1 != 0, Rgb(20, 20, 190), p.TemporalPen, p.TemporalHalfPen, d.AscendantCurves.data(), 24, 12, 13, 0,
        byDay ? 364 : 47, LitTest::Altitude(-0.1).OrAtLimit(), L::Ascendant1)
        .seam = true;
    if (!byDay)
        add(d.Ascendenti2 != 0, Rgb(20, 20, 190), p.TemporalPen, p.TemporalHalfPen, d.AscendantCurves.data(), 24, 12,
            13, 47, 94, LitTest::Altitude(-0.1).OrAtLimit(), L::Ascendant2);
    // On the by-day dial a single row serves both options, so either one switches it on. On the
    // declination dial the halves are separate rows, points 0 to 46 and 47 to 94, each with its
    // own option.
    add(d.Eclittiche1 || (byDay && d.Eclittiche2), Rgb(100, 100, 100), p.TwilightPen, p.TwilightHalfPen,
        d.EclipticCurves.data(), 24, 12, 13, 0, byDay ? 364 : 46, atOrAbove, L::Ecliptic1)
        .seam = true;
    if (!byDay)
        add(d.Eclittiche2 != 0, Rgb(100, 100, 100), p.TwilightPen, p.TwilightHalfPen, d.EclipticCurves.data(), 24, 12,
            13, 47, 94, atOrAbove, L::Ecliptic2);
    add(d.LineeAzimut != 0, Rgb(20, 196, 190), p.BabylonianPen, p.BabylonianHalfPen, d.AzimuthCurves.data(), 36, 18, 19,
        0, last, atOrAbove, L::Azimuth)
        .optionsSwapped = true;
    // Elevation records are of another type, so curves is null and elevations is set right after.
    // The walk covers points 0 to 364 on both dial types, and -1 keeps the morning and afternoon
    // options from cutting records.
    ShepherdFamily& elevation = add(d.LineeAltezza != 0, Rgb(196, 41, 20), p.ItalianPen, p.ItalianHalfPen, nullptr, 18,
                                    -1, -1, 0, 364, atOrAbove, L::Elevation);
    elevation.elevations = d.ElevationCurves.data();
    add(d.OreFrancesi != 0, Rgb(238, 231, 26), p.FrenchPen, p.FrenchHalfPen, d.FrenchCurves.data(), 47, 24, 25, 0, last,
        above, L::HourC);
    return v;
}

// What one record's walk leaves for its label.
struct ShepherdEnd {
    std::optional<WindowPoint> anchor;  // where the label goes: none, no label
    LinePieces drawn;                   // the line's pieces drawn within the dial window
};

// Draws one record and finds where its number belongs. It is a template because curve and
// elevation records differ in type; PointAt and FlagAt read either. Each piece drawn is also
// handed to `drawn`, which settles the anchor at the end, and onLit is called for every lit point
// after it has been drawn.
template <class Rec, class Hook>
ShepherdEnd WalkShepherdRecord(LiveFrame& f, const ShepherdFamily& fam, const Rec& rec, Hook onLit) {
    const DialData& d = f.dial;
    const bool byDay = d.DialType == DialKind::ShepherdByDay;
    const double halfWidth = (d.XMax - d.XMin) / 2;
    using L = ShepherdFamily::Label;
    // The point the family numbers: the last lit point (elevation lines), or the last valid point
    // up to `numberedUpTo`.
    // South of the equator the hour, azimuth, elevation and temporal lines are numbered at their
    // other end, the summer's: type 13 at the first valid point (the last lit one for the
    // elevation lines), type 14 at the last valid point of the year's second half.
    const bool mirrored = NumberedAtFirstPoint(d) && fam.label != L::Ecliptic1 && fam.label != L::Ecliptic2;
    // True when the first qualifying point is kept instead of the last. On the by-day dial that
    // holds for the elevation lines alone; the other mirrored families take the last valid point
    // from 183 on.
    const bool atFirst = mirrored && !(byDay && fam.label != L::Elevation);
    int numberedFrom = fam.firstPoint, numberedUpTo = fam.lastPoint;
    if (fam.label == L::Ecliptic1 && byDay) numberedUpTo = 183;
    else if (fam.label == L::Ecliptic2) numberedUpTo = 47;
    else if (byDay && fam.label != L::Elevation) {
        // Integer division gives 182 + 1 = 183, so the number goes to the last valid point in 183
        // to 364; without mirroring it goes to the last one in 0 to 181.
        if (mirrored) numberedFrom = 365 / 2 + 1;
        else numberedUpTo = 181;
    }
    bool down = false;
    // Far beyond any half width, so the first point counts as a jump, which changes nothing as the
    // pen is still up.
    double previousX = 1e10;
    DrawnPart drawn(f.DialWindow(), !f.replay);
    // The numbered end lies at the start of the walk, so it is reported as passed before any piece
    // is drawn.
    if (atFirst) drawn.PassEnd();
    std::optional<WindowPoint> numbered, previous;
    UnroundedPoint exactPrevious;
    bool numberedLit = false;
    for (int i = fam.firstPoint; i <= fam.lastPoint; ++i) {
        const DialPoint& p = PointAt(rec, i);
        // Tested before absent points are skipped, so an absent point's X also becomes previousX
        // and can break the line.
        if (fam.seam) {
            if (std::fabs(p.X - previousX) > halfWidth) down = false;
            previousX = p.X;
        }
        // Skipped without lifting the pen: in a family with no seam, the next lit point is joined
        // to the last lit one before the gap.
        if (qrender::IsAbsent(p)) continue;
        if (i > numberedUpTo) drawn.PassEnd();
        const qcanvas::Point at = f.P(p);
        const WindowPoint here{at.x, -at.y};
        const UnroundedPoint exact = f.Unrounded(p);
        // Both the record's own flag and the family's altitude test must hold.
        const bool lit = FlagAt(rec, i) && fam.lit(p);
        if (lit) {
            if (down) {
                f.c.LineTo(at);
                // previous always has a value here, because down is only set in a pass that also
                // goes on to store it.
                drawn.Segment(*previous, here, exactPrevious, exact);
            } else {
                f.c.MoveTo(at);
            }
            down = true;
            onLit(p, here.x, here.y);
        } else {
            f.c.MoveTo(at);
            down = false;
        }
        previous = here;
        exactPrevious = exact;
        // Elevation lines qualify by being lit, the others by their index alone. The numbered
        // point of those others may thus be unlit, which numberedLit records for the anchor.
        const bool numberedPoint = fam.label == L::Elevation ? lit : numberedFrom <= i && i <= numberedUpTo;
        if (numberedPoint && !(atFirst && numbered)) {
            numbered = here;
            numberedLit = lit;
        }
    }
    // Braced initialisers are evaluated from left to right, so Anchor reads the pieces before
    // TakePieces moves them out. Keep this order.
    return ShepherdEnd{drawn.Anchor(numbered && numberedLit, numbered.value_or(WindowPoint{})),
                       std::move(drawn).TakePieces()};
}

// Goes through the table row by row: sets the colour, narrows the record range by the morning and
// afternoon options, walks each record and places its label by the family's kind. The label boxes
// are measured from the anchor the walk returns.
void LineFamilies(LiveFrame& f) {
    const DialData& d = f.dial;
    const int v = f.v;
    using L = ShepherdFamily::Label;
    const auto left = qcanvas::kTextVCenter;
    const auto centred = qcanvas::kTextVCenter | qcanvas::kTextCenter;
    std::optional<qcanvas::Font> fontBeforeGlyphs;
    for (const ShepherdFamily& fam : Families(f)) {
        // Done even when the family is off, so that the restore after the last ascendant row
        // always has a font to put back.
        if (fam.label == L::Ascendant1) {
            fontBeforeGlyphs = f.c.CurrentFont();
            f.c.SetFont(f.fonts.SymbolFont);
        }
        f.c.SetTextColor(fam.colour);
        const bool lastGlyphFamily = fam.label == L::Ascendant2 || (fam.label == L::Ascendant1 && d.DialType == DialKind::ShepherdByDay);
        if (fam.on) {
            // limit is exclusive here, hence limit - 1 in the call to ForEachRecord.
            int first = 0, limit = fam.lastRecord + 1;
            if (fam.afternoonFirst >= 0) {
                // For the azimuth lines, for example, AmHoursOnly leaves records 18 to 36 and
                // PmHoursOnly records 0 to 18.
                const bool raiseFirst = fam.optionsSwapped ? d.AmHoursOnly != 0 : d.PmHoursOnly != 0;
                const bool lowerLimit = fam.optionsSwapped ? d.PmHoursOnly != 0 : d.AmHoursOnly != 0;
                if (raiseFirst) first = fam.afternoonFirst;
                if (lowerLimit) limit = fam.morningLimit;
            }
            // Lives across the records of one family, because temporal and ecliptic labels stand
            // between two lines and need the end of the one before.
            NumeralAnchor anchor;
            ForEachRecord(f, first, limit - 1, fam.firstWhole, fam.whole, fam.half, [&](int r, bool whole) {
                int count = 0;
                // The glyph goes where the count of lit points strictly inside the window reaches
                // this number, so a line with fewer such points gets none.
                const int glyphAt = fam.label == L::Ascendant1 ? 20 : 10;
                const auto onLit = [&](const DialPoint& p, int x, int y) {
                    if (fam.label != L::Ascendant1 && fam.label != L::Ascendant2) return;
                    if (qrender::StrictlyInsideWindow(d, p)) ++count;
                    if (count == glyphAt && whole && f.DialWindow().Contains({x, y}))
                        f.Text(std::string(1, qrender::AscendantGlyph(r)), x, y, x, y, centred);
                };
                double value = 0;
                ShepherdEnd end;
                if (fam.elevations) {
                    value = fam.elevations[r].Value;
                    end = WalkShepherdRecord(f, fam, fam.elevations[r], onLit);
                } else {
                    value = fam.curves[r].Value;
                    end = WalkShepherdRecord(f, fam, fam.curves[r], onLit);
                }
                const bool shown = whole && end.anchor;
                const WindowPos x = end.anchor ? end.anchor->x : 0, y = end.anchor ? end.anchor->y : 0;
                // A record with no anchor interrupts the pairing, so that no label is centred
                // between lines that are not neighbours.
                if (!end.anchor) anchor.Break();
                const LabelWindow within = f.DialWindow();
                // Dereferences end.anchor, so call it only when shown is true.
                const auto label = [&](const std::string& text, WindowPos top, WindowPos bottom, unsigned flags,
                                       std::size_t chars) {
                    f.Label(text, *end.anchor, within, x + 4 * v, top, x, bottom, flags, chars, &end.drawn);
                };
                const auto hour = [&](WindowPos top, WindowPos bottom, bool reversible) {
                    int h = static_cast<int>(value);
                    // A value of 18 is written as 6.
                    if (reversible && d.ReverseItalic) h = 24 - h;
                    label(qtext::Format("%2d", h), top, bottom, left, 2);
                };
                switch (fam.label) {
                    case L::HourA:
                        if (shown) hour(y - 2 * v, y, fam.reversible);
                        break;
                    case L::HourB:
                        if (shown) hour(y - v, y + v, fam.reversible);
                        break;
                    case L::HourC:
                        if (shown) r <= 24 ? hour(y - 8 * v, y, false) : hour(y, y + 6 * v, false);
                        break;
                    case L::Azimuth:
                        if (shown && !RepeatsAzimuthZero(first, r)) {
                            const std::string text = qtext::Format("%4d", static_cast<int>(value));
                            if (r <= 18) label(text, y - 6 * v, y, centred, std::string::npos);
                            else label(text, y, y + 6 * v, centred, std::string::npos);
                        }
                        break;
                    case L::Elevation:
                        if (shown) label(qtext::Format("%2d", static_cast<int>(value)), y, y + 2 * v, left, 2);
                        break;
                    case L::Temporal:
                    case L::Ecliptic1:
                    case L::Ecliptic2: {
                        const bool second = fam.label == L::Ecliptic2;
                        // Writes the previous record's text at the midpoint of the two anchors:
                        // ends at x 100 and 140 put it around 120. Ecliptic2 stays unlabelled when
                        // Eclittiche1 is on, since the first half then carries the labels.
                        if (anchor.set && shown && !(second && d.Eclittiche1)) {
                            const WindowPos mx = (anchor.x + x) / 2, my = (anchor.y + y) / 2;
                            const WindowPos at = mx + (fam.label == L::Temporal ? 4 : 2) * v;
                            const WindowPos top = r <= 12 ? my - (second ? 8 : 6) * v : my;
                            const WindowPos bottom = r <= 12 ? my : my + (second ? 4 : 6) * v;
                            f.Label(anchor.text, {mx, my}, within, at, top, at, bottom, centred, std::string::npos,
                                    &end.drawn, true);
                        }
                        // Must follow the label above, which still needs the previous record's
                        // place and text. Records that are not whole are kept too.
                        if (end.anchor) anchor.Keep(*end.anchor, value);
                        break;
                    }
                    // Their glyphs were already written during the walk, by onLit.
                    case L::Ascendant1:
                    case L::Ascendant2:
                        break;
                }
            });
        }
        if (lastGlyphFamily && fontBeforeGlyphs) f.c.SetFont(*fontBeforeGlyphs);
    }
}

// Draws the yearly loop of each hour record by day index, over the half-years chosen by two
// options, and labels it near the summer solstice.
void Lemniscates(LiveFrame& f) {
    const DialData& d = f.dial;
    int first = 0, last = 0;
    if (!LemniscateRecords(d, first, last)) return;
    // The range is s to e - 1. The first option alone gives -11 to 171, the second alone 171 to
    // 354. With both, it runs from -11, which reads index 354, round to 354 again, so the loop
    // closes.
    const int s = d.Lemniscata_inv_prim ? -11 : 171;
    const int e = d.Lemniscata_est_aut ? 355 : 172;
    const double halfWidth = (d.XMax - d.XMin) / 2;
    const int v = f.v;
    const bool atFirst = NumberedAtFirstPoint(d);
    ForEachRecord(f, first, last, true, f.pens.FrenchPen, f.pens.FrenchHalfPen, [&](int k, bool whole) {
        const bool noOption = !d.AmHoursOnly && !d.PmHoursOnly;
        // Record 24 passes under either option.
        if (!(noOption || (d.PmHoursOnly && k >= 24) || (d.AmHoursOnly && k <= 24))) return;
        const HourLineRecord& rec = d.FrenchLines[static_cast<std::size_t>(k)];
        bool down = false;
        double previousX = 1e20;
        NearestDrawnDay drawn(f.DialWindow(), atFirst ? 354 : 171, atFirst);
        WindowPoint before;
        for (int i = s; i < e; ++i) {
            const DialPoint& p = rec.Analemma[static_cast<std::size_t>(i < 0 ? i + 365 : i)];
            // On the by-day dial the step from the last day of the year to the first jumps from
            // one edge to the other; this keeps it from being drawn across the dial.
            if (std::fabs(p.X - previousX) > halfWidth) down = false;
            previousX = p.X;
            const qcanvas::Point at = f.P(p);
            const WindowPoint here{at.x, -at.y};
            const bool lit = p.Altitude >= 0;
            if (lit && down) {
                f.c.LineTo(at);
                drawn.Segment(i - 1, before, i, here);
            } else {
                f.c.MoveTo(at);
            }
            down = lit;
            before = here;
        }
        // With OreFrancesi on, the French hour lines carry the numbers already. The return ends
        // this record only.
        if (!(d.Lemniscata_inv_prim || d.Lemniscata_est_aut) || d.OreFrancesi || !whole) return;
        // The summer solstice's point (June's, December's in the south), shown as the day 50
        // days before it is lit.
        const DialPoint& summer = rec.Analemma[atFirst ? 354 : 171];
        // Fifty days before is 171 - 50 = 121, or 354 - 50 = 304 when atFirst holds.
        const std::optional<WindowPoint> anchor =
            drawn.Anchor(rec.Analemma[atFirst ? 304 : 121].Altitude >= 0, {f.X(summer.X), f.Y(summer.Y)});
        if (!anchor) return;
        const WindowPos x = anchor->x, y = anchor->y;
        const std::string text = LemniscateHourText(rec.Hour);
        const std::size_t chars = text.size() == 2 ? 2 : 4;
        if (k <= 24)
            f.Label(text, *anchor, f.DialWindow(), x + 4 * v, y - 2 * v, x, y, qcanvas::kTextVCenter, chars);
        else
            f.Label(text, *anchor, f.DialWindow(), x + 4 * v, y, x, y + 2 * v, qcanvas::kTextVCenter, chars);
    });
}

// Draws record 12 of the temporal curves when Campana is set. points must not exceed the points
// that record holds. The text colour is set before the early return, so it is red afterwards in
// either case.
void NoonLine(LiveFrame& f, int points) {
    const DialData& d = f.dial;
    f.c.SetTextColor(Rgb(255, 0, 0));
    if (!d.Campana) return;
    KeepPenAndBrush keep(f.c);
    f.c.SetPen(f.pens.NoonPen);
    bool down = false;
    for (int i = 0; i < points; ++i) {
        const DialPoint& p = d.TemporalCurves[12].Points[static_cast<std::size_t>(i)];
        if (qrender::IsAbsent(p)) continue;
        const bool lit = p.Altitude >= 0;
        if (lit && down) f.c.LineTo(f.P(p));
        else f.c.MoveTo(f.P(p));
        down = lit;
    }
}

// Draws a vertical line in today's column from the base to the shadow's tip, then a disc at the
// tip. NoClip comes before the returns, so it takes effect even when nothing is drawn.
void Blade(LiveFrame& f) {
    const DialData& d = f.dial;
    f.NoClip();
    const double a = f.sun.altitudeDeg;
    // Written as a negation so that an altitude that is not a number also returns.
    if (!(a > 0.01)) return;
    KeepPenAndBrush keep(f.c);
    f.c.SetPen(f.pens.ShadowPen);
    f.c.SetBrush(f.ShadowBrush);
    // The first factor is 1 / 46.88, the span from -23.44 to 23.44 degrees: a declination of 0
    // gives 23.44 / 46.88, half the width. The second is 1 / 365, so day 73 lies a fifth of the
    // way along.
    const double x = d.DialType == DialKind::ShepherdByDeclination
                         ? d.XMin + (f.sun.declinationDeg + 23.44) * (d.XMax - d.XMin) * 0.021331058020477814
                         : d.XMin + (d.XMax - d.XMin) * f.sun.dayOfYear * 0.0027397260273972603;
    // With a length of 10 and the sun at 45 degrees, the tip falls at 10.
    const double y = d.OrthoStileLength * std::tan(Rad(a));
    if (!Finite(x, y)) return;
    f.MoveTo(x, 0);
    f.LineTo(x, y);
    f.Disc(f.P(x, y), f.u, f.v / 3.0);
}

}  // namespace

// The order matters: the column labels reserve their space before WriteNumbers runs, and
// WriteNumbers follows both the line families and the lemniscates, which place labels. The blade
// comes last because it lifts the clipping.
void PaintShepherdDial(LiveFrame& f) {
    const bool byDay = f.dial.DialType == DialKind::ShepherdByDay;
    f.Caption();
    // The additional date takes the slot after the regular ones: 13 on the by-day dial, 7 on the
    // other.
    DateColumns(f, (byDay ? 12 : 6) + (f.dial.AdditionalDate ? 1 : 0));
    ColumnLabels(f, byDay);
    LineFamilies(f);
    Lemniscates(f);
    f.WriteNumbers();
    NoonLine(f, byDay ? 365 : 95);
    if (f.sun.valid) Blade(f);
}

}  // namespace qsaver
