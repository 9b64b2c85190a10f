// Dial types 5 and 6, the analemmatic dials: no hour lines, but an ellipse of hour points and a
// date scale on which the movable gnomon stands. Three things are drawn, in this order: the
// ellipse (every date-line slot holds the same ellipse, each with the sun of its date), the hour
// points with their numbers, and the date scale's dots with the glyphs of the solstices and the
// equinoxes. The horizontal dial (5) asks the sun's altitude whether a point is lit, the vertical
// one (6) the sun's azimuth against its wall; only the vertical one clips at a horizon.
#include <algorithm>
#include <cmath>
#include <optional>

#include "dial/HorizonLine.h"
#include "dial/LitTest.h"
#include "platform/text/Format.h"
#include "render/DialRenderers.h"

namespace qrender {
namespace {

using qcanvas::Point;
using qcanvas::Rect;

class AnalemmaticRenderer {
public:
    explicit AnalemmaticRenderer(DialDrawing& d)
        : d_(d), dial_(d.dial), onWall_(d.dial.DialType == DialKind::VerticalAnalemmatic), slots_(d.dial.AdditionalDate ? 8 : 7) {}

    void Draw() {
        if (onWall_ && dial_.Orizzonte) ClipAtHorizon();
        DrawEllipse();
        DrawHourPoints();
        if (onWall_) ClipToWindow();
        DrawDateScale();
    }

private:
    // Only with `Orizzonte` does the sun's position hide anything: on the ground a sun below the
    // horizon (the tables' horizon, so that a sun on it, at sunrise, sunset or the midnight sun's
    // lowest, is drawn where the tables list it), on a wall a sun behind it.
    bool Lit(const DialPoint& p) const { return qdial::AnalemmaticPointLit(dial_, p); }

    // On the ground every slot draws the ellipse as soon as one date switch is on; on a wall only
    // the slots the date switches draw.
    bool SlotDrawn(int slot) const {
        return onWall_ ? qdial::DateSlotDrawn(dial_, slot) : qdial::AnyDateSwitch(dial_);
    }

    // Whether any part of the dot about `at` lies in the window, its edges included.
    bool DotInWindow(const Rect& window, Point at) const {
        const Rect dot = DotBox(at, d_.u, d_.v / 3.0);
        return std::min(dot.left, dot.right) <= std::max(window.left, window.right) &&
               std::min(window.left, window.right) <= std::max(dot.left, dot.right) &&
               std::min(dot.top, dot.bottom) <= std::max(window.top, window.bottom) &&
               std::min(window.top, window.bottom) <= std::max(dot.top, dot.bottom);
    }
    static Point NearestInWindow(const Rect& window, Point at) {
        return Point{std::clamp(at.x, std::min(window.left, window.right), std::max(window.left, window.right)),
                     std::clamp(at.y, std::min(window.top, window.bottom), std::max(window.top, window.bottom))};
    }

    void SetClip(const Rect& clip) {
        d_.rendererClip = clip;
        if (!d_.PrintPreview()) d_.canvas.SetClip(clip);
    }

    // The wall's horizon: nothing above the scale point of the local summer solstice.
    void ClipAtHorizon() {
        SetClip(Rect{d_.X(dial_.XMin), d_.Y(std::max(dial_.YMin, qdial::AnalemmaticWallHorizonY(dial_))),
                     d_.X(dial_.XMax), d_.Y(std::max(dial_.YMax, 0.0))});
    }
    void ClipToWindow() { SetClip(d_.dialRect); }

    void DrawEllipse() {
        ElementScope scope(d_);
        d_.canvas.SetPen(d_.kit.DayLinesPen);
        for (int slot = 0; slot < slots_; ++slot) {
            if (!SlotDrawn(slot)) continue;
            const auto& points = dial_.DateLines[static_cast<std::size_t>(slot)].Points;
            PolylinePen pen;
            // Point 0 starts the line whenever it is present (on a wall: and lit).
            const DialPoint& first = points[0];
            if (!IsAbsent(first) && (!onWall_ || Lit(first))) pen.Step(d_.canvas, d_.P(first), true);
            for (std::size_t i = 1; i < points.size(); ++i) {
                const DialPoint& p = points[i];
                if (IsAbsent(p)) pen.down = false;  // never drawn: only lifts the pen
                else pen.Step(d_.canvas, d_.P(p), Lit(p));
            }
        }
    }

    // Every present date point of an hour is the same hour point with the sun of one date: the
    // point is drawn when one of them is lit, and numbered at the last present one, or at the
    // last drawn one when that is not drawn in the window; a dot drawn even in part inside the
    // window keeps its number, its text kept inside the window and hung from the dot's nearest
    // point there; a point drawn only outside the window gets no number.
    void DrawHourPoints() {
        if (!dial_.OreFrancesi) return;
        ElementScope scope(d_, d_.styles.FrenchHoursColor, d_.kit.LabelFont);
        const int numberHalfHeight = 4 * d_.v / 6;
        const Rect window = LabelWindow(d_);
        FamilyTexts texts;
        const auto drawPoints = [&](DialDrawing& on) {
            for (int i = 0; i <= 48; ++i) {
                const bool whole = i % 2 == 0;
                on.canvas.SetPen(whole ? d_.kit.FrenchHoursPen : d_.kit.FrenchHalfHoursPen);
                if (!whole && !dial_.Mezzore) continue;
                const HourLineRecord& rec = dial_.FrenchLines[static_cast<std::size_t>(i)];
                bool drawn = false;
                Point last;
                std::optional<Point> drawnInside;
                for (int j = 0; j < 7; ++j) {
                    const DialPoint& p = rec.DatePoints[static_cast<std::size_t>(j)];
                    if (IsAbsent(p)) continue;
                    last = d_.P(p);
                    if (!Lit(p)) continue;
                    DrawDot(on, last);
                    drawn = true;
                    if (DotInWindow(window, last)) drawnInside = last;
                }
                const std::optional<Point> label = drawn && DotInWindow(window, last) ? last : drawnInside;
                if (whole && i != 0 && label) {
                    const std::string text = qtext::Format("%2d", static_cast<int>(rec.Hour));
                    const Rect box = BoxAbout(*label, -2 * d_.u, -numberHalfHeight, 2 * d_.u, numberHalfHeight);
                    texts.Number(d_, NearestInWindow(window, *label), window, box,
                                 NumberBox(d_, NearestInWindow(window, *label), box, text, true), text,
                                 text.size(), true);
                }
            }
        };
        texts.Draw(d_, drawPoints);
    }

    // Where the gnomon stands on each date; a gnomon drawn 0 wide hides the whole scale.
    void DrawDateScale() {
        ElementScope scope(d_);
        d_.canvas.SetPen(d_.kit.GnomonPen);
        d_.canvas.SetBrush(d_.kit.BlackBrush);
        const bool visible = d_.kit.GnomonPen.width != 0;
        for (int slot = 0; slot < slots_; ++slot) {
            const ScalePoint& s = dial_.AnalemmaticScale[static_cast<std::size_t>(slot)];
            const Point at = d_.P(s.X, s.Y);
            if (visible) DrawDot(d_, at);
            d_.canvas.SetFont(d_.kit.GlyphFont);
            std::string text;
            if (slot == 0) text = qtext::Format("%c", glyph::kCapricorn);
            else if (slot == 3) text = qtext::Format("%c      %c", glyph::kAries, glyph::kLibra);
            else if (slot == 6) text = qtext::Format("%c", glyph::kCancer);
            const Rect anchor = BoxAbout(at, slot == 3 ? 0 : -10 * d_.u, 2 * d_.v, slot == 3 ? 0 : -10 * d_.u, 2 * d_.v);
            d_.canvas.SetTextColor(static_cast<qcanvas::ColorRef>(d_.styles.GnomonColor));
            if (visible && !text.empty()) DrawCentredLabel(d_, text, anchor);
        }
    }

    DialDrawing& d_;
    const DialData& dial_;
    const bool onWall_;
    const int slots_;
};

}  // namespace

void RenderAnalemmaticDial(DialDrawing& d) { AnalemmaticRenderer(d).Draw(); }

}  // namespace qrender
