#include <cmath>

#include "view/render/DialRenderers.h"

namespace qview {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

bool DateUsableByAltitude(const DialPoint& p) { return p.Altitude > 0 && !IsAbsent(p); }

}  // namespace

void RenderHorizontalDial(DialDrawing& d) {
    const DialData& dial = d.dial;
    // Gnomon and style triangle: the polar style's projection runs from the foot along the
    // substyle.
    DrawPlaneGnomon(d, dial.AssoStileLength * std::cos(dial.Latitude * kDeg), 1.0);

    DialRules rules;
    rules.lit = LitByAltitude;
    rules.dateUsable = DateUsableByAltitude;
    rules.intervalSameColumn = false;
    rules.extendedItalianAltitude = false;
    rules.noonLine = false;
    DrawStandardFamilies(d, rules);
}

}  // namespace qview
