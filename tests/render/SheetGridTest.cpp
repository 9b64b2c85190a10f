// The 1:X sheet grid: sizes, edges, numbering, the right button's sheet and the print origins.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/SheetGrid.h"

using qrender::SheetGrid;

namespace {

// A printable area of 20000 x 28000 at 1 cm a dial unit over the window -50 .. 50, -15 .. 50.
SheetGrid ExampleGrid(double k = 1000.0) {
    const qrender::SheetSize size = qrender::SheetSizeOf(20000, 28000, k);
    return SheetGrid(-50, 50, -15, 50, size.width, size.height);
}

}  // namespace

TEST(SheetGrid, ExampleOfEighteenSheets) {
    const SheetGrid grid = ExampleGrid();
    EXPECT_DOUBLE_EQ(grid.PageWidth(), 19.6);
    EXPECT_DOUBLE_EQ(grid.PageHeight(), 27.44);
    ASSERT_EQ(grid.Columns(), 6);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.SheetCount(), 18);
    const double left[] = {-50, -30.4, -10.8, 8.8, 28.4, 48.0};
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(grid.ColumnEdges()[c], left[c], 1e-12) << c;
    const double top[] = {-15, 12.44, 39.88};
    for (int r = 0; r < 3; ++r) EXPECT_NEAR(grid.RowEdges()[r], top[r], 1e-12) << r;

    const qrender::Sheet eight = grid.SheetNumber(8);
    EXPECT_EQ(eight.column, 1);
    EXPECT_EQ(eight.row, 1);
    const qrender::SheetOrigin origin = grid.PrintOrigin(eight, 1000.0);
    EXPECT_EQ(origin.x, -19400);
    EXPECT_EQ(origin.y, 27160);
    // The sheet's corner on the page, by the dial mapping at zoom 1 and scale k.
    EXPECT_EQ(static_cast<int>((eight.left - -50) * 1000.0 + origin.x), 200);
    EXPECT_EQ(static_cast<int>(origin.y - (eight.top - -15) * 1000.0), -280);
    EXPECT_EQ(grid.SheetNumber(19).number, 0);
}

TEST(SheetGrid, InchesGiveSmallerSheetsAndMoreOfThem) {
    const SheetGrid grid = ExampleGrid(2540.0);
    EXPECT_DOUBLE_EQ(grid.PageWidth(), 19600 / 2540.0);
    EXPECT_DOUBLE_EQ(grid.PageHeight(), 27440 / 2540.0);
    EXPECT_EQ(grid.Columns(), 13);  // 100 / 7.716 = 12.96
    EXPECT_EQ(grid.Rows(), 7);      // 65 / 10.803 = 6.02
    EXPECT_EQ(grid.SheetCount(), 91);
    EXPECT_DOUBLE_EQ(qrender::SheetScale(1.0, 1), 2540.0);
    EXPECT_DOUBLE_EQ(qrender::SheetScale(2.5, 0), 2500.0);
}

TEST(SheetGrid, OnlyTheFirst999SheetsAreNumbered) {
    const SheetGrid grid(0, 40, 0, 40, 0.5, 0.5);  // 80 x 80 sheets
    EXPECT_EQ(grid.SheetCount(), 6400);
    EXPECT_EQ(grid.NumberedSheets(), 999);
    EXPECT_EQ(grid.SheetNumber(999).row, 12);
    EXPECT_EQ(grid.SheetNumber(999).column, 38);
    EXPECT_EQ(grid.SheetNumber(1000).number, 0);
    // Sheets from 1000 on get separators but can not be hit.
    EXPECT_EQ(grid.VerticalSeparators().size(), 81u);
    EXPECT_EQ(grid.SheetAt(19.2, 6.2), 999);
    EXPECT_EQ(grid.SheetAt(19.7, 6.2), 0);
    std::array<int, 1000> selected{};
    selected[998] = 1;
    grid.ForgetMissing(selected);
    EXPECT_EQ(selected[998], 1);
}

TEST(SheetGrid, RightClickRule) {
    const SheetGrid grid = ExampleGrid();
    struct Case {
        double x, y;
        int sheet;
    } cases[] = {
        {-50, 0, 0},             // on the window's left edge
        {0, -15, 0},             // on its top edge
        {50, 0, 0},              // on its right edge
        {-60, 0, 0},             // outside
        {-49.9, -14.9, 1},       // just inside the corner
        {-30.4, 0, 1},           // on the edge shared by sheets 1 and 2: the left sheet
        {-30.39, 12.44, 2},      // on the edge shared by rows 1 and 2: the upper row
        {-30.39, 12.45, 8},
        {49.9, 49.9, 18},        // the last sheet, which sticks out beyond the window
        {std::nan(""), 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.SheetAt(c.x, c.y), c.sheet) << c.x << ", " << c.y;
}

TEST(SheetGrid, UnusableSizesGiveNoGrid) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double sizes[][2] = {{0, 10}, {10, 0}, {-1, 10}, {nan, 10}, {10, nan}, {inf, 10}, {1e-300, 10}};
    for (const auto& s : sizes) {
        const SheetGrid grid(-50, 50, -15, 50, s[0], s[1]);
        EXPECT_TRUE(grid.Empty()) << s[0] << " x " << s[1];
        EXPECT_EQ(grid.SheetCount(), 0);
        EXPECT_EQ(grid.SheetAt(0, 0), 0);
        EXPECT_TRUE(grid.VerticalSeparators().empty());
    }
    // A window a sheet cannot cross: adding the sheet no longer moves the edge.
    EXPECT_TRUE(SheetGrid(1e20, 1e20 + 1e6, 0, 10, 1, 1).Empty());
    // An empty window.
    EXPECT_TRUE(SheetGrid(5, 5, 0, 10, 1, 1).Empty());
}

TEST(SheetGrid, SelectionsAboveTheLastSheetAreForgottenAndTheRestPrintInOrder) {
    const SheetGrid grid = ExampleGrid();
    std::array<int, 1000> selected{};
    for (int n : {9, 2, 5, 18, 19, 999}) selected[static_cast<std::size_t>(n - 1)] = 1;
    const auto sheets = qrender::SelectedSheets(grid, selected);
    ASSERT_EQ(sheets.size(), 4u);
    EXPECT_EQ(sheets[0].number, 2);
    EXPECT_EQ(sheets[1].number, 5);
    EXPECT_EQ(sheets[2].number, 9);
    EXPECT_EQ(sheets[3].number, 18);
    grid.ForgetMissing(selected);
    EXPECT_EQ(selected[17], 1);
    EXPECT_EQ(selected[18], 0);
    EXPECT_EQ(selected[998], 0);
    EXPECT_EQ(selected[999], 0);
}
