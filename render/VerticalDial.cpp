/*
 * Draws a vertical sundial: the gnomon and its flat triangle first, then an optional clip at the
 * horizon, then the line families under rules that say when a point is lit. DrawPlaneGnomon takes
 * the polar length and the lean as parameters and leaves the gnomon's ends in the shared
 * DialDrawing. The clip must follow the gnomon, which may reach above the horizontal that the clip
 * cuts at.
 */
#include <cmath>

#include "astro/AstroMath.h"
#include "render/DialRenderers.h"

namespace qview {

bool LitByWallAzimuth(const DialPoint& p) { return p.Azimuth > -90 && p.Azimuth < 90; }

// Stricter than LitByWallAzimuth by a hundredth of a degree at each side: 89.995 is lit there but
// not usable here. An altitude of exactly 90 or -90 is refused too.
bool DateLitByWallAzimuth(const DialPoint& p) {
    return p.Azimuth > -89.99 && p.Azimuth < 89.99 && std::fabs(p.Altitude) != 90;
}

bool LitByAltitude(const DialPoint& p) { return p.Altitude > 0; }

void DrawGnomonFootDot(DialDrawing& d) {
    qcanvas::Point foot = d.P(0.0, 0.0);
    d.canvas.Ellipse({foot.x - d.u, foot.y + d.v / 3, foot.x + d.u, foot.y - d.v / 3});
}

void DrawPlaneGnomon(DialDrawing& d, double polarLength, double lean) {
    const DialData& dial = d.dial;
    qcanvas::Canvas& c = d.canvas;
    const double b = DegToRad(dial.SubstileDistance);
    // An angle of 0 gives (0, 1) for the substyle and (1, 0) for the perpendicular.
    const double sx = std::sin(b), sy = std::cos(b);  // substyle direction
    const double px = std::cos(b), py = -std::sin(b);  // perpendicular to it
    const double L = dial.OrthoStileLength;
    const bool polar = std::fabs(dial.SubstileHeight) >= dial.StyleLimitAngle;

    // Gnomon and its foot.
    {
        const qcanvas::Pen pen = c.CurrentPen();
        const qcanvas::Brush brush = c.CurrentBrush();
        c.SetPen(d.kit.GnomonPen);
        c.SetBrush(d.kit.BlackBrush);
        // A polar gnomon runs from the foot along the substyle, backwards if polarLength is
        // negative; a low one is centred on the foot and 2L long. The ends are stored even when
        // the line is not drawn.
        if (polar) d.gnomon = GnomonEnds{true, 0, 0, polarLength * sx, polarLength * sy};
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

    // Style triangle laid flat.
    if (dial.DrawTriangle) {
        const qcanvas::Pen pen = c.CurrentPen();
        c.SetPen(d.kit.PagesPen);
        c.MoveTo(d.P(0.0, 0.0));
        c.LineTo(d.P(L * px, L * py));
        if (polar) {
            c.LineTo(d.P(polarLength * sx, polarLength * sy));
        } else {
            // The far side passes at height |L| over the foot. With L = 10, tan = 0.1 and lean =
            // -1, the heights are 9 at the -L end and 11 at the +L end.
            const double t = lean * std::tan(DegToRad(dial.SubstileHeight));
            const double aL = std::fabs(L);
            c.MoveTo(d.P(-L * sx, -L * sy));
            c.LineTo(d.P(-L * sx + (1 + t) * aL * px, -L * sy + (1 + t) * aL * py));
            c.LineTo(d.P(L * sx + (1 - t) * aL * px, L * sy + (1 - t) * aL * py));
            c.LineTo(d.P(L * sx, L * sy));
        }
        c.SetPen(pen);
    }
}

void RenderVerticalDial(DialDrawing& d) {
    const DialData& dial = d.dial;
    qcanvas::Canvas& c = d.canvas;
    const double sinDec = std::sin(DegToRad(dial.Declination)), cosLat = std::cos(DegToRad(dial.Latitude)),
                 sinLat = std::sin(DegToRad(dial.Latitude));
    // The root equals sqrt(1 - cos²lat cos²dec), so S is the style's projection on the wall. With
    // declination 0 and latitude 45 it is about 0.707 of the style.
    const double S = dial.AssoStileLength * std::sqrt(sinDec * sinDec * cosLat * cosLat + sinLat * sinLat);

    // 1. Gnomon and its foot; 2. style triangle laid flat: the polar style points away from the
    // substyle, the low style's triangle leans the other way from the horizontal dial's.
    DrawPlaneGnomon(d, -S, -1.0);

    // 3. Horizon clip: only the part of the window below the horizontal through the foot.
    if (dial.Orizzonte) {
        // Dial y grows downward here, so raising both limits to at least 0 keeps the part below
        // the foot; a window wholly above it gives a clip of no height.
        qcanvas::Rect clip{d.X(dial.XMin), d.Y(std::max(dial.YMin, 0.0)), d.X(dial.XMax), d.Y(std::max(dial.YMax, 0.0))};
        d.rendererClip = clip;
        if (!d.PrintPreview()) c.SetClip(clip);
    }

    DialRules rules;
    rules.lit = LitByWallAzimuth;
    rules.dateUsable = DateLitByWallAzimuth;
    rules.intervalSameColumn = true;
    rules.extendedItalianAltitude = true;
    rules.noonLine = true;
    DrawStandardFamilies(d, rules);
}

}  // namespace qview
