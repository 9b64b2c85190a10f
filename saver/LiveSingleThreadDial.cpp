// The live painting of the single-thread dial: the caption block, the folded style, the month
// lines with their dates, the horizon, the line families traced over the year (a line breaks
// where two neighbouring points lie more than 10 units apart), then the thread's shadow and the
// mark where it crosses today's date curve.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "astro/Angles.h"
#include "platform/text/Format.h"
#include "saver/LiveFamilies.h"
#include "saver/LiveFrame.h"

namespace qsaver {
namespace {

using qcanvas::Rgb;

using qastro::kPi;
constexpr auto Rad = qastro::DegTimesPiOver180;
constexpr auto Deg = qastro::RadTimes180OverPi;

// Part of the array type WalkYear accepts, so every year-long line must have exactly this many
// points.
constexpr int kMonoPoints = 3650;

// The sun lights a point when it stands in front of the plane, and above the horizon with the
// horizon option.
struct MonoLit {
    LitTest plane;
    bool aboveHorizon = false;
    // Read only when aboveHorizon is set. The comparison is strict: with a limit of 0, a point
    // exactly on the horizon is unlit.
    double horizonLimit = 0;
    bool operator()(const DialPoint& p) const {
        return plane(p) && (!aboveHorizon || p.Altitude > horizonLimit);
    }
};

// The pen of one line and the point before (dial units), which every point updates.
struct MonoPen {
    bool down = false;
    double px = kAbsentPointMono, py = kAbsentPointMono;

    // Returns true when a line was drawn to the point.
    bool Step(LiveFrame& f, const DialPoint& p, bool lit) {
        bool joined = false;
        if (lit) {
            joined = down && std::fabs(p.X - px) <= 10 && std::fabs(p.Y - py) <= 10 && std::fabs(p.X) <= 1e10 &&
                     std::fabs(p.Y) <= 1e10 && std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(px) &&
                     std::isfinite(py);
            if (joined) f.c.LineTo(f.P(p));
            else f.c.MoveTo(f.P(p));
            // Set even when the join was refused, so the line resumes at the next close point.
            down = true;
        } else {
            f.c.MoveTo(f.P(p));
            down = false;
        }
        // Stored for unlit points as well, so px and py always describe the last point stepped to.
        px = p.X;
        py = p.Y;
        return joined;
    }
};

// These two overloads let WalkYear take plain points and elevation points alike.
const DialPoint& PointOf(const DialPoint& p) { return p; }
const DialPoint& PointOf(const ElevationPoint& e) { return e.Point; }

// Points of a year-long line in the dial's order (forward from 1 January when Data1A12 is
// set, else backward), or the other way with `opposite`. onLit(x, y, point) after a lit point.
template <class Point, class Hook>
void WalkYear(LiveFrame& f, const std::array<Point, kMonoPoints>& points, bool forward, MonoPen& pen,
              const MonoLit& lit, RecordEnd& end, Hook onLit) {
    // Going backward, k = 0 reads index 3649 and the last step reads index 0.
    for (int k = 0; k < kMonoPoints; ++k) {
        const DialPoint& p = PointOf(points[static_cast<std::size_t>(forward ? k : kMonoPoints - 1 - k)]);
        // The absent point's coordinates are stored without touching pen.down, so the next
        // distance test measures from the absent point and not from the last one before the gap.
        if (qrender::IsAbsent(p)) {
            pen.px = p.X;
            pen.py = p.Y;
            continue;
        }
        const bool isLit = lit(p);
        // Copied before Step overwrites them, since the segment below needs the previous point.
        const double px = pen.px, py = pen.py;
        const bool joined = pen.Step(f, p, isLit);
        // Updated for every point present, lit or not, so end holds the last one in walking order.
        end.found = true;
        end.x = f.X(p.X);
        end.y = f.Y(p.Y);
        if (joined) end.drawn.Segment({f.X(px), f.Y(py)}, {end.x, end.y}, f.Unrounded(px, py), f.Unrounded(p));
        if (isLit) onLit(end.x, end.y, p);
    }
    // Tells the caller whether the line was still lit when it ended.
    end.down = pen.down;
}

// Draws the substyle from the origin with the style's length and, when the style is nearly
// parallel to the plane, a four-point outline of the style folded flat onto the dial.
void FoldedStyle(LiveFrame& f) {
    const DialData& d = f.dial;
    KeepPenAndBrush keep(f.c);
    f.c.SetPen(f.pens.GuidePen);
    const double sigma = Rad(d.SubstileDistance), s = std::sin(sigma), c = std::cos(sigma), L = d.OrthoStileLength;
    f.MoveTo(0, 0);
    f.LineTo(c * L, -s * L);
    // Both sides are in degrees; the conversion to radians comes only afterwards.
    if (std::fabs(d.SubstileHeight) < d.StyleLimitAngle) {
        const double t = std::tan(std::fabs(Rad(d.SubstileHeight)));
        // The two sides differ by 2 |L| tan over a base of 2 |L|, so the far edge slopes by the
        // substyle height. With L = 10 and a tangent of 0.2 the sides are 8 and 12, a rise of 4
        // over 20.
        const double k1 = std::fabs(L) * (1 - t), k2 = std::fabs(L) * (1 + t);
        // The base ends lie at distance |L| on either side of the origin, at right angles to the
        // substyle direction (c, -s).
        const double ax = -s * L, ay = -c * L, bx = s * L, by = c * L;
        f.MoveTo(ax, ay);
        f.LineTo(ax + k1 * c, ay - k1 * s);
        f.LineTo(bx + k2 * c, by - k2 * s);
        f.LineTo(bx, by);
    }
}

// Draws slots 0 to 12, and 13 for the additional date, and writes a date on those that have a
// label. Each date's box goes into captionBoxes, so this must run before Families, whose
// WriteNumbers call places the numbers.
void MonthLines(LiveFrame& f, const MonoLit& lit) {
    const DialData& d = f.dial;
    KeepPenAndBrush keep(f.c);
    f.c.SetPen(f.pens.DateLinePen);
    const int lastSlot = d.AdditionalDate ? 13 : 12;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        // Slots left with an empty label are drawn without a date.
        std::string label;
        switch (slot) {
            case 0: label = "1/1"; break;
            case 3: label = "1/4"; break;
            case 6: label = "1/7"; break;
            case 9: label = "1/10"; break;
            case 12: label = "31/12"; break;
            case 13: label = qtext::Format("%d/%d", d.AdditionalDay, d.AdditionalMonth); break;
            default: break;
        }
        const auto& points = d.MonoDateLines[static_cast<std::size_t>(slot)].Points;
        MonoPen pen;
        // The first point has no predecessor, so it is set up by hand and the loop starts at 1.
        // Its position is stored even when unlit, for the distance test of the next point.
        if (lit(points[0])) {
            f.c.MoveTo(f.P(points[0]));
            pen.down = true;
        }
        pen.px = points[0].X;
        pen.py = points[0].Y;
        int count = 0;
        for (int i = 1; i < static_cast<int>(points.size()); ++i) {
            const DialPoint& p = points[static_cast<std::size_t>(i)];
            // Only points joined to the one before are counted, and the date goes at the third
            // that lies strictly inside the window. A line with fewer gets no date.
            if (!pen.Step(f, p, lit(p))) continue;
            if (qrender::StrictlyInsideWindow(d, p)) ++count;
            if (count == 3 && !label.empty()) {
                const WindowPos x = f.X(p.X), y = f.Y(p.Y);
                f.c.SetTextColor(Rgb(103, 196, 20));
                f.Text(label, x - 2 * f.u, y + 4 * f.u, x + 2 * f.u, y - 4 * f.v,
                       qcanvas::kTextVCenter | qcanvas::kTextCenter);
                // The lines' numbers keep clear of the date as laid out: centred, from the box's top.
                const qcanvas::Extent e = f.c.MeasureText(label);
                // Half of the room left in the box is added to its left edge: with a unit of 10, x
                // at 100 and a text 20 wide, 80 + (40 - 20) / 2 = 90, so the text spans 90 to 110.
                const WindowPos left = qrender::WindowEdge(x - 2 * f.u + (4 * WindowPos{f.u} - e.cx) / 2);
                const WindowPos top = qrender::WindowEdge(y + 4 * f.u);
                f.captionBoxes.push_back(TextBox{left, top, left + e.cx, top + e.cy});
            }
        }
    }
}

// Draws the first and last temporal records, which bound the day, when Orizzonte is set. It
// expects a lit test with a limit a little below zero, because points on the horizon itself would
// fail the strict comparison with 0.
void HorizonLines(LiveFrame& f, const MonoLit& lit) {
    const DialData& d = f.dial;
    if (!d.Orizzonte) return;
    KeepPenAndBrush keep(f.c);
    f.c.SetPen(f.pens.DateLinePen);
    for (int r : {0, 24}) {
        MonoPen pen;
        for (const DialPoint& p : d.TemporalCurves[static_cast<std::size_t>(r)].Points) {
            if (qrender::IsAbsent(p)) {
                // As in WalkYear, the next point is measured from the absent one.
                pen.px = p.X;
                pen.py = p.Y;
                continue;
            }
            pen.Step(f, p, lit(p));
        }
    }
}

// One row of the table in Families. The rows are filled by position, so adding or moving a field
// means changing every row. Exactly one of records and elevations is set.
struct MonoFamily {
    enum class Label { HourNumber, Temporal, Ascendant, Ecliptic, Azimuth, Elevation };
    bool on = false;
    // Empty for the ascendants, which set their colour when a glyph is written.
    std::optional<qcanvas::ColorRef> textColour;
    qcanvas::Pen whole, half;
    bool firstWhole = true;
    const MonoCurveRecord* records = nullptr;
    const MonoElevationCurveRecord* elevations = nullptr;
    // Inclusive: ForEachRecord runs from 0 to this index.
    int lastRecord = 47;
    Label label = Label::HourNumber;
    bool reversible = false;
};

// Walks every record of each family that is on, labels it by kind, and writes the collected
// numbers once after the last family. There is no morning or afternoon cut here; the record range
// is always the full one.
void Families(LiveFrame& f, const MonoLit& lit) {
    const DialData& d = f.dial;
    const LivePens& p = f.pens;
    const int u = f.u, v = f.v;
    const bool forward = d.Data1A12 != 0;
    using L = MonoFamily::Label;
    // The order of the rows is the painting order, so later families lie over earlier ones. Either
    // ascendant option, or either ecliptic one, draws all 25 records of its family.
    const std::vector<MonoFamily> families = {
        {d.OreItaliche || d.OreCampanile, Rgb(196, 41, 20), p.ItalianPen, p.ItalianHalfPen, d.OreItaliche != 0,
         d.MonoItalianCurves.data(), nullptr, 47, L::HourNumber, true},
        {d.OreBabilonesi != 0, Rgb(20, 196, 190), p.BabylonianPen, p.BabylonianHalfPen, true,
         d.MonoBabylonianCurves.data(), nullptr, 47, L::HourNumber, false},
        {d.OreCrepuscolari != 0, Rgb(100, 100, 100), p.TwilightPen, p.TwilightHalfPen, true,
         d.MonoTwilightCurves.data(), nullptr, 47, L::HourNumber, true},
        {d.OreTemporali != 0, Rgb(20, 20, 190), p.TemporalPen, p.TemporalHalfPen, true, d.MonoTemporalCurves.data(),
         nullptr, 24, L::Temporal, false},
        {d.Ascendenti1 || d.Ascendenti2, std::nullopt, p.TemporalPen, p.TemporalHalfPen, true,
         d.MonoAscendantCurves.data(), nullptr, 24, L::Ascendant, false},
        {d.Eclittiche1 || d.Eclittiche2, Rgb(100, 100, 100), p.TwilightPen, p.TwilightHalfPen, true,
         d.MonoEclipticCurves.data(), nullptr, 24, L::Ecliptic, false},
        {d.LineeAzimut != 0, Rgb(20, 196, 190), p.BabylonianPen, p.BabylonianHalfPen, true, d.MonoAzimuthCurves.data(),
         nullptr, 36, L::Azimuth, false},
        {d.LineeAltezza != 0, Rgb(196, 41, 20), p.ItalianPen, p.ItalianHalfPen, true, nullptr,
         d.MonoElevationCurves.data(), 18, L::Elevation, false},
        {d.OreFrancesi != 0, Rgb(238, 231, 26), p.FrenchPen, p.FrenchHalfPen, true, d.MonoFrenchCurves.data(), nullptr,
         47, L::HourNumber, false},
    };
    const auto centred = qcanvas::kTextVCenter | qcanvas::kTextCenter;
    const auto none = [](int, int, const DialPoint&) {};
    for (const MonoFamily& fam : families) {
        // Applied before the test of on, so families that are off change the current colour too.
        if (fam.textColour) f.c.SetTextColor(*fam.textColour);
        if (!fam.on) continue;
        // Carries the previous line's end from record to record, for labels that stand between two
        // lines; a new family starts without one.
        NumeralAnchor anchor;
        ForEachRecord(f, 0, fam.lastRecord, fam.firstWhole, fam.whole, fam.half, [&](int r, bool whole) {
            MonoPen pen;
            RecordEnd end;
            end.drawn = DrawnPart(f.window, !f.replay);
            if (fam.elevations) {
                // The two branches as one line: the first in the dial's order, labelled at its
                // end, the second back the other way. Where nothing of the first is drawn within
                // the window, the number goes where the second's drawn part begins.
                const MonoElevationCurveRecord& rec = fam.elevations[r];
                // The same pen serves both branches, so the second continues from the last point
                // of the first if the two are close enough. The reversed direction makes the
                // second start at the end of the year where the first stopped.
                WalkYear(f, rec.Branches[0].Points, forward, pen, lit, end, none);
                // Taken before the second walk, which overwrites the end position.
                const std::optional<WindowPoint> atJoin = end.Anchor();
                end.drawn.PassEnd();
                WalkYear(f, rec.Branches[1].Points, !forward, pen, lit, end, none);
                const std::optional<WindowPoint> at = atJoin ? atJoin : end.drawn.Anchor(false, {});
                if (at && whole)
                    f.Number(qtext::Format("%2d", static_cast<int>(rec.Branches[0].Value)), *at, at->x - 2 * u,
                             at->y - 3 * u, at->x + 2 * u, at->y - 4 * v, centred, 2, &end.drawn.Pieces());
                return;
            }
            const MonoCurveRecord& rec = fam.records[r];
            // Counts lit points strictly inside the window for the ascendant glyph, which goes
            // where the count reaches 20.
            int count = 0;
            WalkYear(f, rec.Points, forward, pen, lit, end, [&](int x, int y, const DialPoint& pt) {
                if (fam.label != L::Ascendant) return;
                if (qrender::StrictlyInsideWindow(d, pt)) ++count;
                if (count == 20 && whole) {
                    f.c.SetTextColor(Rgb(20, 20, 190));
                    f.Glyph(std::string(1, qrender::AscendantGlyph(r)), x, y);
                }
            });
            const std::optional<WindowPoint> at = end.Anchor();
            const bool labelled = at && whole;
            const bool own = end.Own(at);
            // Must come before the switch: the temporal and ecliptic cases dereference `at` as
            // soon as anchor.set holds, before they test labelled, and so rely on Break having
            // cleared it.
            if (!at) anchor.Break();
            const WindowPos x = at ? at->x : 0, y = at ? at->y : 0;
            switch (fam.label) {
                case L::HourNumber: {
                    if (!labelled) break;
                    int h = static_cast<int>(rec.Value);
                    // An hour of 20 is written as 4.
                    if (fam.reversible && d.ReverseItalic) h = 24 - h;
                    f.Number(qtext::Format("%2d", h), *at, x - 2 * u, y + 3 * u, x + 2 * u, y + 8 * v,
                             qcanvas::kTextVCenter, 2, &end.drawn.Pieces());
                    break;
                }
                case L::Azimuth:
                    if (labelled && !RepeatsAzimuthZero(0, r))
                        f.Number(qtext::Format("%4d", static_cast<int>(rec.Value)), *at, x - 2 * u, y - 3 * u,
                                 x + 2 * u, y - 4 * v, centred, std::string::npos, &end.drawn.Pieces());
                    break;
                case L::Temporal:
                    // The text belongs to the previous kept line and is centred between the two
                    // ends. Nothing is written when SameColumn holds for both.
                    if (anchor.set && !anchor.SameColumn(*at, own) && labelled) {
                        const WindowPos mx = (anchor.x + x) / 2, my = (anchor.y + y) / 2;
                        f.Label(anchor.text, {mx, my}, f.window, mx - 2 * u, my - 10 * v, mx + 2 * u, my - 4 * v,
                                centred, std::string::npos);
                    }
                    // Only labelled records are kept, so a half line in between does not move the
                    // anchor and the next label is centred between whole lines.
                    if (labelled) anchor.Keep(*at, rec.Value, own);
                    break;
                case L::Ecliptic:
                    if (anchor.set && !anchor.SameColumn(*at, own) && labelled) {
                        const WindowPos mx = (anchor.x + x) / 2, my = (anchor.y + y) / 2;
                        // The box has no size: the text is centred on the midpoint itself.
                        f.Label(anchor.text, {mx, my}, f.window, mx, my, mx, my, centred, std::string::npos);
                    }
                    // Unlike the temporal lines, every record with an anchor is kept, whole or
                    // not.
                    if (at) anchor.Keep(*at, rec.Value, own);
                    break;
                // Nothing left to do: ascendant glyphs are written during the walk, and elevation
                // records have returned above.
                case L::Ascendant:
                case L::Elevation:
                    break;
            }
        });
    }
    f.WriteNumbers();
}

// Projects the thread's two ends onto the plane, draws the shadow between them with a marker at
// the second, then marks where the shadow crosses today's date curve.
void ThreadShadow(LiveFrame& f) {
    const DialData& d = f.dial;
    const double Az = f.sun.azimuthDeg, a = f.sun.altitudeDeg;
    const SunOnPlane sp = SunOnInclinedPlane(d.Declination, d.Inclination, Az, a);
    // The sun must be above the horizon and in front of the plane. The negated form also returns
    // when either value is not a number.
    if (!(a >= 0 && sp.e >= 0)) return;
    const double sz = std::sin(Rad(sp.z)), cz = std::cos(Rad(sp.z)), te = std::tan(Rad(sp.e));
    // An end at height z over the plane is shifted by z / tan(e) in the direction (sin, -cos) of
    // sp.z. With sp.e at 45 degrees, sp.z at 0 and a height of 5, the shadow moves by (0, -5).
    const DialXY s1{d.Style_P1_x + d.Style_P1_z * sz / te, d.Style_P1_y - d.Style_P1_z * cz / te};
    const DialXY s2{d.Style_P2_x + d.Style_P2_z * sz / te, d.Style_P2_y - d.Style_P2_z * cz / te};
    // The sun in the plane casts the shadow to infinity: nothing to draw.
    if (!Finite(s1.x, s1.y) || !Finite(s2.x, s2.y)) return;
    // Kept separately because the brush is restored before the time mark is drawn and the pen only
    // after it.
    const qcanvas::Pen keptPen = f.c.CurrentPen();
    const qcanvas::Brush keptBrush = f.c.CurrentBrush();
    f.c.SetPen(f.pens.ShadowPen);
    f.c.SetBrush(f.ShadowBrush);
    f.MoveTo(s1.x, s1.y);
    f.LineTo(s2.x, s2.y);
    f.Marker(s2.x, s2.y);

    const double t = f.sun.dayOfYear / 365.0;
    DateCurve curve;
    curve.ellipse = d.Ellisse != 0;
    // Day 73 gives t = 0.2: between 10 and 20 the half-size is 12 when Data1A12 is set and 18 when
    // it is not, because the curves then run from the largest to the smallest.
    curve.ax = d.Data1A12 ? d.XMinimo + t * (d.XMassimo - d.XMinimo) : d.XMassimo - t * (d.XMassimo - d.XMinimo);
    curve.ay = d.Data1A12 ? d.YMinimo + t * (d.YMassimo - d.YMinimo) : d.YMassimo - t * (d.YMassimo - d.YMinimo);
    curve.cx = d.CentroX;
    curve.cy = d.CentroY;
    curve.rotationDeg = d.Rotazione;
    const std::optional<DialXY> mark =
        SingleThreadTimeMark(curve, s1, s2, sp.z, d.Style_P1_z != 0 && d.Style_P2_z != 0);
    f.c.SetBrush(keptBrush);
    if (mark) f.Marker(mark->x, mark->y);
    f.c.SetPen(keptPen);
}

}  // namespace

// Intersects the whole line through s1 and s2 with the date curve, a turned ellipse or rectangle,
// and picks the crossing that belongs to the thread's shadow. Returns nothing if the line misses
// the curve or a value is not finite.
std::optional<DialXY> SingleThreadTimeMark(const DateCurve& curve, DialXY s1, DialXY s2, double z, bool bothOffPlane) {
    const double th = Rad(curve.rotationDeg), ct = std::cos(th), st = std::sin(th);
    const double Ax = curve.ax, Ay = curve.ay, Cx = curve.cx, Cy = curve.cy;
    // The shadow line as x = s, y = m s + q, or (vertical) x = x0, y = s; then the turned
    // frame's u = a1 s + b1 and w = a2 s + b2 along it.
    const bool vertical = z == 180 || z == -180 || s1.x == s2.x;
    double m = 0, q = 0, a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    if (vertical) {
        const double x0 = s1.x - Cx;
        a1 = st;
        b1 = x0 * ct - Cy * st;
        a2 = ct;
        b2 = -Cy * ct - x0 * st;
    } else {
        m = (s2.y - s1.y) / (s2.x - s1.x);
        q = s1.y - m * s1.x;
        a1 = ct + m * st;
        b1 = -Cx * ct + (q - Cy) * st;
        a2 = m * ct - st;
        b2 = (q - Cy) * ct + Cx * st;
    }
    // Turns a parameter along the line back into dial coordinates, for either form.
    const auto pointAt = [&](double s) { return vertical ? DialXY{s1.x, s} : DialXY{s, m * s + q}; };

    std::vector<DialXY> crossings;
    if (curve.ellipse) {
        // The line put into Ay² u² + Ax² w² = Ax² Ay². With half-sizes 2 and 1, no turn, the
        // centre at the origin and the line y = 0, alpha is 1, beta 0 and gamma -4, so the
        // crossings are at s = 2 and -2.
        const double alpha = Ay * Ay * a1 * a1 + Ax * Ax * a2 * a2;
        const double beta = 2 * (Ay * Ay * a1 * b1 + Ax * Ax * a2 * b2);
        const double gamma = Ay * Ay * b1 * b1 + Ax * Ax * b2 * b2 - Ax * Ax * Ay * Ay;
        const double disc = beta * beta - 4 * alpha * gamma;
        // The finite tests are needed because a discriminant that is not a number would pass the
        // test below zero. A line that just touches gives the same point twice.
        if (!std::isfinite(alpha) || !std::isfinite(beta) || !std::isfinite(gamma) || disc < 0) return std::nullopt;
        crossings.push_back(pointAt((-beta + std::sqrt(disc)) / (2 * alpha)));
        crossings.push_back(pointAt((-beta - std::sqrt(disc)) / (2 * alpha)));
    } else {
        // This test is strict and the one for the other sides is not, so a corner is counted once.
        // A line parallel to a side divides by zero, and the infinite or undefined result fails
        // the comparison.
        for (double side : {Ax, -Ax}) {  // u = +-Ax, counted where |w| < Ay
            const double s = (side - b1) / a1;
            if (std::fabs(a2 * s + b2) < Ay) crossings.push_back(pointAt(s));
        }
        for (double side : {Ay, -Ay}) {  // w = +-Ay, counted where |u| <= Ax
            const double s = (side - b2) / a2;
            if (std::fabs(a1 * s + b1) <= Ax) crossings.push_back(pointAt(s));
        }
        if (crossings.size() > 2) crossings.resize(2);
    }
    if (crossings.empty()) return std::nullopt;
    for (const DialXY& r : crossings)
        if (!Finite(r.x, r.y)) return std::nullopt;
    // A line that only touches a corner of the rectangle crosses it once: that crossing is the mark.
    if (crossings.size() == 1) return crossings[0];

    const DialXY r1 = crossings[0], r2 = crossings[1];
    const double xlo = std::min(s1.x, s2.x), xhi = std::max(s1.x, s2.x);
    const double ylo = std::min(s1.y, s2.y), yhi = std::max(s1.y, s2.y);
    // The two tests are not opposites: outside needs both coordinates beyond the shadow's box. For
    // a box of 0 to 4 by 0 to 2, the point (5, 1) is neither, and the choice passes to the rules
    // below.
    const auto inside = [&](DialXY r) { return xlo <= r.x && r.x <= xhi && ylo <= r.y && r.y <= yhi; };
    const auto outside = [&](DialXY r) { return (r.x < xlo || r.x > xhi) && (r.y < ylo || r.y > yhi); };
    if (inside(r1) && outside(r2)) return r1;
    if (inside(r2) && outside(r1)) return r2;
    // With both ends off the plane, the crossing nearer the middle of the shadow wins; at equal
    // distance it is r2.
    if (bothOffPlane) {
        const double mx = (s1.x + s2.x) / 2, my = (s1.y + s2.y) / 2;
        const double d1 = (r1.x - mx) * (r1.x - mx) + (r1.y - my) * (r1.y - my);
        const double d2 = (r2.x - mx) * (r2.x - mx) + (r2.y - my) * (r2.y - my);
        return d1 < d2 ? r1 : r2;
    }
    // Direction from the dial's origin to r1, in the same sense as z: the point (0, -5) gives 180
    // - 180 = 0, the way a shadow falls when z is 0. Within 90 degrees of z, r1 lies on the
    // shadow's side; otherwise r2 is taken.
    const double direction = 180 - Deg(std::atan2(r1.x, r1.y));
    return std::fabs(AngleBetweenDeg(direction, z)) <= 90 ? r1 : r2;
}

// The month lines come before the families so that their dates are reserved when the numbers are
// written, and the thread's shadow goes on top of everything.
void PaintSingleThreadDial(LiveFrame& f) {
    const DialData& d = f.dial;
    const qdial::PlaneFacing plane(d.Inclination, d.Declination);
    const MonoLit lit{LitTest::Elevation(plane), d.Orizzonte != 0, 0};
    // Always tests the altitude, but with a limit of -0.1, so that the horizon lines, whose points
    // lie about altitude 0, are not lost to rounding.
    const MonoLit horizonLit{LitTest::Elevation(plane), true, -0.1};
    f.Caption();
    if (d.DrawTriangle) FoldedStyle(f);
    MonthLines(f, lit);
    HorizonLines(f, horizonLit);
    Families(f, lit);
    if (f.sun.valid) ThreadShadow(f);
}

}  // namespace qsaver
