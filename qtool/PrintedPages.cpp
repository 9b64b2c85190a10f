/*
 * Reads the page options of the printing commands and draws the chosen pages through a drawer the
 * caller supplies, as recorded text or as PDF. Bad arguments give status 2 and a failed PDF gives
 * 1, so a caller can return what it gets as it stands.
 */
#include "qtool/PrintedPages.h"

#include <cstdio>
#include <sstream>

#include "platform/canvas/RecordingCanvas.h"
#include "qtool/Command.h"

namespace qtool {

int TakePrintableArea(const char* command, const std::vector<std::string>& args, std::size_t& i,
                      qcanvas::Extent& printable) {
    // The length test comes first, so that both words exist when they are parsed: with 5
    // arguments, i may be 2 at most.
    if (i + 2 >= args.size() || !ParseInt(args[i + 1], printable.cx) || !ParseInt(args[i + 2], printable.cy)) {
        std::fprintf(stderr, "qtool %s: --printable needs a width and a height\n", command);
        return 2;
    }
    if (printable.cx < 1000 || printable.cy < 1000 || printable.cx > 200000 || printable.cy > 200000) {
        std::fprintf(stderr, "qtool %s: --printable: 1000 to 200000 logical units a side\n", command);
        return 2;
    }
    i += 2;
    return 0;
}

int ForEachListedNumber(const std::string& list, const std::function<int(int number, const std::string& item)>& take) {
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        // "3,,5" gives 3 and 5; an empty list never enters the loop and ends with 0.
        if (item.empty()) continue;
        int number = 0;
        // The items before a bad one have already been passed to take by now.
        if (!ParseInt(item, number)) return 2;
        if (const int status = take(number, item)) return status;
    }
    return 0;
}

int WriteRecordedPages(const char* command, const std::string& out, qcanvas::Extent printable,
                       const std::vector<int>& pages, const std::function<std::string(std::size_t index)>& header,
                       const qprint::PdfPageDrawer& draw) {
    std::string text;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // A fresh canvas for each page keeps one page's primitives out of the next one's text.
        qcanvas::RecordingCanvas canvas(printable, 2540.0 / 600, true);
        draw(canvas, pages[index]);
        if (const std::string line = header(index); !line.empty()) text += line + "\n";
        text += canvas.Text();
    }
    // Written once, after the last page; an empty page list still writes a file, with nothing in
    // it.
    return WriteOutputFile(command, out, text);
}

int WritePdfPages(const char* command, const std::string& out, qcanvas::Extent printable, const std::vector<int>& pages,
                  const qprint::PdfPageDrawer& draw, const std::string& title) {
    std::string error;
    if (!qprint::PrintToPdf(out, printable.cx, printable.cy, pages, draw, error, title)) {
        std::fprintf(stderr, "qtool %s: %s\n", command, error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace qtool
