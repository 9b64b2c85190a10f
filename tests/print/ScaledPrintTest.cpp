// The 1:X print: the pages of the selected sheets in number order, each sheet at its place on
// the page, and qtool sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "../qtool/QtoolRun.h"
#include "dial/DialData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "print/ScaledPrint.h"

namespace {

struct Example {
    Example() {
        SetNewProjectDefaults(dial);
        dial.XMin = -50, dial.XMax = 50, dial.YMin = -15, dial.YMax = 50;
        dial.ComputeDial();
        dial.ParametersDefined = 1;
        job.dial = &dial;
        job.printable = {20000, 28000};
        job.printerStyles = DefaultPrinterSettings();
        job.view.ShowPages = 1;
    }
    DialData dial;
    qprint::ScaledPrintJob job;
};

}  // namespace

TEST(ScaledPrint, SelectedSheetsPrintInNumberOrderEachAtItsPlace) {
    Example e;
    for (int n : {9, 2, 5}) e.job.view.SelectedPages[static_cast<std::size_t>(n - 1)] = 1;
    e.job.view.Scale = 3.5;  // the view's own mapping is not the print's
    ASSERT_EQ(e.job.Pages(), (std::vector<int>{2, 5, 9}));
    // Each page outlines its own sheet 1 % in from the printable area's corner:
    // 19600 x 27440 units, from (200, -280).
    for (int n : e.job.Pages()) {
        qcanvas::RecordingCanvas canvas(e.job.printable, 2540.0 / 600, true);
        qprint::DrawScaledSheet(canvas, e.job, n);
        const std::string text = canvas.Text();
        EXPECT_NE(text.find("rectangle 200,-280,19800,-27720\n"), std::string::npos) << n;
        EXPECT_NE(text.find("\"" + std::to_string(n) + "\""), std::string::npos) << n;
        // The characters are FontPercentage thousandths of the dial's height on paper.
        EXPECT_NE(text.find("font \"Arial\" -"), std::string::npos);
    }
    EXPECT_DOUBLE_EQ(e.job.view.Scale, 3.5);
}

TEST(ScaledPrint, NothingToPrintWithoutAUsableSheet) {
    Example e;
    e.job.view.SelectedPages[0] = 1;
    e.job.printable = {0, 28000};
    EXPECT_TRUE(e.job.Pages().empty());
    qcanvas::RecordingCanvas canvas({20000, 28000}, 2540.0 / 600, true);
    qprint::DrawScaledSheet(canvas, e.job, 1);
    EXPECT_EQ(canvas.Text(), "");
}

TEST(QtoolSheets, ExampleGridHitsAndPages) {
    const std::string out = testing::TempDir() + "qtool-sheets.txt";
    std::remove(out.c_str());
    const auto run = qtooltest::RunQtool(
        "sheets", "XMin=-50 XMax=50 YMin=-15 YMax=50 --printable 20000 28000 --select 9,2,5 --hit -30.4 0 "
                  "--hit -50 0 " + out);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("size 19.600000000000001 27.440000000000001\ngrid 6 3 18\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\nsheet 8 1 1 -30.399999999999999 12.440000000000001 -19400 27160\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nhit -30.399999999999999 0 1\nhit -50 0 none\n"), std::string::npos);
    std::ifstream in(out);
    std::string line, pages;
    while (std::getline(in, line))
        if (line.rfind("page ", 0) == 0) pages += line + "\n";
    EXPECT_EQ(pages, "page 1 sheet 2\npage 2 sheet 5\npage 3 sheet 9\n");
    EXPECT_EQ(qtooltest::RunQtool("sheets", "XMin=-50 --factor 0").status, 2);
    EXPECT_EQ(qtooltest::RunQtool("sheets", "XMin=-50 --unit CM").status, 2);
}
