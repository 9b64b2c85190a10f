#pragma once
// The nearest place for a text's box that covers others: shared by the outputs that keep the
// numbers of a drawing clear of each other (the vector drawings in drawing units, the live dial
// in pixels).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace qcanvas {

// The shift (dx, dy) that moves `box` clear of every box of `others`, inside `window`: the
// candidates move it up to an edge of one of the others, across, down or both, and the nearest
// (by |dx| + |dy|; the first found among equals) that lies inside the window and covers none of
// them is taken; none when there is none. A box has left <= right and top <= bottom on its own
// axes (fields left, top, right, bottom); `covers(a, b)` says whether two boxes overlap.
template <class Box, class Covers>
auto NearestFreeShift(const Box& box, const std::vector<Box>& others, const Box& window, Covers covers)
    -> std::optional<std::pair<decltype(box.left), decltype(box.left)>> {
    using T = decltype(box.left);
    const auto moved = [&box](T x, T y) { return Box{box.left + x, box.top + y, box.right + x, box.bottom + y}; };
    const auto free = [&](const Box& b) {
        for (const Box& o : others)
            if (covers(b, o)) return false;
        return true;
    };
    std::vector<T> xs{T{0}}, ys{T{0}};
    for (const Box& o : others) {
        xs.push_back(o.right - box.left);
        xs.push_back(o.left - box.right);
        ys.push_back(o.bottom - box.top);
        ys.push_back(o.top - box.bottom);
    }
    std::optional<std::pair<T, T>> best;
    T bestCost{0};
    for (const T y : ys)
        for (const T x : xs) {
            const T cost = (x < 0 ? -x : x) + (y < 0 ? -y : y);
            if (best && cost >= bestCost) continue;
            const Box b = moved(x, y);
            if (b.left < window.left || b.right > window.right || b.top < window.top || b.bottom > window.bottom)
                continue;
            if (!free(b)) continue;
            best = std::make_pair(x, y);
            bestCost = cost;
        }
    return best;
}

// The box for a number whose text box at its own place is `standing`, hung from `anchor`: `standing`
// itself where it lies inside `window` and covers none of `taken`; else the clear box nearest to
// `standing` (by |dx| + |dy|) among the boxes hung the same way from points along `drawn` (the
// line's drawn pieces inside the window, each a polyline, walked in steps of half the box's height)
// and shifted clear of `taken` or against an edge of `window`, that lies inside `window`, covers
// none of `taken` and lies within `reach` of `drawn`; none where there is none. Among equals the
// box hung nearest `anchor` is taken, then the one moved least up or down, then the one moved
// further from its point (away from the line, on along it, towards the window's middle), so that
// inputs mirrored left for right give the mirrored box. Boxes and points share one set of axes.
template <class Box, class P, class Covers>
std::optional<Box> PlaceByLine(const Box& standing, P anchor, const std::vector<std::vector<P>>& drawn,
                               const std::vector<Box>& taken, const Box& window, decltype(standing.left) reach,
                               Covers covers) {
    using T = decltype(standing.left);
    const auto inside = [&window](const Box& b) {
        return b.left >= window.left && b.right <= window.right && b.top >= window.top && b.bottom <= window.bottom;
    };
    const auto clearOf = [&covers](const Box& b, const std::vector<Box>& others) {
        for (const Box& o : others)
            if (covers(b, o)) return false;
        return true;
    };
    if (inside(standing) && clearOf(standing, taken)) return standing;

    const auto toT = [](double v) {
        if constexpr (std::is_integral_v<T>)
            return static_cast<T>(std::lround(v));
        else
            return static_cast<T>(v);
    };
    const auto moved = [](const Box& b, T x, T y) { return Box{b.left + x, b.top + y, b.right + x, b.bottom + y}; };
    const auto sign = [](double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    // The distance from `b` to the segment a-c: nothing where they meet, else the least of the
    // ends' distances to the box and the corners' distances to the segment.
    const auto segmentDistance = [](const Box& b, double ax, double ay, double cx, double cy) {
        const double l = static_cast<double>(b.left), t = static_cast<double>(b.top);
        const double r = static_cast<double>(b.right), bt = static_cast<double>(b.bottom);
        const auto pointToBox = [&](double x, double y) {
            const double dx = x < l ? l - x : (x > r ? x - r : 0.0);
            const double dy = y < t ? t - y : (y > bt ? y - bt : 0.0);
            return std::hypot(dx, dy);
        };
        const auto pointToSegment = [&](double x, double y) {
            const double vx = cx - ax, vy = cy - ay, len2 = vx * vx + vy * vy;
            double u = len2 > 0.0 ? ((x - ax) * vx + (y - ay) * vy) / len2 : 0.0;
            u = u < 0.0 ? 0.0 : (u > 1.0 ? 1.0 : u);
            return std::hypot(x - (ax + u * vx), y - (ay + u * vy));
        };
        // Whether the segment crosses the box (Liang-Barsky clipping).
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
        if (meets) return 0.0;
        double d = std::min(pointToBox(ax, ay), pointToBox(cx, cy));
        for (const auto& [x, y] : {std::pair{l, t}, std::pair{r, t}, std::pair{l, bt}, std::pair{r, bt}})
            d = std::min(d, pointToSegment(x, y));
        return d;
    };
    const auto nearLine = [&](const Box& b) {
        for (const std::vector<P>& piece : drawn)
            for (std::size_t i = 0; i < piece.size(); ++i) {
                const P& a = piece[i];
                const P& c = piece[i + 1 < piece.size() ? i + 1 : i];
                if (segmentDistance(b, static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(c.x),
                                    static_cast<double>(c.y)) <= static_cast<double>(reach))
                    return true;
            }
        return false;
    };

    // The points to hang from: every vertex, and between them steps of half the box's height.
    const double step = std::max(static_cast<double>(standing.bottom - standing.top) / 2.0, 1e-9);
    std::vector<std::pair<double, double>> points{{static_cast<double>(anchor.x), static_cast<double>(anchor.y)}};
    for (const std::vector<P>& piece : drawn)
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const double ax = static_cast<double>(piece[i].x), ay = static_cast<double>(piece[i].y);
            points.emplace_back(ax, ay);
            if (i + 1 == piece.size()) break;
            const double cx = static_cast<double>(piece[i + 1].x), cy = static_cast<double>(piece[i + 1].y);
            const int n = static_cast<int>(std::hypot(cx - ax, cy - ay) / step);
            for (int k = 1; k < n; ++k) points.emplace_back(ax + (cx - ax) * k / n, ay + (cy - ay) * k / n);
        }

    const double anchorX = static_cast<double>(anchor.x), anchorY = static_cast<double>(anchor.y);
    const double midX = (static_cast<double>(window.left) + static_cast<double>(window.right)) / 2.0;
    const T spanX = (standing.right - standing.left) + reach, spanY = (standing.bottom - standing.top) + reach;
    struct Best {
        Box box;
        T cost, dy;
        double hung;
        bool onward;
    };
    std::optional<Best> best;
    std::vector<Box> near;
    for (const auto& [px, py] : points) {
        const T hx = toT(px - anchorX), hy = toT(py - anchorY);
        const Box hung = moved(standing, hx, hy);
        const double hungFar = std::hypot(px - anchorX, py - anchorY);
        // Only the boxes a shift within (spanX, spanY) could meet count, and only such shifts.
        const Box around{hung.left - spanX, hung.top - spanY, hung.right + spanX, hung.bottom + spanY};
        near.clear();
        for (const Box& o : taken)
            if (covers(around, o)) near.push_back(o);
        std::vector<T> xs{T{0}, window.left - hung.left, window.right - hung.right};
        std::vector<T> ys{T{0}, window.top - hung.top, window.bottom - hung.bottom};
        for (const Box& o : near) {
            xs.push_back(o.right - hung.left);
            xs.push_back(o.left - hung.right);
            ys.push_back(o.bottom - hung.top);
            ys.push_back(o.top - hung.bottom);
        }
        // Left for right: further from the point, else on along the line, else towards the middle.
        int side = sign((static_cast<double>(hung.left) + static_cast<double>(hung.right)) / 2.0 - px);
        if (side == 0) side = sign(px - anchorX);
        if (side == 0) side = sign(midX - px);
        for (const T y : ys) {
            if (y > spanY || -y > spanY) continue;
            for (const T x : xs) {
                if (x > spanX || -x > spanX) continue;
                const T dx = hx + x, dy = hy + y;
                const T cost = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
                const T absY = dy < 0 ? -dy : dy;
                const bool onward = side * sign(static_cast<double>(x)) > 0;
                if (best) {
                    if (cost > best->cost) continue;
                    if (cost == best->cost) {
                        if (hungFar > best->hung) continue;
                        if (hungFar == best->hung) {
                            if (absY > best->dy) continue;
                            if (absY == best->dy && !(onward && !best->onward) &&
                                !(onward == best->onward && dy < best->box.top - standing.top))
                                continue;
                        }
                    }
                }
                const Box b = moved(hung, x, y);
                if (!inside(b) || !clearOf(b, near) || !nearLine(b)) continue;
                best = Best{b, cost, absY, hungFar, onward};
            }
        }
    }
    if (!best) return std::nullopt;
    return best->box;
}

}  // namespace qcanvas
