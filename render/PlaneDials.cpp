// The plane dials, each a gnomon and a set of rules for the standard procedure of the line
// families. The vertical dial (type 0) is the reference; every other type is written as its
// departures from it, so that what a type changes can be read in one place.
#include <cmath>

#include "astro/AstroMath.h"
#include "render/DialRenderers.h"

namespace qrender {
namespace {

// The substyle's unit vectors: s along it, p perpendicular to it.
struct SubstyleFrame {
    double sx, sy, px, py;
    explicit SubstyleFrame(double substyleDistanceDeg) {
        const double b = DegToRad(substyleDistanceDeg);
        sx = std::sin(b);
        sy = std::cos(b);
        px = std::cos(b);
        py = -std::sin(b);
    }
};

bool PolarStyle(const DialData& dial) { return std::fabs(dial.SubstileHeight) >= dial.StyleLimitAngle; }

// The style perpendicular to the plane (equatorial and azimuthal dials): only its foot is
// drawn, and its triangle is the style laid flat.
PlaneGnomon UprightStyle() { return PlaneGnomon{StyleForm::Upright, 0, 0}; }

}  // namespace

void DrawDot(DialDrawing& d, qcanvas::Point at) { d.canvas.Ellipse(DotBoxAbout(d, at)); }

qcanvas::Rect DotBoxAbout(const DialDrawing& d, qcanvas::Point at) { return DotBox(at, d.u, d.v / 3.0); }

void DrawGnomonFootDot(DialDrawing& d) { DrawDot(d, d.P(0.0, 0.0)); }

void DrawPlaneGnomon(DialDrawing& d, const PlaneGnomon& g) {
    const DialData& dial = d.dial;
    qcanvas::Canvas& c = d.canvas;
    const SubstyleFrame f(dial.SubstileDistance);
    const double L = dial.OrthoStileLength;

    // Gnomon and its foot.
    {
        const qcanvas::Pen pen = c.CurrentPen();
        const qcanvas::Brush brush = c.CurrentBrush();
        c.SetPen(d.kit.GnomonPen);
        c.SetBrush(d.kit.BlackBrush);
        if (g.form == StyleForm::Polar)
            d.gnomon = GnomonEnds{true, 0, 0, g.polarLength * f.sx, g.polarLength * f.sy};
        else if (g.form == StyleForm::Low)
            d.gnomon = GnomonEnds{false, -L * f.sx, -L * f.sy, L * f.sx, L * f.sy};
        const bool hidden = g.form == StyleForm::Upright ||
                            (d.view.SimulationActive && d.view.SimulationMode != 1 && d.view.SimulationMode != 3);
        if (d.kit.GnomonPen.width != 0) {
            if (!hidden) {
                c.MoveTo(d.P(d.gnomon.startX, d.gnomon.startY));
                c.LineTo(d.P(d.gnomon.endX, d.gnomon.endY));
                StandingStyle(d, d.P(d.gnomon.startX, d.gnomon.startY), d.P(d.gnomon.endX, d.gnomon.endY));
            }
            DrawGnomonFootDot(d);
            StandingMark(d, DotBoxAbout(d, d.P(0.0, 0.0)));
        }
        c.SetPen(pen);
        c.SetBrush(brush);
    }

    // Style triangle laid flat.
    if (dial.DrawTriangle) {
        const qcanvas::Pen pen = c.CurrentPen();
        c.SetPen(d.kit.PagesPen);
        c.MoveTo(d.P(0.0, 0.0));
        c.LineTo(d.P(L * f.px, L * f.py));
        if (g.form == StyleForm::Polar) {
            c.LineTo(d.P(g.polarLength * f.sx, g.polarLength * f.sy));
        } else if (g.form == StyleForm::Low) {
            const double aL = std::fabs(L);
            const double wideStart = (1 + g.lean) * aL, wideEnd = (1 - g.lean) * aL;
            c.MoveTo(d.P(-L * f.sx, -L * f.sy));
            c.LineTo(d.P(-L * f.sx + wideStart * f.px, -L * f.sy + wideStart * f.py));
            c.LineTo(d.P(L * f.sx + wideEnd * f.px, L * f.sy + wideEnd * f.py));
            c.LineTo(d.P(L * f.sx, L * f.sy));
        }
        c.SetPen(pen);
    }
}

void RenderPlaneDial(DialDrawing& d, const PlaneDial& plane) {
    DrawPlaneGnomon(d, plane.gnomon);
    DrawStandardFamilies(d, plane.rules);
}

PlaneDial VerticalDial(const DialData& dial) {
    const double sinDec = std::sin(DegToRad(dial.Declination)), cosLat = std::cos(DegToRad(dial.Latitude)),
                 sinLat = std::sin(DegToRad(dial.Latitude));
    // The polar style's projection on the wall points away from the substyle; the low style's
    // triangle narrows towards -L.s.
    const double S = dial.AssoStileLength * std::sqrt(sinDec * sinDec * cosLat * cosLat + sinLat * sinLat);
    PlaneDial v;
    v.gnomon = PolarStyle(dial) ? PlaneGnomon{StyleForm::Polar, -S, 0}
                                : PlaneGnomon{StyleForm::Low, 0, -std::tan(DegToRad(dial.SubstileHeight))};
    DialRules& r = v.rules;
    r.lit = LitTest::Wall(90);  // the sun in front of the wall
    const LitTest date = LitTest::Wall(89.99).BelowZenith();
    r.dates = DateLineRules{date, date, 99, 3};
    r.clip = HorizonClip::BelowFoot;
    r.extendedHorizon = LitTest::Altitude(0).OrAtLimit();
    return v;
}

PlaneDial HorizontalDial(const DialData& dial) {
    PlaneDial h;
    h.gnomon = PolarStyle(dial)
                   ? PlaneGnomon{StyleForm::Polar, dial.AssoStileLength * std::cos(DegToRad(dial.Latitude)), 0}
                   : PlaneGnomon{StyleForm::Low, 0, std::tan(DegToRad(dial.SubstileHeight))};
    DialRules& r = h.rules;
    r.lit = LitTest::Altitude();
    r.dates = DateLineRules{r.lit.IfPresent(), r.lit.IfPresent(), 99, 3};
    r.clip = HorizonClip::None;
    r.intervalSameColumn = false;
    r.noonLine = false;
    r.southUpsideDown = true;
    return h;
}

PlaneDial PolarDial(const DialData& dial) {
    PlaneDial p;
    p.gnomon = PlaneGnomon{StyleForm::Low, 0, 0};  // always parallel to the plane, both widths |L|
    DialRules& r = p.rules;
    // The plane is the horizon tilted by the latitude.
    r.lit = LitTest::Elevation(PlaneFacing(dial.Latitude, 0));
    r.dates = DateLineRules{r.lit.IfPresent(), r.lit.Above(0.1).IfPresent(), 99, 3};
    r.clip = dial.Latitude >= 0 ? HorizonClip::BelowHorizonLine : HorizonClip::AboveHorizonLine;
    r.extendedHorizon = LitTest::Altitude(0);
    r.intervalSameColumn = false;
    r.lemniscateAnchorPresent = true;
    r.noonLine = false;
    r.southUpsideDown = true;
    return p;
}

namespace {

// Both faces of the equatorial plane: the horizon tilted by the latitude -90 (north face) or
// +90 (south face).
PlaneDial EquatorialDial(const DialData& dial, bool southFace) {
    PlaneDial e;
    e.gnomon = UprightStyle();
    DialRules& r = e.rules;
    r.lit = LitTest::Elevation(PlaneFacing(dial.Latitude + (southFace ? 90.0 : -90.0), 0));
    r.dates = DateLineRules{r.lit.IfPresent(), r.lit.IfPresent(), 0, 3};
    r.clip = HorizonClip::AboveHorizonLine;
    r.reversed = southFace;  // the labels at a curve's end fall on the end this face sees
    r.southernSummerPlace = false;  // on either hemisphere: each face sees one solstice only
    r.extendedHorizon = LitTest::Altitude(0);
    r.intervalSameColumn = false;
    r.frenchLastRecord = 48;  // hour 24 on the line of hour 0, numbered 24 in its place
    r.frenchNumberZero = false;
    r.frenchLabelsFromV = true;
    r.noonLine = false;
    r.numbersTowardFoot = true;
    return e;
}

// The dials that project the whole sky (azimuthal and astrolabe), on either plane: no
// lemniscates, no noon line, extended lines only where the projection keeps lines straight.
PlaneDial SkyProjectionDial() {
    PlaneDial s;
    s.gnomon = UprightStyle();
    s.rules.lemniscates = false;
    s.rules.noonLine = false;
    return s;
}

}  // namespace

PlaneDial NorthEquatorialDial(const DialData& dial) { return EquatorialDial(dial, false); }
PlaneDial SouthEquatorialDial(const DialData& dial) { return EquatorialDial(dial, true); }

PlaneDial HorizontalAzimuthalDial(const DialData&) {
    PlaneDial s = SkyProjectionDial();
    DialRules& r = s.rules;
    r.lit = LitTest::Altitude();
    r.elevationLit = LitTest::Altitude().OrAtLimit();
    r.dates = DateLineRules{r.lit.IfPresent(), r.lit.IfPresent(), 99, 20, false};
    r.clip = HorizonClip::None;
    r.horizon = HorizonCurve::Boundary;
    r.extended = kExtendAzimuth;  // azimuths are straight lines through the foot
    r.intervalSameColumn = false;
    r.southUpsideDown = true;
    return s;
}

PlaneDial VerticalAzimuthalDial(const DialData& dial) {
    PlaneDial s = SkyProjectionDial();
    DialRules& r = s.rules;
    r.lit = LitTest::Wall(90);
    // Lit up to the wall's plane, the date lines of a wall facing east are mostly lit from
    // midnight on, where a run starts that carries no glyph: the wall is marked as its mirror
    // image facing west, whose lines the sun comes onto in the day.
    r.dates = DateLineRules{r.lit.OrAtLimit(), r.lit.OrAtLimit(), 99, 3, true, FacesEast(dial)};
    r.clip = HorizonClip::BelowFoot;
    r.extended = 0;
    return s;
}

PlaneDial InclinedDial(const DialData& dial) {
    PlaneDial i;
    const double alpha = DegToRad(dial.SubstileHeight);
    // The style root lies |L / tan(style height)| from the foot, against the substyle. A style
    // height of 0 has no root: the style is drawn parallel to the plane whatever the limit.
    const double root = std::fabs(dial.OrthoStileLength / std::tan(alpha));
    i.gnomon = PolarStyle(dial) && std::isfinite(root) ? PlaneGnomon{StyleForm::Polar, -root, 0}
                                                        : PlaneGnomon{StyleForm::Low, 0, -std::tan(std::fabs(alpha))};
    DialRules& r = i.rules;
    r.lit = LitTest::Elevation(PlaneFacing(dial.Inclination, dial.Declination)).OrAtLimit();
    r.ascendantExtendedLit = LitTest::Elevation(PlaneFacing(dial.Inclination, dial.Declination));
    r.dates = DateLineRules{r.lit, r.lit, 99, 3};
    r.clip = HorizonClip::BelowHorizonLine;
    r.extendedHorizon = LitTest::Altitude(0);
    return i;
}

std::optional<PlaneDial> PlaneDialOf(const DialData& dial) {
    switch (dial.DialType) {
        case DialKind::Vertical: return VerticalDial(dial);
        case DialKind::Horizontal: return HorizontalDial(dial);
        case DialKind::Polar: return PolarDial(dial);
        case DialKind::NorthEquatorial: return NorthEquatorialDial(dial);
        case DialKind::SouthEquatorial: return SouthEquatorialDial(dial);
        case DialKind::HorizontalOrthographic:
        case DialKind::HorizontalAstrolabe: return HorizontalAzimuthalDial(dial);
        case DialKind::VerticalOrthographic:
        case DialKind::VerticalAstrolabe: return VerticalAzimuthalDial(dial);
        case DialKind::Inclined: return InclinedDial(dial);
        default: return std::nullopt;
    }
}

}  // namespace qrender
