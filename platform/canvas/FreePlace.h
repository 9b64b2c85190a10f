#pragma once
// The nearest place for a text's box that covers others: shared by the outputs that keep the
// labels of one family clear of each other (the vector drawings in drawing units, the live dial
// in pixels).

#include <optional>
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

}  // namespace qcanvas
