#pragma once
// The pieces of the live dial's line families that every type's painting shares: the whole and
// half turns of a family's records with their pens, and the walk of one record's points (a valid
// point is joined when lit and the pen is down, else moved to; an unlit one lifts the pen; an
// invalid one is skipped). No wx.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "saver/LiveFrame.h"

namespace qsaver {

// Records first..last alternate whole and half, starting whole when `firstWhole`; each is drawn
// with its pen, the pen in force put back afterwards; a half record is drawn only with
// `Mezzore`. draw(record, whole).
template <class Fn>
void ForEachRecord(LiveFrame& f, int first, int last, bool firstWhole, const qcanvas::Pen& whole,
                   const qcanvas::Pen& half, Fn draw) {
    bool flag = firstWhole;
    for (int r = first; r <= last; ++r) {
        const qcanvas::Pen kept = f.c.CurrentPen();
        f.c.SetPen(flag ? whole : half);
        const bool isWhole = flag;
        flag = !flag;
        if (isWhole || f.dial.Mezzore) draw(r, isWhole);
        f.c.SetPen(kept);
    }
}

// The records of the lemniscates, when they are on: the one chosen hour, or the 48 of the day.
// An hour outside the 49 records draws no lemniscate.
inline bool LemniscateRecords(const DialData& d, int& first, int& last) {
    if (!d.Lemniscata_12 && !d.Lemniscata_tutte) return false;
    first = 0;
    last = 47;
    if (!d.Lemniscata_12) return true;
    if (d.LemniscataHour < 0 || d.LemniscataHour > 24) return false;  // checked before it is doubled
    first = last = 2 * d.LemniscataHour + (d.LemniscataHalfHour ? 1 : 0);
    return first <= 48;
}

inline const DialPoint& PointAt(const CurveRecord& r, int i) { return r.Points[static_cast<std::size_t>(i)]; }
inline bool FlagAt(const CurveRecord&, int) { return true; }
inline const DialPoint& PointAt(const ElevationCurveRecord& r, int i) {
    return r.Points[static_cast<std::size_t>(i)].Point;
}
inline bool FlagAt(const ElevationCurveRecord& r, int i) { return r.Points[static_cast<std::size_t>(i)].Valid != 0; }

// A line's number stands at the end its family numbers (for most, the line's last point) where
// that end is lit within the window the line is clipped with. Elsewhere it stands at the end of
// what is drawn of the line within that window, nearest the numbered end: walking the line in
// its order, where the last segment drawn before that end stops within the window (its end, or
// where it leaves the window), or, when nothing is drawn before that end, where the first
// segment drawn after it enters the window. A line with nothing drawn within the window but
// along one of its edges a pixel outside, where only the truncation of its pixels put it (its
// unrounded positions run within the window's unrounded edges), counts as drawn along that edge;
// a line that lies outside the window in the dial's units (a French hour hugging the horizon's
// cut below it) draws nothing there, as in the drawing window, however close its pixels come.
// A line with nothing drawn within the window (a lit point alone draws nothing, a segment only
// touching the window's edge neither) has no number;
// a segment drawn to its own point inside the window (a line shorter than a pixel, the
// elevation line of 90 degrees at the zenith) shows that point, where its unrounded positions
// lie there too (not a segment from just outside the horizon's cut to a point on it).
using LinePieces = std::vector<std::vector<WindowPoint>>;

class DrawnPart {
public:
    DrawnPart() = default;
    // Without `traced`, nothing is kept and the line has no number: a paint that writes the
    // numbers an earlier one placed needs neither their places nor the lines' pieces.
    DrawnPart(const LabelWindow& window, bool traced) : window_(window), traced_(traced) {}
    // A segment drawn from `from` to `to`, the pixels of the unrounded positions `exactFrom` and
    // `exactTo`. Inline: a line has thousands, most of them within the window and kept as they
    // are drawn.
    [[gnu::always_inline]] void Segment(WindowPoint from, WindowPoint to, UnroundedPoint exactFrom,
                                        UnroundedPoint exactTo) {
        if (!traced_) return;
        if (!window_.Contains(from) || !window_.Contains(to)) Crossing(from, to, exactFrom, exactTo);
        else if (!(OnEdge(from) || OnEdge(to)) || RunsWithin(exactFrom, exactTo)) Keep(within_, from, to);
    }
    // The walk passes the numbered end: later segments count only when none came before.
    void PassEnd() { pastEnd_ = true; }
    // The number's place, given the numbered end and whether the line is lit there.
    std::optional<WindowPoint> Anchor(bool endLit, WindowPoint end) const {
        const Drawn& d = Shown();
        if (!d.last && !d.firstAfter) return std::nullopt;
        if (endLit && window_.Contains(end)) return end;
        return d.last ? d.last : d.firstAfter;
    }
    // The pieces of the line drawn within the window, each a polyline.
    const LinePieces& Pieces() const { return Shown().pieces; }
    // The same, moved out of a part that is done with.
    LinePieces TakePieces() && { return std::move(within_.last || within_.firstAfter ? within_ : alongEdge_).pieces; }

private:
    struct Drawn {
        std::optional<WindowPoint> last, firstAfter;
        LinePieces pieces;
    };
    // What is drawn within the window; for a line with nothing there, what runs along an edge
    // a pixel outside it.
    const Drawn& Shown() const { return within_.last || within_.firstAfter ? within_ : alongEdge_; }
    // A segment with an end outside the window: what of it is drawn within the window or along
    // its edges.
    void Crossing(WindowPoint from, WindowPoint to, UnroundedPoint exactFrom, UnroundedPoint exactTo);
    // Whether a segment runs within the window's unrounded edges (but for the rounding of the
    // dial's units) for more than a point, or is itself a point there: where its pixels do not
    // tell (on the window's edges, or a pixel outside them), a line that lies outside the window
    // in the dial's units, or only touches an edge or a corner of it, draws nothing there, as in
    // the drawing window.
    bool RunsWithin(UnroundedPoint exactFrom, UnroundedPoint exactTo) const;
    // A pixel on the window's edges: it holds unrounded positions on either side of the edge,
    // which a pixel within them does not.
    bool OnEdge(WindowPoint p) const {
        return p.x == window_.left || p.x == window_.right || p.y == window_.top || p.y == window_.bottom;
    }
    static void NewPiece(LinePieces& pieces, WindowPoint from);
    // The drawn part of a segment, from where it enters to where it leaves, on its piece: most
    // go on the piece before, which ends where they begin.
    [[gnu::always_inline]] void Keep(Drawn& drawn, WindowPoint enters, WindowPoint leaves) {
        LinePieces& pieces = drawn.pieces;
        if (pieces.empty() || pieces.back().back().x != enters.x || pieces.back().back().y != enters.y)
            NewPiece(pieces, enters);
        pieces.back().push_back(leaves);
        if (!pastEnd_) drawn.last = leaves;
        else if (!drawn.last && !drawn.firstAfter) drawn.firstAfter = enters;
    }
    LabelWindow window_;
    bool traced_ = true;
    bool pastEnd_ = false;
    Drawn within_, alongEdge_;
};

// The lemniscates' numbers: the drawn day point within the window nearest (in day order) the
// solstice's point, for when that point's own label is not shown there. The June point is
// compared in the days' order as walked; the December one round the year (a day -6 is 359).
class NearestDrawnDay {
public:
    NearestDrawnDay(const LabelWindow& window, int solsticeDay, bool roundTheYear = false)
        : window_(window), june_(solsticeDay), round_(roundTheYear) {}
    // Both ends of a segment drawn between the day points `fromDay` and `toDay`.
    void Segment(int fromDay, WindowPoint from, int toDay, WindowPoint to) {
        Consider(fromDay, from);
        Consider(toDay, to);
    }
    std::optional<WindowPoint> Anchor(bool juneShown, WindowPoint june) const {
        if (juneShown && window_.Contains(june)) return june;
        return best_;
    }

private:
    void Consider(int day, WindowPoint at) {
        int distance = day > june_ ? day - june_ : june_ - day;
        if (round_) {
            distance %= 365;
            distance = std::min(distance, 365 - distance);
        }
        if (!window_.Contains(at) || (best_ && distance >= bestDistance_)) return;
        best_ = at;
        bestDistance_ = distance;
    }
    LabelWindow window_;
    int june_;
    bool round_;
    std::optional<WindowPoint> best_;
    int bestDistance_ = 0;
};

// Where a line's number stands by its own: the line's point on the summer solstice of the
// dial's hemisphere. The lines run from the December solstice to the June one, so a dial
// south of the equator numbers its lines at their first point, the mirror image of its
// northern twin, which numbers them at their last.
inline bool NumberedAtFirstPoint(const DialData& d) { return d.Latitude < 0; }

// The end of one record's walk: the pen's state and the window position of its last valid
// point; `found` when it had one; and what was drawn of it within the frame's window. With
// `atFirst`, the line's own place is its first valid point (`firstLit` when it is lit there).
struct RecordEnd {
    bool down = false;
    bool found = false;
    WindowPos x = 0, y = 0;
    bool atFirst = false, firstLit = false;
    WindowPos firstX = 0, firstY = 0;
    DrawnPart drawn;
    // Where the number of the line goes.
    std::optional<WindowPoint> Anchor() const {
        return atFirst ? drawn.Anchor(firstLit, {firstX, firstY}) : drawn.Anchor(down, {x, y});
    }
    // Whether a number at `at` stands at the line's own lit end.
    bool Own(const std::optional<WindowPoint>& at) const {
        if (!at) return false;
        return atFirst ? firstLit && at->x == firstX && at->y == firstY : down && at->x == x && at->y == y;
    }
};

// Points first..last of a record (first <= last). onLit(point, x, y) after every lit point.
// With `atFirst`, the number's own place is the first valid point.
template <class Rec, class Lit, class Hook>
RecordEnd WalkRecord(LiveFrame& f, const Rec& rec, int first, int last, const Lit& lit, Hook onLit,
                     bool atFirst = false) {
    RecordEnd end;
    end.drawn = DrawnPart(f.window, !f.replay);
    end.atFirst = atFirst;
    if (atFirst) end.drawn.PassEnd();
    UnroundedPoint exact;
    for (int i = first; i <= last; ++i) {
        const DialPoint& p = PointAt(rec, i);
        if (qrender::IsAbsent(p)) continue;
        const qcanvas::Point at = f.P(p);
        const WindowPoint before{end.x, end.y};
        const UnroundedPoint exactBefore = exact;
        exact = f.Unrounded(p);
        const bool isFirst = !end.found;
        end.found = true;
        end.x = at.x;
        end.y = -at.y;
        const bool pointLit = FlagAt(rec, i) && lit(p);
        if (isFirst) {
            end.firstLit = pointLit;
            end.firstX = end.x;
            end.firstY = end.y;
        }
        if (pointLit) {
            if (end.down) {
                f.c.LineTo(at);
                end.drawn.Segment(before, {end.x, end.y}, exactBefore, exact);
            } else {
                f.c.MoveTo(at);
            }
            end.down = true;
            onLit(p, end.x, end.y);
        } else {
            f.c.MoveTo(at);
            end.down = false;
        }
    }
    return end;
}

template <class Rec, class Lit>
RecordEnd WalkRecord(LiveFrame& f, const Rec& rec, int first, int last, const Lit& lit) {
    return WalkRecord(f, rec, first, last, lit, [](const DialPoint&, int, int) {});
}

// Roman numerals between the ends of neighbouring lines (temporal and ecliptic hours): the
// numeral of the previous kept line is drawn at the midpoint of its end and this line's end.
// `own` when the kept line's number stands at its own end: the rule that drops a numeral
// between two ends of the same x holds only where both lines' numbers stand at their own ends
// (not where one was moved to the window's edge).
struct NumeralAnchor {
    bool set = false;
    bool own = false;
    WindowPos x = -1, y = -1;
    std::string text;
    void Keep(WindowPoint at, double value, bool ownEnd = false) {
        set = true;
        own = ownEnd;
        x = at.x;
        y = at.y;
        text = qrender::RomanNumeral(static_cast<int>(value) + 1);
    }
    // A line with no place in the window bounds the hours on both its sides: no numeral stands
    // for them between the lines placed before and after it.
    void Break() { set = false; }
    // Whether the numeral between the kept line and one ending at `at` is dropped, both lines'
    // numbers standing at their own ends in one column.
    bool SameColumn(WindowPoint at, bool ownEnd) const { return own && ownEnd && x == at.x; }
};

}  // namespace qsaver
