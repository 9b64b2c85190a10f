#pragma once
// The place for a number's box by its own line, clear of the texts standing in the drawing:
// shared by every output that numbers lines (the window and page in logical units, the vector
// drawings in drawing units, the live dial in pixels).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qcanvas {

namespace detail {

// Whether the segment a-c crosses the box from (l, t) to (r, bt) (Liang-Barsky clipping).
inline bool SegmentMeetsBox(double l, double t, double r, double bt, double ax, double ay, double cx, double cy) {
    double u0 = 0.0, u1 = 1.0;
    const double p[4] = {-(cx - ax), cx - ax, -(cy - ay), cy - ay};
    const double q[4] = {ax - l, r - ax, ay - t, bt - ay};
    bool meets = true;
    for (int i = 0; i < 4 && meets; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) meets = false;
        } else {
            const double u = q[i] / p[i];
            if (p[i] < 0.0)
                u0 = u > u0 ? u : u0;
            else
                u1 = u < u1 ? u : u1;
            if (u0 > u1) meets = false;
        }
    }
    return meets;
}

// The offsets across and up from (x, y) to the box from (l, t) to (r, bt), nothing along an axis
// where the point lies within the box's span.
inline std::pair<double, double> PointToBoxOffset(double l, double t, double r, double bt, double x, double y) {
    return {x < l ? l - x : (x > r ? x - r : 0.0), y < t ? t - y : (y > bt ? y - bt : 0.0)};
}

// Whether (x, y) lies within `reach` of the box from (l, t) to (r, bt).
inline bool PointWithinReach(double l, double t, double r, double bt, double x, double y, double reach) {
    const auto [dx, dy] = PointToBoxOffset(l, t, r, bt, x, y);
    return std::hypot(dx, dy) <= reach;
}

// The offsets from (x, y) to the nearest point of the segment a-c.
inline std::pair<double, double> PointToSegmentOffset(double ax, double ay, double cx, double cy, double x, double y) {
    const double vx = cx - ax, vy = cy - ay, len2 = vx * vx + vy * vy;
    double u = len2 > 0.0 ? ((x - ax) * vx + (y - ay) * vy) / len2 : 0.0;
    u = u < 0.0 ? 0.0 : (u > 1.0 ? 1.0 : u);
    return {x - (ax + u * vx), y - (ay + u * vy)};
}

// The distance from `b` to the segment a-c: nothing where they meet, else the least of the ends'
// distances to the box and the corners' distances to the segment.
template <class Box>
double SegmentToBox(const Box& b, double ax, double ay, double cx, double cy) {
    const double l = static_cast<double>(b.left), t = static_cast<double>(b.top);
    const double r = static_cast<double>(b.right), bt = static_cast<double>(b.bottom);
    const auto pointToBox = [&](double x, double y) {
        const auto [dx, dy] = PointToBoxOffset(l, t, r, bt, x, y);
        return std::hypot(dx, dy);
    };
    const auto pointToSegment = [&](double x, double y) {
        const auto [dx, dy] = PointToSegmentOffset(ax, ay, cx, cy, x, y);
        return std::hypot(dx, dy);
    };
    if (SegmentMeetsBox(l, t, r, bt, ax, ay, cx, cy)) return 0.0;
    double d = std::min(pointToBox(ax, ay), pointToBox(cx, cy));
    for (const auto& [x, y] : {std::pair{l, t}, std::pair{r, t}, std::pair{l, bt}, std::pair{r, bt}})
        d = std::min(d, pointToSegment(x, y));
    return d;
}

// The segments of the pieces as NearPieces measures them: each point of a piece with the next
// (the last with itself, a piece of one point that point).
template <class P, class Fn>
bool AnySegment(const std::vector<std::vector<P>>& pieces, Fn fn) {
    for (const std::vector<P>& piece : pieces)
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const P& a = piece[i];
            const P& c = piece[i + 1 < piece.size() ? i + 1 : i];
            if (fn(static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(c.x),
                   static_cast<double>(c.y)))
                return true;
        }
    return false;
}

// std::hypot(dx, dy) <= r, its square root taken only where the squares lie within a
// billionth of each other (there the rounding of the squares could decide): the same answer.
// `r2` is r * r; `r` lies between 1e-100 and 1e100, dx and dy below 1e101.
inline bool WithinDistance(double dx, double dy, double r, double r2) {
    const double s = dx * dx + dy * dy;
    if (s < r2 * (1 - 1e-9)) return true;
    if (s > r2 * (1 + 1e-9)) return false;
    return std::hypot(dx, dy) <= r;
}

// SegmentToBox(b, a, c) <= r, without the square roots where their squares settle it.
template <class Box>
bool SegmentWithin(const Box& b, double r, double ax, double ay, double cx, double cy) {
    const double l = static_cast<double>(b.left), t = static_cast<double>(b.top);
    const double rt = static_cast<double>(b.right), bt = static_cast<double>(b.bottom);
    const double largest = std::max({std::fabs(ax), std::fabs(ay), std::fabs(cx), std::fabs(cy), std::fabs(l),
                                     std::fabs(t), std::fabs(rt), std::fabs(bt)});
    if (!(r >= 1e-100 && r <= 1e100 && largest <= 1e100)) return SegmentToBox(b, ax, ay, cx, cy) <= r;  // NaN too
    // As SegmentToBox measures (whether the segment crosses the box, the ends' distances to the
    // box, the corners' distances to the segment), each asked whether it is within.
    const double r2 = r * r;
    const auto [ax0, ay0] = PointToBoxOffset(l, t, rt, bt, ax, ay);
    const auto [cx0, cy0] = PointToBoxOffset(l, t, rt, bt, cx, cy);
    if (WithinDistance(ax0, ay0, r, r2) || WithinDistance(cx0, cy0, r, r2)) return true;
    // Every point of the segment lies within half its length of an end: where both ends lie
    // farther than the reach and that (with room for the rounding of every measure), none of it
    // lies within. Most segments of finely drawn curves are settled so, without a division.
    const double vx = cx - ax, vy = cy - ay;
    const double past = r + 0.5 * std::sqrt(vx * vx + vy * vy) + 1e-9 * (r + largest);
    if (std::min(ax0 * ax0 + ay0 * ay0, cx0 * cx0 + cy0 * cy0) > past * past) return false;
    const auto cornerWithin = [&](double x, double y) {
        const auto [dx, dy] = PointToSegmentOffset(ax, ay, cx, cy, x, y);
        return WithinDistance(dx, dy, r, r2);
    };
    return SegmentMeetsBox(l, t, rt, bt, ax, ay, cx, cy) || cornerWithin(l, t) || cornerWithin(rt, t) ||
           cornerWithin(l, bt) || cornerWithin(rt, bt);
}

// Whether the segment a-c lies within `r` of `b`, whose bounds widened by `r` are l, t, rt, bt.
template <class Box>
bool SegmentNear(const Box& b, double r, double l, double t, double rt, double bt, double ax, double ay, double cx,
                 double cy) {
    // A segment whose bounds lie farther than the reach is not measured.
    if (std::max(ax, cx) < l || std::min(ax, cx) > rt || std::max(ay, cy) < t || std::min(ay, cy) > bt) return false;
    return SegmentWithin(b, r, ax, ay, cx, cy);
}

// Whether a segment of the pieces (a piece of one point: that point) lies within `reach` of `b`.
template <class Box, class P, class T>
bool NearPieces(const Box& b, const std::vector<std::vector<P>>& pieces, T reach) {
    const double r = static_cast<double>(reach);
    const double l = static_cast<double>(b.left) - r, t = static_cast<double>(b.top) - r;
    const double rt = static_cast<double>(b.right) + r, bt = static_cast<double>(b.bottom) + r;
    return AnySegment(pieces, [&](double ax, double ay, double cx, double cy) {
        return SegmentNear(b, r, l, t, rt, bt, ax, ay, cx, cy);
    });
}

// NearPieces for many boxes and one reach: the segments filed in a grid of cells by their
// bounds, so that a box asks only those of the cells its reach spans (the same answer).
class NearIndex {
public:
    template <class P, class T>
    NearIndex(const std::vector<std::vector<P>>& pieces, T reach) : reach_(static_cast<double>(reach)) {
        // A segment with a coordinate out of bounds is asked by every box.
        AnySegment(pieces, [&](double ax, double ay, double cx, double cy) {
            const bool finite = std::isfinite(ax) && std::isfinite(ay) && std::isfinite(cx) && std::isfinite(cy);
            (finite ? segments_ : always_).push_back({ax, ay, cx, cy});
            return false;
        });
        if (segments_.empty()) return;
        double minX = segments_[0].ax, maxX = minX, minY = segments_[0].ay, maxY = minY;
        for (const Segment& g : segments_) {
            minX = std::min({minX, g.ax, g.cx});
            maxX = std::max({maxX, g.ax, g.cx});
            minY = std::min({minY, g.ay, g.cy});
            maxY = std::max({maxY, g.ay, g.cy});
        }
        // Cells about as wide as the reach, at most kCells a side.
        constexpr int kCells = 64;
        x0_ = minX;
        y0_ = minY;
        const double least = std::max(reach_, 1e-9);
        cellW_ = std::max((maxX - minX) / kCells, least);
        cellH_ = std::max((maxY - minY) / kCells, least);
        columns_ = std::clamp(static_cast<int>((maxX - minX) / cellW_) + 1, 1, kCells);
        rows_ = std::clamp(static_cast<int>((maxY - minY) / cellH_) + 1, 1, kCells);
        // Each segment in every cell its bounds meet, the cells' lists one after the other.
        std::vector<std::size_t> count(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
        const auto eachCell = [&](const Segment& g, auto fn) {
            const int c0 = Column(std::min(g.ax, g.cx)), c1 = Column(std::max(g.ax, g.cx));
            const int r0 = Row(std::min(g.ay, g.cy)), r1 = Row(std::max(g.ay, g.cy));
            for (int row = r0; row <= r1; ++row)
                for (int column = c0; column <= c1; ++column) fn(static_cast<std::size_t>(row * columns_ + column));
        };
        for (const Segment& g : segments_) eachCell(g, [&](std::size_t cell) { ++count[cell + 1]; });
        for (std::size_t k = 1; k < count.size(); ++k) count[k] += count[k - 1];
        first_ = count;
        filed_.resize(count.back());
        for (std::size_t i = 0; i < segments_.size(); ++i)
            eachCell(segments_[i], [&](std::size_t cell) { filed_[count[cell]++] = static_cast<std::uint32_t>(i); });
    }

    // NearPieces(b, pieces, reach).
    template <class Box>
    bool Near(const Box& b) const {
        const double r = reach_;
        const double l = static_cast<double>(b.left) - r, t = static_cast<double>(b.top) - r;
        const double rt = static_cast<double>(b.right) + r, bt = static_cast<double>(b.bottom) + r;
        for (const Segment& g : always_)
            if (SegmentNear(b, r, l, t, rt, bt, g.ax, g.ay, g.cx, g.cy)) return true;
        if (segments_.empty()) return false;
        const int c0 = Column(l), c1 = Column(rt), r0 = Row(t), r1 = Row(bt);
        for (int row = r0; row <= r1; ++row)
            for (int column = c0; column <= c1; ++column) {
                const std::size_t cell = static_cast<std::size_t>(row * columns_ + column);
                for (std::size_t k = first_[cell]; k < first_[cell + 1]; ++k) {
                    const Segment& g = segments_[filed_[k]];
                    if (SegmentNear(b, r, l, t, rt, bt, g.ax, g.ay, g.cx, g.cy)) return true;
                }
            }
        return false;
    }

private:
    struct Segment {
        double ax, ay, cx, cy;
    };
    // The cell of a coordinate, the grid's edge cells holding all beyond them: a segment and a
    // box whose bounds meet share a cell.
    int Column(double x) const { return Cell((x - x0_) / cellW_, columns_); }
    int Row(double y) const { return Cell((y - y0_) / cellH_, rows_); }
    static int Cell(double at, int cells) {
        if (!(at > 0)) return 0;  // NaN too
        return at >= cells - 1 ? cells - 1 : static_cast<int>(at);
    }

    double reach_;
    double x0_ = 0, y0_ = 0, cellW_ = 1, cellH_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<Segment> segments_, always_;
    std::vector<std::size_t> first_;
    std::vector<std::uint32_t> filed_;
};

// A coordinate's bits, which tell the same value (and the same NaN) from every other.
template <class T>
std::uint64_t BitsOf(T v) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    } else {
        const double d = static_cast<double>(v);
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return bits;
    }
}

struct BitsHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& k) const {
        return std::hash<std::uint64_t>{}(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
    }
};

// The shifts across at which `b` covers a box of `boxes` by more than `margin(o)`: the stretches
// between the shifts where it meets them edge to edge, in order and merged where they overlap
// (stretches that only touch kept apart: at the shift between them the box is clear).
template <class Box, class Margin>
void StoppedStretches(const std::vector<Box>& boxes, const Box& b, Margin margin,
                      std::vector<std::pair<decltype(b.left), decltype(b.left)>>& stretches) {
    using T = decltype(b.left);
    stretches.clear();
    for (const Box& o : boxes) {
        const T m = margin(o);
        const T lo = o.left - b.right + m, hi = o.right - b.left - m;
        if (lo < hi) stretches.emplace_back(lo, hi);
    }
    std::sort(stretches.begin(), stretches.end());
    std::size_t merged = 0;
    for (std::size_t k = 0; k < stretches.size();) {
        const T start = stretches[k].first;
        T stop = stretches[k].second;
        for (++k; k < stretches.size() && stretches[k].first < stop; ++k) stop = std::max(stop, stretches[k].second);
        stretches[merged++] = {start, stop};
    }
    stretches.resize(merged);
}

// The search of PlaceByLine: near the anchor and the pieces' ends, shifting only past the boxes a
// hung box covers and, away from the anchor, only across or up and down; or, `wide`, from every
// point of the pieces in steps of half the box's height with every shift within reach.
template <class Box, class P, class Covers>
std::optional<Box> SearchByLine(const Box& standing, P anchor, const std::vector<std::vector<P>>& drawn,
                                const std::vector<Box>& taken, const Box& window, decltype(standing.left) reach,
                                Covers covers, bool wide, int lean) {
    using T = decltype(standing.left);
    constexpr std::size_t kFew = 16;
    const auto toT = [](double v) {
        if constexpr (std::is_integral_v<T>)
            return static_cast<T>(std::lround(v));
        else
            return static_cast<T>(v);
    };
    const auto moved = [](const Box& b, T x, T y) { return Box{b.left + x, b.top + y, b.right + x, b.bottom + y}; };
    const auto sign = [](double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    // Asked of the shifts that clear the texts and lie out of reach of their own point: in a
    // crowded drawing many times over, many of them met again from other points (the boxes all
    // have the standing box's size). Past the first few, each box's answer is kept and the
    // segments are found by where they lie.
    constexpr std::size_t kAskedAlone = 8;
    std::size_t asked = 0;
    std::optional<NearIndex> index;
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, bool, BitsHash> nearAt;
    const auto nearLine = [&](const Box& b) {
        if (++asked <= kAskedAlone) return NearPieces(b, drawn, reach);
        const auto [at, fresh] = nearAt.try_emplace({BitsOf(b.left), BitsOf(b.top)}, false);
        if (fresh) {
            if (!index) index.emplace(drawn, reach);
            at->second = index->Near(b);
        }
        return at->second;
    };

    // The points to hang from: the vertices, and between them steps of the box's height, near
    // the anchor or an end of a piece (within `kNear` box heights along the way).
    const double step = std::max(static_cast<double>(standing.bottom - standing.top) / (wide ? 2.0 : 1.0), 1e-9);
    const double kNear = wide ? std::numeric_limits<double>::infinity() : 8.0;
    const double anchorX = static_cast<double>(anchor.x), anchorY = static_cast<double>(anchor.y);
    std::vector<std::pair<double, double>> points{{anchorX, anchorY}};
    std::vector<double> spans;
    for (const std::vector<P>& piece : drawn) {
        spans.clear();
        double length = 0;
        for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
            const double dx = static_cast<double>(piece[i + 1].x) - static_cast<double>(piece[i].x);
            const double dy = static_cast<double>(piece[i + 1].y) - static_cast<double>(piece[i].y);
            spans.push_back(std::sqrt(dx * dx + dy * dy));
            length += spans.back();
        }
        double along = 0;
        const auto wanted = [&](double x, double y, double at) {
            return at <= kNear * step || length - at <= kNear * step ||
                   std::fabs(x - anchorX) + std::fabs(y - anchorY) <= kNear * step;
        };
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const double ax = static_cast<double>(piece[i].x), ay = static_cast<double>(piece[i].y);
            // The anchor, hung from first with every shift, is not hung from again.
            if (wanted(ax, ay, along) && !(ax == anchorX && ay == anchorY)) points.emplace_back(ax, ay);
            if (i + 1 == piece.size()) break;
            const double cx = static_cast<double>(piece[i + 1].x), cy = static_cast<double>(piece[i + 1].y);
            const double span = spans[i];
            const int n = static_cast<int>(span / step);
            for (int k = 1; k < n; ++k) {
                const double x = ax + (cx - ax) * k / n, y = ay + (cy - ay) * k / n;
                if (wanted(x, y, along + span * k / n)) points.emplace_back(x, y);
            }
            along += span;
        }
    }
    // A point met again gives the places it gave before: each is hung from once (where a line
    // runs on within a unit for many of its points, most are met again, most of them right
    // after themselves). Those are passed over first; where they were many, the rest are found
    // by sorting (where they were few, sorting costs more than it saves).
    const auto same = [](const std::pair<double, double>& a, const std::pair<double, double>& b) {
        return BitsOf(a.first) == BitsOf(b.first) && BitsOf(a.second) == BitsOf(b.second);
    };
    bool repeated = false;
    if (points.size() > 4 * kFew) {
        std::size_t kept = 1;
        for (std::size_t i = 1; i < points.size(); ++i)
            if (!same(points[i], points[kept - 1])) points[kept++] = points[i];
        repeated = 8 * (points.size() - kept) > points.size();
        points.resize(kept);
    }
    if (repeated && points.size() > 4 * kFew) {
        // By their bits, then their order: the first of each kept, the others' places marked.
        std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, std::size_t>> byBits;
        byBits.reserve(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            byBits.push_back({{BitsOf(points[i].first), BitsOf(points[i].second)}, i});
        std::sort(byBits.begin(), byBits.end());
        std::vector<bool> met(points.size(), false);
        for (std::size_t k = 1; k < byBits.size(); ++k)
            if (byBits[k].first == byBits[k - 1].first) met[byBits[k].second] = true;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!met[i]) points[kept++] = points[i];
        points.resize(kept);
    }

    const double midX = (static_cast<double>(window.left) + static_cast<double>(window.right)) / 2.0;
    // A shift from a point goes up to a box's width and height across and a height more.
    const T height = standing.bottom - standing.top;
    const T spanX = (standing.right - standing.left) + (wide ? reach : height);
    const T spanY = wide ? height + reach : 2 * height;
    // Nearest the anchor first, among equals in their order: a point farther than the best cost
    // found and the longest shift can give nothing better. Most searches end after a few points:
    // they are taken from a heap, not sorted all.
    std::vector<std::pair<double, std::size_t>> byFar;
    byFar.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        byFar.emplace_back(std::fabs(points[i].first - anchorX) + std::fabs(points[i].second - anchorY), i);
    std::make_heap(byFar.begin(), byFar.end(), std::greater<>{});
    // A box within reach of its own point or of a piece lies within reach of the bounds of the
    // points and the pieces (with room for the rounding of the distances): the rows and shifts
    // beyond them are passed over. Unbounded where a coordinate is not finite.
    double lowX = anchorX, highX = anchorX, lowY = anchorY, highY = anchorY;
    bool bounded = true;
    const auto bound = [&](double x, double y) {
        bounded = bounded && std::isfinite(x) && std::isfinite(y);
        lowX = std::min(lowX, x);
        highX = std::max(highX, x);
        lowY = std::min(lowY, y);
        highY = std::max(highY, y);
    };
    for (const auto& [px, py] : points) bound(px, py);
    for (const std::vector<P>& piece : drawn)
        for (const P& p : piece) bound(static_cast<double>(p.x), static_cast<double>(p.y));
    const double outer = [&] {
        const double r = static_cast<double>(reach);
        if (!bounded || !std::isfinite(r)) return std::numeric_limits<double>::infinity();
        return r + 1e-6 * (1.0 + std::fabs(r) + std::max({std::fabs(lowX), std::fabs(highX), std::fabs(lowY), std::fabs(highY)}));
    }();
    const auto reachableX = [&](const Box& b) {
        return static_cast<double>(b.right) + outer >= lowX && static_cast<double>(b.left) - outer <= highX;
    };
    // A shift of `hung` lower than any that can bring it within reach, and one higher.
    const auto shiftAt = [](double v) {
        const double least = static_cast<double>(std::numeric_limits<T>::lowest());
        const double most = static_cast<double>(std::numeric_limits<T>::max());
        return !(v > least) ? std::numeric_limits<T>::lowest() : !(v < most) ? std::numeric_limits<T>::max()
                                                                          : static_cast<T>(v);
    };
    const auto reachableShifts = [&](double low, double high, T first, T last) {
        if (!(outer < std::numeric_limits<double>::infinity()))
            return std::pair{std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()};
        const double lo = low - outer - static_cast<double>(last);
        const double hi = high + outer - static_cast<double>(first);
        return std::pair{shiftAt(lo - 1.0 - 1e-6 * std::fabs(lo)), shiftAt(hi + 1.0 + 1e-6 * std::fabs(hi))};
    };
    // Within reach of its own point on the line, or else of any piece.
    const auto reaches = [&](const Box& b, double px, double py) {
        return PointWithinReach(static_cast<double>(b.left), static_cast<double>(b.top), static_cast<double>(b.right),
                                static_cast<double>(b.bottom), px, py, static_cast<double>(reach)) ||
               nearLine(b);
    };
    struct Best {
        Box box;
        T cost, dy;
        double hung;
        bool onward;
    };
    // `spare`: the best of the places past a box it covers once against the window's edges,
    // taken only where no other is found.
    std::optional<Best> best, spare;
    // The boxes any point's shifts could meet, found once: each point's own are among them.
    std::vector<Box> local;
    const Box region = [&] {
        double minX = anchorX, maxX = anchorX, minY = anchorY, maxY = anchorY;
        for (const auto& [px, py] : points) {
            minX = std::min(minX, px);
            maxX = std::max(maxX, px);
            minY = std::min(minY, py);
            maxY = std::max(maxY, py);
        }
        // A height more on every side holds the rounding of the points' shifts.
        const T marginX = spanX + height, marginY = spanY + height;
        return Box{standing.left + toT(minX - anchorX) - marginX, standing.top + toT(minY - anchorY) - marginY,
                   standing.right + toT(maxX - anchorX) + marginX, standing.bottom + toT(maxY - anchorY) + marginY};
    }();
    for (const Box& o : taken)
        if (covers(region, o)) local.push_back(o);
    std::vector<Box> near, byTop, row;
    // The wide search in whole units meets the same rows from many points: a row's boxes (those
    // of `local` its whole breadth across `region` covers, among them every box a shift of it
    // within the span covers) and the stretches across they stop, in the drawing's coordinates
    // (the shift that puts the box's left at x lies in one where the box covers one of them),
    // are found once for each row.
    struct RowOfBoxes {
        std::vector<Box> boxes;
        std::vector<std::pair<T, T>> stopped;
        std::size_t metFrom = 0;  // the last point (counted from 1) whose shifts it holds
        bool filled = false;      // its boxes found (a row filed by its top, below)
    };
    // The overlap past which `covers` surely holds: none for whole units, else a millionth of
    // the two boxes' heights.
    const auto marginOf = [&standing](const Box& o) {
        if constexpr (std::is_integral_v<T>)
            return T{0};
        else
            return static_cast<T>(1e-6 * ((standing.bottom - standing.top) + (o.bottom - o.top)));
    };
    std::size_t pointsMet = 0;
    const bool byRows = std::is_integral_v<T> && wide;
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, RowOfBoxes, BitsHash> rowsMet;
    const auto fill = [&](RowOfBoxes& found, T top, T bottom) {
        const Box strip{region.left, top, region.right, bottom};
        for (const Box& o : local)
            if (covers(strip, o)) found.boxes.push_back(o);
        StoppedStretches(found.boxes, standing, marginOf, found.stopped);
    };
    const auto rowOfBoxes = [&](T top, T bottom) -> RowOfBoxes& {
        const auto [at, fresh] = rowsMet.try_emplace({BitsOf(top), BitsOf(bottom)});
        RowOfBoxes& found = at->second;
        if (fresh) fill(found, top, bottom);
        return found;
    };
    // Besides a point's own row, the rows its shifts meet are those whose top is a box's bottom
    // or lies a height above a box's top, or sets the box against the window's top or bottom:
    // the rows with those tops are filed by their places among them, found once per box and
    // without hashing (each row's bottom lies a height below its top); a point's own row with
    // another top is found in rowsMet by its bounds.
    constexpr std::size_t kUnfiled = std::numeric_limits<std::size_t>::max();
    std::vector<T> tops;
    std::vector<std::size_t> rowBelow, rowAbove;  // of each box of `local`
    std::vector<RowOfBoxes> filed;
    const auto filedAt = [&](T top) {
        const auto at = std::lower_bound(tops.begin(), tops.end(), top);
        return at != tops.end() && *at == top ? static_cast<std::size_t>(at - tops.begin()) : kUnfiled;
    };
    if (byRows) {
        tops = {window.top, window.bottom - height};
        for (const Box& o : local) tops.insert(tops.end(), {o.bottom, o.top - height});
        std::sort(tops.begin(), tops.end());
        tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
        for (const Box& o : local) {
            rowBelow.push_back(filedAt(o.bottom));
            rowAbove.push_back(filedAt(o.top - height));
        }
        filed.resize(tops.size());
    }
    const std::size_t windowTopRow = byRows ? filedAt(window.top) : kUnfiled;
    const std::size_t windowBottomRow = byRows ? filedAt(window.bottom - height) : kUnfiled;
    const auto rowFiled = [&](std::size_t i) -> RowOfBoxes& {
        RowOfBoxes& row = filed[i];
        if (!row.filled) {
            row.filled = true;
            fill(row, tops[i], tops[i] + height);
        }
        return row;
    };
    // Whether a box covers none of the row's boxes, asking first the one that stopped the box
    // before: shifts of one box are mostly stopped by the same neighbour.
    const std::vector<Box>* rowBoxes = &row;
    std::size_t blocker = 0;
    const auto clearOfRow = [&](const Box& b) {
        const std::vector<Box>& boxes = *rowBoxes;
        if (blocker < boxes.size() && covers(b, boxes[blocker])) return false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (i != blocker && covers(b, boxes[i])) {
                blocker = i;
                return false;
            }
        return true;
    };
    std::vector<T> xs, ys, across;
    std::vector<std::size_t> byX, byY, open, nearFrom;
    std::vector<bool> again;
    std::vector<std::pair<T, T>> blocked;
    bool own = true;  // the first point is the anchor
    while (!byFar.empty()) {
        std::pop_heap(byFar.begin(), byFar.end(), std::greater<>{});
        const auto [far, index] = byFar.back();
        byFar.pop_back();
        const auto [px, py] = points[index];
        if (best && far - static_cast<double>(spanX + spanY) > static_cast<double>(best->cost)) break;
        const T hx = toT(px - anchorX), hy = toT(py - anchorY);
        const Box hung = moved(standing, hx, hy);
        const double hungFar = std::hypot(px - anchorX, py - anchorY);
        // Only the boxes a shift within (spanX, spanY) could meet count, and only such shifts.
        const Box around{hung.left - spanX, hung.top - spanY, hung.right + spanX, hung.bottom + spanY};
        near.clear();
        std::size_t nearCount = 0;  // filed in nearFrom where the rows are
        if (byRows) nearFrom.resize(local.size());
        for (std::size_t j = 0; j < local.size(); ++j)
            if (covers(around, local[j])) {
                near.push_back(local[j]);
                if (byRows) nearFrom[nearCount++] = j;
            }
        // Many boxes are looked up by their tops; a few are asked one by one.
        const bool many = !byRows && near.size() > kFew;
        T tallest{0};
        if (many) {
            byTop = near;
            std::sort(byTop.begin(), byTop.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
            for (const Box& o : near) tallest = std::max(tallest, (o.bottom - o.top) * 2);
        }
        xs.assign({T{0}});
        ys.assign({T{0}});
        // Against the window's edges where it runs past them.
        T wx = 0, wy = 0;
        if (wide || hung.left < window.left || hung.right > window.right) {
            xs.insert(xs.end(), {window.left - hung.left, window.right - hung.right});
            wx = hung.left < window.left ? window.left - hung.left : window.right - hung.right;
        }
        if (wide || hung.top < window.top || hung.bottom > window.bottom) {
            ys.insert(ys.end(), {window.top - hung.top, window.bottom - hung.bottom});
            wy = hung.top < window.top ? window.top - hung.top : window.bottom - hung.bottom;
        }
        // Only the boxes it covers there are stepped past.
        for (const Box& o : near) {
            if (!wide && !covers(hung, o)) continue;
            xs.push_back(o.right - hung.left);
            xs.push_back(o.left - hung.right);
            ys.push_back(o.bottom - hung.top);
            ys.push_back(o.top - hung.bottom);
        }
        // And up or down past the boxes it covers once against the edges (a caption the edge
        // pushes it into, however tall), whatever the span: a spare place.
        const std::size_t spanned = ys.size();
        // The place among the tops of the row of each of those shifts (the point's own, the
        // window's top and bottom, then each box's bottom and top in turn).
        const std::size_t ownRow = byRows ? filedAt(hung.top) : kUnfiled;
        const auto filedRowOf = [&](std::size_t k) {
            if (k < 3) return k == 0 ? ownRow : k == 1 ? windowTopRow : windowBottomRow;
            const std::size_t j = nearFrom[(k - 3) / 2];
            return (k - 3) % 2 == 0 ? rowBelow[j] : rowAbove[j];
        };
        const Box fitted = moved(hung, wx, wy);
        if (!best && (wx != 0 || wy != 0))
            for (const Box& o : taken)
                if (covers(fitted, o) && !covers(hung, o))
                    ys.insert(ys.end(), {o.bottom - hung.top, o.top - hung.bottom});
        // The shifts across within the span that keep the box inside the window's sides, in
        // their order; on along the line, only the point's own (none across).
        across.clear();
        for (const T x : xs)
            if (!(x > spanX || -x > spanX) && hung.left + x >= window.left && hung.right + x <= window.right)
                across.push_back(x);
        if (across.empty()) {
            own = false;
            continue;
        }
        const bool still = across.front() == T{0};  // xs begins with the point's own
        byX.clear();  // the shifts across by size, sorted when first needed
        const T acrossLeast = *std::min_element(across.begin(), across.end());
        const T acrossMost = *std::max_element(across.begin(), across.end());
        // Of the shifts across, only those from reachLeast to reachMost can bring it within reach;
        // up or down, those from reachLow to reachHigh.
        const auto [reachLeast, reachMost] = reachableShifts(lowX, highX, hung.left, hung.right);
        const auto [reachLow, reachHigh] = reachableShifts(lowY, highY, hung.top, hung.bottom);
        const T rowLeast = std::max(acrossLeast, reachLeast), rowMost = std::min(acrossMost, reachMost);
        if (rowLeast > rowMost) {
            own = false;
            continue;
        }
        // The shifts across by size, sorted when first needed; the shifts from lo to hi (each open
        // at its ends) found by size.
        const auto sortByX = [&] {
            if (!byX.empty()) return;
            byX.resize(across.size());
            for (std::size_t i = 0; i < byX.size(); ++i) byX[i] = i;
            std::sort(byX.begin(), byX.end(), [&across](std::size_t a, std::size_t b) { return across[a] < across[b]; });
        };
        const auto openFrom = [&](T lo, T hi) {
            const auto first = std::lower_bound(byX.begin(), byX.end(), lo,
                                                [&across](std::size_t i, T v) { return across[i] < v; });
            for (auto i = first; i != byX.end() && !(across[*i] > hi); ++i) open.push_back(*i);
        };
        // The shifts from `least` to `most` outside the stretches (each open at its ends) that
        // `stretches`, less `offset`, stop, in their order.
        const auto openBetween = [&](const std::vector<std::pair<T, T>>& stretches, T offset, T least, T most) {
            sortByX();
            // The stretches are in order and apart: from the first that ends past the least shift.
            T free = least;
            auto stretch = std::partition_point(stretches.begin(), stretches.end(),
                                                [&](const std::pair<T, T>& o) { return !(o.second - offset > free); });
            for (; stretch != stretches.end() && !(free > most); ++stretch) {
                const T start = static_cast<T>(stretch->first - offset);
                if (start > most) break;
                if (!(start < free)) openFrom(free, start);
                free = std::max(free, static_cast<T>(stretch->second - offset));
            }
            if (!(free > most)) openFrom(free, most);
            std::sort(open.begin(), open.end());
        };
        // The least a shift across costs: a row whose shifts all cost more than the best is passed over.
        T leastAcross = std::numeric_limits<T>::max();
        for (const T x : across) {
            const T dx = hx + x;
            leastAcross = std::min(leastAcross, dx < 0 ? -dx : dx);
        }
        // Left for right: further from the point, else on along the line, else towards the middle.
        int side = sign((static_cast<double>(hung.left) + static_cast<double>(hung.right)) / 2.0 - px);
        if (side == 0) side = sign(px - anchorX);
        if (side == 0) side = sign(midX - px);
        if (side == 0) side = lean;
        // A shift up or down met again in its kind gives the same boxes: of many, only the first
        // is tried.
        // (Met again from one point, a row of `rowsMet` is passed over there.)
        ++pointsMet;
        const bool dedupe = !byRows && ys.size() > kFew;
        if (dedupe) {
            again.assign(ys.size(), false);
            byY.resize(ys.size());
            for (std::size_t k = 0; k < byY.size(); ++k) byY[k] = k;
            std::sort(byY.begin(), byY.end(), [&](std::size_t a, std::size_t b) {
                const bool spareA = a >= spanned, spareB = b >= spanned;
                return spareA != spareB ? spareB : ys[a] != ys[b] ? ys[a] < ys[b] : a < b;
            });
            for (std::size_t k = 1; k < byY.size(); ++k)
                again[byY[k]] = (byY[k] >= spanned) == (byY[k - 1] >= spanned) && ys[byY[k]] == ys[byY[k - 1]];
        }
        for (std::size_t k = 0; k < ys.size(); ++k) {
            const T y = ys[k];
            if (dedupe && again[k]) continue;
            if (k < spanned && (y > spanY || -y > spanY)) continue;
            if (!(hung.top + y >= window.top && hung.bottom + y <= window.bottom)) continue;
            if (y < reachLow || y > reachHigh) continue;
            std::optional<Best>& found = k < spanned ? best : spare;
            const T dy = hy + y;
            const T absY = dy < 0 ? -dy : dy;
            if (found && (absY > found->cost || leastAcross > found->cost - absY)) continue;  // every shift costs more
            // Of the row's shifts, those that cost more than the best found are passed over
            // (counted exactly in whole units).
            T least = rowLeast, most = rowMost;
            if constexpr (std::is_integral_v<T>)
                if (found) {
                    const T slack = found->cost - absY;
                    least = std::max(least, static_cast<T>(-hx - slack));
                    most = std::min(most, static_cast<T>(slack - hx));
                }
            // Away from its own point on the line, a box moves across or up and down only.
            const bool rowAcross = wide || own || y == 0;
            if (!rowAcross && !still) continue;
            // The boxes the row's shifts could cover: a box the row's widest reach misses, no
            // shift of it meets.
            const Box reachOfRow = rowAcross ? Box{hung.left + rowLeast, hung.top + y, hung.right + rowMost,
                                                   hung.bottom + y}
                                             : moved(hung, T{0}, y);
            row.clear();
            rowBoxes = &row;
            blocker = 0;
            const RowOfBoxes* met = nullptr;
            if (byRows && k < spanned) {
                if (least > most) continue;  // none of its shifts is open
                const std::size_t at = filedRowOf(k);
                RowOfBoxes& of = at != kUnfiled ? rowFiled(at) : rowOfBoxes(reachOfRow.top, reachOfRow.bottom);
                if (of.metFrom == pointsMet) continue;
                of.metFrom = pointsMet;
                met = &of;
                rowBoxes = &met->boxes;
            } else if (k < spanned && many) {
                // Only a box whose top lies within twice the tallest height above the row's top and
                // no lower than its bottom can meet it.
                const auto from = std::lower_bound(byTop.begin(), byTop.end(), reachOfRow.top - tallest,
                                                   [](const Box& o, T v) { return o.top < v; });
                for (auto o = from; o != byTop.end() && !(o->top > reachOfRow.bottom); ++o)
                    if (covers(reachOfRow, *o)) row.push_back(*o);
            } else {
                for (const Box& o : k < spanned ? near : taken)
                    if (covers(reachOfRow, o)) row.push_back(o);
            }
            // Where the row's boxes are many and its shifts too, those the boxes plainly stop
            // (covering them by more than the margin of `covers`) are passed over; the others
            // are asked in their order.
            open.clear();
            if (!rowAcross) {
                open.push_back(0);
            } else if (met) {
                // Between the stretches the row's boxes stop (each open at its ends).
                openBetween(met->stopped, hx, least, most);
            } else if (row.size() * across.size() <= kFew) {
                for (std::size_t i = 0; i < across.size(); ++i) open.push_back(i);
            } else {
                StoppedStretches(row, hung, marginOf, blocked);
                openBetween(blocked, T{0}, least, most);
            }
            for (const std::size_t i : open) {
                const T x = across[i];
                const T dx = hx + x;
                const T cost = (dx < 0 ? -dx : dx) + absY;
                const bool onward = side * sign(static_cast<double>(x)) > 0;
                if (found) {
                    if (cost > found->cost) continue;
                    if (cost == found->cost) {
                        if (hungFar > found->hung) continue;
                        if (hungFar == found->hung) {
                            if (absY > found->dy) continue;
                            if (absY == found->dy && !(onward && !found->onward) &&
                                !(onward == found->onward && dy < found->box.top - standing.top))
                                continue;
                        }
                    }
                }
                const Box b = moved(hung, x, y);
                if (!reachableX(b) || !clearOfRow(b) || !reaches(b, px, py)) continue;
                found = Best{b, cost, absY, hungFar, onward};
            }
        }
        own = false;
    }
    if (!best) best = spare;
    if (!best) return std::nullopt;
    return best->box;
}

}  // namespace detail

// The room a number's box keeps across from the other texts of its drawing: a quarter of its
// height, so that two numbers side by side do not read as one.
template <class Box>
auto GapOf(const Box& b) {
    return (b.bottom > b.top ? b.bottom - b.top : b.top - b.bottom) / 4;
}

// The box `b` with its room across on either side.
template <class Box>
Box Apart(const Box& b) {
    const auto gap = GapOf(b);
    Box wide = b;
    wide.left -= gap;
    wide.right += gap;
    return wide;
}

// Boxes that together cover the stroke of the segment (ax, ay)-(bx, by), `half` wide on either
// side, where it lies within the bounds (left, top)-(right, bottom): each the bounds of a stretch
// of it no longer than `step`, so that a box clear of them all is clear of the stroke (a drawn
// style, which the numbers keep off as they keep off a text), and none stands more than `step` / 2
// off it. `add(left, top, right, bottom)` takes each, the lesser coordinates first.
template <class Add>
void CoverSegment(double ax, double ay, double bx, double by, double half, double step, double left, double top,
                  double right, double bottom, Add add) {
    if (!(std::isfinite(ax) && std::isfinite(ay) && std::isfinite(bx) && std::isfinite(by) && step > 0)) return;
    // The part within the bounds grown by the stroke's half width (Liang-Barsky clipping).
    double u0 = 0.0, u1 = 1.0;
    const double p[4] = {-(bx - ax), bx - ax, -(by - ay), by - ay};
    const double q[4] = {ax - (left - half), (right + half) - ax, ay - (top - half), (bottom + half) - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return;
            continue;
        }
        const double u = q[i] / p[i];
        if (p[i] < 0.0)
            u0 = std::max(u0, u);
        else
            u1 = std::min(u1, u);
        if (u0 > u1) return;
    }
    const double length = std::hypot(bx - ax, by - ay) * (u1 - u0);
    // A long style seen from far off is cut into a bounded number of stretches: a drawing's
    // texts keep clear of at most a few thousand boxes of it. A length a whole number of steps
    // long but for its last places is cut into that number, whichever way it was rounded (a
    // style and its mirror image are cut alike).
    const int n = std::clamp(static_cast<int>(std::ceil(length / step - 1e-9)), 1, 4096);
    for (int k = 0; k < n; ++k) {
        const double s = u0 + (u1 - u0) * k / n, e = u0 + (u1 - u0) * (k + 1) / n;
        const double x0 = ax + s * (bx - ax), y0 = ay + s * (by - ay);
        const double x1 = ax + e * (bx - ax), y1 = ay + e * (by - ay);
        add(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half);
    }
}

// Whether the point `at` lies within `reach` of the box `box`.
template <class Box, class P, class T>
bool WithinReach(const Box& box, P at, T reach) {
    return detail::PointWithinReach(static_cast<double>(box.left), static_cast<double>(box.top),
                                    static_cast<double>(box.right), static_cast<double>(box.bottom),
                                    static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(reach));
}

// The point of the drawn pieces nearest `at` (rounded to whole units for whole-unit points):
// `at` itself where it lies on them or none is drawn.
template <class P>
P NearestDrawnPoint(const std::vector<std::vector<P>>& pieces, P at) {
    if (pieces.empty()) return at;
    for (const std::vector<P>& piece : pieces)
        for (const P& p : piece)
            if (p.x == at.x && p.y == at.y) return at;
    const double ax = static_cast<double>(at.x), ay = static_cast<double>(at.y);
    double nearest = std::numeric_limits<double>::infinity(), nx = ax, ny = ay;
    for (const std::vector<P>& piece : pieces)
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const P& a = piece[i];
            const P& b = piece[i + 1 < piece.size() ? i + 1 : i];
            const double px = static_cast<double>(a.x), py = static_cast<double>(a.y);
            const double vx = static_cast<double>(b.x) - px, vy = static_cast<double>(b.y) - py;
            const double length2 = vx * vx + vy * vy;
            const double k = length2 > 0 ? std::clamp(((ax - px) * vx + (ay - py) * vy) / length2, 0.0, 1.0) : 0.0;
            // The squared distance orders the points as the distance does.
            const double x = px + k * vx, y = py + k * vy, d = (ax - x) * (ax - x) + (ay - y) * (ay - y);
            if (d < nearest) {
                nearest = d;
                nx = x;
                ny = y;
            }
        }
    if (nearest == 0) return at;
    using C = decltype(at.x);
    if constexpr (std::is_integral_v<C>)
        return P{static_cast<C>(std::lround(nx)), static_cast<C>(std::lround(ny))};
    else
        return P{static_cast<C>(nx), static_cast<C>(ny)};
}

// The point a number hangs from: its own point `at` where its text box there, `box`, lies within
// `reach` of its line's drawn pieces (or where none is drawn), else the drawn point nearest `at`,
// so that a number whose line's own end lies off what is drawn (cut off, or not lit there) stands
// by the line it numbers.
template <class Box, class P, class T>
P HangingPoint(const std::vector<std::vector<P>>& pieces, P at, const Box& box, T reach) {
    if (pieces.empty()) return at;
    // Most numbers hang from a point of their line's pieces, their box by it.
    if (WithinReach(box, at, reach))
        for (const std::vector<P>& piece : pieces)
            for (const P& p : piece)
                if (p.x == at.x && p.y == at.y) return at;
    if (detail::NearPieces(box, pieces, reach)) return at;
    return NearestDrawnPoint(pieces, at);
}

// Whether every point of a line's drawn pieces lies within `reach` of its number's point `at`: a
// line that only grazes the window (a few units into a corner), with no farther part for its
// number to go along; none where nothing is drawn.
template <class P, class T>
bool DrawnWithinReach(const std::vector<std::vector<P>>& pieces, P at, T reach) {
    if (pieces.empty()) return false;
    const double ax = static_cast<double>(at.x), ay = static_cast<double>(at.y), r = static_cast<double>(reach);
    for (const std::vector<P>& piece : pieces)
        for (const P& p : piece)
            if (!(std::hypot(static_cast<double>(p.x) - ax, static_cast<double>(p.y) - ay) <= r)) return false;
    return true;
}

// The order in which the numbers of a drawing that do not keep their own places (`kept[i]` false)
// choose theirs, one after another (PlaceByLine, each clear of those placed before it): first
// those whose line's drawn part lies wholly within their reach (`grazes(i)`, DrawnWithinReach),
// where the numbers of the lines beside it, which can go along their longer lines, might take
// every place about it; then the rest; each group in the order asked. Shared by every output, so
// that they leave out the same numbers.
template <class Grazes>
std::vector<std::size_t> ChoosingOrder(const std::vector<bool>& kept, Grazes grazes) {
    std::vector<bool> first(kept.size(), false);
    for (std::size_t i = 0; i < kept.size(); ++i) first[i] = !kept[i] && grazes(i);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (first[i]) order.push_back(i);
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (!kept[i] && !first[i]) order.push_back(i);
    return order;
}

// The box for a number whose text box at its own place is `standing`, hung from `anchor`: `standing`
// itself where it lies inside `window` and keeps its room across (GapOf) from every box of `taken`
// (it covers none of them widened by that room on either side); else the clear box nearest to
// `standing` (by |dx| + |dy|) among the boxes hung the same way from `anchor` (a point of `drawn`,
// see NearestDrawnPoint, or the number's own where none is drawn) and from points
// along `drawn` (the line's drawn pieces inside the window, each a polyline, walked in steps of
// the box's height within 8 of them from the anchor or a piece's ends), shifted up to an edge of a
// box of `taken` that it covers there (along the line only across or up and down) or of `window`
// (where it runs past it), by at most its width and height across and two heights up or down,
// that lies inside `window`, keeps its room from `taken` and lies within `reach` of `drawn`; where
// there is none, such a box shifted up or down past a box of `taken` it covers only once against
// the window's edges (a caption taller than a number, reaching into the window); none where
// there is none. Among equals the
// box hung nearest `anchor` is taken, then the one moved least up or down, then the one moved
// further from its point (away from the line, on along it, towards the window's middle, else
// towards the side `lean` gives: 1 right, -1 left), so that inputs mirrored left for right (and
// their leans) give the mirrored box. Boxes and points share one set of axes.
// `covers(a, o)` is the overlap of the two boxes across and up and down by more than a margin
// (none for whole units, less than a millionth of their heights together else): the search asks
// it once for a row of shifts and passes over the shifts that overlap a box of the row by more.
template <class Box, class P, class Covers>
std::optional<Box> PlaceByLine(const Box& standing, P anchor, const std::vector<std::vector<P>>& drawn,
                               const std::vector<Box>& taken, const Box& window, decltype(standing.left) reach,
                               Covers covers, int lean = 0) {
    const auto inside = [&window](const Box& b) {
        return b.left >= window.left && b.right <= window.right && b.top >= window.top && b.bottom <= window.bottom;
    };
    // The texts standing, each as far from the box across as the box keeps from them.
    const auto gap = GapOf(standing);
    std::vector<Box> apart;
    apart.reserve(taken.size());
    for (const Box& o : taken) apart.push_back(Box{o.left - gap, o.top, o.right + gap, o.bottom});
    if (inside(standing) && std::none_of(apart.begin(), apart.end(), [&](const Box& o) { return covers(standing, o); }))
        return standing;
    // The near search finds most places at little cost; where it finds none, every point of the
    // line is tried, so that a number is left out only where no place by its line is clear (and a
    // dial and its mirror image, whose boxes differ by the rounding of their texts, number the
    // same lines).
    if (auto box = detail::SearchByLine(standing, anchor, drawn, apart, window, reach, covers, false, lean)) return box;
    return detail::SearchByLine(standing, anchor, drawn, apart, window, reach, covers, true, lean);
}

}  // namespace qcanvas
