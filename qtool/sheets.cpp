// qtool sheets: the 1:X sheet grid of a project, the right mouse button's sheet under dial
// points, and the 1:X print of the selected sheets.
//   qtool sheets (FILE.qdl | NAME=VALUE ...) [--factor F] [--unit cm|in] [--printable W H]
//                [--select N,...] [--hit X Y]... [OUT.pdf|OUT.txt]
// Writes "size PW PH" (dial units), "grid COLUMNS ROWS SHEETS", then "sheet N COLUMN ROW LEFT
// TOP ORIGINX ORIGINY" for sheets 1 to 999 (column and row from 0, the corner at the smallest
// coordinates, the print's origin), and "hit X Y N" (or "none") per --hit. OUT.pdf prints the
// selected sheets as the 1:X print does, one page per sheet in number order, titled
// "Quadrelio"; OUT.txt lists their primitives, each page after "page N sheet M". The factor is
// 1 cm unless given; the printable area is that of qtool print (20000 x 28700).
#include <cstdio>

#include "dial/DialData.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "print/ScaledPrint.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"
#include "qtool/PrintedPages.h"

namespace {

int Fail(const char* text, const std::string& detail = {}) {
    std::fprintf(stderr, "qtool sheets: %s%s\n", text, detail.c_str());
    return 2;
}

struct Options {
    double factor = 1.0;
    int unit = 0;
    qcanvas::Extent printable{20000, 28700};
    std::vector<int> selected;
    std::vector<std::pair<double, double>> hits;
};

int TakeOptions(std::vector<std::string>& args, Options& o) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--factor") {
            if (!hasValue || !qtool::ParseDouble(args[++i], o.factor)) return Fail("--factor needs a number");
            if (!(o.factor >= 0.001 && o.factor <= 10000)) return Fail("--factor: 0.001 to 10000");
        } else if (a == "--unit") {
            if (!hasValue) return Fail("--unit needs cm or in");
            const std::string unit = args[++i];
            if (unit != "cm" && unit != "in") return Fail("--unit: cm or in");
            o.unit = unit == "in" ? 1 : 0;
        } else if (a == "--printable") {
            if (const int status = qtool::TakePrintableArea("sheets", args, i, o.printable)) return status;
        } else if (a == "--select") {
            if (!hasValue) return Fail("--select needs a list of sheet numbers");
            const int status = qtool::ForEachListedNumber(args[++i], [&o](int n, const std::string& item) {
                if (n < 1 || n > qrender::SheetGrid::kMaxSheets) return Fail("--select: sheets 1 to 999, not ", item);
                o.selected.push_back(n);
                return 0;
            });
            if (status) return status;
        } else if (a == "--hit") {
            double x = 0, y = 0;
            if (i + 2 >= args.size() || !qtool::ParseDouble(args[i + 1], x) || !qtool::ParseDouble(args[i + 2], y))
                return Fail("--hit needs X and Y in dial units");
            o.hits.emplace_back(x, y);
            i += 2;
        } else {
            rest.push_back(a);
        }
    }
    args = rest;
    return 0;
}

int Run(const std::vector<std::string>& commandLine) {
    std::vector<std::string> args = commandLine;
    Options o;
    if (const int status = TakeOptions(args, o)) return status;
    qtool::ProjectArguments project("sheets", args);
    if (const int status = project.Load()) return status;
    if (project.Left() > 1) return Fail("expected at most one OUT.pdf or OUT.txt");
    const std::string out = project.Left() > 0 ? project.Take() : std::string();
    if (!out.empty() && !out.ends_with(".pdf") && !out.ends_with(".txt"))
        return Fail("the output must end in .pdf or .txt");
    project.ReportComputeMessage();

    qprint::ScaledPrintJob job;
    job.dial = &project.Dial();
    job.printable = o.printable;
    job.printerStyles = DefaultPrinterSettings();
    job.view.PrintScaleFactor = o.factor;
    job.view.PrintScaleUnit = o.unit;
    job.view.ShowPages = 1;
    for (int n : o.selected) job.view.SelectedPages[static_cast<std::size_t>(n - 1)] = 1;

    const qrender::SheetGrid grid = job.Grid();
    const double k = job.Scale();
    std::printf("size %s %s\n", qtool::FullDouble(grid.PageWidth()).c_str(), qtool::FullDouble(grid.PageHeight()).c_str());
    std::printf("grid %d %d %lld\n", grid.Columns(), grid.Rows(), static_cast<long long>(grid.SheetCount()));
    for (int n = 1; n <= grid.NumberedSheets(); ++n) {
        const qrender::Sheet s = grid.SheetNumber(n);
        const qrender::SheetOrigin origin = grid.PrintOrigin(s, k);
        std::printf("sheet %d %d %d %s %s %d %d\n", n, s.column, s.row, qtool::FullDouble(s.left).c_str(),
                    qtool::FullDouble(s.top).c_str(), origin.x, origin.y);
    }
    for (const auto& [x, y] : o.hits) {
        const int n = grid.SheetAt(x, y);
        std::printf("hit %s %s %s\n", qtool::FullDouble(x).c_str(), qtool::FullDouble(y).c_str(),
                    n ? std::to_string(n).c_str() : "none");
    }
    if (out.empty()) return 0;

    const std::vector<int> pages = job.Pages();
    if (pages.empty()) return Fail("no selected sheet to print (--select N,...)"), 1;
    const auto draw = [&](qcanvas::Canvas& canvas, int n) { qprint::DrawScaledSheet(canvas, job, n); };
    if (out.ends_with(".txt")) {
        const auto header = [&](std::size_t index) {
            return "page " + std::to_string(index + 1) + " sheet " + std::to_string(pages[index]);
        };
        return qtool::WriteRecordedPages("sheets", out, o.printable, pages, header, draw);
    }
    if (!qcanvas::StartWxForDrawing()) return 1;
    return qtool::WritePdfPages("sheets", out, o.printable, pages, draw, "Quadrelio");
}

}  // namespace

QTOOL_COMMAND("sheets",
              "(FILE.qdl | NAME=VALUE ...) [--factor F] [--unit cm|in] [--printable W H] [--select N,...] "
              "[--hit X Y]... [OUT.pdf|OUT.txt]",
              "the 1:X sheet grid (size, grid, each sheet's place and print origin), the sheet under dial "
              "points, and the selected sheets printed at scale (.pdf) or as primitives (.txt)",
              Run);
