// qtool print: draws printed pages of a project as the print job does, on the recording canvas
// (.txt, one primitive per line), as pictures (.png) or as a PDF document (.pdf).
//   qtool print (FILE.qdl | NAME=VALUE ...) (SECTION | job) OUT.txt|OUT.png|OUT.pdf
//               [--landscape] [--azel] [--printable W H] [--boxes ID,...] [--pages A-B] [--dpi N]
// SECTION 0..25 draws that section's page. `job` runs the job model: the view's initial
// sections, or the sections of the boxes listed (as confirmed in the options dialog), pages
// A to B. A job's .txt writes each page after a line "page N section K"; its .png writes one
// picture per page, OUT-N.png. The printable area is 20000 x 28700 (A4 less 5 mm a side),
// swapped by --landscape.
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdio>
#include <filesystem>

#include "charts/illumination/IlluminationCharts.h"
#include "dial/DialData.h"
#include "platform/canvas/wx/WxCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "print/PrintJob.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"
#include "qtool/PrintedPages.h"
#include "render/RasterExport.h"
#include "render/ViewState.h"
#include "settings/UserSettings.h"

namespace {

struct Options {
    bool landscape = false;
    bool azel = false;
    qcanvas::Extent printable{20000, 28700};
    std::optional<qprint::BoxValues> boxes;  // confirmed as listed
    int from = 1, to = 9999;
    int dpi = 150;
};

// The result is always 2, the status for a wrong command line, so the parsing code can print and
// leave in one return statement. Run uses 1 for a job without sections and for a failed start of
// wx.
int Fail(const char* text, const std::string& detail = {}) {
    std::fprintf(stderr, "qtool print: %s%s\n", text, detail.c_str());
    return 2;
}

// Takes the options out of `args`, wherever they stand.
int TakeOptions(std::vector<std::string>& args, Options& o) {
    std::vector<std::string> rest;
    bool sized = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--landscape") {
            o.landscape = true;
        } else if (a == "--azel") {
            o.azel = true;
        } else if (a == "--printable") {
            if (const int status = qtool::TakePrintableArea("print", args, i, o.printable)) return status;
            // Remembers that the area came from the command line, so that --landscape leaves an
            // explicit width and height as they were given.
            sized = true;
        } else if (a == "--boxes") {
            if (!hasValue) return Fail("--boxes needs a list of box ids");
            // The boxes start at zero, so those not listed count as unchecked, and listing a box
            // twice changes nothing. An id without a box stops the list with status 2, before
            // o.boxes is set.
            qprint::BoxValues values{};
            const int status = qtool::ForEachListedNumber(args[++i], [&values](int box, const std::string& id) {
                const int index = qprint::BoxIndex(box);
                if (index < 0) return Fail("no print options box ", id);
                values[index] = 1;
                return 0;
            });
            if (status) return status;
            o.boxes = values;
        } else if (a == "--pages") {
            if (!hasValue) return Fail("--pages needs A-B");
            const std::string range = args[++i];
            // The text is split at the first dash: "2-5" gives from 2 and to 5. "4" has no dash,
            // "-5" and "3-" leave an empty half that ParseInt refuses, and "5-2" fails because the
            // end lies before the start.
            const auto dash = range.find('-');
            if (dash == std::string::npos || !qtool::ParseInt(range.substr(0, dash), o.from) ||
                !qtool::ParseInt(range.substr(dash + 1), o.to) || o.from < 1 || o.to < o.from)
                return Fail("--pages: a range A-B of pages from 1");
        } else if (a == "--dpi") {
            if (!hasValue || !qtool::ParseInt(args[++i], o.dpi)) return 2;
            if (o.dpi < 10 || o.dpi > 1200) return Fail("--dpi: 10 to 1200");
        } else {
            rest.push_back(a);
        }
    }
    // Swapping waits until every argument has been seen, so the order of --landscape and
    // --printable does not matter. The default 20000 x 28700 becomes 28700 x 20000.
    if (o.landscape && !sized) std::swap(o.printable.cx, o.printable.cy);
    args = rest;
    return 0;
}

// Puts the page number before a four-character extension: "dial.png" and 3 give "dial-3.png". The
// path must have at least four characters, which Run ensures by checking the ending before any
// picture is made.
std::string NumberedPath(const std::string& out, int page) {
    const std::string stem = out.substr(0, out.size() - 4);
    return stem + "-" + std::to_string(page) + out.substr(out.size() - 4);
}

int Run(const std::vector<std::string>& commandLine) {
    qcharts::RegisterIlluminationPages();
    std::vector<std::string> args = commandLine;
    Options o;
    // The options must come out before ProjectArguments sees the list, because it looks for the
    // project at the front and Run then expects exactly two arguments after it.
    if (const int status = TakeOptions(args, o)) return status;
    qtool::ProjectArguments project("print", args);
    if (const int status = project.Load()) return status;
    const DialData& dial = project.Dial();
    const std::string title = project.FileName();
    if (project.Left() != 2) return Fail("expected (SECTION | job) and OUT.txt, OUT.png or OUT.pdf");
    const std::string what = project.Take();
    const std::string out = project.Take();

    // The pages: (job page number, section).
    std::vector<std::pair<int, int>> pages;
    const bool job = what == "job";
    if (job) {
        qprint::Sections sections = qprint::InitialSections();
        // A --boxes list replaces the initial sections entirely instead of adding to them, and the
        // dial type takes part in turning boxes into sections.
        if (o.boxes) sections = qprint::SectionsFromBoxes(*o.boxes, dial.DialType);
        if (qprint::PageCount(sections) == 0) {
            std::fprintf(stderr, "qtool print: Nessuna sezione scelta: non c'è nulla da stampare.\n");
            return 1;
        }
        // Needed only when section 0 is in the job. It is given the project's own dial, the object
        // that `dial` refers to, so it has to run before the pages are drawn from it.
        if (sections[0]) qprint::PrepareDataSheetTexts(project.Dial());
        // Numbering starts at the first page asked for, not at 1, so pages keep their place in the
        // whole job: --pages 3-4 writes OUT-3.png and OUT-4.png.
        int n = o.from;
        for (int k : qprint::SectionsOfPages(sections, o.from, o.to)) pages.emplace_back(n++, k);
    } else {
        int k = 0;
        if (!qtool::ParseInt(what, k)) return 2;
        if (k < 0 || k >= qprint::kSectionCount) return Fail("SECTION must be 0 to 25 or job");
        // The page number 1 is only a filler here: a single section gets no header line and its
        // picture keeps the output path unchanged.
        pages.emplace_back(1, k);
    }
    if (!out.ends_with(".txt") && !out.ends_with(".png") && !out.ends_with(".pdf"))
        return Fail("the output must end in .txt, .png or .pdf");
    // The result is ignored on purpose of flow: a message from the computation is printed and the
    // pages are still drawn, whereas the render command stops at that point.
    project.ReportComputeMessage();

    // Each page context holds pointers to these two objects, so they must outlive all the drawing
    // below.
    const LineStyleSettings printer = DefaultPrinterSettings();
    qrender::DialViewState view;
    const auto contextFor = [&](qcanvas::Canvas& canvas) {
        qprint::PageContext ctx{canvas, dial};
        ctx.documentTitle = title;
        ctx.landscape = o.landscape;
        ctx.showCoordParam = o.azel ? 1 : 0;
        ctx.printerStyles = &printer;
        ctx.viewState = &view;
        return ctx;
    };

    // Kept in the same order as pages, because the header function uses an index into this list to
    // look up the job page number in pages.
    std::vector<int> sections;
    for (const auto& page : pages) sections.push_back(page.second);
    const auto draw = [&](qcanvas::Canvas& canvas, int k) {
        qprint::PageContext ctx = contextFor(canvas);
        qprint::PrintSectionPage(ctx, k);
    };
    if (out.ends_with(".txt")) {
        const auto header = [&](std::size_t index) {
            const auto [n, k] = pages[index];
            return job ? "page " + std::to_string(n) + " section " + std::to_string(k) : std::string();
        };
        return qtool::WriteRecordedPages("print", out, o.printable, sections, header, draw);
    }
    // The .txt output has returned by now, so recording primitives does not depend on wx starting;
    // the PDF and PNG outputs do, and end with status 1 if it fails.
    if (!qcanvas::StartWxForDrawing()) return 1;
    if (out.ends_with(".pdf")) return qtool::WritePdfPages("print", out, o.printable, sections, draw);
    // The area is in hundredths of a millimetre, 2540 to the inch, and the cast drops the
    // fraction. At 150 dpi, 20000 gives 1181 pixels (from 1181.1) and 28700 gives 1694 (from
    // 1694.9).
    const int pw = static_cast<int>(o.printable.cx * static_cast<double>(o.dpi) / 2540);
    const int ph = static_cast<int>(o.printable.cy * static_cast<double>(o.dpi) / 2540);
    for (const auto& [n, k] : pages) {
        wxBitmap bitmap(pw, ph, 24);
        {
            // The inner block ends the life of the canvas and then of the device context, which
            // releases the bitmap before ConvertToImage reads it. Keep the conversion outside the
            // block.
            wxMemoryDC dc(bitmap);
            // A new bitmap has no defined content, so the page is painted white before anything is
            // drawn.
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            qcanvas::WxCanvasOptions options;
            // The canvas resolution must equal the one used for pw and ph; otherwise the drawing
            // would not fill the bitmap at the right scale.
            options.ppiX = options.ppiY = o.dpi;
            options.deviceSize = wxSize(pw, ph);
            options.printing = true;
            qcanvas::WxCanvas canvas(dc, options);
            draw(canvas, k);
        }
        const std::string path = job ? NumberedPath(out, n) : out;
        // The first picture that cannot be written ends the run, and the pages written before it
        // stay on disk.
        if (const int status = qtool::WriteRasterOutput("print", bitmap.ConvertToImage(), path, qrender::RasterFormat::Png))
            return status;
    }
    return 0;
}

}  // namespace

QTOOL_COMMAND("print",
              "(FILE.qdl | NAME=VALUE ...) (SECTION | job) OUT.txt|OUT.png|OUT.pdf [--landscape] [--azel] "
              "[--printable W H] [--boxes ID,...] [--pages A-B] [--dpi N]",
              "draw printed pages as the print job does: the primitives (.txt), pictures at --dpi "
              "(.png, a job's pages as OUT-N.png) or a PDF document",
              Run);
