// The last steps of the dial drawing: the reverse design's measured data and the shadow of the
// simulated instant. The frame calls DrawMeasuredMarks before the dial's lines (a cross at every
// measured point) and DrawOverlays after the renderer of the dial type (the measured lines and
// their crosses again, then the simulation). The simulation first asks how the dial type's plane
// sees the sun (SimulatedShadow.h): in shade, the whole view is hatched; lit, each type group
// draws its gnomon's shadow and tip, its sun or hour marker, and the shadows of a roof and a
// facing building. A new dial type gets a case in DrawSimulation and, if its plane is new, a
// group in SimulatedShadow.cpp.
#include <algorithm>
#include <array>
#include <cmath>

#include "astro/AstroMath.h"
#include "render/DialFrame.h"
#include "render/SimulatedShadow.h"

namespace qrender {
namespace {

using qcanvas::Point;

// The simulation's captions.
constexpr const char* kCaptionLit = "Il quadrante \xC3\xA8 illuminato";
constexpr const char* kCaptionShade = "Il quadrante \xC3\xA8 in ombra";

// The hatches of the roof, building and shade overlays, darkening with `RoofShadow` 0, 1, 2:
// set bits are black, clear bits leave the picture as it is.
qcanvas::Pattern8 Hatch(int roofShadow) {
    static const std::array<std::uint8_t, 8> kLight{0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};
    static const std::array<std::uint8_t, 8> kMedium{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    static const std::array<std::uint8_t, 8> kDark{0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB};
    const auto& rows = roofShadow == 2 ? kDark : roofShadow == 1 ? kMedium : kLight;
    return qcanvas::Pattern8::FromBits(rows, qcanvas::Rgb(0, 0, 0), qcanvas::Rgb(255, 255, 255));
}

bool Finite(DialXY p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// ---- measured data ----

void Cross(DialDrawing& d, Point p) {
    const qcanvas::Rect arms = BoxAbout(p, -d.u, -d.v, d.u, d.v);
    d.canvas.MoveTo({arms.left, p.y});
    d.canvas.LineTo({arms.right, p.y});
    d.canvas.MoveTo({p.x, arms.top});
    d.canvas.LineTo({p.x, arms.bottom});
}

// A measured position on the drawing: shifted by the found foot, its height undistorted.
std::optional<Point> MeasuredToDevice(const DialDrawing& d, double x, double y) {
    const double dx = x - d.view.ReverseFootX, dy = (y - d.view.ReverseFootY) / d.view.ReverseDistortion;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
    return d.P(dx, dy);
}

// Measured data are drawn only with a usable distortion (a distortion of 0 maps nowhere).
bool MeasuredDataDrawable(const DialDrawing& d) {
    const double k = d.view.ReverseDistortion;
    return d.dial.DrawReverseData && std::isfinite(k) && k != 0;
}

// The measured points as crosses; `joinLines` also joins the points of each measured line.
void DrawMeasuredData(DialDrawing& d, bool joinLines) {
    if (!MeasuredDataDrawable(d)) return;
    qcanvas::Canvas& c = d.canvas;
    const qcanvas::Pen pen = c.CurrentPen();
    c.SetPen(d.kit.BellPen);
    for (const CMeasuredLine& line : d.view.MeasuredLines) {
        bool started = false;
        for (std::size_t k = 0; k < line.Used.size(); ++k) {
            if (!line.Used[k]) continue;
            const std::optional<Point> p = MeasuredToDevice(d, line.X[k], line.Y[k]);
            if (!p) continue;
            if (joinLines && started) c.LineTo(*p);
            Cross(d, *p);
            c.MoveTo(*p);
            started = true;
        }
    }
    for (const CMeasuredPoint& point : d.view.MeasuredPoints) {
        if (!point.Used) continue;
        if (const std::optional<Point> p = MeasuredToDevice(d, point.X, point.Y)) Cross(d, *p);
    }
    c.SetPen(pen);
}

// ---- simulated shadow: marks ----

void Segment(DialDrawing& d, DialXY a, DialXY b) {
    if (!Finite(a) || !Finite(b)) return;
    d.canvas.MoveTo(d.P(a.x, a.y));
    d.canvas.LineTo(d.P(b.x, b.y));
}

void FilledPolygon(DialDrawing& d, std::initializer_list<DialXY> corners) {
    std::vector<Point> points;
    for (const DialXY& p : corners) {
        if (!Finite(p)) return;
        points.push_back(d.P(p.x, p.y));
    }
    d.canvas.Polygon(points);
}

// An ellipse of half-width k u and half-height k v / 3 around p.
void Dot(DialDrawing& d, DialXY p, int k) {
    if (!Finite(p)) return;
    d.canvas.Ellipse(DotBox(d.P(p.x, p.y), k * d.u, k * d.v / 3.0));
}

// The shadow's tip: with the shadow pen and brush in force.
void TipDot(DialDrawing& d, DialXY p) { Dot(d, p, 1); }

// A sun or hour marker: with the shadow pen and the brush of the drawing before the shadow.
void Marker(DialDrawing& d, DialXY p, const qcanvas::Brush& brush) {
    const qcanvas::Brush current = d.canvas.CurrentBrush();
    d.canvas.SetBrush(brush);
    Dot(d, p, 2);
    d.canvas.SetBrush(current);
}

void MaskPolygon(DialDrawing& d, std::initializer_list<DialXY> corners, const qcanvas::Pattern8& hatch) {
    std::vector<Point> points;
    for (const DialXY& p : corners) {
        if (!Finite(p)) return;
        points.push_back(d.P(p.x, p.y));
    }
    d.canvas.MaskFillPolygon(points, hatch);
}

// ---- simulated shadow: the type groups ----

// The gnomon of a plane dial (types 0, 1, 2, 7 to 11) and its shadow in the simulation's mode.
void DrawGnomonShadow(DialDrawing& d, const SunOnPlane& sun) {
    const DialData& dial = d.dial;
    const DialKind type = dial.DialType;
    const double L = dial.OrthoStileLength, aL = std::fabs(L);
    const double alpha = dial.SubstileHeight, phi = dial.Latitude, D = dial.Declination;
    const double sb = std::sin(DegToRad(dial.SubstileDistance)), cb = std::cos(DegToRad(dial.SubstileDistance));
    const DialXY origin{0, 0};
    const DialXY tip = sun.Shadow(0, 0, L);
    const bool azimuthal = IsAzimuthalProjection(type);
    const bool shortStyle = type == DialKind::Polar || std::fabs(alpha) < dial.StyleLimitAngle;

    double rootDistance = 0;  // signed, along the substyle
    if (type == DialKind::Vertical) {
        const double sD = std::sin(DegToRad(D)), cP = std::cos(DegToRad(phi)), sP = std::sin(DegToRad(phi));
        rootDistance = -dial.AssoStileLength * std::sqrt(sD * sD * cP * cP + sP * sP);
    } else if (type == DialKind::Horizontal) {
        rootDistance = dial.AssoStileLength * std::cos(DegToRad(phi));
    } else if (type == DialKind::Inclined) {
        rootDistance = -std::fabs(L / std::tan(DegToRad(alpha)));
    }
    const DialXY root{rootDistance * sb, rootDistance * cb};
    const DialXY lowEnd{-L * sb, -L * cb}, highEnd{L * sb, L * cb};
    const double tanA = std::tan(DegToRad(type == DialKind::Inclined ? std::fabs(alpha) : alpha));
    double raiseLow = (1 - tanA) * aL, raiseHigh = (1 + tanA) * aL;
    if (TraitsOf(type)->plane == DialPlane::Horizontal) std::swap(raiseLow, raiseHigh);

    int mode = d.view.SimulationMode;
    // The azimuthal dials have no bar gnomon: a short style casts the orthogonal style's shadow.
    if (azimuthal && shortStyle && (mode == 1 || mode == 3)) mode = 2;
    switch (mode) {
        case 1:
            if (shortStyle) Segment(d, sun.Shadow(lowEnd.x, lowEnd.y, raiseLow), sun.Shadow(highEnd.x, highEnd.y, raiseHigh));
            else Segment(d, root, tip);
            TipDot(d, tip);
            break;
        case 2:
            Segment(d, origin, tip);
            TipDot(d, tip);
            break;
        case 3:
            if (shortStyle) {
                FilledPolygon(d, {lowEnd, sun.Shadow(lowEnd.x, lowEnd.y, raiseLow),
                                  sun.Shadow(highEnd.x, highEnd.y, raiseHigh), highEnd});
                TipDot(d, tip);
            } else {
                FilledPolygon(d, {root, tip, origin});
            }
            break;
        default: break;
    }
}

// Types 7 to 10: where the sun stands on the projection of the sky.
std::optional<DialXY> SunMarker(const DialData& dial, const SunOnPlane& sun) {
    const double R = dial.EllipseRadius;
    const double az = DegToRad(sun.azimuthDeg), e = DegToRad(sun.elevationDeg), A = DegToRad(sun.wallAzimuthDeg);
    switch (dial.DialType) {
        case DialKind::HorizontalOrthographic:
            return DialXY{R * std::cos(e) * std::sin(az), -R * std::cos(e) * std::cos(az)};
        case DialKind::HorizontalAstrolabe: {
            const double r = R * std::tan(DegToRad(45 - sun.elevationDeg / 2));
            return DialXY{r * std::sin(az), -r * std::cos(az)};
        }
        case DialKind::VerticalOrthographic: return DialXY{R * std::sin(A) * std::cos(e), R * std::sin(e)};
        case DialKind::VerticalAstrolabe: {
            const double m = R * std::sqrt(1 + 2 * std::cos(A) * std::cos(e) + std::cos(e) * std::cos(e));
            const double g = std::asin(R * std::sin(A) * std::cos(e) / m);
            return DialXY{R * std::tan(g), R * R * std::sin(e) / (m * std::cos(g))};
        }
        default: return std::nullopt;
    }
}

// The roof or balcony outline's shadow on the plane (types 0, 9, 10, 11).
void DrawRoofShadow(DialDrawing& d, const SunOnPlane& sun, const qcanvas::Pattern8& hatch) {
    const DialData& dial = d.dial;
    d.canvas.SetClip(std::nullopt);
    const int n = std::min(dial.RoofPoints, static_cast<int>(dial.Roof.size()));
    for (int i = 0; i + 1 < n; ++i) {
        const SpacePoint& p = dial.Roof[static_cast<std::size_t>(i)];
        const SpacePoint& q = dial.Roof[static_cast<std::size_t>(i + 1)];
        MaskPolygon(d, {{p.X, p.Y}, sun.Shadow(p.X, p.Y, p.Z), sun.Shadow(q.X, q.Y, q.Z), {q.X, q.Y}}, hatch);
    }
}

// A facing building's shadow on a wall (types 0, 9, 10): its outline in front of the wall
// projected along the sun onto the wall through the dial's origin.
void DrawBuildingShadowOnWall(DialDrawing& d, const SunOnPlane& sun, const qcanvas::Pattern8& hatch) {
    const DialData& dial = d.dial;
    d.canvas.SetClip(std::nullopt);
    const std::vector<SpacePoint> kept = BuildingInFrontOfWall(dial);
    const double Xc = dial.BuildingCenter.X, Yc = dial.BuildingCenter.Y, Zc = dial.BuildingCenter.Z;
    const double ta = std::tan(DegToRad(sun.azimuthDeg + 90)), td = std::tan(DegToRad(-dial.Declination));
    const double cosD = std::cos(DegToRad(dial.Declination)), tanE = std::tan(DegToRad(sun.elevationDeg));
    auto shadowOf = [&](const SpacePoint& p, double z) {
        const double xw = (ta * p.X + td * Xc + Yc - p.Y) / (ta + td);
        const double yw = Yc - td * (xw - Xc);
        const double dist = std::hypot(p.X - xw, p.Y - yw);
        return DialXY{(xw - Xc) / cosD, Zc - z + tanE * dist};
    };
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
        const SpacePoint& p = kept[k];
        const SpacePoint& q = kept[k + 1];
        MaskPolygon(d, {shadowOf(p, 0), shadowOf(p, p.Z), shadowOf(q, q.Z), shadowOf(q, 0)}, hatch);
    }
}

// A building's shadow on a horizontal dial (types 1, 7, 8).
void DrawBuildingShadowOnGround(DialDrawing& d, const SunOnPlane& sun, const qcanvas::Pattern8& hatch) {
    const DialData& dial = d.dial;
    d.canvas.SetClip(std::nullopt);
    const double Xc = dial.BuildingCenter.X, Yc = dial.BuildingCenter.Y;
    const double az = DegToRad(sun.azimuthDeg), tanE = std::tan(DegToRad(sun.elevationDeg));
    const int n = std::min(dial.BuildingPoints, static_cast<int>(dial.Building.size()));
    auto base = [&](const SpacePoint& p) { return DialXY{Xc + p.X, Yc + p.Y}; };
    auto top = [&](const SpacePoint& p) {
        return DialXY{Xc + p.X + p.Z * std::sin(az) / tanE, Yc + p.Y - p.Z * std::cos(az) / tanE};
    };
    for (int i = 0; i + 1 < n; ++i) {
        const SpacePoint& p = dial.Building[static_cast<std::size_t>(i)];
        const SpacePoint& q = dial.Building[static_cast<std::size_t>(i + 1)];
        MaskPolygon(d, {base(p), top(p), top(q), base(q)}, hatch);
    }
}

// Types 5 and 6: the movable gnomon's shadow and the hour it reads on the ellipse.
void DrawAnalemmaticShadow(DialDrawing& d, const SunOnPlane& sun, const qcanvas::Brush& before) {
    const DialData& dial = d.dial;
    const DialXY g = AnalemmaticGnomon(dial, d.view.SimulationSunDeclination);
    const DialXY t = sun.Shadow(g.x, g.y, dial.OrthoStileLength);
    Segment(d, g, t);
    TipDot(d, t);
    if (const std::optional<DialXY> hour = AnalemmaticHourPoint(dial, g, t, d.view.SimulationSunDeclination))
        Marker(d, *hour, before);
}

// Type 12: the thread's shadow and the hour marker where it crosses the day's curve.
void DrawThreadShadow(DialDrawing& d, const SunOnPlane& sun, const qcanvas::Brush& before) {
    const DialData& dial = d.dial;
    const DialXY s1 = sun.Shadow(dial.Style_P1_x, dial.Style_P1_y, dial.Style_P1_z);
    const DialXY s2 = sun.Shadow(dial.Style_P2_x, dial.Style_P2_y, dial.Style_P2_z);
    Segment(d, s1, s2);
    TipDot(d, s2);
    if (!Finite(s1) || !Finite(s2)) return;
    const bool vertical = sun.planeAzimuthDeg == 180 || sun.planeAzimuthDeg == -180 || s1.x == s2.x;
    const DayCurveCrossings crossings = CrossDayCurve(dial, d.view.SimulationDayOfYear, s1, s2, vertical);
    const int chosen = ChooseDayCurveCrossing(dial, crossings, s1, s2, sun.planeAzimuthDeg);
    if (chosen) Marker(d, chosen == 1 ? crossings.first : crossings.second, before);
}

// Types 13 and 14: the gnomon stands where the date puts it; its shadow falls along it.
void DrawShepherdShadow(DialDrawing& d, const SunOnPlane& sun) {
    const DialData& dial = d.dial;
    const double w = dial.XMax - dial.XMin;
    const double x = dial.DialType == DialKind::ShepherdByDeclination ? dial.XMin + w * (d.view.SimulationSunDeclination + 23.44) / 46.88
                                         : dial.XMin + w * d.view.SimulationDayOfYear / 365;
    const DialXY end{x, dial.OrthoStileLength * std::tan(DegToRad(sun.elevationDeg))};
    Segment(d, {x, 0}, end);
    TipDot(d, end);
}

// The dial face gets no sun: the whole view is hatched.
void DrawShade(DialDrawing& d) {
    d.canvas.SetClip(std::nullopt);
    const qcanvas::Extent e = d.canvas.SurfaceExtent();
    d.canvas.MaskFillPolygon({{0, 0}, {e.cx, 0}, {e.cx, -e.cy}, {0, -e.cy}}, Hatch(d.styles.RoofShadow));
}

void DrawSimulation(DialDrawing& d) {
    const DialData& dial = d.dial;
    qcanvas::Canvas& c = d.canvas;
    if (!d.PrintPreview()) c.SetClip(d.DialClipRegion);
    const SunOnPlane sun = SunOnDialPlane(dial, d.view.SimulationSunAzimuth, d.view.SimulationSunElevation);
    if (sun.group == PlaneGroup::NotADial) return;
    auto caption = [&](const char* text) {
        if (d.context.simulationCaption) d.context.simulationCaption(text);
    };
    if (!sun.lit) {
        caption(kCaptionShade);
        DrawShade(d);
        return;
    }
    caption(kCaptionLit);
    const qcanvas::Pen pen = c.CurrentPen();
    const qcanvas::Brush brush = c.CurrentBrush();
    c.SetPen(d.kit.ShadowPen);
    c.SetBrush(d.kit.ShadowBrush);
    const qcanvas::Pattern8 hatch = Hatch(d.styles.RoofShadow);
    const DialKind type = dial.DialType;
    const ObstacleSurface surface = ObstacleSurfaceOf(type);
    switch (TraitsOf(type)->drawing) {
        case ::DialDrawing::Vertical:
        case ::DialDrawing::Horizontal:
        case ::DialDrawing::Polar:
        case ::DialDrawing::HorizontalAzimuthal:
        case ::DialDrawing::VerticalAzimuthal:
        case ::DialDrawing::Inclined:
            DrawGnomonShadow(d, sun);
            c.SetBrush(brush);
            if (const std::optional<DialXY> m = SunMarker(dial, sun)) Marker(d, *m, brush);
            if (dial.ShowRoofShadow && (surface == ObstacleSurface::Wall || type == DialKind::Inclined))
                DrawRoofShadow(d, sun, hatch);
            if (dial.ShowBuildingShadow && surface == ObstacleSurface::Wall) DrawBuildingShadowOnWall(d, sun, hatch);
            if (dial.ShowBuildingShadow && surface == ObstacleSurface::Ground) DrawBuildingShadowOnGround(d, sun, hatch);
            break;
        case ::DialDrawing::Equatorial: {
            const DialXY tip = type == DialKind::NorthEquatorial ? sun.Shadow(0, 0, dial.OrthoStileLength)
                                         : DialXY{-dial.OrthoStileLength * std::sin(DegToRad(sun.planeAzimuthDeg)) /
                                                      std::tan(DegToRad(sun.planeElevationDeg)),
                                                  dial.OrthoStileLength * std::cos(DegToRad(sun.planeAzimuthDeg)) /
                                                      std::tan(DegToRad(sun.planeElevationDeg))};
            Segment(d, {0, 0}, tip);
            TipDot(d, tip);
            break;
        }
        case ::DialDrawing::Analemmatic: DrawAnalemmaticShadow(d, sun, brush); break;
        case ::DialDrawing::SingleThread: DrawThreadShadow(d, sun, brush); break;
        case ::DialDrawing::Shepherd: DrawShepherdShadow(d, sun); break;
    }
    c.SetPen(pen);
    c.SetBrush(brush);
}

}  // namespace

void DrawMeasuredMarks(DialDrawing& d) { DrawMeasuredData(d, false); }

void DrawOverlays(DialDrawing& d) {
    DrawMeasuredData(d, true);
    if (d.view.SimulationActive) DrawSimulation(d);
}

}  // namespace qrender
