// Dial types 13 and 14, the shepherd's dials: the surface of an upright cylinder unrolled into
// the drawing window, x the date axis and y the drop of the gnomon tip's shadow below the
// gnomon. Type 13 lays the dates out by the sun's declination (the seven zodiac date lines, both
// halves of the year over one width), type 14 by the day of the year (the first day of every
// month). The line families are those of the plane dials, walked, numbered and placed by rules
// of their own; a handful of counts and rules switch on the type (ShepherdLayout). No gnomon,
// no horizon clip, no horizon curve, no extended lines; `AmHoursOnly` and `PmHoursOnly` limit
// the records of the hour families.
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "platform/text/Format.h"
#include "render/DialRenderers.h"

namespace qrender {
namespace {

using qcanvas::Point;
using qcanvas::Rect;

// The records a family draws: all of them, or its morning or afternoon range.
struct RecordRange {
    int first;
    int last;
};
struct AmPmRanges {
    RecordRange all, am, pm;
};

constexpr AmPmRanges kItalianRanges{{0, 47}, {0, 34}, {34, 47}};
constexpr AmPmRanges kBabylonianRanges{{0, 47}, {0, 14}, {14, 47}};
constexpr AmPmRanges kTwilightRanges{{0, 47}, {0, 32}, {32, 47}};
constexpr AmPmRanges kTemporalRanges{{0, 24}, {0, 12}, {12, 24}};  // also ascendant and ecliptic
constexpr AmPmRanges kAzimuthRanges{{0, 36}, {18, 36}, {0, 18}};
constexpr AmPmRanges kFrenchRanges{{0, 47}, {0, 24}, {24, 47}};  // also the lemniscates
constexpr AmPmRanges kElevationRanges{{0, 18}, {0, 18}, {0, 18}};

// With both switches set a family draws the one record the two ranges share; the lemniscates
// then draw all of theirs.
RecordRange RangeOf(const DialData& dial, const AmPmRanges& r, bool bothMeansAll = false) {
    if (dial.AmHoursOnly && dial.PmHoursOnly)
        return bothMeansAll ? r.all : RecordRange{std::max(r.am.first, r.pm.first), std::min(r.am.last, r.pm.last)};
    if (dial.AmHoursOnly) return r.am;
    if (dial.PmHoursOnly) return r.pm;
    return r.all;
}

// A point is lit when the sun's altitude reaches the family's threshold (strictly or not).
struct AltitudeTest {
    double threshold;
    bool inclusive;
    bool operator()(const DialPoint& p) const {
        return inclusive ? p.Altitude >= threshold : p.Altitude > threshold;
    }
};
constexpr AltitudeTest kAboveHorizon{0, false};
constexpr AltitudeTest kOnOrAboveHorizon{0, true};

// What the walk of one record leaves behind.
struct Walked {
    explicit Walked(const Rect& window) : label(window) {}
    bool down = false;                // the pen is down after the last point
    std::optional<Point> first;       // the first present point
    bool firstLit = false;            // ... and whether it is lit
    std::optional<Point> last;        // the last present point
    std::optional<Point> firstHalf;   // the last present point of the first half of the points
    bool firstHalfLit = false;        // ... and whether it is lit
    std::optional<Point> lastLit;     // the last lit point
    LabelAnchor label;                // where the record's number goes
};

const DialPoint& PointOf(const DialPoint& p) { return p; }
const DialPoint& PointOf(const ElevationPoint& e) { return e.Point; }

class ShepherdRenderer {
public:
    explicit ShepherdRenderer(DialDrawing& d)
        : d_(d),
          dial_(d.dial),
          byDay_(d.dial.DialType == DialKind::ShepherdByDay),
          points_(byDay_ ? 365 : 95),
          h_(d.labelHeight),
          halfWidth_((d.dial.XMax - d.dial.XMin) / 2) {}

    void Draw() {
        DrawDateLines();
        DrawItalianHours();
        DrawBabylonianHours();
        DrawTwilightHours();
        DrawTemporalHours();
        DrawAscendantLines();
        DrawEclipticLines();
        DrawAzimuthLines();
        DrawElevationLines();
        DrawFrenchHours();
        DrawLemniscates();
        DrawNoonLine();
    }

private:
    // ---- walking ----

    // Walks elements [first, last] of `get(i)`: absent points are skipped and leave the pen as
    // it is; lit points are joined while the pen is down, else moved to with the pen going
    // down; unlit points are moved to and lift the pen. With the x-jump rule the pen also lifts
    // wherever x jumps by more than half the window's width from the point before (present or
    // not), so that a curve is not joined across the window where the date axis wraps.
    // onLit(index, point, at) follows every lit point. The record's number has its own place at
    // point `ownPlace` (none given: at the end of the walk).
    template <class Get, class Lit, class OnLit>
    Walked Walk(int first, int last, Get get, Lit lit, const std::optional<double>& xJumpFrom, OnLit onLit,
                int ownPlace = INT_MAX) const {
        Walked w(LabelWindow(d_));
        PolylinePen pen;
        double previousX = xJumpFrom.value_or(0);
        for (int i = first; i <= last; ++i) {
            const auto& element = get(i);
            const DialPoint& p = PointOf(element);
            if (xJumpFrom) {
                if (!(std::fabs(p.X - previousX) <= halfWidth_)) pen.down = false;
                previousX = p.X;
            }
            if (i > ownPlace) w.label.PassOwnPlace();
            if (IsAbsent(p)) continue;
            const Point at = d_.P(p);
            const bool isLit = lit(element);
            w.label.Add(at, pen.down && isLit);
            pen.Step(d_.canvas, at, isLit);
            if (!w.first) {
                w.first = at;
                w.firstLit = isLit;
            }
            if (isLit) {
                w.lastLit = at;
                onLit(i, p, at);
            }
            w.last = at;
            if (i < points_ / 2) {
                w.firstHalf = at;
                w.firstHalfLit = isLit;
            }
        }
        w.down = pen.down;
        return w;
    }
    template <class Get, class Lit>
    Walked Walk(int first, int last, Get get, Lit lit, std::optional<double> xJumpFrom = std::nullopt) const {
        return Walk(first, last, get, lit, xJumpFrom, [](int, const DialPoint&, Point) {});
    }
    Walked WalkCurve(const CurveRecord& rec, int first, int last, AltitudeTest lit,
                     std::optional<double> xJumpFrom = std::nullopt, int ownPlace = INT_MAX) const {
        return Walk(
            first, last, [&](int i) -> const DialPoint& { return rec.Points[static_cast<std::size_t>(i)]; }, lit,
            xJumpFrom, [](int, const DialPoint&, Point) {}, ownPlace);
    }

    // South of the equator the local summer is at the December solstice: type 13's first point
    // (its x = 0), type 14's end of the year.
    bool South() const { return dial_.Latitude < 0; }
    // Where a whole year's walk puts a record's own place for its number, at the local summer:
    // north of the equator type 13's last point and type 14's last of the first half of the
    // year; south of it type 13's first point and type 14's last.
    enum class Place { First, MidYear, Last };
    Place NumberPlaceKind() const {
        if (byDay_) return South() ? Place::Last : Place::MidYear;
        return South() ? Place::First : Place::Last;
    }
    // The point of the walk at which it passes the own place (LabelAnchor).
    int NumberPlace() const {
        switch (NumberPlaceKind()) {
            case Place::First: return 0;
            case Place::MidYear: return points_ / 2 - 1;
            case Place::Last: break;
        }
        return INT_MAX;
    }
    // Where a record's number goes: its own place where lit there (the first present point when
    // lit; the last present point when the walk ended with the pen down; the last present point
    // of the first half of the year when lit) and inside the window, else the end of the drawn
    // part inside the window nearest it.
    std::optional<Point> LabelPoint(const Walked& w) const {
        std::optional<Point> own;
        switch (NumberPlaceKind()) {
            case Place::First:
                if (w.firstLit) own = w.first;
                break;
            case Place::MidYear:
                if (w.firstHalfLit) own = w.firstHalf;
                break;
            case Place::Last:
                if (w.down) own = w.last;
                break;
        }
        return w.label.At(own);
    }

    // Whole and half records alternate from the first one drawn; a half record needs `Mezzore`.
    template <class Fn>
    void ForEachRecord(RecordRange range, bool firstWhole, Fn draw) const {
        for (int r = range.first; r <= range.last; ++r) {
            const bool whole = ((r - range.first) % 2 == 0) == firstWhole;
            if (!whole && !dial_.Mezzore) continue;
            draw(r, whole);
        }
    }

    // A family drawn by `draw(on)`, its lines walked by `on` (a renderer of the drawing that
    // keeps them) and its numbers asked for through `numbers` (FamilyTexts or Numerals) on this
    // drawing, then placed and drawn with the lines here.
    template <class Numbers, class Draw>
    void DrawSurveyed(Numbers& numbers, Draw draw) {
        numbers.Draw(d_, [&](DialDrawing& on) {
            const ShepherdRenderer renderer(on);
            draw(renderer);
        });
    }

    // ---- label boxes, offsets in the label height h (negative) ----

    // Width 2|h|, height |h|, its lower right corner at `at`.
    Rect BoxAbove(Point at) const { return BoxAbout(at, 2 * h_, -h_, 0, 0); }
    // Its upper right corner at `at`.
    Rect BoxBelow(Point at) const { return BoxAbout(at, 2 * h_, 0, 0, h_); }
    // Centred on `at`'s height.
    Rect BoxBeside(Point at) const { return BoxAbout(at, 2 * h_, -h_ / 2, 0, h_ / 2); }

    // ---- elements ----

    void DrawDateLines() {
        ElementScope scope(d_);
        d_.canvas.SetPen(d_.kit.DayLinesPen);
        const int lines = (byDay_ ? 13 : 7) + (dial_.AdditionalDate ? 1 : 0);
        const auto lit = [](const DialPoint& p) { return p.Altitude >= 0 && p.Altitude != 90; };
        for (int slot = 0; slot < lines; ++slot) {
            const auto& points = dial_.DateLines[static_cast<std::size_t>(slot)].Points;
            // No absent-point test: only the sun at the zenith puts a point at infinity, and it is unlit.
            PolylinePen pen;
            for (const DialPoint& p : points) pen.Step(d_.canvas, d_.P(p), lit(p));
        }
        // The date axis's labels, between the lines of consecutive dates.
        d_.canvas.SetTextColor(static_cast<qcanvas::ColorRef>(d_.styles.DayLinesColor));
        d_.canvas.SetFont(byDay_ ? d_.kit.LabelFont : d_.kit.GlyphFont);
        static const char kPairs[6][2] = {{glyph::kCapricorn, glyph::kSagittarius}, {glyph::kAquarius, glyph::kScorpio},
                                          {glyph::kPisces, glyph::kLibra},          {glyph::kAries, glyph::kVirgo},
                                          {glyph::kTaurus, glyph::kLeo},            {glyph::kGemini, glyph::kCancer}};
        const int y = WindowEdge(WindowPos{d_.Y(0.0)} + h_);
        for (int k = 1; k <= (byDay_ ? 12 : 6); ++k) {
            const double x0 = dial_.DateLines[static_cast<std::size_t>(k - 1)].Points[0].X;
            const double x1 = dial_.DateLines[static_cast<std::size_t>(k)].Points[0].X;
            if (IsAbsentCoordinate(x0, 0) || IsAbsentCoordinate(x1, 0)) continue;  // no date to stand between
            const int x = Middle(d_.X(x0), d_.X(x1));
            const std::string text = byDay_ ? qtext::Format("%2d", k)
                                            : qtext::Format("%c\n%c", kPairs[k - 1][0], kPairs[k - 1][1]);
            // The lines' numbers keep clear of the months and signs.
            DrawStandingLabel(d_, text, Rect{x, y, x, y});
        }
    }

    // A family of curves numbered "%2d" at their label point.
    struct NumberedFamily {
        const CurveRecord* records;
        RecordRange range;
        bool firstWhole;
        std::int32_t textColor;
        const qcanvas::Pen& wholePen;
        const qcanvas::Pen& halfPen;
        AltitudeTest lit;
    };
    template <class Label>
    void DrawNumbered(const NumberedFamily& f, Label label) {
        ElementScope scope(d_, f.textColor, d_.kit.LabelFont);
        texts_ = FamilyTexts();
        DrawSurveyed(texts_, [&](const ShepherdRenderer& on) {
            ForEachRecord(f.range, f.firstWhole, [&](int r, bool whole) {
                on.d_.canvas.SetPen(whole ? f.wholePen : f.halfPen);
                const CurveRecord& rec = f.records[r];
                const Walked w = on.WalkCurve(rec, 0, points_ - 1, f.lit, std::nullopt, NumberPlace());
                const std::optional<Point> at = LabelPoint(w);
                if (whole && at) label(r, static_cast<int>(rec.Value), *at);
            });
        });
    }
    // A number hung from `at` in `box`, kept inside the window and clear of the family's others.
    void Number(const std::string& text, Point at, const Rect& box, bool centred = false) {
        texts_.Number(d_, at, LabelWindow(d_), box, NumberBox(d_, at, box, text, centred), text, text.size(), centred);
    }

    void DrawItalianHours() {
        if (!dial_.OreItaliche && !dial_.OreCampanile) return;
        DrawNumbered({dial_.ItalianCurves.data(), RangeOf(dial_, kItalianRanges), dial_.OreItaliche != 0,
                      d_.styles.ItalicHoursColor, d_.kit.ItalicHoursPen, d_.kit.ItalicHalfHoursPen, kAboveHorizon},
                     [&](int, int hour, Point at) {
                         Number(qtext::Format("%2d", dial_.ReverseItalic ? 24 - hour : hour), at, BoxAbove(at));
                     });
    }

    void DrawBabylonianHours() {
        if (!dial_.OreBabilonesi) return;
        DrawNumbered({dial_.BabylonianCurves.data(), RangeOf(dial_, kBabylonianRanges), true,
                      d_.styles.BabilonicHoursColor, d_.kit.BabilonicHoursPen, d_.kit.BabilonicHalfHoursPen,
                      kAboveHorizon},
                     [&](int, int hour, Point at) { Number(qtext::Format("%2d", hour), at, BoxAbove(at)); });
    }

    void DrawTwilightHours() {
        if (!dial_.OreCrepuscolari) return;
        const bool reversed = dial_.ReverseItalic && dial_.MorningEvening == 1;
        DrawNumbered({dial_.TwilightCurves.data(), RangeOf(dial_, kTwilightRanges), true,
                      d_.styles.TwilightHoursColor, d_.kit.TwilightHoursPen, d_.kit.TwilightHalfHoursPen,
                      kAboveHorizon},
                     [&](int, int hour, Point at) {
                         Number(qtext::Format("%2d", reversed ? 24 - hour : hour), at, BoxBeside(at));
                     });
    }

    void DrawFrenchHours() {
        if (!dial_.OreFrancesi) return;
        DrawNumbered({dial_.FrenchCurves.data(), RangeOf(dial_, kFrenchRanges), true, d_.styles.FrenchHoursColor,
                      d_.kit.FrenchHoursPen, d_.kit.FrenchHalfHoursPen, kAboveHorizon},
                     [&](int r, int hour, Point at) {
                         Number(qtext::Format("%2d", hour), at, r <= 24 ? BoxAbove(at) : BoxBelow(at));
                     });
    }

    void DrawAzimuthLines() {
        if (!dial_.LineeAzimut) return;
        const RecordRange range = RangeOf(dial_, kAzimuthRanges);
        DrawNumbered({dial_.AzimuthCurves.data(), range, true, d_.styles.BabilonicHoursColor, d_.kit.BabilonicHoursPen,
                      d_.kit.BabilonicHalfHoursPen, kOnOrAboveHorizon},
                     [&](int r, int azimuth, Point at) {
                         if (RepeatsAzimuthZero(range.first, r)) return;
                         Number(qtext::Format("%4d", azimuth), at, r <= 18 ? BoxAbove(at) : BoxBelow(at), true);
                     });
    }

    // Roman numerals between consecutive lines: the numeral of hour n stands between the label
    // points of the lines before and of hour n, moved left by `shift` label heights.
    class Numerals {
    public:
        Numerals(ShepherdRenderer& s, int shift) : s_(s), shift_(shift) {}
        // After a record: draws the kept numeral when `draw` says so, and keeps this record's
        // when `keep` does. `top` is the box's top above the midpoint, in label heights.
        void After(const std::optional<Point>& at, bool draw, bool keep, int top, double value) {
            if (!at) {
                // A line with no place in the window bounds the hours on both its sides: no
                // numeral stands for them between the lines placed before and after it.
                kept_.reset();
                return;
            }
            if (kept_ && draw) {
                const Point m{Middle(kept_->x, at->x), Middle(kept_->y, at->y)};
                const Rect box = BoxAbout(m, shift_ * s_.h_, -top * s_.h_, shift_ * s_.h_, 0);
                // Kept inside as a number is (a box of no height stands for a text hanging from
                // its top), hung from the midpoint, and clear of the numerals before it.
                const Rect window = LabelWindow(s_.d_);
                const Rect hanging{box.left, box.top, box.right, box.top == box.bottom ? box.top - 1 : box.bottom};
                const Rect kept = KeptInWindow(window, m, hanging, s_.d_.canvas.MeasureText(text_), true);
                const Rect moved{kept.left, kept.top, kept.right, box.bottom + (kept.top - box.top)};
                texts_.Number(s_.d_, m, window, box, moved, text_, text_.size(), true, true);
            }
            if (keep) {
                kept_ = *at;
                text_ = RomanNumeral(static_cast<int>(value) + 1);
            }
        }

        // Draws the family (as FamilyTexts::Draw, each record through After).
        template <class DrawFamily>
        void Draw(DialDrawing& d, DrawFamily draw) {
            kept_.reset();
            texts_.Draw(d, draw);
        }

    private:
        ShepherdRenderer& s_;
        int shift_;
        std::optional<Point> kept_;
        std::string text_;
        FamilyTexts texts_;
    };

    void DrawTemporalHours() {
        if (!dial_.OreTemporali) return;
        ElementScope scope(d_, d_.styles.TemporalHoursColor, d_.kit.LabelFont);
        Numerals numerals(*this, 2);
        DrawSurveyed(numerals, [&](const ShepherdRenderer& on) {
            ForEachRecord(RangeOf(dial_, kTemporalRanges), true, [&](int r, bool whole) {
                on.d_.canvas.SetPen(whole ? d_.kit.TemporalHoursPen : d_.kit.TemporalHalfHoursPen);
                const CurveRecord& rec = dial_.TemporalCurves[static_cast<std::size_t>(r)];
                const Walked w =
                    on.WalkCurve(rec, 0, points_ - 1, AltitudeTest{-0.01, true}, std::nullopt, NumberPlace());
                numerals.After(LabelPoint(w), whole, true, r <= 12 ? 2 : 1, rec.Value);
            });
        });
    }

    void DrawAscendantLines() {
        if (!dial_.Ascendenti1 && !dial_.Ascendenti2) return;
        ElementScope scope(d_, d_.styles.TemporalHoursColor, d_.kit.GlyphFont);
        struct Family {
            bool on;
            int first, last;
            bool xJump;
            int glyphAt;
        };
        const Family families[] = {{dial_.Ascendenti1 != 0, 0, byDay_ ? 364 : 47, true, 20},
                                   {dial_.Ascendenti2 != 0 && !byDay_, 47, 94, false, 10}};
        const AltitudeTest lit{-0.1, true};
        for (const Family& f : families) {
            if (!f.on) continue;
            ForEachRecord(RangeOf(dial_, kTemporalRanges), true, [&](int r, bool whole) {
                d_.canvas.SetPen(whole ? d_.kit.TemporalHoursPen : d_.kit.TemporalHalfHoursPen);
                const auto& points = dial_.AscendantCurves[static_cast<std::size_t>(r)].Points;
                const std::string text = qtext::Format("%c", AscendantGlyph(r));
                int count = 0;
                Walk(
                    f.first, f.last, [&](int i) -> const DialPoint& { return points[static_cast<std::size_t>(i)]; },
                    lit, f.xJump ? std::optional<double>(1e10) : std::nullopt, [&](int, const DialPoint& p, Point at) {
                        if (StrictlyInsideWindow(dial_, p)) ++count;
                        if (whole && count == f.glyphAt) DrawCentredLabel(d_, text, Rect{at.x, at.y, at.x, at.y});
                    });
            });
        }
    }

    void DrawEclipticLines() {
        ElementScope scope(d_, d_.styles.TwilightHoursColor, d_.kit.LabelFont);
        const RecordRange range = RangeOf(dial_, kTemporalRanges);
        const auto pen = [&](const ShepherdRenderer& on, bool whole) {
            on.d_.canvas.SetPen(whole ? d_.kit.TwilightHoursPen : d_.kit.TwilightHalfHoursPen);
        };
        // The first family; on type 14 either switch draws it, and it is numbered at the
        // middle of the year.
        if (dial_.Eclittiche1 || (byDay_ && dial_.Eclittiche2)) {
            Numerals numerals(*this, 1);
            DrawSurveyed(numerals, [&](const ShepherdRenderer& on) {
                ForEachRecord(range, true, [&](int r, bool whole) {
                    pen(on, whole);
                    const CurveRecord& rec = dial_.EclipticCurves[static_cast<std::size_t>(r)];
                    // Type 14 has its numeral's own place at the year's point 183. The ecliptic
                    // numerals keep their places in both hemispheres.
                    const Walked w =
                        on.WalkCurve(rec, 0, byDay_ ? 364 : 46, kOnOrAboveHorizon, 1e10, byDay_ ? 183 : INT_MAX);
                    const DialPoint& own = rec.Points[183];
                    const std::optional<Point> at =
                        !byDay_ ? w.label.At(w.down ? w.last : std::nullopt)
                                : w.label.At(!IsAbsent(own) && kOnOrAboveHorizon(own) ? std::optional<Point>(d_.P(own))
                                                                                      : std::nullopt);
                    numerals.After(at, whole, true, r <= 12 ? 2 : 1, rec.Value);
                });
            });
        }
        // Type 13's second family, numbered only without the first.
        if (dial_.Eclittiche2 && !byDay_) {
            Numerals numerals(*this, 1);
            DrawSurveyed(numerals, [&](const ShepherdRenderer& on) {
                ForEachRecord(range, true, [&](int r, bool whole) {
                    pen(on, whole);
                    const CurveRecord& rec = dial_.EclipticCurves[static_cast<std::size_t>(r)];
                    // Its numeral's own place is the first point, 47.
                    const Walked w = on.WalkCurve(rec, 47, 94, kOnOrAboveHorizon, std::nullopt, 47);
                    const std::optional<Point> at =
                        w.label.At(w.down ? std::optional<Point>(d_.P(rec.Points[47])) : std::nullopt);
                    numerals.After(at, whole && !dial_.Eclittiche1, true, r <= 12 ? 1 : 0, rec.Value);
                });
            });
        }
    }

    void DrawElevationLines() {
        if (!dial_.LineeAltezza) return;
        ElementScope scope(d_, d_.styles.ItalicHoursColor, d_.kit.LabelFont);
        texts_ = FamilyTexts();
        const RecordRange range = kElevationRanges.all;
        const auto walk = [&](const ShepherdRenderer& on, const ElevationCurveRecord& rec, bool needValid) {
            return on.Walk(0, 364, [&](int i) -> const ElevationPoint& { return rec.Points[static_cast<std::size_t>(i)]; },
                        [&](const ElevationPoint& e) { return e.Point.Altitude >= 0 && (!needValid || e.Valid); });
        };
        if (dial_.ExtendLines) {
            ForEachRecord(range, true, [&](int r, bool whole) {
                d_.canvas.SetPen(whole ? d_.kit.ExtendedHoursPen : d_.kit.ExtendedHalfHoursPen);
                walk(*this, dial_.ElevationCurves[static_cast<std::size_t>(r)], false);
            });
        }
        DrawSurveyed(texts_, [&](const ShepherdRenderer& on) {
            ForEachRecord(range, true, [&](int r, bool whole) {
                on.d_.canvas.SetPen(whole ? d_.kit.ItalicHoursPen : d_.kit.ItalicHalfHoursPen);
                const ElevationCurveRecord& rec = dial_.ElevationCurves[static_cast<std::size_t>(r)];
                const Walked w = walk(on, rec, true);
                const std::optional<Point> at = w.label.At(w.lastLit);
                if (whole && at) Number(qtext::Format("%2d", static_cast<int>(rec.Value)), *at, BoxBelow(*at));
            });
        });
    }

    void DrawLemniscates() {
        if (!dial_.Lemniscata_tutte && !dial_.Lemniscata_12) return;
        ElementScope scope(d_, d_.styles.FrenchHoursColor, d_.kit.LabelFont);
        RecordRange range = RangeOf(dial_, kFrenchRanges, true);
        if (dial_.Lemniscata_12) {
            const int r = 2 * dial_.LemniscataHour + (dial_.LemniscataHalfHour ? 1 : 0);
            if (r < 0 || r > 48) return;  // a damaged hour: nothing to draw
            range = RecordRange{r, r};
        }
        const int firstDay = dial_.Lemniscata_inv_prim ? -11 : 171;
        const int lastDay = dial_.Lemniscata_est_aut ? 354 : 171;
        const bool numbered = (dial_.Lemniscata_inv_prim || dial_.Lemniscata_est_aut) && !dial_.OreFrancesi;
        const Rect window = LabelWindow(d_);
        texts_ = FamilyTexts();
        DrawSurveyed(texts_, [&](const ShepherdRenderer& on) {
            ForEachRecord(range, true, [&](int r, bool whole) {
                on.d_.canvas.SetPen(whole ? d_.kit.FrenchHoursPen : d_.kit.FrenchHalfHoursPen);
                const HourLineRecord& rec = dial_.FrenchLines[static_cast<std::size_t>(r)];
                const auto dayPoint = [&](int day) -> const DialPoint& {
                    return rec.Analemma[static_cast<std::size_t>(day < 0 ? day + 365 : day)];
                };
                NearestToJune nearest(window);
                on.Walk(firstDay, lastDay, dayPoint, kOnOrAboveHorizon, 1e20,
                        [&](int day, const DialPoint&, Point at) { nearest.Add(day, at, true); });
                if (!whole || !numbered) return;
                // Its own place is the June point, while the turn is lit on day 121 (in both
                // hemispheres).
                std::optional<Point> at = nearest.At();
                const Point june = d_.P(rec.Analemma[171]);
                if (rec.Analemma[121].Altitude >= 0 && InsideWindow(window, june)) at = june;
                if (!at) return;
                const int hour = static_cast<int>(rec.Hour);
                const bool wholeHour = rec.Hour == static_cast<double>(hour);
                Number(wholeHour ? qtext::Format("%2d", hour) : qtext::Format("%2d.5", hour), *at,
                       r <= 24 ? BoxAbove(*at) : BoxBelow(*at));
            });
        });
    }

    void DrawNoonLine() {
        if (!dial_.Campana) return;
        ElementScope scope(d_);
        d_.canvas.SetPen(d_.kit.BellPen);
        WalkCurve(dial_.TemporalCurves[12], 0, points_ - 1, kOnOrAboveHorizon);
    }

    DialDrawing& d_;
    const DialData& dial_;
    const bool byDay_;
    const int points_;  // points per curve: one per declination step or per day
    const int h_;       // the label height (negative)
    const double halfWidth_;
    FamilyTexts texts_;  // the numbers of the family being drawn
};

}  // namespace

void RenderShepherdDial(DialDrawing& d) { ShepherdRenderer(d).Draw(); }

}  // namespace qrender
