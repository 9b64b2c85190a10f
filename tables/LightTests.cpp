/*
 * Decides whether a computed point may fill its table cells and where a line meets the drawing
 * window. CellLight binds a group's rule to one dial when it is built, then asks each point to
 * pass the face, horizon and wall tests together. InterceptsThrough is the geometric half of
 * SearchIntercepts, which picks the two points.
 */
#include "tables/LightTests.h"

#include <cmath>

#include "astro/Angles.h"

namespace qtables {

namespace {

using qastro::kPi;

bool Inside(double x, double y, const Window& w) {
    return x >= w.xMin && x <= w.xMax && y >= w.yMin && y <= w.yMax;
}

}  // namespace

CellLight::CellLight(const LitRule& test, const DialData& dial) : face_(test.For(dial)) {
    if (dial.DialType == DialKind::VerticalAnalemmatic) wall_ = LitTest::Wall(90).OrAtLimit();
}

bool CellLight::operator()(const DialPoint& p, int definedFlag) const {
    return !IsStandIn(p) && face_(p, definedFlag) && horizon_(p) && wall_(p);
}

Window WindowOf(const DialData& dial) { return {dial.XMin, dial.XMax, dial.YMin, dial.YMax}; }

std::optional<Intercepts> InterceptsThrough(double x1, double y1, double x2, double y2,
                                            const Window& w) {
    const double theta = kPi - std::atan2(y2 - y1, x1 - x2);
    // Theta lies from 0 up to 2 pi, so a vertical line shows as pi / 2 or 3 pi / 2. It is handled
    // apart because its tangent, used below as the slope, would be huge and meaningless.
    if (std::fabs(theta - kPi / 2) <= 1e-10 || std::fabs(theta - 3 * kPi / 2) <= 1e-10)
        return Intercepts{x2, w.yMin, x2, w.yMax};
    const double t = std::tan(theta);
    const double candidates[4][2] = {
        {w.xMin, t * (w.xMin - x2) + y2},
        {w.xMax, t * (w.xMax - x2) + y2},
        {(w.yMin - y2) / t + x2, w.yMin},
        {(w.yMax - y2) / t + x2, w.yMax},
    };
    const double* found[2] = {nullptr, nullptr};
    int n = 0;
    for (const auto& c : candidates) {
        // An infinite or undefined coordinate (t = 0) fails the closed bounds.
        if (!Inside(c[0], c[1], w)) continue;
        found[n++] = c;
        if (n == 2) return Intercepts{found[0][0], found[0][1], found[1][0], found[1][1]};
    }
    return std::nullopt;
}

}  // namespace qtables
