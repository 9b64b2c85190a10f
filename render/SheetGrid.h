#pragma once
// The grid of 1:X sheets laid over the drawing window. A sheet is 98 % of the printable area in
// each direction at k hundredths of a millimetre per dial unit; the columns start at XMin and
// the rows at YMin (drawn at the top), each edge the previous one plus a sheet, while it lies
// below XMax (YMax). Sheets are numbered row by row from the top left, and only sheets 1 to 999
// can be numbered, selected or printed. The screen's grid, the right mouse button, the 1:X print
// and `qtool sheets` all go through this one object, so that a sheet has the same number and the
// same place everywhere. A sheet size that is zero, negative or not finite (or a window that a
// sheet cannot cross in `kMaxEdges` steps) gives an empty grid: nothing is walked. No wx.
#include <array>
#include <cstdint>
#include <vector>

struct DialData;

namespace qrender {

// Hundredths of a millimetre per dial unit: factor x 1000 in centimetres, x 2540 in inches.
double SheetScale(double factor, int unit);

// One sheet's width and height in dial units from a printable area in hundredths of a
// millimetre: |trunc(0.98 x W)| / k.
struct SheetSize {
    double width = 0;
    double height = 0;
};
SheetSize SheetSizeOf(double printableWidth, double printableHeight, double k);

// A sheet of the grid: its number (from 1), column and row (from 0) and its corner at the
// smallest coordinates (left, top), in dial units.
struct Sheet {
    int number = 0;
    int column = 0;
    int row = 0;
    double left = 0;
    double top = 0;
};

// The view's origin that puts a sheet 1 % of the printable area in from the top-left corner of
// the printed page, with the dial mapped at zoom 1 and scale k.
struct SheetOrigin {
    int x = 0;
    int y = 0;
};

class SheetGrid {
public:
    static constexpr int kMaxSheets = 999;
    // More column or row edges than this make no grid (a sheet too small for the window).
    static constexpr int kMaxEdges = 100000;

    SheetGrid() = default;
    SheetGrid(double xMin, double xMax, double yMin, double yMax, double pageWidth, double pageHeight);
    SheetGrid(const DialData& dial, double pageWidth, double pageHeight);

    bool Empty() const { return columns_.empty() || rows_.empty(); }
    double PageWidth() const { return pageWidth_; }
    double PageHeight() const { return pageHeight_; }
    int Columns() const { return static_cast<int>(columns_.size()); }
    int Rows() const { return static_cast<int>(rows_.size()); }
    // Every sheet of the grid, also those numbered 1000 and above.
    std::int64_t SheetCount() const { return static_cast<std::int64_t>(columns_.size()) * rows_.size(); }
    // The sheets that carry a number: min(SheetCount, 999).
    int NumberedSheets() const;
    const std::vector<double>& ColumnEdges() const { return columns_; }
    const std::vector<double>& RowEdges() const { return rows_; }

    // Sheet `number` (1 .. NumberedSheets()); a sheet with number 0 when there is none.
    Sheet SheetNumber(int number) const;
    // The separators: x = XMin + j x PageWidth up to and including XMax, and the same for y.
    std::vector<double> VerticalSeparators() const;
    std::vector<double> HorizontalSeparators() const;

    // The right mouse button's rule: for a dial point strictly inside the window, the sheet of
    // the first column whose right edge is at or beyond x and the first row whose bottom edge is
    // at or beyond y; 0 outside the window or on a sheet numbered 1000 or more.
    int SheetAt(double x, double y) const;

    // The print's origin for `sheet` at k units per dial unit (the 1:X print maps at zoom 1,
    // scale k): the offsets add trunc(PageWidth x k) per column and trunc(PageHeight x k) per
    // row, and the margin is the sheet's size over 98.
    SheetOrigin PrintOrigin(const Sheet& sheet, double k) const;

    // Clears the selections of the numbers above the last sheet, up to 999.
    void ForgetMissing(std::array<int, 1000>& selected) const;

private:
    double xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0;
    double pageWidth_ = 0, pageHeight_ = 0;
    std::vector<double> columns_, rows_;
};

// The selected sheets that exist, in number order.
std::vector<Sheet> SelectedSheets(const SheetGrid& grid, const std::array<int, 1000>& selected);

}  // namespace qrender
