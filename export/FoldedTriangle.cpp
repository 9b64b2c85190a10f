/*
 * Draws the gnomon's triangle laid flat in the dial plane as one dashed path, choosing between a
 * closed reach to the foot and an outline by the height of the style.
 */
#include "export/FoldedTriangle.h"

#include <cmath>

namespace qexport {

void DrawFoldedTriangle(VectorSink& sink, const DialData& d, Stroke dashes, bool toFoot) {
    const double b = Rad(d.SubstileDistance), a = Rad(d.SubstileHeight), l = d.OrthoStileLength;
    const Vec2 o{0, 0}, t{l * std::cos(b), -l * std::sin(b)};
    if (std::fabs(d.SubstileHeight) >= d.StyleLimitAngle) {
        if (!toFoot) {
            Path(sink, dashes, {o, t});
            return;
        }
        // With l = 10 and a height of 45 degrees the foot is 10 from O; the distance grows without
        // bound towards 0.
        const double dist = std::fabs(l / std::tan(a));
        Path(sink, dashes, {o, t, {-dist * std::sin(b), -dist * std::cos(b)}});
        return;
    }
    Path(sink, dashes, {o, t});
    const Vec2 pm{-l * std::sin(b), -l * std::cos(b)}, pp{l * std::sin(b), l * std::cos(b)}, n{std::cos(b), -std::sin(b)};
    const double k1 = l * (1 - std::tan(std::fabs(a))), k2 = l * (1 + std::tan(std::fabs(a)));
    FoldedOutline(sink, dashes, pm, pp, n, k1, k2);
}

}  // namespace qexport
