#include "render/LineFamilies.h"

#include <cmath>

#include "platform/text/Format.h"

namespace qview {
namespace {

using qcanvas::Point;
using qcanvas::Rect;

constexpr double kPi = 3.14159265358979323846;

qcanvas::ColorRef Colour(std::int32_t c) { return static_cast<qcanvas::ColorRef>(c); }

// Keeps the pen and brush in force when an element starts and puts them back at its end.
class ElementScope {
public:
    explicit ElementScope(DialDrawing& d)
        : d_(d), pen_(d.canvas.CurrentPen()), brush_(d.canvas.CurrentBrush()) {}
    // The same, then sets the text colour and the font of the element's labels.
    ElementScope(DialDrawing& d, std::int32_t textColor, const qcanvas::Font& font) : ElementScope(d) {
        d.canvas.SetTextColor(Colour(textColor));
        d.canvas.SetFont(font);
    }
    ~ElementScope() {
        d_.canvas.SetPen(pen_);
        d_.canvas.SetBrush(brush_);
    }

private:
    DialDrawing& d_;
    qcanvas::Pen pen_;
    qcanvas::Brush brush_;
};

bool StrictlyInside(const DialDrawing& d, const DialPoint& p) {
    return d.dial.XMin < p.X && p.X < d.dial.XMax && d.dial.YMin < p.Y && p.Y < d.dial.YMax;
}

// Whole/half turns of a family: calls draw(record, whole) for every record that is drawn.
template <class Fn>
void ForEachTurn(const DialDrawing& d, int first, int last, bool firstWhole, Fn draw) {
    for (int r = first; r <= last; ++r) {
        bool whole = (((r - first) % 2) == 0) == firstWhole;
        if (!whole && !d.dial.Mezzore) continue;
        draw(r, whole);
    }
}

std::string TwoDigits(int n) { return qtext::Format("%2d", n); }

// A family of CurveRecord lines (records 0 to `last`), drawn in an element scope with its text
// colour and the label font: optional extended lines first, then the lines, then the caller's
// label for each drawn record.
struct CurveFamily {
    CurveFamily(const CurveRecord* records_, int last_, std::int32_t textColor_, const qcanvas::Pen& wholePen_,
                const qcanvas::Pen& halfPen_)
        : records(records_), last(last_), textColor(textColor_), wholePen(wholePen_), halfPen(halfPen_) {}

    const CurveRecord* records;
    int first = 0;
    int last;
    int firstPoint = 0;
    int lastPoint = 94;
    bool firstWhole = true;
    std::int32_t textColor;
    qcanvas::Pen wholePen;
    qcanvas::Pen halfPen;
    // The extended lines pass through the first two points this test finds usable; none when empty.
    std::function<bool(const DialPoint&)> extendedUsable;
};

template <class LabelFn>
void DrawCurveFamily(DialDrawing& d, const DialRules& rules, const CurveFamily& f, LabelFn label) {
    ElementScope scope(d, f.textColor, d.kit.LabelFont);
    if (f.extendedUsable) {
        ForEachTurn(d, f.first, f.last, f.firstWhole, [&](int r, bool whole) {
            d.canvas.SetPen(whole ? d.kit.ExtendedHoursPen : d.kit.ExtendedHalfHoursPen);
            DrawExtendedLine(d, f.records[r].Points.data(), f.firstPoint, f.lastPoint, f.extendedUsable);
        });
    }
    ForEachTurn(d, f.first, f.last, f.firstWhole, [&](int r, bool whole) {
        d.canvas.SetPen(whole ? f.wholePen : f.halfPen);
        LineEnd end = DrawPolyline(d, f.records[r].Points.data(), f.firstPoint, f.lastPoint, rules.lit);
        label(f.records[r], whole, end);
    });
}

// A family numbered with its hour in two digits at the end of every whole line that ends lit;
// `reversed` numbers hour h as 24 - h.
void DrawHourFamily(DialDrawing& d, const DialRules& rules, const CurveFamily& f, bool reversed) {
    DrawCurveFamily(d, rules, f, [&](const CurveRecord& rec, bool whole, const LineEnd& end) {
        if (!whole || !end.lit) return;
        int h = static_cast<int>(rec.Value);
        DrawLeftLabel(d, TwoDigits(reversed ? 24 - h : h), 2, EndLabelBox(d, end.at));
    });
}

const DialPoint& PointOf(const DialPoint& p) { return p; }
const DialPoint& PointOf(const ElevationPoint& e) { return e.Point; }

// Polyline drawing of elements [first, last] of a line whose elements are, or hold, DialPoints;
// lit(element) says whether an element is lit.
template <class Element, class LitFn>
LineEnd TracePolyline(DialDrawing& d, const Element* elements, int first, int last, LitFn lit,
                      const PointHook& hook = {}) {
    LineEnd end;
    bool down = false;
    for (int i = first; i <= last; ++i) {
        const Element& e = elements[i];
        const DialPoint& p = PointOf(e);
        if (IsAbsent(p)) continue;
        Point at = d.P(p);
        bool isLit = lit(e);
        if (isLit) {
            if (down) {
                d.canvas.LineTo(at);
            } else {
                d.canvas.MoveTo(at);
                down = true;
            }
        } else {
            d.canvas.MoveTo(at);
            down = false;
        }
        end.present = true;
        end.at = at;
        if (hook) hook(p, at, isLit);
    }
    end.lit = down;
    return end;
}

std::function<bool(const DialPoint&)> UsableBy(const DialRules& rules, bool needAltitude) {
    PointTest lit = rules.lit;
    if (needAltitude)
        return [lit](const DialPoint& p) { return !IsAbsent(p) && lit(p) && p.Altitude >= 0; };
    return [lit](const DialPoint& p) { return !IsAbsent(p) && lit(p); };
}

}  // namespace

bool IsAbsent(const DialPoint& p) { return IsAbsentCoordinate(p.X, p.Y); }

LineEnd DrawPolyline(DialDrawing& d, const DialPoint* points, int first, int last, PointTest lit,
                     const PointHook& hook) {
    return TracePolyline(d, points, first, last, lit, hook);
}

void DrawExtendedLine(DialDrawing& d, const DialPoint* points, int first, int last,
                      const std::function<bool(const DialPoint&)>& usable) {
    const DialPoint* P = nullptr;
    const DialPoint* Q = nullptr;
    for (int i = first; i <= last && !Q; ++i) {
        if (!usable(points[i])) continue;
        if (!P) P = &points[i];
        else Q = &points[i];
    }
    if (!Q) return;
    double theta = kPi - std::atan2(Q->Y - P->Y, P->X - Q->X);
    if (std::fabs(theta - kPi / 2) < 1e-10 || std::fabs(theta - 3 * kPi / 2) < 1e-10) {
        d.canvas.MoveTo(d.P(Q->X, d.dial.YMin));
        d.canvas.LineTo(d.P(Q->X, d.dial.YMax));
        return;
    }
    double t = std::tan(theta);
    d.canvas.MoveTo(d.P(d.dial.XMin, Q->Y + t * (d.dial.XMin - Q->X)));
    d.canvas.LineTo(d.P(d.dial.XMax, Q->Y + t * (d.dial.XMax - Q->X)));
}

Rect EndLabelBox(const DialDrawing& d, Point at) {
    return Rect{at.x - 2 * d.u, at.y - 3 * d.u, at.x + 2 * d.u, at.y - 4 * d.v};
}

void DrawLeftLabel(DialDrawing& d, const std::string& text, std::size_t chars, const Rect& box) {
    d.canvas.DrawText(text.substr(0, chars), box, qcanvas::kTextVCenter | qcanvas::kTextNoClip);
}

void DrawCentredLabel(DialDrawing& d, const std::string& text, const Rect& box) {
    d.canvas.DrawText(text, box, qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextNoClip);
}

void IntervalLabels::After(DialDrawing& d, const LineEnd& end, bool whole, double hour, bool draw) {
    if (kept_ && end.lit && whole && (!sameColumnRule_ || at_.x != end.at.x) && draw) {
        Point mid{(at_.x + end.at.x) / 2, (at_.y + end.at.y) / 2};
        DrawCentredLabel(d, text_, Rect{mid.x, mid.y, mid.x, mid.y});
    }
    if (end.lit) {
        kept_ = true;
        at_ = end.at;
        text_ = RomanNumeral(static_cast<int>(hour) + 1);
    }
}

// ---- elements ----

void DrawDateLines(DialDrawing& d, const DialRules& rules) {
    ElementScope scope(d);
    const DialData& dial = d.dial;
    d.canvas.SetPen(d.kit.DayLinesPen);
    d.canvas.SetFont(d.kit.GlyphFont);
    d.canvas.SetTextColor(Colour(d.styles.DayLinesColor));
    const int lastSlot = dial.AdditionalDate ? 7 : 6;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        bool drawn = slot == 7 || ((slot == 0 || slot == 6) ? dial.Solstizi != 0
                                   : slot == 3             ? dial.Equinozi != 0
                                                           : dial.Altre != 0);
        if (!drawn) continue;
        std::string text;
        if (slot == 0) text = qtext::Format("%c", glyph::kCapricorn);
        else if (slot == 3) text = qtext::Format("%c  %c", glyph::kAries, glyph::kLibra);
        else if (slot == 6) text = qtext::Format("%c", glyph::kCancer);
        const auto& points = dial.DateLines[static_cast<std::size_t>(slot)].Points;
        int count = 99;
        bool down = false;
        for (int i = 0; i < 241; ++i) {
            const DialPoint& p = points[static_cast<std::size_t>(i)];
            Point at = d.P(p);
            if (!rules.dateUsable(p)) {
                d.canvas.MoveTo(at);
                down = false;
                continue;
            }
            if (!down) {
                d.canvas.MoveTo(at);
                down = true;
                if (i != 0) count = 0;
                continue;
            }
            d.canvas.LineTo(at);
            if (StrictlyInside(d, p)) ++count;
            if (count == 3 && !text.empty())
                DrawCentredLabel(d, text, Rect{at.x - 2 * d.u, at.y + 4 * d.u, at.x + 2 * d.u, at.y - 4 * d.v});
        }
    }
}

void DrawHorizonCurve(DialDrawing& d, const DialRules& rules) {
    if (!d.dial.Orizzonte) return;
    ElementScope scope(d);
    d.canvas.SetPen(d.kit.DayLinesPen);
    for (int r : {0, 24}) DrawPolyline(d, d.dial.TemporalCurves[static_cast<std::size_t>(r)].Points.data(), 0, 94, rules.lit);
}

void DrawItalianHours(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.OreItaliche && !dial.OreCampanile) return;
    CurveFamily f(dial.ItalianCurves.data(), 47, d.styles.ItalicHoursColor,
                  d.kit.ItalicHoursPen, d.kit.ItalicHalfHoursPen);
    f.firstWhole = dial.OreItaliche != 0;
    if (dial.ExtendLines) f.extendedUsable = UsableBy(rules, rules.extendedItalianAltitude && dial.Orizzonte);
    DrawHourFamily(d, rules, f, dial.ReverseItalic != 0);
}

void DrawBabylonianHours(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.OreBabilonesi) return;
    CurveFamily f(dial.BabylonianCurves.data(), 47, d.styles.BabilonicHoursColor,
                  d.kit.BabilonicHoursPen, d.kit.BabilonicHalfHoursPen);
    if (dial.ExtendLines) f.extendedUsable = UsableBy(rules, rules.extendedItalianAltitude && dial.Orizzonte);
    DrawHourFamily(d, rules, f, false);
}

void DrawTwilightHours(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.OreCrepuscolari) return;
    CurveFamily f(dial.TwilightCurves.data(), 47, d.styles.TwilightHoursColor,
                  d.kit.TwilightHoursPen, d.kit.TwilightHalfHoursPen);
    DrawHourFamily(d, rules, f, dial.ReverseItalic && dial.MorningEvening == 1);
}

void DrawTemporalHours(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.OreTemporali) return;
    CurveFamily f(dial.TemporalCurves.data(), 24, d.styles.TemporalHoursColor,
                  d.kit.TemporalHoursPen, d.kit.TemporalHalfHoursPen);
    IntervalLabels labels(rules.intervalSameColumn);
    DrawCurveFamily(d, rules, f, [&](const CurveRecord& rec, bool whole, const LineEnd& end) {
        labels.After(d, end, whole, rec.Value);
    });
}

void DrawAscendantLines(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.Ascendenti1 && !dial.Ascendenti2) return;
    ElementScope scope(d, d.styles.TemporalHoursColor, d.kit.GlyphFont);
    static const char kGlyphs[] = {glyph::kCapricorn, glyph::kAquarius, glyph::kPisces, glyph::kAries,
                                   glyph::kTaurus,    glyph::kGemini,   glyph::kCancer, glyph::kLeo,
                                   glyph::kVirgo,     glyph::kLibra,    glyph::kScorpio, glyph::kSagittarius,
                                   glyph::kCapricorn};
    auto usable = UsableBy(rules, false);
    struct Half {
        int on;
        int first, last;
        int glyphAt;
    };
    const Half halves[] = {{dial.Ascendenti1, 0, 47, 20}, {dial.Ascendenti2, 47, 94, 2}};
    if (dial.ExtendLines) {
        for (const Half& h : halves) {
            if (!h.on) continue;
            ForEachTurn(d, 0, 24, true, [&](int r, bool whole) {
                d.canvas.SetPen(whole ? d.kit.ExtendedHoursPen : d.kit.ExtendedHalfHoursPen);
                DrawExtendedLine(d, dial.AscendantCurves[static_cast<std::size_t>(r)].Points.data(), h.first, h.last, usable);
            });
        }
    }
    for (const Half& h : halves) {
        if (!h.on) continue;
        ForEachTurn(d, 0, 24, true, [&](int r, bool whole) {
            d.canvas.SetPen(whole ? d.kit.TemporalHoursPen : d.kit.TemporalHalfHoursPen);
            int count = 0;
            std::string text = qtext::Format("%c", kGlyphs[r / 2]);
            PointHook hook;
            if (whole) {
                hook = [&](const DialPoint& p, Point at, bool lit) {
                    if (!lit) return;
                    if (StrictlyInside(d, p)) ++count;
                    if (count == h.glyphAt) DrawCentredLabel(d, text, Rect{at.x, at.y, at.x, at.y});
                };
            }
            DrawPolyline(d, dial.AscendantCurves[static_cast<std::size_t>(r)].Points.data(), h.first, h.last, rules.lit, hook);
        });
    }
}

void DrawEclipticLines(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.Eclittiche1 && !dial.Eclittiche2) return;
    ElementScope scope(d, d.styles.TwilightHoursColor, d.kit.LabelFont);
    struct Half {
        int on;
        int first, last;
        bool labels;
    };
    const Half halves[] = {{dial.Eclittiche1, 0, 47, true}, {dial.Eclittiche2, 47, 94, !dial.Eclittiche1}};
    for (const Half& h : halves) {
        if (!h.on) continue;
        IntervalLabels labels(rules.intervalSameColumn);
        ForEachTurn(d, 0, 24, true, [&](int r, bool whole) {
            d.canvas.SetPen(whole ? d.kit.TwilightHoursPen : d.kit.TwilightHalfHoursPen);
            LineEnd end = DrawPolyline(d, dial.EclipticCurves[static_cast<std::size_t>(r)].Points.data(), h.first, h.last, rules.lit);
            labels.After(d, end, whole, dial.EclipticCurves[static_cast<std::size_t>(r)].Value, h.labels);
        });
    }
}

void DrawAzimuthLines(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.LineeAzimut) return;
    CurveFamily f(dial.AzimuthCurves.data(), 36, d.styles.BabilonicHoursColor,
                  d.kit.BabilonicHoursPen, d.kit.BabilonicHalfHoursPen);
    if (dial.ExtendLines) f.extendedUsable = UsableBy(rules, false);
    DrawCurveFamily(d, rules, f, [&](const CurveRecord& rec, bool whole, const LineEnd& end) {
        if (!whole || !end.lit) return;
        int a = static_cast<int>(rec.Value);
        DrawCentredLabel(d, qtext::Format("%4d", a), EndLabelBox(d, end.at));
    });
}

void DrawElevationLines(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.LineeAltezza) return;
    ElementScope scope(d, d.styles.ItalicHoursColor, d.kit.LabelFont);
    // The records hold ElevationPoint; draw their DialPoint parts by the polyline rule.
    auto drawCurve = [&](const ElevationCurveRecord& rec, bool needValid) {
        return TracePolyline(d, rec.Points.data(), 0, 360, [&](const ElevationPoint& e) {
            return rules.lit(e.Point) && (!needValid || e.Valid != 0);
        });
    };
    if (dial.ExtendLines) {
        ForEachTurn(d, 0, 18, true, [&](int r, bool whole) {
            d.canvas.SetPen(whole ? d.kit.ExtendedHoursPen : d.kit.ExtendedHalfHoursPen);
            drawCurve(dial.ElevationCurves[static_cast<std::size_t>(r)], false);
        });
    }
    ForEachTurn(d, 0, 18, true, [&](int r, bool whole) {
        d.canvas.SetPen(whole ? d.kit.ItalicHoursPen : d.kit.ItalicHalfHoursPen);
        const ElevationCurveRecord& rec = dial.ElevationCurves[static_cast<std::size_t>(r)];
        LineEnd end = drawCurve(rec, true);
        if (!whole || !end.lit) return;
        Point at = end.at;
        DrawLeftLabel(d, TwoDigits(static_cast<int>(rec.Value)), 2,
                      Rect{at.x - 2 * d.u, at.y + d.v, at.x + 2 * d.u, at.y - d.v});
    });
}

void DrawFrenchHours(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.OreFrancesi) return;
    CurveFamily f(dial.FrenchCurves.data(), 47, d.styles.FrenchHoursColor,
                  d.kit.FrenchHoursPen, d.kit.FrenchHalfHoursPen);
    if (dial.ExtendLines) f.extendedUsable = UsableBy(rules, false);
    DrawHourFamily(d, rules, f, false);
}

void DrawLemniscates(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.Lemniscata_tutte && !dial.Lemniscata_12) return;
    ElementScope scope(d);
    d.canvas.SetFont(d.kit.LabelFont);
    d.canvas.SetTextColor(Colour(d.styles.FrenchHoursColor));
    int first = 0, last = 47;
    if (dial.Lemniscata_12) {
        first = last = 2 * dial.LemniscataHour + (dial.LemniscataHalfHour ? 1 : 0);
        if (first < 0 || first > 48) return;  // a damaged hour: nothing to draw
    }
    const int dayFirst = dial.Lemniscata_inv_prim ? -11 : 171;
    const int dayEnd = dial.Lemniscata_est_aut ? 355 : 172;
    int turn = 0;
    for (int r = first; r <= last; ++r, ++turn) {
        bool whole = turn % 2 == 0;
        if (!whole && !dial.Mezzore) continue;
        const HourLineRecord& rec = dial.FrenchLines[static_cast<std::size_t>(r)];
        d.canvas.SetPen(whole ? d.kit.FrenchHoursPen : d.kit.FrenchHalfHoursPen);
        bool down = false;
        for (int day = dayFirst; day < dayEnd; ++day) {
            const DialPoint& p = rec.Analemma[static_cast<std::size_t>(day < 0 ? day + 365 : day)];
            Point at = d.P(p);
            if (rules.lit(p)) {
                if (down) d.canvas.LineTo(at);
                else {
                    d.canvas.MoveTo(at);
                    down = true;
                }
            } else {
                d.canvas.MoveTo(at);
                down = false;
            }
        }
        if (whole && (dial.Lemniscata_inv_prim || dial.Lemniscata_est_aut) && !dial.OreFrancesi &&
            rules.lit(rec.DatePoints[6])) {
            int h = static_cast<int>(rec.Hour);
            bool wholeHour = rec.Hour == static_cast<double>(h);
            std::string text = wholeHour ? TwoDigits(h) : qtext::Format("%2d.5", h);
            DrawLeftLabel(d, text, wholeHour ? 2 : 4, EndLabelBox(d, d.P(rec.Analemma[171])));
        }
    }
}

void DrawNoonLine(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    const auto& noon = dial.TemporalCurves[12].Points;
    if (!dial.Campana || !rules.lit(noon[0])) return;
    ElementScope scope(d);
    d.canvas.SetPen(d.kit.BellPen);
    d.canvas.MoveTo(d.P(noon[0]));
    Point end = d.P(noon[94]);
    d.canvas.LineTo(end);
    d.canvas.SetFont(d.kit.GlyphFont);
    d.canvas.SetTextColor(Colour(d.styles.BellColor));
    DrawCentredLabel(d, qtext::Format("%c", glyph::kBell), Rect{end.x, end.y - 10 * d.u, end.x, end.y - 10 * d.v});
}

void DrawStandardFamilies(DialDrawing& d, const DialRules& rules) {
    DrawDateLines(d, rules);
    DrawHorizonCurve(d, rules);
    DrawItalianHours(d, rules);
    DrawBabylonianHours(d, rules);
    DrawTwilightHours(d, rules);
    DrawTemporalHours(d, rules);
    DrawAscendantLines(d, rules);
    DrawEclipticLines(d, rules);
    DrawAzimuthLines(d, rules);
    DrawElevationLines(d, rules);
    DrawFrenchHours(d, rules);
    DrawLemniscates(d, rules);
    if (rules.noonLine) DrawNoonLine(d, rules);
}

}  // namespace qview
