#pragma once
// The printed table engine. A printed table is a layout (column edges, which vertical rules
// run the full height and which start under the first header row, their 25-unit doubles, the
// font height) and its cells (header spans, column headers, one row of texts per data row).
// One renderer draws every table: the grid in the frame's pen, then the cells, each centred in
// its column and band and never clipped. A table page is a layout plus a cell builder; add the
// next page by writing its layouts as data and its builder, never a second renderer.
//
// Geometry (0.01 mm, y up): rule k at y = -2000 - 350 k (the row height is the layout's); bands
// 0 and 1 are the header rows (a layout may have more), band 2 + i data row i. Extra rules 25
// inside the top, under the headers and above the bottom. A layout may group its data rows into
// records of several sub-rows (the rules inside a record start at a column edge, a label cell
// spans the record) and double the top of every record. A table may stand at any rule T of the
// page (its top at y = -2000 - 350 T), so several tables share a page; its header rows may have
// a height of their own, and it may place the second lines of its rules elsewhere. No wx.
#include <string>
#include <utility>
#include <vector>

#include "dial/DialData.h"
#include "platform/canvas/Canvas.h"
#include "tables/LightTests.h"

namespace qprint {

inline constexpr int kTableTop = -2000;
inline constexpr int kRowHeight = 350;
inline constexpr int kDoubleRule = 25;

// A vertical rule at a column edge: full height, or from the rule between the header rows
// down; `doubles` are the offsets of its second (or further) lines.
struct VerticalRule {
    int edge;
    bool full;
    std::vector<int> doubles;
    int fromRule = 1;  // where a rule that is not full starts
};

// The second line of a horizontal rule: the rule's index from the table's top (a negative
// index counts from the bottom, -1 being the bottom rule) and its offset (y up: negative is
// below).
struct RuleDouble {
    int rule;
    int offset;
};

struct TableLayout {
    std::vector<int> edges;  // column k runs from edges[k] to edges[k + 1]
    std::vector<VerticalRule> rules;
    int fontHeight = 300;
    // The rule between the two header rows starts at this edge (0: full width).
    int headerRuleFromEdge = 0;
    // With more header rows: the rules inside the first this many start there (0: all of them).
    int splitHeaderRows = 0;
    int rowHeight = 350;
    int headerRows = 2;
    // Data rows per record, and the edge where the rules inside a record start.
    int recordRows = 1;
    int recordRuleFromEdge = 0;
    // A second rule 25 below the top of every record, not only under the headers.
    bool doubleRecordTops = false;
    // The height of the header rows (0: the row height).
    int headerRowHeight = 0;
    // The second lines of the horizontal rules (none given: 25 inside the top, under the header
    // rows and above the bottom).
    std::vector<RuleDouble> ruleDoubles = {};

    int Left() const { return edges.front(); }
    int Right() const { return edges.back(); }
    int Columns() const { return static_cast<int>(edges.size()) - 1; }
};

// The flags of every header and body cell: centred both ways on one line, not clipped.
inline constexpr unsigned kCellFlags =
    qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextSingleLine | qcanvas::kTextNoClip;

struct HeaderSpan {
    int first;  // columns first..last
    int last;
    std::string text;
    unsigned flags = kCellFlags;  // a header written its own way (a wrapped title)
};

// A cell over columns first..last and bands fromBand..toBand (a label across a record's rows,
// a header over several header rows).
struct SpanCell {
    int first, last;
    int fromBand, toBand;
    std::string text;
};

struct TableCells {
    std::vector<HeaderSpan> head1;
    std::vector<std::string> head2;  // one per column ("" for none)
    std::vector<std::vector<std::string>> rows;  // rows[i][column]
    std::vector<SpanCell> spans;  // drawn after the header rows, before the data rows
};

// Draws the grid of `layout` with one data row per row of `cells`, and the cells, with the
// canvas's current pen and font; the table's top rule is rule `topRule` of the page.
void DrawTable(qcanvas::Canvas& canvas, const TableLayout& layout, const TableCells& cells, int topRule = 0);
// The y of rule k of the page (-2000 - 350 k).
constexpr int PageRuleY(int k) { return kTableTop - kRowHeight * k; }

// The number rule: "%3.1f" below `bound` in absolute value, "%.E" from it on (also for an
// undefined value); a value that rounds to zero without a sign, as the table window writes it.
std::string FormatTableNumber(double value, double bound = 10000);
// " 7:30" / "12:00": the whole hours "%2d", then ":00" or ":30".
std::string FormatHourLabel(double hour);

// The light test a printed table applies to a date or month point of each type group.
inline constexpr qtables::GroupTests kPrintedLightTests =
    qtables::WithTest(qtables::kStandardLightTests, qtables::TypeGroup::Inclined,
                      qdial::LitTest::ElevationOver(qdial::LitTest::DialPlane::Inclined));
// The test of the curve points searched for the intercepts: the table window's.
inline constexpr const qtables::GroupTests& kPrintedInterceptTests = qtables::kStandardInterceptTests;

// A point's coordinate pair as the table shows it: x and y, or (switch set) azimuth and
// altitude; the vertical dials measure the azimuth from the meridian (Declination + Azimuth).
struct CoordinatePair {
    std::string first, second;
};
std::pair<double, double> CoordinateValues(const DialData& dial, const DialPoint& p, int showCoordParam);
CoordinatePair PointCoordinates(const DialData& dial, const DialPoint& p, int showCoordParam,
                                double bound = 10000);

}  // namespace qprint
