/*
 * Scans the noon points once, keeps the longest unbroken lit run and picks the end for its bell by
 * hemisphere.
 */
#include "dial/NoonShadow.h"

#include <cmath>

namespace qdial {

std::optional<NoonShadow> NoonShadowOf(const DialData& dial, const LitTest& lit) {
    const auto& points = dial.TemporalCurves[12].Points;
    constexpr int kLast = 94;
    std::optional<NoonShadow> best;
    int runStart = -1;
    // The extra pass at 95 reads no point and counts as unlit, which closes a run that reaches 94.
    for (int i = 0; i <= kLast + 1; ++i) {
        bool shadow = false;
        if (i <= kLast) {
            const DialPoint& p = points[static_cast<std::size_t>(i)];
            shadow = std::isfinite(p.X) && std::isfinite(p.Y) && !IsAbsentCoordinate(p.X, p.Y) && lit(p);
        }
        if (shadow) {
            if (runStart < 0) runStart = i;
            continue;
        }
        // A single lit point makes no run; of equally long runs the first stays.
        if (runStart >= 0 && i - 1 > runStart && (!best || i - 1 - runStart > best->last - best->first))
            best = NoonShadow{runStart, i - 1, 0};
        runStart = -1;
    }
    if (best) best->bell = dial.Latitude < 0 ? best->first : best->last;
    return best;
}

}  // namespace qdial
