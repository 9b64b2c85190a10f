/*
 * Turns a window and a sheet size into ascending column and row edges when the grid is built;
 * numbering, hit testing and print origins all read those two lists afterwards. Both lists are
 * filled or both are empty, so an empty grid has no numbered sheets and its queries return zero or
 * nothing. The free functions at the top supply the scale and the sheet size that callers feed in.
 */
#include "render/SheetGrid.h"

#include <cmath>

#include "astro/AstroMath.h"
#include "dial/DialData.h"

namespace qrender {
namespace {

// 1/98: the sheet's margin on the printed page as a share of the sheet.
constexpr double kOneOver98 = 0.01020408163265306;

bool UsableSize(double size) { return size > 0 && std::isfinite(size); }

// Edges from `from` by repeated addition while below `to`; none when more than kMaxEdges
// would be needed, or when adding a sheet no longer moves the edge.
std::vector<double> Edges(double from, double to, double size) {
    std::vector<double> edges;
    if (!UsableSize(size) || !std::isfinite(from) || !std::isfinite(to)) return edges;
    for (double e = from; e < to; e += size) {
        // The second test stops an endless loop: when `size` is too small beside `e`, the sum
        // rounds back to `e`.
        if (static_cast<int>(edges.size()) == SheetGrid::kMaxEdges || (!edges.empty() && e <= edges.back()))
            return {};
        edges.push_back(e);
    }
    return edges;
}

// Separators at from + j x size, up to and including `to`.
std::vector<double> Separators(double from, double to, double size, bool any) {
    std::vector<double> lines;
    if (!any) return lines;
    for (int j = 0; j <= SheetGrid::kMaxEdges; ++j) {
        // Multiplied rather than accumulated, and `to` itself counts: from 0 to 30 by 10 gives 0,
        // 10, 20, 30, where Edges stops at 20.
        const double at = from + j * size;
        if (!(at <= to)) break;
        lines.push_back(at);
    }
    return lines;
}

}  // namespace

double SheetScale(double factor, int unit) { return factor * (unit ? 2540.0 : 1000.0); }

SheetSize SheetSizeOf(double printableWidth, double printableHeight, double k) {
    // For a width of 19500 and k = 1000: 19110 / 1000 = 19.11 dial units. A zero k gives infinity
    // or NaN, which Edges turns into an empty grid.
    return SheetSize{std::abs(TruncToInt(0.98 * printableWidth)) / k,
                     std::abs(TruncToInt(0.98 * printableHeight)) / k};
}

SheetGrid::SheetGrid(double xMin, double xMax, double yMin, double yMax, double pageWidth, double pageHeight)
    : xMin_(xMin), xMax_(xMax), yMin_(yMin), yMax_(yMax), pageWidth_(pageWidth), pageHeight_(pageHeight) {
    columns_ = Edges(xMin, xMax, pageWidth);
    rows_ = Edges(yMin, yMax, pageHeight);
    if (columns_.empty() || rows_.empty()) columns_.clear(), rows_.clear();
}

SheetGrid::SheetGrid(const DialData& dial, double pageWidth, double pageHeight)
    : SheetGrid(dial.XMin, dial.XMax, dial.YMin, dial.YMax, pageWidth, pageHeight) {}

int SheetGrid::NumberedSheets() const {
    const std::int64_t count = SheetCount();
    return count < kMaxSheets ? static_cast<int>(count) : kMaxSheets;
}

Sheet SheetGrid::SheetNumber(int number) const {
    // Must precede the modulo: on an empty grid NumberedSheets() is 0, so every number leaves here
    // before a division by zero columns.
    if (number < 1 || number > NumberedSheets()) return Sheet{};
    // With 4 columns, number 6 gives column 1, row 1.
    const int column = (number - 1) % Columns();
    const int row = (number - 1) / Columns();
    return Sheet{number, column, row, columns_[static_cast<std::size_t>(column)], rows_[static_cast<std::size_t>(row)]};
}

std::vector<double> SheetGrid::VerticalSeparators() const { return Separators(xMin_, xMax_, pageWidth_, !Empty()); }

std::vector<double> SheetGrid::HorizontalSeparators() const {
    return Separators(yMin_, yMax_, pageHeight_, !Empty());
}

int SheetGrid::SheetAt(double x, double y) const {
    if (Empty() || !(xMin_ < x && x < xMax_ && yMin_ < y && y < yMax_)) return 0;
    int column = 0, row = 0;
    while (column + 1 < Columns() && columns_[static_cast<std::size_t>(column)] + pageWidth_ < x) ++column;
    while (row + 1 < Rows() && rows_[static_cast<std::size_t>(row)] + pageHeight_ < y) ++row;
    // Inverse of SheetNumber, in 64 bits because rows times columns can exceed an int.
    const std::int64_t number = static_cast<std::int64_t>(row) * Columns() + column + 1;
    return number <= kMaxSheets ? static_cast<int>(number) : 0;
}

SheetOrigin SheetGrid::PrintOrigin(const Sheet& sheet, double k) const {
    const double zoom = 1.0;
    // The offsets grow by whole units per sheet, as the walk over the grid adds them.
    const double xoff = static_cast<double>(sheet.column) * TruncToInt(pageWidth_ * zoom * k);
    const double yoff = static_cast<double>(sheet.row) * TruncToInt(pageHeight_ * zoom * k);
    // Only x is negated. For a scaled width and height of 1000.6, column 2 and row 2 give 2000 -
    // 10.21, hence -1989 and 1989.
    return SheetOrigin{-TruncToInt(xoff - pageWidth_ * zoom * k * kOneOver98),
                       TruncToInt(yoff - pageHeight_ * zoom * k * kOneOver98)};
}

void SheetGrid::ForgetMissing(std::array<int, 1000>& selected) const {
    // Sheet n lives in slot n - 1, so the array's last slot is never touched.
    for (int n = NumberedSheets() + 1; n <= kMaxSheets; ++n) selected[static_cast<std::size_t>(n - 1)] = 0;
}

std::vector<Sheet> SelectedSheets(const SheetGrid& grid, const std::array<int, 1000>& selected) {
    std::vector<Sheet> sheets;
    for (int n = 1; n <= grid.NumberedSheets(); ++n)
        if (selected[static_cast<std::size_t>(n - 1)]) sheets.push_back(grid.SheetNumber(n));
    return sheets;
}

}  // namespace qrender
