#include <cmath>

#include "astro/AstroMath.h"
#include "render/DialRenderers.h"

namespace qview {
namespace {

bool DateUsableByAltitude(const DialPoint& p) { return p.Altitude > 0 && !IsAbsent(p); }

}  // namespace

void RenderHorizontalDial(DialDrawing& d) {
    const DialData& dial = d.dial;
    // Gnomon and style triangle: the polar style's projection runs from the foot along the
    // substyle.
    DrawPlaneGnomon(d, dial.AssoStileLength * std::cos(DegToRad(dial.Latitude)), 1.0);

    DialRules rules;
    rules.lit = LitByAltitude;
    rules.dateUsable = DateUsableByAltitude;
    rules.intervalSameColumn = false;
    rules.extendedItalianAltitude = false;
    rules.noonLine = false;
    DrawStandardFamilies(d, rules);
}

}  // namespace qview
