#include <cmath>

#include "view/render/DialRenderers.h"

namespace qview {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

bool DateUsableByAltitude(const DialPoint& p) { return p.Altitude > 0 && !IsAbsent(p); }

}  // namespace

void RenderHorizontalDial(DialDrawing& d) {
    const DialData& dial = d.dial;
    qcanvas::Canvas& c = d.canvas;
    const double b = dial.SubstileDistance * kDeg;
    const double sx = std::sin(b), sy = std::cos(b);
    const double px = std::cos(b), py = -std::sin(b);
    const double L = dial.OrthoStileLength;
    const double R = dial.AssoStileLength * std::cos(dial.Latitude * kDeg);
    const bool polar = std::fabs(dial.SubstileHeight) >= dial.StyleLimitAngle;

    // Gnomon: the polar style's projection runs from the foot along the substyle.
    {
        const qcanvas::Pen pen = c.CurrentPen();
        const qcanvas::Brush brush = c.CurrentBrush();
        c.SetPen(d.kit.GnomonPen);
        c.SetBrush(d.kit.BlackBrush);
        if (polar) d.gnomon = GnomonEnds{true, 0, 0, R * sx, R * sy};
        else d.gnomon = GnomonEnds{false, -L * sx, -L * sy, L * sx, L * sy};
        const bool hidden = d.view.SimulationActive && d.view.SimulationMode != 1 && d.view.SimulationMode != 3;
        if (d.kit.GnomonPen.width != 0) {
            if (!hidden) {
                c.MoveTo(d.P(d.gnomon.startX, d.gnomon.startY));
                c.LineTo(d.P(d.gnomon.endX, d.gnomon.endY));
            }
            DrawGnomonFootDot(d);
        }
        c.SetPen(pen);
        c.SetBrush(brush);
    }

    if (dial.DrawTriangle) {
        const qcanvas::Pen pen = c.CurrentPen();
        c.SetPen(d.kit.PagesPen);
        c.MoveTo(d.P(0.0, 0.0));
        c.LineTo(d.P(L * px, L * py));
        if (polar) {
            c.LineTo(d.P(R * sx, R * sy));
        } else {
            const double t = std::tan(dial.SubstileHeight * kDeg);
            const double aL = std::fabs(L);
            c.MoveTo(d.P(-L * sx, -L * sy));
            c.LineTo(d.P(-L * sx + (1 + t) * aL * px, -L * sy + (1 + t) * aL * py));
            c.LineTo(d.P(L * sx + (1 - t) * aL * px, L * sy + (1 - t) * aL * py));
            c.LineTo(d.P(L * sx, L * sy));
        }
        c.SetPen(pen);
    }

    DialRules rules;
    rules.lit = LitByAltitude;
    rules.dateUsable = DateUsableByAltitude;
    rules.intervalSameColumn = false;
    rules.extendedItalianAltitude = false;
    rules.noonLine = false;
    DrawStandardFamilies(d, rules);
}

}  // namespace qview
