#include "print/PrintedTable.h"

#include <cmath>

#include "platform/text/Format.h"

namespace qprint {

namespace {

int RuleY(int k) { return kTableTop - kRowHeight * k; }

void Line(qcanvas::Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo({x1, y1});
    canvas.LineTo({x2, y2});
}

}  // namespace

void DrawTable(qcanvas::Canvas& canvas, const TableLayout& layout, const TableCells& cells) {
    const int bands = 2 + static_cast<int>(cells.rows.size());
    const int left = layout.Left();
    const int right = layout.Right();
    const int bottom = RuleY(bands);
    for (int k = 0; k <= bands; ++k) {
        const int from = k == 1 ? layout.edges[layout.headerRuleFromEdge] : left;
        Line(canvas, from, RuleY(k), right, RuleY(k));
    }
    Line(canvas, left, RuleY(0) - kDoubleRule, right, RuleY(0) - kDoubleRule);
    Line(canvas, left, RuleY(2) - kDoubleRule, right, RuleY(2) - kDoubleRule);
    Line(canvas, left, bottom + kDoubleRule, right, bottom + kDoubleRule);
    for (const VerticalRule& rule : layout.rules) {
        const int x = layout.edges[rule.edge];
        const int top = rule.full ? RuleY(0) : RuleY(1);
        Line(canvas, x, top, x, bottom);
        for (int d : rule.doubles) Line(canvas, x + d, top, x + d, bottom);
    }

    const unsigned flags =
        qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextSingleLine | qcanvas::kTextNoClip;
    const auto cell = [&](int first, int last, int band, const std::string& text) {
        if (text.empty()) return;
        canvas.DrawText(text, {layout.edges[first], RuleY(band), layout.edges[last + 1], RuleY(band + 1)}, flags);
    };
    for (const HeaderSpan& h : cells.head1) cell(h.first, h.last, 0, h.text);
    for (int c = 0; c < static_cast<int>(cells.head2.size()) && c < layout.Columns(); ++c)
        cell(c, c, 1, cells.head2[c]);
    for (int i = 0; i < static_cast<int>(cells.rows.size()); ++i)
        for (int c = 0; c < static_cast<int>(cells.rows[i].size()) && c < layout.Columns(); ++c)
            cell(c, c, 2 + i, cells.rows[i][c]);
}

std::string FormatTableNumber(double value, double bound) {
    return std::fabs(value) < bound ? qtext::Format("%3.1f", value) : qtext::Format("%.E", value);
}

std::string FormatHourLabel(double hour) {
    const int whole = static_cast<int>(hour);
    return qtext::Format("%2d", whole) + (hour == whole ? ":00" : ":30");
}

CoordinatePair PointCoordinates(const DialData& dial, const DialPoint& p, int showCoordParam, double bound) {
    if (showCoordParam == 0) return {FormatTableNumber(p.X, bound), FormatTableNumber(p.Y, bound)};
    const bool vertical = qtables::GroupOfType(dial.DialType) == qtables::TypeGroup::Vertical;
    const double azimuth = vertical ? dial.Declination + p.Azimuth : p.Azimuth;
    return {FormatTableNumber(azimuth, bound), FormatTableNumber(p.Altitude, bound)};
}

}  // namespace qprint
