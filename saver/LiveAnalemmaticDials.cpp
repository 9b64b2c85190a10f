// The live painting of the analemmatic dials (horizontal, type 5, and vertical, type 6): the
// date lines, the hour points with their numbers, the date scale on which the movable gnomon
// stands, the caption block, then today's gnomon, its shadow and the mark of the hour where
// the shadow's line reaches the ellipse of hours, found as the simulation finds it.
#include <algorithm>
#include <cmath>
#include <optional>

#include "astro/Angles.h"
#include "dial/HorizonLine.h"
#include "dial/LitTest.h"
#include "platform/text/Format.h"
#include "render/SimulatedShadow.h"
#include "saver/LiveFamilies.h"
#include "saver/LiveFrame.h"

namespace qsaver {
namespace {

using qcanvas::Rgb;

using qastro::kPi;
constexpr auto Rad = qastro::DegTimesPiOver180;

bool ValidXY(const DialPoint& p) { return !qrender::IsAbsent(p); }

// A point is drawn where the window draws it: present and, with the horizon switch, lit.
bool Lit(const DialData& d, const DialPoint& p) { return ValidXY(p) && qdial::AnalemmaticPointLit(d, p); }

void DateLines(LiveFrame& f) {
    const DialData& d = f.dial;
    KeepPenAndBrush keep(f.c);
    f.c.SetPen(f.pens.DateLinePen);
    const auto passes = [&](const DialPoint& p) { return Lit(d, p); };
    // On the ground a present first point starts the line, lit or not, as in the window.
    const bool onWall = d.DialType == DialKind::VerticalAnalemmatic;
    const int lastSlot = d.AdditionalDate ? 7 : 6;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        if (!qdial::DateSlotDrawn(d, slot)) continue;
        const auto& points = d.DateLines[static_cast<std::size_t>(slot)].Points;
        bool down = false;
        if (onWall ? passes(points[0]) : ValidXY(points[0])) {
            f.c.MoveTo(f.P(points[0]));
            down = true;
        }
        for (int i = 1; i <= 240; ++i) {
            const DialPoint& p = points[static_cast<std::size_t>(i)];
            const bool lit = passes(p);
            if (lit && down) f.c.LineTo(f.P(p));
            else f.c.MoveTo(f.P(p));
            down = lit;
        }
    }
}

void HourPoints(LiveFrame& f) {
    const DialData& d = f.dial;
    if (!d.OreFrancesi) return;
    f.c.SetTextColor(Rgb(238, 191, 26));
    const int u = f.u, v = f.v;
    const bool atFirst = NumberedAtFirstPoint(d);
    const LabelWindow& w = f.window;
    ForEachRecord(f, 0, 48, true, f.pens.FrenchPen, f.pens.FrenchHalfPen, [&](int r, bool whole) {
        const HourLineRecord& rec = d.FrenchLines[static_cast<std::size_t>(r)];
        // The number stands by the dot drawn, even in part, within the window nearest the hour's
        // point on the summer solstice (the last point in the north, the first in the south),
        // hung from the nearest point of the window when the dot's centre lies outside it.
        std::optional<WindowPoint> numbered;
        for (int i = 0; i <= 6; ++i) {
            const DialPoint& p = rec.DatePoints[static_cast<std::size_t>(i)];
            if (!Lit(d, p)) continue;
            f.Dot(p.X, p.Y);
            const WindowPos x = f.X(p.X), y = f.Y(p.Y);
            const bool inPart = x + u >= w.left && x - u <= w.right && y + v >= w.top && y - v <= w.bottom;
            if (inPart && !(atFirst && numbered))
                numbered = WindowPoint{std::clamp(x, w.left, w.right), std::clamp(y, w.top, w.bottom)};
        }
        if (numbered && whole && r != 0) {
            const WindowPos x = numbered->x, y = numbered->y;
            f.Number(qtext::Format("%2d", static_cast<int>(rec.Hour)), *numbered, x - 2 * u,
                     y + 6 * v - (4 * v / 6), x + 2 * u, y + 6 * v + (4 * v / 6),
                     qcanvas::kTextVCenter | qcanvas::kTextCenter, 2);
        }
    });
}

void DateScale(LiveFrame& f) {
    const DialData& d = f.dial;
    KeepPenAndBrush keep(f.c);
    const qcanvas::Font kept = f.c.CurrentFont();
    f.c.SetPen(f.pens.ShadowPen);
    f.c.SetBrush(f.ShadowBrush);
    f.c.SetFont(f.fonts.SymbolFont);
    f.c.SetTextColor(Rgb(146, 84, 18));
    const int u = f.u, v = f.v;
    const int lastSlot = d.AdditionalDate ? 7 : 6;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        const ScalePoint& s = d.AnalemmaticScale[static_cast<std::size_t>(slot)];
        f.Dot(s.X, s.Y);
        const WindowPos x = f.X(s.X), y = f.Y(s.Y);
        std::string text;
        WindowPos ax = x - 10 * u, ay = y + 2 * v;
        if (slot == 0) {
            text = qtext::Format("%c", qrender::glyph::kCapricorn);
            ax = x;
            ay = y + 4 * v;
        } else if (slot == 3) {
            text = qtext::Format("%c   %c", qrender::glyph::kAries, qrender::glyph::kLibra);
        } else if (slot == 6) {
            text = qtext::Format("%c", qrender::glyph::kCancer);
            ax = x;
            ay = y - 16 * v;
        }
        f.Text(text, ax, ay, ax, ay, qcanvas::kTextVCenter | qcanvas::kTextCenter);
    }
    f.c.SetFont(kept);
}

void GnomonAndShadow(LiveFrame& f) {
    const DialData& d = f.dial;
    const bool vertical = d.DialType == DialKind::VerticalAnalemmatic;
    const double Az = f.sun.azimuthDeg, a = f.sun.altitudeDeg, delta = f.sun.declinationDeg;
    const double dd = AngleBetweenDeg(Az, d.Declination);
    if (vertical ? !(std::fabs(dd) <= 89.99 && a >= 0) : !(a >= 0)) return;
    const qcanvas::Pen keptPen = f.c.CurrentPen();
    const qcanvas::Brush keptBrush = f.c.CurrentBrush();
    f.c.SetPen(f.pens.ShadowPen);
    f.c.SetBrush(f.ShadowBrush);
    const double L = d.OrthoStileLength;
    const qrender::DialXY g = qrender::AnalemmaticGnomon(d, delta);
    const double tx = vertical ? g.x + L * std::tan(Rad(dd)) : g.x + L * std::sin(Rad(Az)) / std::tan(Rad(a));
    const double ty = vertical ? g.y + L * std::tan(Rad(a)) / std::cos(Rad(dd)) : g.y - L * std::cos(Rad(Az)) / std::tan(Rad(a));
    // A tip at infinity (the sun on the horizon) casts no drawable shadow and marks no hour.
    if (!Finite(tx, ty) || !Finite(g.x, g.y)) {
        f.c.SetBrush(keptBrush);
        f.c.SetPen(keptPen);
        return;
    }
    f.MoveTo(g.x, g.y);
    f.LineTo(tx, ty);
    f.Dot(tx, ty);
    f.c.SetBrush(keptBrush);
    // The hour read as the simulation reads it.
    if (const std::optional<qrender::DialXY> hour = qrender::AnalemmaticHourPoint(d, g, {tx, ty}, delta))
        f.Marker(hour->x, hour->y);
    f.c.SetPen(keptPen);
}

}  // namespace

void PaintAnalemmaticDial(LiveFrame& f) {
    const DialData& d = f.dial;
    const bool vertical = d.DialType == DialKind::VerticalAnalemmatic;
    const bool byAzimuth = vertical && d.Orizzonte;
    if (byAzimuth)
        f.ClipDialRows(std::max(d.YMin, qdial::AnalemmaticWallHorizonY(d)), std::max(d.YMax, 0.0));
    DateLines(f);
    HourPoints(f);
    f.WriteNumbers();
    f.NoClip();
    DateScale(f);
    f.Caption();
    if (f.sun.valid) GnomonAndShadow(f);
}

}  // namespace qsaver
