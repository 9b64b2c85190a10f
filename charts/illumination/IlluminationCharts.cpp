/*
 * Draws a dial's date and hour paths against the sun's azimuth and altitude, as a cartesian or a
 * polar chart, in a window or on a printed page. Each painter lays out its area, draws the axes or
 * grid, then hands a projection and a set of rules to RunPasses. That walks the paths twice
 * through WalkAll: a light pass over their full range, then a black one over the lit parts, which
 * must come second to stay on top. Pen, font, text colour and clip are shared canvas state, so the
 * order of the calls matters throughout.
 */
#include "charts/illumination/IlluminationCharts.h"

#include <cmath>
#include <functional>
#include <string>

#include "astro/Angles.h"
#include "platform/text/Format.h"
#include "print/PageFrame.h"
#include "print/PrintJob.h"
#include "print/PrintStrings.h"

namespace qcharts {

using qcanvas::ColorRef;
using qcanvas::Font;
using qcanvas::Pen;

namespace {

using qastro::kPi;
// The polar circle has a radius of 90 units and its square is 190 units wide, so 5 units stay free
// on each side for the azimuth numbers. A square of 380 gives a radius of about 180 and a margin
// of about 10.
constexpr double kOneOver190 = 0.005263157894736842;
constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kThinText = 0xD7D7D7;
constexpr double kOpen = std::numeric_limits<double>::infinity();

constexpr auto Rad = qastro::DegTimesPiTimesOneOver180;
// Cuts toward zero, so negative page coordinates move up by less than a unit, not down.
int Trunc(double v) { return static_cast<int>(v); }

Font MakeFont(const char* face, int height) {
    Font f;
    f.face = face;
    f.height = height;
    return f;
}

// The canvas seen in a record's coordinates: a window record's y grows downward and reaches the
// canvas negated; a page record's y is the canvas's.
struct Plot {
    qcanvas::Canvas& canvas;
    int ySign;

    // With ySign -1 a window point (30, 40) reaches the canvas as (30, -40). Callers work in their
    // record's own direction and leave the sign to P and R; negating beforehand would flip the
    // chart.
    qcanvas::Point P(ChartPoint p) const { return {p.x, ySign * p.y}; }
    qcanvas::Rect R(int l, int t, int r, int b) const { return {l, ySign * t, r, ySign * b}; }
    void Move(ChartPoint p) const { canvas.MoveTo(P(p)); }
    void Line(ChartPoint p) const { canvas.LineTo(P(p)); }
    void Text(const std::string& s, int l, int t, int r, int b, unsigned flags) const {
        canvas.DrawText(s, R(l, t, r, b), flags);
    }
};

// One pass over the date paths and then the hour paths of a group.
struct Pass {
    Pen solid;
    Pen dotted;
    std::function<WalkRule(bool date, int index)> rule;
    std::function<ChartPoint(Sample)> project;
    std::function<void(ChartPoint, int slot)> mark;
    std::function<void(ChartPoint, int hour)> hourNumber;
};

// The index means a date slot (0 to 6) in the first loop and an hour curve (0 to 48) in the
// second; the pass's rule gets a flag to tell them apart. The pen is chosen once per path, solid
// for the principal ones and dotted for the rest. An empty mark or hourNumber function skips that
// event, which is how the lit pass writes no text.
void WalkAll(const Plot& plot, const DialData& dial, Group group, const Pass& pass) {
    const auto walk = [&](const std::vector<Sample>& samples, bool date, int index, bool principal) {
        plot.canvas.SetPen(principal ? pass.solid : pass.dotted);
        for (const PathEvent& e : WalkPath(samples, pass.rule(date, index))) {
            const ChartPoint p = pass.project(e.sample);
            switch (e.kind) {
                case PathEvent::Move: plot.Move(p); break;
                case PathEvent::Line: plot.Line(p); break;
                case PathEvent::Mark: if (pass.mark) pass.mark(p, index); break;
                case PathEvent::HourNumber:
                    if (pass.hourNumber)
                        pass.hourNumber(p, Trunc(dial.FrenchCurves[static_cast<std::size_t>(index)].Value));
                    break;
            }
        }
    };
    for (int slot = 0; slot <= 6; ++slot) walk(DatePathSamples(dial, group, slot), true, slot, PrincipalDate(slot));
    for (int k = 0; k <= 48; ++k) walk(HourPathSamples(dial, group, k), false, k, PrincipalHour(k));
}

// The two passes of a chart over a group's paths: the thin pass in the chart's light pens with
// the date marks and the hour numbers, then the lit pass in black. Each number is written once,
// by the thin pass, which numbers every drawn whole-hour path whether lit or not (a second copy
// from the lit pass would only write the same text over it). The rules give each path's
// validity range, jump threshold and lit test.
struct ChartPasses {
    ColorRef thin;
    std::function<WalkRule(bool date)> thinRule;
    std::function<WalkRule(bool date)> litRule;
    MarkCounter marks;
    bool spacedMarks;
    std::function<ChartPoint(Sample)> project;
    std::function<void(ChartPoint, int hour)> hourNumber;
    std::function<void()> beforeLitPass;  // the lit pass's clip
    Pen after;                            // selected again after each pass
};

void RunPasses(const Plot& plot, const DialData& dial, Group group, const ChartPasses& p, const Font& textFont,
               const Font& markFont) {
    qcanvas::Canvas& c = plot.canvas;
    const auto mark = [&](ChartPoint at, int slot) {
        const std::string text = DateMark(slot, p.spacedMarks);
        if (text.empty()) return;
        c.SetFont(markFont);
        c.SetTextColor(kBlack);  // and so it stays
        // The box has no size: centring both ways without clipping puts the middle of the mark on
        // the path point itself. The text font then goes back because the hour numbers are written
        // later in the same pass.
        plot.Text(text, at.x, at.y, at.x, at.y, qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextNoClip);
        c.SetFont(textFont);
    };
    // Hour paths follow date paths, so once a date mark has been written the hour numbers come out
    // black, not in this colour.
    c.SetTextColor(kThinText);
    Pass thin{Pen::Solid(1, p.thin), Pen::Dot(1, p.thin),
              [&](bool date, int index) {
                  WalkRule w = p.thinRule(date);
                  // Marks are asked for on dates only and numbers on hours only. WalkAll reads
                  // FrenchCurves at the index when it writes a number, and that is right only for
                  // an hour index.
                  w.marks = date ? p.marks : MarkCounter::None;
                  w.hourNumber = !date && PrincipalHour(index);
                  w.numberedSample = HourNumberSample(dial);
                  return w;
              },
              p.project, mark, p.hourNumber};
    WalkAll(plot, dial, group, thin);
    c.SetPen(p.after);

    c.SetTextColor(kBlack);
    // This has to wait until the thin pass is complete, since a narrower clip set earlier would
    // also cut the light paths, the marks and the numbers.
    if (p.beforeLitPass) p.beforeLitPass();
    Pass lit{Pen::Solid(1, kBlack), Pen::Dot(1, kBlack), [&](bool date, int) { return p.litRule(date); }, p.project,
             nullptr, nullptr};
    WalkAll(plot, dial, group, lit);
    c.SetPen(p.after);
}

// Hour 7 becomes " 7" and 12 stays "12"; the cut keeps a longer number to its first two
// characters.
std::string TwoDigits(int v) { return qtext::Format("%2d", v).substr(0, 2); }

// ---- parameter rows ----

// The cartesian chart's row of a group, for the window or the page.
struct CartesianRow {
    Range thin;
    double dateJump, hourJump;
    Range lit;
};

// The wide range runs 10 degrees past the 0 to 90 axis at both ends, so that paths can reach the
// chart's edge and the clip trims them there. On the page, wall, inclined and shepherd dials start
// their thin paths at 0 instead, and the wall's lit range ends at 90. Both callers' window and
// page variants come through here, so a change to a shared row affects both.
CartesianRow CartesianRowOf(Group g, bool page) {
    const Range wide{-10, 100};
    switch (g) {
        case Group::Wall:
            return {page ? Range{0, 100} : wide, 180, 180, page ? Range{0, 90} : wide};
        case Group::Horizontal:
            return {wide, 180, 0, wide};
        case Group::Polar:
        case Group::NorthEquatorial:
        case Group::SouthEquatorial:
            return {wide, 90, 90, kNoRange};
        case Group::Inclined:
            return {page ? Range{0, 100} : wide, 90, 90, page ? Range{0, kOpen} : kNoRange};
        case Group::Shepherd:
            return {page ? Range{0, 100} : wide, 90, 90, kNoRange};
        case Group::None: break;
    }
    return {kNoRange, 0, 0, kNoRange};
}

// The polar chart's row: the plane tests' comparison and the thin pass's jump.
struct PolarRow {
    double jump;
    bool inPlaneLit;  // a plane value of exactly 0 is lit
};

// The two equatorial dials differ from the others in that a sun exactly in the plate's plane does
// not count as lit. PolarBody has already returned for Group::None, so the last row is only a
// fallback.
PolarRow PolarRowOf(Group g) {
    switch (g) {
        case Group::Wall:
        case Group::Horizontal: return {0, true};
        case Group::Polar:
        case Group::Inclined: return {90, true};
        case Group::NorthEquatorial:
        case Group::SouthEquatorial: return {90, false};
        case Group::Shepherd: return {90, true};
        case Group::None: break;
    }
    return {0, true};
}

// ---- the cartesian chart ----

struct CartesianStyle {
    bool page;
    ColorRef thin;
    const Pen* passPen;  // selected before the thin pass (the window's solid grey), or none
};

// Steps of the type switch, the thin pass and the lit pass shared by the window and the page.
void CartesianPaths(const Plot& plot, const DialData& dial, const ChartRect& r, const CartesianStyle& style,
                    bool clip, const Font& textFont, const Font& markFont) {
    const Group group = GroupOf(dial.DialType);
    if (group == Group::None) return;
    qcanvas::Canvas& c = plot.canvas;
    const CartesianRow row = CartesianRowOf(group, style.page);
    // The last argument says whether a plane value of exactly 0 counts as lit: here not for the
    // date paths, but yes for the hour paths.
    const qdial::LitTest dateLit = LitTestOf(dial, false, false);
    const qdial::LitTest hourLit = LitTestOf(dial, false, true);
    const qcanvas::Rect area = plot.R(r.left, r.top, r.right, r.bottom);
    if (style.passPen) c.SetPen(*style.passPen);

    ChartPasses passes;
    passes.thin = style.thin;
    passes.thinRule = [&](bool date) {
        WalkRule w;
        w.valid = row.thin;
        w.azimuthJump = date ? row.dateJump : row.hourJump;
        return w;
    };
    passes.litRule = [&](bool date) {
        WalkRule w;
        w.valid = row.lit;
        w.azimuthJump = date ? row.dateJump : row.hourJump;
        // The rule carries a pointer to a local of CartesianPaths, and the lambdas hold references
        // to others. That works because RunPasses finishes before this function returns; do not
        // store the passes for later.
        w.lit = date ? &dateLit : &hourLit;
        return w;
    };
    passes.marks = MarkCounter::Cartesian;
    passes.spacedMarks = true;
    passes.project = [&r](Sample s) { return CartesianPoint(r, s.azimuth, s.altitude); };
    passes.hourNumber = [&](ChartPoint p, int hour) {
        // The same place above the point needs opposite signs: page y grows upward, so the box
        // spans +700 to -300, while window y grows downward and it spans -17 to -3.
        if (style.page)
            plot.Text(TwoDigits(hour), p.x - 500, p.y + 700, p.x + 500, p.y - 300, qcanvas::kTextCenter | qcanvas::kTextNoClip);
        else
            plot.Text(TwoDigits(hour), p.x - 5, p.y - 17, p.x + 5, p.y - 3, qcanvas::kTextNoClip);
    };
    if (clip) c.SetClip(area);
    passes.beforeLitPass = [&] {
        if (!clip) return;
        if (group != Group::Horizontal) c.SetClip(area);
        if (group != Group::Wall) return;
        // The wall's front: one band, or the two outer strips when it wraps across the seam.
        const int xl = CartesianPoint(r, WrapDegrees(dial.Declination - 90), 0).x;
        const int xh = CartesianPoint(r, WrapDegrees(dial.Declination + 90), 0).x;
        // With Declination 0 the edges lie at azimuths -90 and 90, one band. With 120 they are 30
        // and 210, the latter wrapped to -150, so xl is right of xh and the lit part is -180 to
        // -150 together with 30 to 180.
        if (xl <= xh)
            c.SetClip(plot.R(xl, r.top, xh, r.bottom));
        else
            c.SetClipUnion(plot.R(r.left, r.top, xh, r.bottom), plot.R(xl, r.top, r.right, r.bottom));
    };
    // Read after passPen has been selected, so the window goes back to its grey pen between passes
    // and the page to the pen its frame chose.
    passes.after = c.CurrentPen();
    RunPasses(plot, dial, group, passes, textFont, markFont);
}

// ---- the polar chart ----

struct PolarStyle {
    bool page;
    ColorRef grid;
    ColorRef thin;
};

void PolarBody(const Plot& plot, const DialData& dial, const PolarStyle& style,
               const std::function<ChartPoint(double, double)>& point, const Font& textFont, const Font& markFont) {
    qcanvas::Canvas& c = plot.canvas;
    const Pen gridPen = Pen::Dot(1, style.grid);
    c.SetPen(gridPen);
    // Rings at 0, 30, 60 and 90 degrees of altitude, spokes every 30 degrees of azimuth.
    for (int h = 0; h <= 90; h += 30) {
        plot.Move(point(-180, h));
        // A ring is 360 chords of one degree each. The ring at 90 has radius 0 and shrinks to the
        // centre.
        for (int a = -180; a <= 180; ++a) plot.Line(point(a, h));
    }
    for (int a = -180; a <= 180; a += 30) {
        plot.Move(point(a, 0));
        plot.Line(point(a, 90));
    }
    // Azimuth numbers at the horizon.
    const unsigned labelFlags = qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextSingleLine | qcanvas::kTextNoClip;
    struct Label {
        int azimuth;
        int win[4];
        int page[4];
    };
    // Offsets from the horizon point to the text box, as left, top, right, bottom. North (180) is
    // at the top, south (0) at the bottom, east (-90) on the right and west (90) on the left. The
    // vertical signs differ between the two sets because page y grows upward.
    const Label labels[] = {
        {180, {-5, -15, 5, 0}, {0, 500, 0, 0}},
        {-90, {0, -7, 20, 7}, {0, 0, 1000, 0}},
        {0, {-5, 0, 5, 15}, {0, 0, 0, -500}},
        {90, {-20, -7, 0, 7}, {-1000, 0, 0, 0}},
    };
    for (const Label& l : labels) {
        const ChartPoint p = point(l.azimuth, 0);
        const int* d = style.page ? l.page : l.win;
        plot.Text(qtext::Format("%d", l.azimuth), p.x + d[0], p.y + d[1], p.x + d[2], p.y + d[3], labelFlags);
    }

    const Group group = GroupOf(dial.DialType);
    if (group == Group::None) return;
    const PolarRow row = PolarRowOf(group);
    const qdial::LitTest litTest = LitTestOf(dial, true, row.inPlaneLit);
    ChartPasses passes;
    passes.thin = style.thin;
    // A sample below 0 would project outside the horizon circle, and this chart sets no clip, so
    // the range has to keep the paths inside.
    const Range valid{0, 90};
    passes.thinRule = [&](bool) {
        WalkRule w;
        w.valid = valid;
        w.azimuthJump = row.jump;
        return w;
    };
    passes.litRule = [&](bool) {  // no jump test: lit samples either side of a jump are joined
        WalkRule w;
        w.valid = valid;
        w.lit = &litTest;
        return w;
    };
    passes.marks = MarkCounter::Polar;
    passes.spacedMarks = !style.page;
    passes.project = [&point](Sample s) { return point(s.azimuth, s.altitude); };
    passes.hourNumber = [&](ChartPoint p, int hour) {
        plot.Move({p.x, p.y - 10});
        if (style.page)
            plot.Text(TwoDigits(hour), p.x, p.y + 690, p.x, p.y - 10,
                      qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextNoClip);
        else
            plot.Text(TwoDigits(hour), p.x - 5, p.y - 17, p.x + 5, p.y - 3, qcanvas::kTextVCenter | qcanvas::kTextNoClip);
    };
    passes.after = gridPen;
    RunPasses(plot, dial, group, passes, textFont, markFont);
}

// Keeps the canvas's own pen and font and selects them again at the end of a drawing.
class KeepPenAndFont {
public:
    // Create it before the first SetPen or SetFont of a drawing, or it will keep the wrong ones.
    // It does not cover the brush or the clip, which the painters put back themselves, and the
    // canvas must outlive it.
    explicit KeepPenAndFont(qcanvas::Canvas& c) : c_(c), pen_(c.CurrentPen()), font_(c.CurrentFont()) {}
    ~KeepPenAndFont() {
        c_.SetPen(pen_);
        c_.SetFont(font_);
    }
    KeepPenAndFont(const KeepPenAndFont&) = delete;
    KeepPenAndFont& operator=(const KeepPenAndFont&) = delete;

private:
    qcanvas::Canvas& c_;
    Pen pen_;
    Font font_;
};

}  // namespace

// ---- projections ----

ChartPoint CartesianPoint(const ChartRect& r, double azimuth, double altitude) {
    return {Trunc(r.left + (r.right - r.left) * (azimuth + 180) * (1.0 / 360)),
            Trunc(r.bottom + (r.top - r.bottom) * altitude * (1.0 / 90))};
}

ChartRect CartesianPageArea(int width, int height) {
    // Page y is 0 at the top edge and negative below it. A portrait page of 21000 by 29700 gives
    // left 2100, top -11137, right 21000 and bottom -25987; a landscape page uses the height from
    // a tenth down to the bottom edge.
    if (height > width)
        return {Trunc(0.1 * width), Trunc(-3.0 * height / 8), width, Trunc(-7.0 * height / 8)};
    return {Trunc(0.1 * width), Trunc(-0.1 * height), width, -height};
}

// Shortens the longer side around its middle: 800 by 600 at the origin becomes 100 to 700 across.
// Halves are whole numbers, so an odd short side leaves the other one unit less. It needs bottom
// greater than top, as in window coordinates; a page rectangle has a negative height and would
// come out with left and right swapped.
ChartRect SquareChart(ChartRect r) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w < h) {
        const int yc = (r.top + r.bottom) / 2;
        r.top = yc - w / 2;
        r.bottom = yc + w / 2;
    } else {
        const int xc = (r.left + r.right) / 2;
        r.left = xc - h / 2;
        r.right = xc + h / 2;
    }
    return r;
}

// The zenith is the centre and the distance from it is 90 minus the altitude. Azimuth 180 gives
// -cos = 1, which moves the point from the centre toward s.top; azimuth 90 gives -sin = -1, toward
// the left. Using top minus bottom as the factor makes the direction of y follow from the
// rectangle.
ChartPoint PolarPoint(const ChartRect& s, double azimuth, double altitude) {
    const double r = 90 - altitude;
    const double a = Rad(azimuth);
    return {Trunc((s.right - s.left) * (-std::sin(a) * r) * kOneOver190 + (s.left + s.right) / 2),
            Trunc((s.top - s.bottom) * (-std::cos(a) * r) * kOneOver190 + (s.top + s.bottom) / 2)};
}

// Gives units per degree and the centre. In landscape the height sets the scale; in portrait the
// width less a tenth does. For 21000 by 29700, k is 18900 / 190, about 99.5, and the centre is
// (11550, -18562). The portrait circle can therefore reach above t, which serves only to find the
// centre.
PolarPlacement PolarPagePlacement(int width, int height) {
    const int m = Trunc(0.1 * width);
    int t = 0, b = 0;
    double k = 0;
    if (height <= width) {
        t = Trunc(-4 * height * 0.05);
        b = Trunc(-20 * height * 0.05);
        k = (t - b) / 190.0;
    } else {
        t = Trunc(-3 * height * 0.125);
        b = Trunc(-7 * height * 0.125);
        k = (width - m) / 190.0;
    }
    return {k, (width + m) / 2, (t + b) / 2};
}

ChartPoint PolarPagePoint(const PolarPlacement& p, double azimuth, double altitude) {
    const double r = 90 - altitude;
    const double a = Rad(azimuth);
    return {Trunc((-std::sin(a) * r) * p.k + p.xc), Trunc((-std::cos(a) * r) * p.k + p.yc)};
}

// The north point of the horizon ring: cos(pi) is -1, so this is the centre plus 90 * k. For the
// portrait page above it is -18562 + 8952, about -9609.
int PolarPageCircleTop(const PolarPlacement& p) { return Trunc(-90 * std::cos(kPi) * p.k + p.yc); }

// ---- painters ----

void DrawCartesianChart(qcanvas::Canvas& c, const DialData& dial, const ChartRect& r) {
    const Plot plot{c, -1};
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const KeepPenAndFont keep(c);
    // Background: the rectangle grown by 30 and the rectangle itself, with the context's pen.
    const qcanvas::Brush ownBrush = c.CurrentBrush();
    c.SetBrush(qcanvas::Brush::Solid(0xF0F0F0));
    c.Rectangle(plot.R(L - 30, T - 30, R + 30, B + 30));
    c.Rectangle(plot.R(L, T, R, B));
    // KeepPenAndFont does not hold the brush, so it goes back by hand as soon as the background is
    // filled.
    c.SetBrush(ownBrush);
    const Font textFont = MakeFont("Arial", 10);
    const Font markFont = MakeFont("Wingdings", 15);
    c.SetFont(textFont);

    c.SetPen(Pen::Dot(1, 0x969696));
    for (int a = -180; a <= 180; a += 30) {
        const int x = CartesianPoint(r, a, 0).x;
        // The outermost lines would fall on the rectangle's own border, so only their ticks and
        // numbers are drawn.
        if (a != -180 && a != 180) {
            plot.Move({x, B});
            plot.Line({x, T});
        }
        plot.Move({x, B + 2});
        plot.Line({x, B - 2});
        plot.Text(qtext::Format("%2d", a), x - 5, B + 3, x + 5, B + 17, qcanvas::kTextNoClip);
    }
    const int xm = L + (R - L) / 2;
    plot.Text(qprint::PrintString(qprint::kStrAzimuthAxis), xm - 5, B + 15, xm + 5, B + 32, qcanvas::kTextCenter | qcanvas::kTextNoClip);
    for (int h = 0; h <= 90; h += 10) {
        const int y = CartesianPoint(r, 0, h).y;
        if (h != 0 && h != 90) {
            plot.Move({L, y});
            plot.Line({R, y});
        }
        plot.Move({L - 2, y});
        plot.Line({L + 2, y});
        plot.Text(qtext::Format("%2d", h), L - 15, y - 7, L - 5, y + 7, qcanvas::kTextNoClip);
    }
    plot.Text(qprint::PrintString(qprint::kStrElevationAxis), L - 15, T - 22, L - 5, T - 8, qcanvas::kTextNoClip);

    const Pen greyPen = Pen::Solid(1, 0x969696);
    // Axis numbers and titles lie outside the chart rectangle and have to be drawn before this
    // call, which leaves a clip set.
    CartesianPaths(plot, dial, r, CartesianStyle{false, 0x1ABFEE, &greyPen}, true, textFont, markFont);
    c.SetClip(std::nullopt);
}

void DrawPolarChart(qcanvas::Canvas& c, const DialData& dial, ChartRect& rect) {
    const Plot plot{c, -1};
    // The square is written back to the caller's rectangle, so afterwards the caller holds the
    // same area that PolarPoint was given for the drawing.
    rect = SquareChart(rect);
    const ChartRect s = rect;
    const KeepPenAndFont keep(c);
    const qcanvas::Brush ownBrush = c.CurrentBrush();
    c.SetBrush(qcanvas::Brush::Solid(0xF0F0F0));
    c.Rectangle(plot.R(s.left, s.top, s.right, s.bottom));
    c.SetBrush(ownBrush);
    const Font textFont = MakeFont("Arial", 12);
    const Font markFont = MakeFont("Wingdings", 15);
    c.SetFont(textFont);
    PolarBody(plot, dial, PolarStyle{false, 0x969696, 0x1ABFEE},
              [&s](double a, double h) { return PolarPoint(s, a, h); }, textFont, markFont);
}

void PrintIlluminationCartesianPage(qprint::PageContext& ctx) {
    qcanvas::Canvas& c = ctx.canvas;
    const Plot plot{c, 1};
    qprint::PageFrame frame(ctx);
    frame.SelectPen(Pen::Solid(1, kBlack));
    if (!frame.BeginDrawingPage()) return;
    const ChartRect r = CartesianPageArea(frame.Size().width, frame.Size().height);
    const Font textFont = MakeFont("Arial", 300);
    const Font markFont = MakeFont("Wingdings", 300);
    frame.SelectFont(textFont);
    const int cx = (r.left + r.right) / 2;
    // Three headings stacked 300 apart, the font's height, above the chart; adding to r.top moves
    // up on the page. The boxes have no width, so centring without clipping spreads the text
    // evenly about cx.
    frame.DrawHeadingLines({plot.R(cx, r.top + 1000, cx, r.top + 1100), plot.R(cx, r.top + 700, cx, r.top + 800),
                            plot.R(cx, r.top + 400, cx, r.top + 500)},
                           qcanvas::kTextCenter | qcanvas::kTextNoClip);

    plot.Move({r.left, r.top});
    plot.Line({r.right, r.top});
    plot.Line({r.right, r.bottom});
    plot.Line({r.left, r.bottom});
    plot.Line({r.left, r.top});
    const unsigned single = qcanvas::kTextVCenter | qcanvas::kTextSingleLine | qcanvas::kTextNoClip;
    for (int a = -180; a <= 180; a += 30) {
        const int x = CartesianPoint(r, a, 0).x;
        plot.Move({x, r.bottom + 100});
        plot.Line({x, r.bottom - 100});
        // The box runs downward from the axis, from r.bottom to 600 below it, and the number is
        // centred in it.
        plot.Text(qtext::Format("%2d", a), x - 500, r.bottom, x + 500, r.bottom - 600, qcanvas::kTextCenter | single);
    }
    const int xm = r.left + (r.right - r.left) / 2;
    plot.Text(qprint::PrintString(qprint::kStrAzimuthAxis), xm - 500, r.bottom - 300, xm + 500, r.bottom - 900, qcanvas::kTextCenter | single);
    for (int h = 0; h <= 90; h += 10) {
        const int y = CartesianPoint(r, 0, h).y;
        plot.Move({r.left - 100, y});
        plot.Line({r.left + 100, y});
        plot.Text(qtext::Format("%2d", h), r.left - 600, y + 100, r.left, y - 100, single);
    }
    plot.Text(qprint::PrintString(qprint::kStrElevationAxis), r.left - 800, r.top + 600, r.left + 200, r.top, single);

    // In print preview no clip is selected, as on the dial's pages.
    const bool clip = !(ctx.preview && ctx.Printing());
    CartesianPaths(plot, ctx.dial, r, CartesianStyle{true, 0xF3F53F, nullptr}, clip, textFont, markFont);
    // Cleared only if it was set here; otherwise the wall's strips would still cut whatever is
    // drawn next.
    if (clip) c.SetClip(std::nullopt);
}

void PrintIlluminationPolarPage(qprint::PageContext& ctx) {
    const Plot plot{ctx.canvas, 1};
    qprint::PageFrame frame(ctx);
    frame.SelectPen(Pen::Solid(1, kBlack));
    if (!frame.BeginDrawingPage()) return;
    const PolarPlacement place = PolarPagePlacement(frame.Size().width, frame.Size().height);
    const Font textFont = MakeFont("Arial", 300);
    const Font markFont = MakeFont("Wingdings", 300);
    frame.SelectFont(textFont);
    const int x = place.xc, top = PolarPageCircleTop(place);
    // The headings hang on the top of the circle, not on the page, since the circle's size changes
    // with the page's shape. The lowest starts 1600 above it and so clears the "180" label, whose
    // box reaches 500.
    frame.DrawHeadingLines({plot.R(x, top + 2600, x, top + 2700), plot.R(x, top + 2100, x, top + 2200),
                            plot.R(x, top + 1600, x, top + 1700)},
                           qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextSingleLine | qcanvas::kTextNoClip);
    PolarBody(plot, ctx.dial, PolarStyle{true, 0x3FF5EF, 0xF3F53F},
              [&place](double a, double h) { return PolarPagePoint(place, a, h); }, textFont, markFont);
}

// Until this has run, sections 19 and 20 are not tied to these two page routines.
void RegisterIlluminationPages() {
    qprint::RegisterSectionRoutine(19, PrintIlluminationCartesianPage);
    qprint::RegisterSectionRoutine(20, PrintIlluminationPolarPage);
}

}  // namespace qcharts
