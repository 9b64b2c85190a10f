// The live painting of the dials whose lines lie on one plane with a fixed gnomon: vertical,
// horizontal, polar, the two equatorial faces, the four azimuthal and astrolabe projections and
// the inclined dial. In order: the gnomon's geometry, the caption block, the folded style
// triangle, the family pass (clip, date lines, horizon, the line families as a table, the
// lemniscates, the noon line), then the shadow of the moment. The types differ by a PlaneRules
// value: lit tests, glyph threshold, label colours and the gnomon's construction; what the window
// draws of them (the horizon's cut, the end a line is numbered at, the French hours) by the
// window's own rules of the type.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "astro/Angles.h"
#include "dial/NoonShadow.h"
#include "platform/text/Format.h"
#include "render/DialRenderers.h"
#include "render/Mapping.h"
#include "saver/LiveFrame.h"
#include "saver/LiveFamilies.h"

namespace qsaver {
namespace {

using qcanvas::Rgb;

using qastro::kPi;
constexpr auto Rad = qastro::DegTimesPiOver180;

struct PlaneRules {
    LitTest lit;
    // The azimuth lines store a wall's plane azimuth A - D, down to a turn below -180 (a wall
    // facing north keeps its morning azimuths there): their wall test brings it into -180..180,
    // as the window's does.
    LitTest azimuthLit;
    LitTest dateFirst, dateNext;
    int glyphAt = 3;
    bool lemniscates = true;
    LitTest lemniscateLabel;             // on DatePoints[6]; type 1 tests the last point handled
    bool lemniscateLabelOnLastPoint = false;
    qcanvas::ColorRef frenchColour = Rgb(238, 231, 26);
    double beta = 0;  // the tilt of the polar and equatorial planes
    // The window's rules of the type: the rows its horizon cut keeps, the end of the lines their
    // numbers stand at, the French hours it draws and numbers, the dials turned upside down in
    // the south.
    qrender::DialRules window;
};

PlaneRules RulesOf(const DialData& d) {
    PlaneRules r;
    if (const std::optional<qrender::PlaneDial> plane = qrender::PlaneDialOf(d)) r.window = plane->rules;
    const qdial::PlaneFacing inclined(d.Inclination, d.Declination);
    switch (d.DialType) {
        case DialKind::Vertical:
            r.lit = LitTest::StoredWall(90);
            r.dateFirst = r.dateNext = LitTest::StoredWall(89.99);
            r.lemniscateLabel = LitTest::StoredWall(90);
            break;
        case DialKind::Horizontal:
            r.lit = LitTest::Altitude();
            r.dateFirst = r.dateNext = LitTest::Altitude().IfPresent();
            r.lemniscateLabel = LitTest::Altitude();
            r.lemniscateLabelOnLastPoint = true;
            break;
        case DialKind::Polar:
        case DialKind::NorthEquatorial:
        case DialKind::SouthEquatorial:
            r.beta = d.DialType == DialKind::Polar ? d.Latitude : d.DialType == DialKind::NorthEquatorial ? d.Latitude - 90 : d.Latitude + 90;
            r.lit = r.window.lit;  // the sun over the plane tilted by beta
            r.dateFirst = r.dateNext = r.lit;
            if (d.DialType == DialKind::Polar) {
                r.dateFirst = r.lit.IfPresent();
                r.dateNext = r.lit.Above(0.1).IfPresent();
            }
            r.lemniscateLabel = r.lit;
            r.frenchColour = Rgb(238, 191, 26);
            break;
        case DialKind::HorizontalOrthographic:
        case DialKind::HorizontalAstrolabe:
            r.lit = LitTest::Altitude();
            r.dateFirst = r.dateNext = LitTest::Altitude().IfPresent();
            r.glyphAt = 20;
            r.lemniscates = false;
            break;
        case DialKind::VerticalOrthographic:
        case DialKind::VerticalAstrolabe:
            r.lit = LitTest::StoredWall(90);
            r.dateFirst = r.dateNext = r.lit;
            r.lemniscates = false;
            break;
        default:  // 11
            r.lit = LitTest::Elevation(inclined);
            r.dateFirst = r.lit.IfPresent();
            r.dateNext = LitTest::Elevation(inclined, 0.1).IfPresent();
            r.lemniscateLabel = r.lit;
            r.frenchColour = Rgb(238, 191, 26);
            break;
    }
    const bool wall = d.DialType == DialKind::Vertical || d.DialType == DialKind::VerticalOrthographic ||
                      d.DialType == DialKind::VerticalAstrolabe;
    r.azimuthLit = wall ? LitTest::Wall(90) : r.lit;
    return r;
}

// ---- the family pass ----

// The lines are drawn within the dial window, as in the window, and with the horizon option
// within the rows the window's horizon cut keeps there.
void ClipForType(LiveFrame& f, const qrender::DialRules& window) {
    const DialData& d = f.dial;
    const std::optional<qrender::ClipRows> rows =
        d.Orizzonte ? qrender::HorizonClipRows(d, window.clip) : std::nullopt;
    if (!rows) {
        f.ClipDialRows(d.YMin, d.YMax);
        return;
    }
    // Within the dial window (a horizon line far off it, or none at all, keeps none of it).
    const auto within = [&](double y) { return !(y > d.YMin) ? d.YMin : !(y < d.YMax) ? d.YMax : y; };
    // A cut that ends on the horizon line keeps the line's own row of pixels.
    f.ClipDialRows(within(rows->top), within(rows->bottom),
                   window.clip == qrender::HorizonClip::AboveHorizonLine ? 1 : 0);
}

void DateLines(LiveFrame& f, const PlaneRules& rules) {
    const DialData& d = f.dial;
    f.c.SetPen(f.pens.DateLinePen);
    const int lastSlot = d.AdditionalDate ? 7 : 6;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        if (!qdial::DateSlotDrawn(d, slot)) continue;
        std::string glyph;
        if (slot == 0) glyph = qtext::Format("%c", qrender::glyph::kCapricorn);
        if (slot == 3) glyph = qtext::Format("%c  %c", qrender::glyph::kAries, qrender::glyph::kLibra);
        if (slot == 6) glyph = qtext::Format("%c", qrender::glyph::kCancer);
        const auto& points = d.DateLines[static_cast<std::size_t>(slot)].Points;
        bool down = false;
        if (rules.dateFirst(points[0])) {
            f.c.MoveTo(f.P(points[0]));
            down = true;
        }
        int count = 99;
        for (int i = 1; i <= 240; ++i) {
            const DialPoint& p = points[static_cast<std::size_t>(i)];
            const qcanvas::Point at = f.P(p);
            if (!rules.dateNext(p)) {
                f.c.MoveTo(at);
                down = false;
                continue;
            }
            if (!down) {
                f.c.MoveTo(at);
                count = 0;
                down = true;
                continue;
            }
            f.c.LineTo(at);
            if (qrender::StrictlyInsideWindow(d, p)) ++count;
            if (count == rules.glyphAt) {
                f.c.SetTextColor(Rgb(103, 196, 20));
                f.Glyph(glyph, at.x, -at.y, true);
            }
        }
    }
}

void HorizonLines(LiveFrame& f, const PlaneRules& rules) {
    const DialData& d = f.dial;
    const DialKind type = d.DialType;
    if (type != DialKind::HorizontalOrthographic && type != DialKind::HorizontalAstrolabe) {
        if (!d.Orizzonte) return;
        for (int r : {0, 24}) WalkRecord(f, d.TemporalCurves[static_cast<std::size_t>(r)], 0, 94, rules.lit);
        return;
    }
    if (std::fabs(d.Latitude) < 66.5) {
        for (int r : {0, 24}) {
            const auto& points = d.TemporalCurves[static_cast<std::size_t>(r)].Points;
            bool down = false;
            for (int i = 0; i <= 94; ++i) {
                const DialPoint& p = points[static_cast<std::size_t>(i)];
                if (qrender::IsAbsent(p)) {
                    down = false;
                    continue;
                }
                if (down) f.c.LineTo(f.P(p));
                else f.c.MoveTo(f.P(p));
                down = true;
            }
        }
        return;
    }
    const double R = d.EllipseRadius;
    for (int k = 0; k <= 100; ++k) {
        const double a = k * 0.02 * kPi;
        if (k == 0) f.MoveTo(R * std::cos(a), R * std::sin(a));
        else f.LineTo(R * std::cos(a), R * std::sin(a));
    }
}

void Lemniscates(LiveFrame& f, const PlaneRules& rules) {
    const DialData& d = f.dial;
    int first = 0, last = 0;
    if (!rules.lemniscates || !LemniscateRecords(d, first, last)) return;
    const int s = d.Lemniscata_inv_prim ? -6 : 174;
    const int e = d.Lemniscata_est_aut ? 360 : 174;
    const DialKind type = d.DialType;
    const bool atFirst = rules.window.SummerAtFirstPoint(d);
    ForEachRecord(f, first, last, true, f.pens.FrenchPen, f.pens.FrenchHalfPen, [&](int r, bool whole) {
        const HourLineRecord& rec = d.FrenchLines[static_cast<std::size_t>(r)];
        bool down = false;
        const DialPoint* lastHandled = nullptr;
        NearestDrawnDay drawn(f.window, atFirst ? 354 : 171, atFirst);
        WindowPoint before;
        for (int i = s; i < e; ++i) {
            const DialPoint& p = rec.Analemma[static_cast<std::size_t>(i < 0 ? i + 365 : i)];
            const qcanvas::Point at = f.P(p);
            const WindowPoint here{at.x, -at.y};
            const bool lit = rules.lit(p);
            if (lit && down) {
                f.c.LineTo(at);
                drawn.Segment(i - 1, before, i, here);
            } else {
                f.c.MoveTo(at);
            }
            down = lit;
            lastHandled = &p;
            before = here;
        }
        if (!(d.Lemniscata_inv_prim || d.Lemniscata_est_aut) || d.OreFrancesi || !whole) return;
        // The summer solstice's point: June's in the north, December's in the south.
        const DialPoint& summer = rec.DatePoints[atFirst ? 0 : 6];
        const bool shown = rules.lemniscateLabelOnLastPoint && !atFirst
                               ? lastHandled && rules.lemniscateLabel(*lastHandled)
                               : rules.lemniscateLabel(summer);
        const std::optional<WindowPoint> anchor = drawn.Anchor(shown, {f.X(summer.X), f.Y(summer.Y)});
        if (!anchor) return;
        const WindowPos x = anchor->x, y = anchor->y;
        const std::string text = LemniscateHourText(rec.Hour);
        const std::size_t chars = text.size() == 2 ? 2 : 4;
        if (type == DialKind::SouthEquatorial)
            f.Number(text, *anchor, x - 2 * f.u, y - 3 * f.v, x + 2 * f.u, y - 4 * f.v, qcanvas::kTextVCenter,
                     chars);
        else
            f.Number(text, *anchor, x - 2 * f.u, y + 3 * f.u, x + 2 * f.u, y + 8 * f.v, qcanvas::kTextVCenter,
                     chars);
    });
}

// The noon line where the noon shadow falls (qdial::NoonShadowOf), as the window draws it, with
// its bell below its drawn end: the bell's end point where it lies inside the window, else where
// the line leaves it; the glyph kept inside the window, as the window keeps it.
void NoonLine(LiveFrame& f, const PlaneRules& rules) {
    const DialData& d = f.dial;
    f.c.SetTextColor(Rgb(255, 0, 0));
    if (d.DialType != DialKind::Vertical || !d.Campana) return;
    const std::optional<qdial::NoonShadow> shadow = qdial::NoonShadowOf(d, rules.lit);
    if (!shadow) return;
    KeepPenAndBrush keep(f.c);
    f.c.SetPen(f.pens.NoonPen);
    const auto& points = d.TemporalCurves[12].Points;
    const auto at = [&](int i) { return points[static_cast<std::size_t>(i)]; };
    f.c.MoveTo(f.P(at(shadow->first)));
    f.c.LineTo(f.P(at(shadow->last)));
    const auto windowPoint = [&](const DialPoint& p) { return WindowPoint{f.X(p.X), f.Y(p.Y)}; };
    DrawnPart drawn(f.window, true);
    const WindowPoint bellEnd = windowPoint(at(shadow->bell));
    drawn.Segment(windowPoint(at(shadow->Other())), bellEnd, f.Unrounded(at(shadow->Other())),
                  f.Unrounded(at(shadow->bell)));
    const std::optional<WindowPoint> end = drawn.Anchor(true, bellEnd);
    if (!end) return;
    const qcanvas::Font kept = f.c.CurrentFont();
    f.c.SetFont(f.fonts.SymbolFont);
    const std::string bell = qtext::Format("%c", qrender::glyph::kBell);
    // The glyph, centred across its box and laid out down from its top 10u below the end, is
    // moved inside the window as little as it takes.
    const qcanvas::Extent size = f.c.MeasureText(bell);
    const auto within = [](WindowPos v, WindowPos lo, WindowPos hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2;
    };
    const WindowPos x = within(end->x, f.window.left + size.cx / 2, f.window.right - size.cx / 2);
    const WindowPos y = within(end->y + 10 * f.u, f.window.top, f.window.bottom - size.cy) - 10 * f.u;
    f.Text(bell, x, y + 10 * f.u, x, y + 10 * f.v, qcanvas::kTextVCenter | qcanvas::kTextCenter);
    f.c.SetFont(kept);
}

// One line family of the pass, as data.
struct PlaneFamily {
    enum class Label { HourNumber, Temporal, Ascendant, Ecliptic, Azimuth, Elevation };
    bool on = false;
    std::optional<qcanvas::ColorRef> textColour;  // none: the ascendant lines keep the temporal colour
    qcanvas::Pen whole, half;
    bool firstWhole = true;
    const CurveRecord* curves = nullptr;
    const ElevationCurveRecord* elevations = nullptr;
    int lastRecord = 47;
    int firstPoint = 0, lastPoint = 94;
    Label label = Label::HourNumber;
    bool reversible = false;   // hour numbers read 24 - h with ReverseItalic
    int glyphAt = 0;           // ascendant lines
    bool secondEcliptic = false;
    bool numberZero = true;    // record 0 is numbered (the equatorial faces number midnight 24)
};

std::vector<PlaneFamily> PlaneFamilies(const LiveFrame& f, const PlaneRules& rules) {
    const DialData& d = f.dial;
    const LivePens& p = f.pens;
    using L = PlaneFamily::Label;
    std::vector<PlaneFamily> v;
    const auto add = [&](bool on, std::optional<qcanvas::ColorRef> colour, const qcanvas::Pen& whole,
                         const qcanvas::Pen& half, const CurveRecord* curves, int lastRecord, int firstPoint,
                         int lastPoint, L label) -> PlaneFamily& {
        PlaneFamily fam;
        fam.on = on;
        fam.textColour = colour;
        fam.whole = whole;
        fam.half = half;
        fam.curves = curves;
        fam.lastRecord = lastRecord;
        fam.firstPoint = firstPoint;
        fam.lastPoint = lastPoint;
        fam.label = label;
        v.push_back(fam);
        return v.back();
    };
    PlaneFamily& italian = add(d.OreItaliche || d.OreCampanile, Rgb(196, 41, 20), p.ItalianPen, p.ItalianHalfPen,
                               d.ItalianCurves.data(), 47, 0, 94, L::HourNumber);
    italian.firstWhole = d.OreItaliche != 0;
    italian.reversible = true;
    add(d.OreBabilonesi, Rgb(20, 196, 190), p.BabylonianPen, p.BabylonianHalfPen, d.BabylonianCurves.data(), 47, 0, 94,
        L::HourNumber);
    add(d.OreCrepuscolari, Rgb(100, 100, 100), p.TwilightPen, p.TwilightHalfPen, d.TwilightCurves.data(), 47, 0, 94,
        L::HourNumber)
        .reversible = true;
    add(d.OreTemporali, Rgb(20, 20, 190), p.TemporalPen, p.TemporalHalfPen, d.TemporalCurves.data(), 24, 0, 94,
        L::Temporal);
    add(d.Ascendenti1, std::nullopt, p.TemporalPen, p.TemporalHalfPen, d.AscendantCurves.data(), 24, 0, 47,
        L::Ascendant)
        .glyphAt = 20;
    add(d.Ascendenti2, std::nullopt, p.TemporalPen, p.TemporalHalfPen, d.AscendantCurves.data(), 24, 47, 94,
        L::Ascendant)
        .glyphAt = 2;
    add(d.Eclittiche1, Rgb(100, 100, 100), p.TwilightPen, p.TwilightHalfPen, d.EclipticCurves.data(), 24, 0, 47,
        L::Ecliptic);
    add(d.Eclittiche2, Rgb(100, 100, 100), p.TwilightPen, p.TwilightHalfPen, d.EclipticCurves.data(), 24, 47, 94,
        L::Ecliptic)
        .secondEcliptic = true;
    add(d.LineeAzimut, Rgb(20, 196, 190), p.BabylonianPen, p.BabylonianHalfPen, d.AzimuthCurves.data(), 36, 0, 94,
        L::Azimuth);
    PlaneFamily& elevation =
        add(d.LineeAltezza, Rgb(196, 41, 20), p.ItalianPen, p.ItalianHalfPen, nullptr, 18, 0, 360, L::Elevation);
    elevation.elevations = d.ElevationCurves.data();
    add(d.OreFrancesi, rules.frenchColour, p.FrenchPen, p.FrenchHalfPen, d.FrenchCurves.data(),
        rules.window.frenchLastRecord, 0, 94, L::HourNumber)
        .numberZero = rules.window.frenchNumberZero;
    return v;
}

void FamilyPass(LiveFrame& f, const PlaneRules& rules) {
    const DialData& d = f.dial;
    ClipForType(f, rules.window);
    DateLines(f, rules);
    HorizonLines(f, rules);

    const int u = f.u, v = f.v;
    const int temporalTop = d.DialType == DialKind::NorthEquatorial || d.DialType == DialKind::SouthEquatorial ? 6 : 10;
    using L = PlaneFamily::Label;
    // The end a line's number stands at, as in the window: the hours' (the lines the south face of
    // the equatorial plane traces backwards), the azimuth lines' and the elevation lines'.
    const bool hoursAtFirst = rules.window.HoursNumberedAtFirstPoint(d);
    const bool azimuthsAtFirst = rules.window.SummerAtFirstPoint(d);
    const bool elevationsAtFirst = NumberedAtFirstPoint(d);
    // A number's box hung from `at` from its top down (`shown` drawn from the box's top): turned
    // about `at` where the dial is turned upside down.
    const bool above = rules.window.southUpsideDown && d.Latitude < 0;
    for (const PlaneFamily& fam : PlaneFamilies(f, rules)) {
        if (fam.textColour) f.c.SetTextColor(*fam.textColour);
        if (!fam.on) continue;
        const auto number = [&](const std::string& text, WindowPoint at, WindowPos left, WindowPos top,
                                WindowPos right, WindowPos bottom, unsigned flags, std::size_t chars,
                                const LinePieces& line) {
            if (above) {
                const WindowPos turned = 2 * at.y - top - f.c.MeasureText(text.substr(0, chars)).cy;
                bottom = turned + (bottom - top);
                top = turned;
            }
            f.Number(text, at, left, top, right, bottom, flags, chars, &line);
        };
        NumeralAnchor anchor;  // set to none before the temporal and each ecliptic family
        ForEachRecord(f, 0, fam.lastRecord, fam.firstWhole, fam.whole, fam.half, [&](int r, bool whole) {
            int count = 0;
            const auto onLit = [&](const DialPoint& p, int x, int y) {
                if (fam.label != L::Ascendant) return;
                if (qrender::StrictlyInsideWindow(d, p)) ++count;
                if (count == fam.glyphAt && whole) {
                    f.c.SetTextColor(Rgb(20, 20, 190));
                    f.Glyph(std::string(1, qrender::AscendantGlyph(r)), x, y);
                }
            };
            double value = 0;
            RecordEnd end;
            if (fam.elevations) {
                value = fam.elevations[r].Value;
                end = WalkRecord(f, fam.elevations[r], fam.firstPoint, fam.lastPoint, rules.lit, onLit,
                                 elevationsAtFirst);
            } else {
                value = fam.curves[r].Value;
                const bool azimuth = fam.label == L::Azimuth;
                end = WalkRecord(f, fam.curves[r], fam.firstPoint, fam.lastPoint,
                                 azimuth ? rules.azimuthLit : rules.lit, onLit, azimuth ? azimuthsAtFirst : hoursAtFirst);
            }
            // The number's place; half records have none but keep the ecliptic numerals' anchor.
            const std::optional<WindowPoint> at = end.Anchor();
            const bool labelled = at && whole;
            const WindowPos x = at ? at->x : 0, y = at ? at->y : 0;
            // The number stands at the line's own lit end.
            const bool own = end.Own(at);
            if (!at) anchor.Break();
            switch (fam.label) {
                case L::HourNumber: {
                    if (!labelled || (r == 0 && !fam.numberZero)) break;
                    int h = static_cast<int>(value);
                    if (fam.reversible && d.ReverseItalic) h = 24 - h;
                    number(qtext::Format("%2d", h), *at, x - 2 * u, y + 3 * u, x + 2 * u, y + 8 * v,
                           qcanvas::kTextVCenter, 2, end.drawn.Pieces());
                    break;
                }
                case L::Azimuth:
                    if (labelled && !RepeatsAzimuthZero(0, r))
                        number(qtext::Format("%4d", static_cast<int>(value)), *at, x - 2 * u, y - 3 * u, x + 2 * u,
                               y - 4 * v, qcanvas::kTextVCenter | qcanvas::kTextCenter, std::string::npos,
                               end.drawn.Pieces());
                    break;
                case L::Elevation:
                    if (labelled)
                        f.Number(qtext::Format("%2d", static_cast<int>(value)), *at, x - 2 * u, y + v, x + 2 * u,
                                 y - v, qcanvas::kTextVCenter, 2, &end.drawn.Pieces());
                    break;
                case L::Temporal:
                    if (anchor.set && labelled) {
                        const WindowPos mx = (anchor.x + x) / 2, my = (anchor.y + y) / 2;
                        f.Label(anchor.text, {mx, my}, f.window, mx - 2 * u, my - temporalTop * v, mx + 2 * u,
                                my - 4 * v, qcanvas::kTextVCenter, std::string::npos);
                    }
                    if (labelled) anchor.Keep(*at, value, own);
                    break;
                case L::Ecliptic:
                    if (anchor.set && labelled && !anchor.SameColumn(*at, own) &&
                        !(fam.secondEcliptic && d.Eclittiche1)) {
                        const WindowPos mx = (anchor.x + x) / 2, my = (anchor.y + y) / 2;
                        f.Label(anchor.text, {mx, my}, f.window, mx, my, mx, my,
                                qcanvas::kTextVCenter | qcanvas::kTextCenter, std::string::npos);
                    }
                    if (at) anchor.Keep(*at, value, own);
                    break;
                case L::Ascendant:
                    break;
            }
        });
    }
    Lemniscates(f, rules);
    f.WriteNumbers();
    NoonLine(f, rules);
}

// ---- the gnomon ----

struct Gnomon {
    double s = 0, c = 1, L = 0;
    bool meets = true;  // the style meets the plane: it is drawn to C, else as a bar
    double cx = 0, cy = 0;
    double kA = 0, kB = 0;
    double Ax() const { return -s * L; }
    double Ay() const { return -c * L; }
    double Bx() const { return s * L; }
    double By() const { return c * L; }
};

Gnomon GnomonOf(const DialData& d) {
    Gnomon g;
    const double sigma = Rad(d.SubstileDistance), h = Rad(d.SubstileHeight);
    g.s = std::sin(sigma);
    g.c = std::cos(sigma);
    g.L = d.OrthoStileLength;
    const double phi = Rad(d.Latitude), delta = Rad(d.Declination);
    const double tanH = d.DialType == DialKind::Inclined ? std::tan(std::fabs(h)) : std::tan(h);
    const double k1 = std::fabs(g.L) * (1 - tanH), k2 = std::fabs(g.L) * (1 + tanH);
    const double limit = d.StyleLimitAngle;
    const double wallR = d.AssoStileLength * std::sqrt(std::sin(delta) * std::sin(delta) * std::cos(phi) * std::cos(phi) +
                                                       std::sin(phi) * std::sin(phi));
    double R = 0;
    switch (d.DialType) {
        case DialKind::Vertical:
            g.meets = std::fabs(d.SubstileHeight) >= limit;
            R = -wallR;
            g.kA = k1;
            g.kB = k2;
            break;
        case DialKind::Horizontal:
            g.meets = std::fabs(d.SubstileHeight) >= limit;
            R = d.AssoStileLength * std::cos(phi);
            g.kA = k2;
            g.kB = k1;
            break;
        case DialKind::Polar:
            // The polar style runs parallel to the plane at every latitude: its shadow is the
            // bar's, as in the window. (Its unbounded length times the wall's factor met the
            // plane at the equator only, and there by the declination a wall left in the record.)
            g.meets = false;
            g.kA = k1;
            g.kB = k2;
            break;
        case DialKind::Inclined:
            g.meets = std::fabs(d.SubstileHeight) >= limit;
            if (g.meets) R = -std::fabs(g.L / std::tan(h));
            g.kA = k1;
            g.kB = k2;
            break;
        default:
            return g;  // C is the foot of the style
    }
    g.cx = R * g.s;
    g.cy = R * g.c;
    return g;
}

void FoldedTriangle(LiveFrame& f, const Gnomon& g) {
    const DialKind type = f.dial.DialType;
    KeepPenAndBrush keep(f.c);
    f.c.SetPen(f.pens.GuidePen);
    f.MoveTo(0, 0);
    f.LineTo(g.c * g.L, -g.s * g.L);
    const auto bar = [&](double kA, double kB) {
        f.MoveTo(g.Ax(), g.Ay());
        f.LineTo(g.Ax() + kA * g.c, g.Ay() - kA * g.s);
        f.LineTo(g.Bx() + kB * g.c, g.By() - kB * g.s);
        f.LineTo(g.Bx(), g.By());
    };
    if (type == DialKind::Polar) {
        bar(std::fabs(g.L), std::fabs(g.L));
    } else if (type == DialKind::Vertical || type == DialKind::Horizontal || type == DialKind::Inclined) {
        if (g.meets) f.LineTo(g.cx, g.cy);
        else bar(g.kA, g.kB);
    }
}

void Shadow(LiveFrame& f, const Gnomon& g) {
    const DialData& d = f.dial;
    const DialKind type = d.DialType;
    f.NoClip();
    const double Az = f.sun.azimuthDeg, a = f.sun.altitudeDeg;
    const double L = g.L;
    double tx = 0, ty = 0;  // the tip of the orthogonal style's shadow
    double gx = 0, gy = 0;  // the direction the bar's shadow is shifted by
    switch (type) {
        case DialKind::Vertical:
        case DialKind::VerticalOrthographic:
        case DialKind::VerticalAstrolabe: {
            const double dd = AngleBetweenDeg(Az, d.Declination);
            if (!(std::fabs(dd) <= 89.99 && a >= 0)) return;
            gx = std::tan(Rad(dd));
            gy = std::tan(Rad(a)) / std::cos(Rad(dd));
            break;
        }
        case DialKind::Horizontal:
        case DialKind::HorizontalOrthographic:
        case DialKind::HorizontalAstrolabe:
            if (!(a > 0)) return;
            gx = std::sin(Rad(Az)) / std::tan(Rad(a));
            gy = -std::cos(Rad(Az)) / std::tan(Rad(a));
            break;
        default: {
            const SunOnPlane p = type == DialKind::Inclined ? SunOnInclinedPlane(d.Declination, d.Inclination, Az, a)
                                            : SunOnTiltedPlane(RulesOf(d).beta, Az, a);
            if (!(p.e > 0 && a > 0)) return;
            gx = std::sin(Rad(p.z)) / std::tan(Rad(p.e));
            gy = -std::cos(Rad(p.z)) / std::tan(Rad(p.e));
            // The south face is laid out as seen on itself, turned half round from the north
            // face (its afternoon at -X): the shadow turns with it, as the simulation casts it.
            if (type == DialKind::SouthEquatorial) {
                gx = -gx;
                gy = -gy;
            }
            break;
        }
    }
    tx = L * gx;
    ty = L * gy;
    KeepPenAndBrush keep(f.c);
    f.c.SetPen(f.pens.ShadowPen);
    f.c.SetBrush(f.ShadowBrush);
    const bool barForm = !g.meets && (type == DialKind::Vertical || type == DialKind::Horizontal || type == DialKind::Polar || type == DialKind::Inclined);
    if (!barForm) {
        if (Finite(tx, ty)) {
            f.MoveTo(g.cx, g.cy);
            f.LineTo(tx, ty);
        }
    } else {
        const double ax = g.Ax() + g.kA * gx, ay = g.Ay() + g.kA * gy;
        const double bx = g.Bx() + g.kB * gx, by = g.By() + g.kB * gy;
        if (Finite(ax, ay) && Finite(bx, by)) {
            if (type == DialKind::Inclined) {
                f.MoveTo(bx, by);
                f.LineTo(ax, ay);
            } else {
                f.MoveTo(ax, ay);
                f.LineTo(bx, by);
            }
        }
    }
    const bool thinDisc = type == DialKind::Polar || type == DialKind::NorthEquatorial || type == DialKind::SouthEquatorial || type == DialKind::Inclined;
    f.Mark(tx, ty, f.u, thinDisc ? f.v / 3.0 : f.v);
    if (IsAzimuthalProjection(type)) {
        f.c.SetBrush(f.BlackBrush);
        if (type == DialKind::VerticalOrthographic || type == DialKind::VerticalAstrolabe) {
            f.Marker(tx, ty);
        } else {
            const double E = f.dial.EllipseRadius;
            const double r = type == DialKind::HorizontalOrthographic ? E * std::cos(Rad(a)) : E * std::tan(Rad(45 - a / 2));
            f.Marker(r * std::sin(Rad(Az)), -r * std::cos(Rad(Az)));
        }
    }
}

}  // namespace

void PaintPlaneDial(LiveFrame& f) {
    const PlaneRules rules = RulesOf(f.dial);
    const Gnomon g = GnomonOf(f.dial);
    f.Caption();
    if (f.dial.DrawTriangle) FoldedTriangle(f, g);
    FamilyPass(f, rules);
    if (f.sun.valid) Shadow(f, g);
}

}  // namespace qsaver
