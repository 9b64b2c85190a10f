// Dial type 12, the single-thread dial: a thread from P1, over the origin at the height
// `Style_P1_z`, to P2, over (`Style_P2_x`, `Style_P2_y`), on a plane of any declination and
// inclination. Every hour line is a curve through the whole year (3,650 points a tenth of a day
// apart, visited in the direction `Data1A12` chooses) and every date line a curve through one day
// (2,410 points). A point is lit when the sun stands in front of the plane; two consecutive lit
// points are joined only when they lie within 10 dial units of each other in x and in y, which
// breaks a curve where it leaves the plane and comes back. Dates are labelled "1/1" .. "31/12".
// No horizon clip, no extended lines, no lemniscates, no noon line.
#include <cmath>

#include "astro/AstroMath.h"
#include "platform/text/Format.h"
#include "render/DialRenderers.h"

namespace qrender {
namespace {

using qcanvas::Point;
using qcanvas::Rect;

constexpr int kYearPoints = 3650;
constexpr int kDayPoints = 2410;
constexpr double kJoinLimit = 10;  // dial units, per axis

// One polyline under the joining rule.
class Joiner {
public:
    explicit Joiner(DialDrawing& d) : d_(d) {}

    // Handles one point; returns true when it drew a segment to it. An absent point is neither
    // moved to nor drawn: it only becomes the previous point, so no segment reaches or leaves
    // it. A present point that is not lit is moved to and lifts the pen; a lit one is joined
    // when the pen is down and the step is short and sound, otherwise moved to; either way the
    // pen goes down.
    bool Add(const DialPoint& p, bool lit) {
        bool drawn = false;
        if (!IsAbsent(p)) {
            const Point at = d_.P(p);
            if (!lit) {
                d_.canvas.MoveTo(at);
                down_ = false;
            } else {
                drawn = down_ && Joinable(p);
                if (drawn) d_.canvas.LineTo(at);
                else d_.canvas.MoveTo(at);
                down_ = true;
            }
            lastAt_ = at;
        }
        previousX_ = p.X;
        previousY_ = p.Y;
        return drawn;
    }
    // Starts a line at `p` without testing it: moved to when lit (pen down), else only remembered.
    void Start(const DialPoint& p, bool lit) {
        down_ = false;
        if (lit && !IsAbsent(p)) {
            d_.canvas.MoveTo(d_.P(p));
            down_ = true;
        }
        previousX_ = p.X;
        previousY_ = p.Y;
    }
    void Reset() {
        down_ = false;
        previousX_ = previousY_ = 1e30;
    }
    Point LastAt() const { return lastAt_; }

private:
    bool Joinable(const DialPoint& p) const {
        return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(previousX_) && std::isfinite(previousY_) &&
               std::fabs(previousX_ - p.X) <= kJoinLimit && std::fabs(previousY_ - p.Y) <= kJoinLimit &&
               std::fabs(p.X) <= 1e10 && std::fabs(p.Y) <= 1e10;
    }

    DialDrawing& d_;
    bool down_ = false;
    double previousX_ = 1e30;
    double previousY_ = 1e30;
    Point lastAt_;
};

class SingleThreadRenderer {
public:
    explicit SingleThreadRenderer(DialDrawing& d)
        : d_(d),
          dial_(d.dial),
          plane_(d.dial.Inclination, d.dial.Declination),
          forward_(d.dial.Data1A12 != 0) {}

    void Draw() {
        DrawThread();
        if (dial_.DrawTriangle) DrawStyleOutline();
        DrawDateLines();
        DrawCurves(dial_.OreItaliche || dial_.OreCampanile, dial_.MonoItalianCurves.data(), 47,
                   dial_.OreItaliche != 0, d_.styles.ItalicHoursColor, d_.kit.ItalicHoursPen,
                   d_.kit.ItalicHalfHoursPen, LabelKind::Hour, dial_.ReverseItalic != 0);
        DrawCurves(dial_.OreBabilonesi, dial_.MonoBabylonianCurves.data(), 47, true, d_.styles.BabilonicHoursColor,
                   d_.kit.BabilonicHoursPen, d_.kit.BabilonicHalfHoursPen, LabelKind::Hour, false);
        DrawCurves(dial_.OreCrepuscolari, dial_.MonoTwilightCurves.data(), 47, true, d_.styles.TwilightHoursColor,
                   d_.kit.TwilightHoursPen, d_.kit.TwilightHalfHoursPen, LabelKind::Hour,
                   dial_.ReverseItalic && dial_.MorningEvening == 1);
        DrawCurves(dial_.OreTemporali, dial_.MonoTemporalCurves.data(), 24, true, d_.styles.TemporalHoursColor,
                   d_.kit.TemporalHoursPen, d_.kit.TemporalHalfHoursPen, LabelKind::Numeral, false);
        DrawAscendantLines();
        DrawCurves(dial_.Eclittiche1 || dial_.Eclittiche2, dial_.MonoEclipticCurves.data(), 24, true,
                   d_.styles.TwilightHoursColor, d_.kit.TwilightHoursPen, d_.kit.TwilightHalfHoursPen,
                   LabelKind::Numeral, false);
        DrawCurves(dial_.LineeAzimut, dial_.MonoAzimuthCurves.data(), 36, true, d_.styles.BabilonicHoursColor,
                   d_.kit.BabilonicHoursPen, d_.kit.BabilonicHalfHoursPen, LabelKind::Azimuth, false);
        DrawElevationLines();
        DrawCurves(dial_.OreFrancesi, dial_.MonoFrenchCurves.data(), 47, true, d_.styles.FrenchHoursColor,
                   d_.kit.FrenchHoursPen, d_.kit.FrenchHalfHoursPen, LabelKind::Hour, false);
    }

private:
    bool Lit(const DialPoint& p) const { return (!dial_.Orizzonte || p.Altitude > 0) && plane_.Lights(p, false); }

    // Point i of the walk over a year: forward from 1 January or backward, as `Data1A12` says.
    int YearIndex(int i, bool forward) const { return forward ? i : kYearPoints - 1 - i; }

    // The projection of the thread on the plane, from the origin to the foot of P2.
    void DrawThread() {
        ElementScope scope(d_);
        d_.canvas.SetPen(d_.kit.GnomonPen);
        d_.canvas.SetBrush(d_.kit.BlackBrush);
        if (d_.kit.GnomonPen.width == 0) return;
        const Point foot = d_.P(dial_.Style_P2_x, dial_.Style_P2_y);
        d_.canvas.MoveTo(d_.P(0.0, 0.0));
        d_.canvas.LineTo(foot);
        DrawDot(d_, foot);
        StandingStyle(d_, d_.P(0.0, 0.0), foot);
        StandingMark(d_, DotBoxAbout(d_, foot));
    }

    // The thread laid flat into the plane about its projection.
    void DrawStyleOutline() {
        ElementScope scope(d_);
        d_.canvas.SetPen(d_.kit.PagesPen);
        const double sd = DegToRad(dial_.SubstileDistance);
        const double px = std::cos(sd), py = -std::sin(sd);
        const double L = dial_.OrthoStileLength, z1 = dial_.Style_P1_z;
        const double x2 = dial_.Style_P2_x, y2 = dial_.Style_P2_y;
        d_.canvas.MoveTo(d_.P(0.0, 0.0));
        d_.canvas.LineTo(d_.P(z1 * px, z1 * py));
        d_.canvas.LineTo(d_.P(x2 + L * px, y2 + L * py));
        d_.canvas.LineTo(d_.P(x2, y2));
        d_.canvas.LineTo(d_.P(0.0, 0.0));
    }

    // The day lines of the first of every month and of 31 December, and the additional date's;
    // each labelled where it has run its third segment inside the window.
    void DrawDateLines() {
        ElementScope scope(d_, d_.styles.DayLinesColor, d_.kit.LabelFont);
        d_.canvas.SetPen(d_.kit.DayLinesPen);
        const int lines = dial_.AdditionalDate ? 14 : 13;
        Joiner line(d_);
        for (int k = 0; k < lines; ++k) {
            const auto& points = dial_.MonoDateLines[static_cast<std::size_t>(k)].Points;
            const std::string text = DateLabel(k);
            int count = 0;
            line.Start(points[0], Lit(points[0]));
            for (int i = 1; i < kDayPoints; ++i) {
                const DialPoint& p = points[static_cast<std::size_t>(i)];
                if (!line.Add(p, Lit(p))) continue;
                if (StrictlyInsideWindow(dial_, p)) ++count;
                if (count == 3 && !text.empty()) {
                    const Point at = line.LastAt();
                    DrawStandingLabel(d_, text, BoxAbout(at, -2 * d_.u, 4 * d_.u, 2 * d_.u, -4 * d_.v));
                }
            }
        }
        // The sunrise and sunset lines, in the order of the year whatever `Data1A12` says.
        if (dial_.Orizzonte) {
            for (int r : {0, 24}) {
                const auto& points = dial_.MonoTemporalCurves[static_cast<std::size_t>(r)].Points;
                line.Reset();
                for (const DialPoint& p : points) line.Add(p, p.Altitude > -0.1 && plane_.Lights(p, false));
            }
        }
    }

    std::string DateLabel(int k) const {
        switch (k) {
            case 0: return "1/1";
            case 3: return "1/4";
            case 6: return "1/7";
            case 9: return "1/10";
            case 12: return "31/12";
            case 13: return qtext::Format("%d/%d", dial_.AdditionalDay, dial_.AdditionalMonth);
            default: return {};
        }
    }

    enum class LabelKind { Hour, Numeral, Azimuth };

    // Walks every point of a year-long curve; `end` says the last point that was not absent,
    // whether it was lit, and where the line's number goes. onLit(point, at) follows every lit
    // point.
    template <class Element, class OnLit>
    void WalkYear(Joiner& line, const Element* points, bool forward, LineEnd& end, OnLit onLit) const {
        LabelAnchor label(LabelWindow(d_));
        for (int i = 0; i < kYearPoints; ++i) {
            const auto& e = points[YearIndex(i, forward)];
            const DialPoint& p = PointOf(e);
            if (IsAbsent(p)) {
                line.Add(p, false);
                continue;
            }
            const bool lit = Lit(p);
            const bool drawn = line.Add(p, lit);
            label.Add(line.LastAt(), drawn);
            end = LineEnd{true, lit, line.LastAt(), std::nullopt};
            if (lit) onLit(p, end.at);
        }
        end.label = label.At(end.lit ? std::optional<Point>(end.at) : std::nullopt);
        end.labelOwn = end.label && end.lit && *end.label == end.at;
    }
    static const DialPoint& PointOf(const DialPoint& p) { return p; }
    static const DialPoint& PointOf(const ElevationPoint& e) { return e.Point; }

    // Whole and half records alternate, the first one whole when `firstWhole`; a half record
    // needs `Mezzore`. draw(record, whole, line) walks it with a fresh polyline.
    template <class Fn>
    void ForEachRecord(int last, bool firstWhole, const qcanvas::Pen& wholePen, const qcanvas::Pen& halfPen,
                       Fn draw) {
        bool whole = firstWhole;
        for (int r = 0; r <= last; ++r, whole = !whole) {
            d_.canvas.SetPen(whole ? wholePen : halfPen);
            if (!whole && !dial_.Mezzore) continue;
            Joiner line(d_);
            draw(r, whole, line);
        }
    }

    void DrawCurves(bool on, const MonoCurveRecord* records, int last, bool firstWhole, std::int32_t textColor,
                    const qcanvas::Pen& wholePen, const qcanvas::Pen& halfPen, LabelKind kind, bool reversed) {
        ElementScope scope(d_, textColor, d_.kit.LabelFont);
        if (!on) return;
        IntervalLabels numerals(true);
        FamilyTexts texts;
        // A number kept inside the window and clear of the family's others.
        const auto number = [&](const std::string& text, Point at, bool centred) {
            const Rect box = EndLabelBox(d_, at);
            texts.Number(d_, at, LabelWindow(d_), box, NumberBox(d_, at, box, ShownText(text, 2, centred), centred),
                         text, 2, centred);
        };
        // The records walked by `on`, their numbers asked for on this drawing.
        const auto drawRecords = [&](SingleThreadRenderer& on) {
            on.ForEachRecord(last, firstWhole, wholePen, halfPen, [&](int r, bool whole, Joiner& line) {
                const MonoCurveRecord& rec = records[r];
                LineEnd end;
                on.WalkYear(line, rec.Points.data(), forward_, end, [](const DialPoint&, Point) {});
                const int value = static_cast<int>(rec.Value);
                switch (kind) {
                    case LabelKind::Numeral:
                        numerals.After(d_, end, whole, rec.Value);
                        break;
                    case LabelKind::Hour:
                        if (whole && end.label) number(qtext::Format("%2d", reversed ? 24 - value : value), *end.label, false);
                        break;
                    case LabelKind::Azimuth:
                        if (whole && end.label && !RepeatsAzimuthZero(0, r))
                            number(qtext::Format("%4d", value), *end.label, true);
                        break;
                }
            });
        };
        const auto draw = [&](DialDrawing& on) {
            SingleThreadRenderer renderer(on);
            drawRecords(renderer);
        };
        if (kind == LabelKind::Numeral) numerals.Draw(d_, draw);
        else texts.Draw(d_, draw);
    }

    // The zodiac glyph of a whole record at its 20th lit point inside the window; no end label.
    void DrawAscendantLines() {
        ElementScope scope(d_, d_.styles.TemporalHoursColor, d_.kit.GlyphFont);
        if (!dial_.Ascendenti1 && !dial_.Ascendenti2) return;
        ForEachRecord(24, true, d_.kit.TemporalHoursPen, d_.kit.TemporalHalfHoursPen,
                      [&](int r, bool whole, Joiner& line) {
                          const std::string text = qtext::Format("%c", AscendantGlyph(r));
                          int count = 0;
                          LineEnd end;
                          WalkYear(line, dial_.MonoAscendantCurves[static_cast<std::size_t>(r)].Points.data(), forward_,
                                   end, [&](const DialPoint& p, Point at) {
                                       if (StrictlyInsideWindow(dial_, p)) ++count;
                                       if (whole && count == 20) DrawCentredLabel(d_, text, Rect{at.x, at.y, at.x, at.y});
                                   });
                      });
    }

    // Each altitude has a morning and an afternoon branch; the second is walked back the other
    // way on the same polyline, so the two join where their ends meet. Only the first is labelled.
    // The numbers stand among the drawing's texts as every family's do.
    void DrawElevationLines() {
        ElementScope scope(d_, d_.styles.ItalicHoursColor, d_.kit.LabelFont);
        if (!dial_.LineeAltezza) return;
        FamilyTexts texts;
        texts.Draw(d_, [&](DialDrawing& on) {
            SingleThreadRenderer renderer(on);
            renderer.ForEachRecord(18, true, d_.kit.ItalicHoursPen, d_.kit.ItalicHalfHoursPen,
                                   [&](int r, bool whole, Joiner& line) {
                const MonoElevationCurveRecord& rec = dial_.MonoElevationCurves[static_cast<std::size_t>(r)];
                LineEnd end;
                const auto nothing = [](const DialPoint&, Point) {};
                renderer.WalkYear(line, rec.Branches[0].Points.data(), forward_, end, nothing);
                if (whole && end.label) {
                    const std::string text = qtext::Format("%2d", static_cast<int>(rec.Branches[0].Value));
                    const Rect box = EndLabelBox(d_, *end.label);
                    texts.Number(d_, *end.label, LabelWindow(d_), box, NumberBox(d_, *end.label, box, text, true), text,
                                 text.size(), true);
                }
                renderer.WalkYear(line, rec.Branches[1].Points.data(), !forward_, end, nothing);
            });
        });
    }

    DialDrawing& d_;
    const DialData& dial_;
    const PlaneFacing plane_;
    const bool forward_;
};

}  // namespace

void RenderSingleThreadDial(DialDrawing& d) { SingleThreadRenderer(d).Draw(); }

}  // namespace qrender
