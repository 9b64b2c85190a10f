// The shepherd's dials (13: by the sun's declination, 14: through the year). Their date lines
// stand side by side across the drawing; the lines are clipped with the window's bounds
// included, broken where their x leaps across the drawing, limited to the morning or the
// afternoon on request, and labelled beside their points.
#include <algorithm>
#include <cmath>

#include "export/Families.h"
#include "export/GroupDrawings.h"
#include "platform/text/Format.h"
#include "render/Mapping.h"

namespace qexport {

namespace {

// Both ends are included; first greater than last means no record, and the loops then run zero
// times.
struct Records {
    int first;
    int last;
};

// The records of a family: all of them, or the morning's or the afternoon's (both: the
// records they share).
Records Restricted(const DialData& d, Records all, Records am, Records pm) {
    // Each flag narrows the range by intersection. For the Italian lines, 0 to 47 becomes 0 to 34
    // with the morning flag and 34 to 47 with the afternoon flag; with both, only record 34
    // remains.
    Records r = all;
    if (d.AmHoursOnly) r = {std::max(r.first, am.first), std::min(r.last, am.last)};
    if (d.PmHoursOnly) r = {std::max(r.first, pm.first), std::min(r.last, pm.last)};
    return r;
}

// Chosen per family in the table of blocks; the switch in the record loop turns it into a point
// and a flag saying whether the record has one.
enum class LabelPoint {
    LastRead,         // the last point of the range, when the flag is set after the pass
    Fixed,            // a fixed point whatever its tests
    LastPresentBelow, // the last point before a fixed index that is not absent
    FixedIfPresent,   // a fixed point when it is not absent
    LastPassed,       // the last point that passed the test
};

}  // namespace

// Draws in a fixed order: date lines, the signs or months between them, the line families, the
// collected numbers, the lemniscates and the noon line. The order matters because numbers gathers
// the boxes of the texts already standing before the families ask for theirs, and is written only
// when they all have.
void DrawShepherdDials(VectorSink& sink, const DialData& d, const OutputPolicy& output) {
    const ShepherdOutput& out = output.shepherd;
    const DrawingSizes s = SizesOf(d);
    const bool yearly = d.DialType == DialKind::ShepherdByDay;
    // Points per line, so the last index is 364 through the year and 94 by the declination.
    const int n = yearly ? 365 : 95;
    const double w = s.pageWidth;
    // Scale of the label offsets: the sink's chosen text size or the page width, as the output
    // policy says.
    const double unit = out.unitIsTextSize ? sink.ChosenTextSize() : w;
    ClipWindow inside = PlainWindow(d);
    inside.inclusive = true;
    // Half the drawing's width: the limit given to the passes that break a line where its x leaps.
    const double leap = 0.5 * (d.XMax - d.XMin);
    auto atLeast = [](double limit) { return LitTest::Altitude(limit).OrAtLimit(); };

    // Date lines and the labels between them.
    sink.SetLayer("day lines");
    PassRules date;
    date.usable = LitTest::Altitude(0).OrAtLimit().BelowZenith();
    date.window = inside;
    date.absent = AbsentRule::Untested;
    // The additional date, when there is one, takes the slot after the regular lines: 7 or 13.
    const int slots = (yearly ? 13 : 7) + (d.AdditionalDate ? 1 : 0);
    for (int slot = 0; slot < slots; ++slot)
        RunPass(sink, PointSpan(d.DateLines[slot].Points.data(), 0, 240), date, Stroke::Solid);
    // Midpoint of two date line points in whole units: the sum is truncated first, then halved as
    // an integer. X values of 101.7 and 51.6 add up to 153.3, become 153 and give 76, not 76.65.
    // The height is fixed near the zero edge, at a thousandth of the page width.
    auto between = [&](int s1, int p1, int s2, int p2) {
        const int sum = qrender::TruncToInt(d.DateLines[s1].Points[p1].X + d.DateLines[s2].Points[p2].X);
        return Vec2{static_cast<double>(sum / 2), 0.001 * w};
    };
    // Two characters written together, and the two points, each a date line slot and an index into
    // its points, between which they stand.
    struct Pair {
        const char* format;
        char a, b;
        int s1, p1, s2, p2;
    };
    static constexpr Pair kPairs[] = {
        {"%c%c", 'g', 'f', 0, 0, 1, 0}, {"%c%c", 'h', 'e', 2, 0, 1, 1}, {"%c%c", 'i', 'd', 3, 0, 2, 2},
        {"%c %c", '^', 'c', 3, 3, 4, 0}, {"%c%c", '_', 'b', 5, 0, 4, 4}, {"%c%c", '`', 'a', 6, 0, 5, 5},
    };
    // The drawing's texts: its signs or months first, then its numbers.
    DrawingNumbers numbers;
    // A sink that gives no box for its symbols leaves nothing standing here, so the numbers are
    // then placed without regard to these signs.
    if (out.dateLabels && !yearly)
        for (const Pair& pr : kPairs) {
            const Vec2 at = between(pr.s1, pr.p1, pr.s2, pr.p2);
            const std::string signs = qtext::Format(pr.format, pr.a, pr.b);
            sink.SymbolText(at, signs, s.labelHeight);
            if (const std::optional<TextBox> box = sink.SymbolBoxOf(at, signs, s.labelHeight)) numbers.Stand(*box);
        }
    if (out.monthNumbers && yearly)
        for (int k = 1; k <= 12; ++k) {
            // Month k stands between date lines k - 1 and k, so the twelve months need slots 0 to
            // 12.
            const Vec2 at = between(k, 0, k - 1, 0);
            const std::string month = qtext::Format("%2d", k);
            sink.Text(at, month, s.labelHeight, TextAnchor::TopCenter);
            numbers.Stand(sink.BoxOf(at, month, s.labelHeight, TextAnchor::TopCenter));
        }

    // One family's row with its settings for this dial: record ranges for the whole day, morning
    // and afternoon, the points of each record to walk, and the lowest usable altitude. labelIndex
    // is read only by the label points that name an index. place may be null only for rows
    // labelled with signs, since the hour and interval cases dereference it.
    struct Block {
        const FamilyRow* row;
        bool on;
        Records all, am, pm;
        int first, last;
        bool jump;
        double limit;
        LabelPoint label;
        int labelIndex;
        const LabelPlacement* place;
    };
    const double course = out.courseBreakDeg;
    // The last point for either dial, despite the name: 364 or 94.
    const int last13 = n - 1;
    // Blocks are drawn and ask for their numbers in this order. Azimuth is the family whose
    // morning records are the upper half, 18 to 36. By the declination, the ascendant and ecliptic
    // lines are split in two blocks at about point 47; through the year the first block walks all
    // 365 points and the second is off.
    const std::vector<Block> blocks = {
        {&kItalianFamily, kItalianFamily.on(d), {0, 47}, {0, 34}, {34, 47}, 0, last13, false, 0,
         yearly ? LabelPoint::Fixed : LabelPoint::LastRead, 181, &out.hours},
        {&kBabylonianFamily, kBabylonianFamily.on(d), {0, 47}, {0, 14}, {14, 47}, 0, last13, false, 0,
         yearly ? LabelPoint::Fixed : LabelPoint::LastRead, 181, &out.hours},
        {&kTwilightFamily, kTwilightFamily.on(d), {0, 47}, {0, 32}, {32, 47}, 0, last13, false, 0,
         yearly ? LabelPoint::Fixed : LabelPoint::LastRead, 181, &out.hours},
        // The temporal lines of sunrise and sunset run along the top at an altitude of 0 that
        // the computation leaves a few units in the last place either side: kept as on the page.
        {&kTemporalFamily, kTemporalFamily.on(d), {0, 24}, {0, 12}, {12, 24}, 0, last13, false, -0.01,
         yearly ? LabelPoint::Fixed : LabelPoint::LastRead, 181, &out.temporal},
        {&kAscendant1Family, d.Ascendenti1 != 0, {0, 24}, {0, 12}, {12, 24}, 0, yearly ? 364 : 47, true, -0.1,
         LabelPoint::LastRead, 0, nullptr},
        {&kAscendant2Family, d.Ascendenti2 && !yearly, {0, 24}, {0, 12}, {12, 24}, 47, 94, false, course,
         LabelPoint::LastRead, 0, nullptr},
        {&kEcliptic1Family, d.Eclittiche1 || (yearly && d.Eclittiche2), {0, 24}, {0, 12}, {12, 24}, 0,
         yearly ? 364 : 46, true, course, yearly ? LabelPoint::FixedIfPresent : LabelPoint::LastRead, 183,
         &out.ecliptic1},
        {&kEcliptic2Family, d.Eclittiche2 && !yearly, {0, 24}, {0, 12}, {12, 24}, 47, 94, false, course,
         LabelPoint::Fixed, 47, &out.ecliptic2},
        {&kAzimuthFamily, kAzimuthFamily.on(d), {0, 36}, {18, 36}, {0, 18}, 0, last13, false, 0,
         yearly ? LabelPoint::LastPresentBelow : LabelPoint::LastRead, n / 2, &out.azimuth},
        {&kElevationFamily, kElevationFamily.on(d), {0, 18}, {0, 18}, {0, 18}, 0, 364, false, 0, LabelPoint::LastPassed,
         0, &out.elevation},
        {&kFrenchFamily, kFrenchFamily.on(d), {0, 47}, {0, 24}, {24, 47}, 0, last13, false, 0,
         yearly ? LabelPoint::LastPresentBelow : LabelPoint::LastRead, n / 2, &out.french},
    };

    const bool south = OwnPlaceFirstWalked(d);
    for (const Block& b : blocks) {
        if (!b.on) continue;
        const FamilyRow& row = *b.row;
        PassRules rules;
        rules.usable = atLeast(b.limit);
        rules.window = inside;
        // The drawn pieces are kept because they are handed on with the label request further
        // down.
        rules.keepPieces = true;
        if (b.jump) {
            rules.jump = JumpRule::AcrossWidth;
            rules.jumpLimit = leap;
        }
        // Families are told apart by the address of their row, so a block must point at the shared
        // row itself and not at a copy.
        const bool elevation = &row == &kElevationFamily;
        if (elevation) {
            // The extended pass only draws and drops its results; the labels come from the general
            // loop below, which runs for the elevation lines in either case.
            if (d.ExtendLines) {
                sink.SetLayer("extended lines");
                bool half = true;
                for (int r = 0; r <= 18; ++r) {
                    // Flipped before the skip, so the alternation holds even when half lines are
                    // left out: even records are whole, odd ones half.
                    half = !half;
                    if (half && !d.Mezzore) continue;
                    RunPass(sink, row.span(d, r, 0, 364), rules, half ? Stroke::Dotted : Stroke::Solid);
                }
            } else {
                rules.usable = LitTest::Altitude(0).OrAtLimit().IfDefined();
            }
        }
        sink.SetLayer(row.layer);
        const Records rec = Restricted(d, b.all, b.am, b.pm);
        // Flipped at the top of the loop, so starting from true makes the first record whole.
        // Where the row has italianHalf and OreItaliche is 0, the first record is a half one
        // instead. Every range in the table starts at an even record, so the morning and afternoon
        // limits do not disturb the alternation; an odd start would swap whole and half lines.
        bool half = row.italianHalf ? d.OreItaliche != 0 : true;
        // Lives across the records of one block, since an interval numeral is worked out from
        // successive lines.
        IntervalLabels numerals;
        for (int r = rec.first; r <= rec.last; ++r) {
            half = !half;
            const bool whole = !half;
            if (half && !d.Mezzore) continue;
            const Span span = row.span(d, r, b.first, b.last);
            std::vector<SpanPoint> passed;
            PassHooks hooks;
            // The hook holds a reference to passed, which is why both are made anew for each
            // record and used only within it.
            if (b.label == LabelPoint::LastPassed) hooks.pointPassed = [&passed](const SpanPoint& p) { passed.push_back(p); };
            PassResult res = RunPass(sink, span, rules, whole ? Stroke::Solid : Stroke::Dotted, hooks);
            // The label point and whether the record has one. South of the equator the summer end
            // of a line by the declination is its first point, and the day of a line through the
            // year the one as far past 21 December as the north's is past 21 June.
            SpanPoint p;
            bool has = false;
            // A copy, because the pieces in res.drawn are moved away when the label is asked for.
            DrawnPart drawn = res.drawn;
            switch (b.label) {
                case LabelPoint::LastRead:
                    if (south && !span.empty()) {
                        // The label now sits at the start of the line, so the point is tested here
                        // rather than taken from the pass result, and the drawn part is turned
                        // round to match.
                        p = span.front();
                        has = !IsAbsent(p) && Passes(rules.usable, p);
                        drawn = SeenFromStart(res.drawn);
                    } else {
                        p = res.last;
                        has = res.hasLast && res.valid;
                    }
                    break;
                case LabelPoint::Fixed: {
                    // Only the index 181 of the yearly dial moves to 364 in the south; the second
                    // ecliptic's 47 stays. Subtracting the block's first point turns a line index
                    // into a span index: 47 - 47 gives 0.
                    const int index = south && b.labelIndex == 181 ? 364 : b.labelIndex;
                    p = span[static_cast<std::size_t>(index - b.first)];
                    has = true;
                    break;
                }
                case LabelPoint::FixedIfPresent:
                    p = span[static_cast<std::size_t>(b.labelIndex - b.first)];
                    has = !IsAbsent(p);
                    break;
                case LabelPoint::LastPresentBelow:
                    // The index itself is excluded: through the year n / 2 is 182, so the search
                    // starts at 181 and goes down. If every point is absent, has stays false. k
                    // indexes the span directly, which holds only because the blocks using this
                    // rule start at point 0.
                    for (int k = b.labelIndex - 1; k >= 0 && !has; --k)
                        if (!IsAbsent(span[static_cast<std::size_t>(k)])) {
                            p = span[static_cast<std::size_t>(k)];
                            has = true;
                        }
                    break;
                case LabelPoint::LastPassed:
                    has = !passed.empty();
                    if (has) p = passed.back();
                    break;
            }
            const double value = row.value(d, r);
            // A fixed label point sets has without any test, so the second ecliptic goes by the
            // validity of the pass instead.
            const bool endCounts = &row == &kEcliptic2Family ? res.valid : has;
            const std::optional<LabelPlace> place = PlaceOfLabel(p, endCounts, drawn, inside);
            const std::optional<Vec2> anchor = place ? std::optional<Vec2>(place->at) : std::nullopt;
            switch (row.label) {
                case LabelKind::Hour:
                case LabelKind::Azimuth:
                case LabelKind::Elevation: {
                    // Half lines are drawn but carry no number, and an azimuth record that repeats
                    // the zero is left without one.
                    if (!anchor || !whole || (row.label == LabelKind::Azimuth && RepeatsAzimuthZero(rec.first, r))) break;
                    // Reversed Italian hours count from the other end of the day: 5 is shown as
                    // 19. Twilight lines follow only when MorningEvening is 1.
                    double shown = std::trunc(value);
                    if ((&row == &kItalianFamily && d.ReverseItalic) ||
                        (&row == &kTwilightFamily && d.ReverseItalic && d.MorningEvening == 1))
                        shown = 24 - shown;
                    const Vec2 offset = b.place->Offset(r, unit);
                    // The request carries both the point on the line and the offset text position.
                    // The pieces are moved out, so res.drawn must not be read for them afterwards.
                    numbers.Ask(sink, row.layer, PlainWindow(d), *anchor, {anchor->x + offset.x, anchor->y + offset.y},
                                IntegerText(row.label == LabelKind::Azimuth ? "%4d" : "%2d", shown), s.labelHeight,
                                b.place->anchor, std::move(res.drawn.pieces));
                    break;
                }
                case LabelKind::Interval: {
                    IntervalLabels::Placement numeral;
                    numeral.requireXDiffers = false;
                    numeral.atEnd = b.place->atEnd;
                    numeral.offset = b.place->Offset(r, unit);
                    numeral.anchor = b.place->anchor;
                    // By the declination both ecliptic blocks can be on; the numerals are then
                    // written for the first one only.
                    const bool write = !(&row == &kEcliptic2Family && d.Eclittiche1);
                    // Called for half lines and for records without a place too, so the interval
                    // state sees every record walked.
                    numerals.After(sink, place, whole, value, inside, PlainWindow(d), write, numeral, s.labelHeight,
                                   numbers, row.layer, std::move(res.drawn.pieces));
                    break;
                }
                case LabelKind::SignAfter20:
                case LabelKind::SignAfter2: {
                    SpanPoint anchor;
                    const bool twentieth = row.label == LabelKind::SignAfter20;
                    // The twentieth end is sought with an empty predicate, the second one only
                    // among ends inside the window. A line with too few counted ends gets no sign.
                    const auto counted = twentieth ? std::function<bool(const SpanPoint&)>()
                                                   : [inside](const SpanPoint& e) { return inside.Inside(e); };
                    if (whole && NthCountedEnd(res.ends, twentieth ? 20 : 2, counted, anchor))
                        sink.SymbolText(At(anchor), SignMark(r), s.labelHeight);
                    break;
                }
            }
        }
    }

    // Waits until every block has asked, so that all the requests are known before any of these
    // numbers is written.
    numbers.Write(sink);

    sink.SetLayer("analemma");
    LemniscateRules lemniscates;
    lemniscates.pass.usable = atLeast(0);
    lemniscates.pass.window = inside;
    lemniscates.pass.jump = JumpRule::AcrossWidth;
    lemniscates.pass.jumpLimit = leap;
    lemniscates.pass.jumpStartX = 1e20;
    lemniscates.labelWindow = inside;
    lemniscates.labelLit = atLeast(0);
    lemniscates.labelLitDay = 121;
    lemniscates.ownPlaceByHemisphere = false;
    // The lemniscates borrow the offsets of the French hours. The reference to out is valid
    // because the rules are used only within this function.
    lemniscates.labelOffsetOf = [&out, unit](int r) { return out.french.Offset(r, unit); };
    lemniscates.recordDrawn = [&d](int r) {
        // Record 24 belongs to both halves. With both flags set every record passes, unlike in
        // Restricted, which keeps the shared ones alone.
        return (!d.AmHoursOnly && !d.PmHoursOnly) || (d.AmHoursOnly && r <= 24) || (d.PmHoursOnly && r >= 24);
    };
    DrawLemniscates(sink, d, lemniscates, s.labelHeight, numbers);

    sink.SetLayer("noon line");
    if (d.Campana) {
        PassRules noon;
        noon.usable = atLeast(0);
        noon.window = inside;
        // Walks the full line, 365 or 95 points, whatever the morning and afternoon flags say.
        RunPass(sink, PointSpan(d.TemporalCurves[12].Points.data(), 0, n - 1), noon, Stroke::Solid);
    }
}

}  // namespace qexport
