#pragma once
// The opening, heading and close that every printed page shares. A table page is
//   PageFrame frame(ctx);
//   if (!frame.BeginTablePage(300)) return;      // no computed geometry: a blank page
//   frame.DrawPageHeading(left, right);
//   ... its grid and cells ...
// and the frame's destructor ends the page (the pen and font the canvas held come back).
// A drawing page (the gnomon construction, the illumination charts) is
//   PageFrame frame(ctx);
//   frame.SelectPen(...); frame.SelectFont(...);  // its own, in its own order
//   if (!frame.BeginDrawingPage()) return;       // no computed geometry: a blank page
//   const PageSize page = frame.Size();          // 28000 x 19000 landscape, 19000 x 28000 portrait
//   frame.DrawHeadingLines({title box, place box, coordinates box}, its text flags);
// No wx.
#include <array>
#include <string>

#include "print/PageContext.h"

namespace qprint {

// The logical page sizes (0.01 mm).
struct PageSize {
    int width;
    int height;
    friend bool operator==(const PageSize&, const PageSize&) = default;
};
PageSize PrintedPageSize(bool printing, bool landscape, bool drawingPage);

// "%02d:%02d:%02d" of |latitude|, " N  -  " or " S  -  ", the longitude the same way, then " W"
// or " E" (longitude is positive to the west).
std::string FormatPlaceCoordinates(double latitudeDeg, double longitudeDeg);

// The grid pen of a table page: solid, width 1, light grey.
inline const qcanvas::Pen kGridPen = qcanvas::Pen::Solid(1, qcanvas::Rgb(200, 200, 200));

// The heading bands of every page: title, place name, coordinates (y from, y to).
inline constexpr int kHeadingBands[3][2] = {{-500, -950}, {-950, -1400}, {-1400, -1850}};

class PageFrame {
public:
    explicit PageFrame(PageContext& ctx);
    ~PageFrame() { EndPrintedPage(); }
    PageFrame(const PageFrame&) = delete;
    PageFrame& operator=(const PageFrame&) = delete;

    // Chooses the logical page size and reports it through the context.
    void SetPrintedPageSize(bool drawingPage);
    // The logical page size chosen last (the context's page before any choice).
    PageSize Size() const { return size_; }
    // Selects a pen or font of the page; the first call of each keeps the canvas's own to
    // put back at the end.
    void SelectPen(const qcanvas::Pen& pen);
    void SelectFont(const qcanvas::Font& font);
    // The opening of a drawing page: false (the page size left alone) when the dial has no
    // computed geometry; otherwise the drawing page size.
    bool BeginDrawingPage();
    // The grid pen; false (nothing else done) when the dial has no computed geometry;
    // otherwise the page size and the "Arial" font of `fontHeight` (0: no font yet, for a page
    // that chooses it by the dial type; SelectTableFont then).
    bool BeginTablePage(int fontHeight);
    // The page's "Arial" font of `height`.
    void SelectTableFont(int height);
    // Title, place name and coordinates, each centred between left and right, hanging from
    // the top of its band, not clipped.
    void DrawPageHeading(int left, int right);
    // The same three texts in boxes and text flags of the page's own; an empty title or place
    // name leaves its box empty.
    void DrawHeadingLines(const std::array<qcanvas::Rect, 3>& boxes, unsigned flags);
    // Puts back the pen and font the canvas held before the page (idempotent).
    void EndPrintedPage();

    PageContext& Context() { return ctx_; }

private:
    PageContext& ctx_;
    PageSize size_;
    qcanvas::Pen previousPen_;
    qcanvas::Font previousFont_;
    bool penSelected_ = false;
    bool fontSelected_ = false;
};

}  // namespace qprint
