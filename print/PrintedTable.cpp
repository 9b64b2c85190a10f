/*
 * Draws a ruled table from a layout and its cell texts, and turns numbers, hours and points into
 * such texts. Horizontal rules count downward from 0 at the top, band k lies between rules k and k
 * + 1, and one helper gives a rule's y for grid and cells alike. The grid goes first, then header
 * texts, spans and data rows.
 */
#include "print/PrintedTable.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Format.h"

namespace qprint {

namespace {

void Line(qcanvas::Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo({x1, y1});
    canvas.LineTo({x2, y2});
}

}  // namespace

void DrawTable(qcanvas::Canvas& canvas, const TableLayout& layout, const TableCells& cells, int topRule) {
    const int head = layout.headerRows;
    const int top = PageRuleY(topRule);
    const int headHeight = layout.headerRowHeight > 0 ? layout.headerRowHeight : layout.rowHeight;
    // With two header rows of 500 and data rows of 350 under a top of -2000, rule 2 falls at -3000
    // and rule 3 at -3350.
    const auto RuleY = [&](int k) {
        return k <= head ? top - headHeight * k : top - headHeight * head - layout.rowHeight * (k - head);
    };
    const int bands = head + static_cast<int>(cells.rows.size());
    const int left = layout.Left();
    const int right = layout.Right();
    const int bottom = RuleY(bands);
    // At least 1, because the loop below takes a remainder by it.
    const int record = std::max(1, layout.recordRows);
    for (int k = 0; k <= bands; ++k) {
        int from = left;
        const int split = layout.splitHeaderRows > 0 ? layout.splitHeaderRows : head;
        if (k > 0 && k < split) from = layout.edges[layout.headerRuleFromEdge];
        // With two header rows and records of three, rules 3 and 4 are shortened and rule 5 runs
        // the full width.
        if (k > head && (k - head) % record != 0) from = layout.edges[layout.recordRuleFromEdge];
        Line(canvas, from, RuleY(k), right, RuleY(k));
        if (layout.doubleRecordTops && k > head && k < bands && (k - head) % record == 0)
            Line(canvas, left, RuleY(k) - kDoubleRule, right, RuleY(k) - kDoubleRule);
    }
    if (layout.ruleDoubles.empty()) {
        Line(canvas, left, RuleY(0) - kDoubleRule, right, RuleY(0) - kDoubleRule);
        Line(canvas, left, RuleY(head) - kDoubleRule, right, RuleY(head) - kDoubleRule);
        Line(canvas, left, bottom + kDoubleRule, right, bottom + kDoubleRule);
    }
    for (const RuleDouble& d : layout.ruleDoubles) {
        // With 12 bands, -1 becomes rule 12, the bottom, and -3 becomes rule 10.
        const int k = d.rule >= 0 ? d.rule : bands + 1 + d.rule;
        if (k < 0 || k > bands) continue;
        Line(canvas, left, RuleY(k) + d.offset, right, RuleY(k) + d.offset);
    }
    for (const VerticalRule& rule : layout.rules) {
        const int x = layout.edges[rule.edge];
        const int from = rule.full ? RuleY(0) : RuleY(rule.fromRule);
        Line(canvas, x, from, x, bottom);
        for (int d : rule.doubles) Line(canvas, x + d, from, x + d, bottom);
    }

    // y grows upward, so the rectangle's top is the larger value. Columns 2 to 3 reach from
    // edges[2] to edges[4].
    const auto cell = [&](int first, int last, int band, int toBand, const std::string& text, unsigned flags) {
        if (text.empty()) return;
        canvas.DrawText(text, {layout.edges[first], RuleY(band), layout.edges[last + 1], RuleY(toBand + 1)}, flags);
    };
    for (const HeaderSpan& h : cells.head1) cell(h.first, h.last, 0, 0, h.text, h.flags);
    // Too few texts leave the last columns blank and surplus ones are dropped; the data rows
    // behave alike.
    for (int c = 0; c < static_cast<int>(cells.head2.size()) && c < layout.Columns(); ++c)
        cell(c, c, 1, 1, cells.head2[c], kCellFlags);
    for (const SpanCell& s : cells.spans) cell(s.first, s.last, s.fromBand, s.toBand, s.text, kCellFlags);
    for (int i = 0; i < static_cast<int>(cells.rows.size()); ++i)
        for (int c = 0; c < static_cast<int>(cells.rows[i].size()) && c < layout.Columns(); ++c)
            cell(c, c, head + i, head + i, cells.rows[i][c], kCellFlags);
}

std::string FormatTableNumber(double value, double bound) {
    // NaN fails the comparison and takes the exponent form, as does 12345, written 1E+04. A value
    // of -0.04 formats as -0.0 and then loses its sign.
    return std::fabs(value) < bound ? qtext::WithoutNegativeZeros(qtext::Format("%3.1f", value))
                                    : qtext::Format("%.E", value);
}

std::string FormatHourLabel(double hour) {
    const int whole = static_cast<int>(hour);
    // Any fraction yields ":30", so the hour must be a whole or a half one.
    return qtext::Format("%2d", whole) + (hour == whole ? ":00" : ":30");
}

std::pair<double, double> CoordinateValues(const DialData& dial, const DialPoint& p, int showCoordParam) {
    if (showCoordParam == 0) return {p.X, p.Y};
    const bool vertical = qtables::GroupOfType(dial.DialType) == qtables::TypeGroup::Vertical;
    // With Declination 20 and Azimuth -5 a vertical dial gives 15, the other types -5.
    return {vertical ? dial.Declination + p.Azimuth : p.Azimuth, p.Altitude};
}

CoordinatePair PointCoordinates(const DialData& dial, const DialPoint& p, int showCoordParam, double bound) {
    const auto [first, second] = CoordinateValues(dial, p, showCoordParam);
    return {FormatTableNumber(first, bound), FormatTableNumber(second, bound)};
}

}  // namespace qprint
