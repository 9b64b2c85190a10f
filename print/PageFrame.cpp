/*
 * Keeps the state that the printed pages have in common: the logical page size, and the pen and
 * font to restore. The constructor saves what the canvas holds, the Begin calls choose the size
 * and the table's drawing tools, and the heading calls write three lines from the context. Ending
 * the page restores only what was changed.
 */
#include "print/PageFrame.h"

#include <cmath>

#include "astro/AstroMath.h"
#include "platform/text/Format.h"

namespace qprint {

// Off the printer the answer is one fixed size, whatever the other two flags say.
PageSize PrintedPageSize(bool printing, bool landscape, bool drawingPage) {
    if (!printing) return {30000, 20000};
    // A landscape table page keeps a square page; a drawing page takes the whole width.
    if (landscape) return drawingPage ? PageSize{28000, 19000} : PageSize{19000, 19000};
    return {19000, 28000};
}

std::string FormatPlaceCoordinates(double latitudeDeg, double longitudeDeg) {
    // Works on the absolute angle, because the sign is told by the letter. Zero counts as N and W.
    const auto dms = [](double angle) {
        int d = 0, m = 0, s = 0;
        DegreesToDms(std::fabs(angle), &d, &m, &s);
        return qtext::Format("%02d:%02d:%02d", d, m, s);
    };
    return dms(latitudeDeg) + (latitudeDeg >= 0 ? " N  -  " : " S  -  ") + dms(longitudeDeg) +
           (longitudeDeg >= 0 ? " W" : " E");
}

// Pen and font are saved here, before any Select call can replace them.
PageFrame::PageFrame(PageContext& ctx)
    : ctx_(ctx),
      size_(PrintedPageSize(false, false, false)),
      previousPen_(ctx.canvas.CurrentPen()),
      previousFont_(ctx.canvas.CurrentFont()) {}

void PageFrame::SetPrintedPageSize(bool drawingPage) {
    size_ = PrintedPageSize(ctx_.Printing(), ctx_.landscape, drawingPage);
    // The callback may be empty, as it is while PrintSectionPage measures a page.
    if (ctx_.setLogicalPage) ctx_.setLogicalPage(size_.width, size_.height);
}

void PageFrame::SelectPen(const qcanvas::Pen& pen) {
    ctx_.canvas.SetPen(pen);
    penSelected_ = true;
}

void PageFrame::SelectFont(const qcanvas::Font& font) {
    ctx_.canvas.SetFont(font);
    fontSelected_ = true;
}

bool PageFrame::BeginDrawingPage() {
    if (ctx_.dial.ParametersDefined == 0) return false;
    SetPrintedPageSize(true);
    return true;
}

bool PageFrame::BeginTablePage(int fontHeight) {
    // Selected before the geometry check, so even a page that is refused has a pen to restore; the
    // destructor sees to it.
    SelectPen(kGridPen);
    if (ctx_.dial.ParametersDefined == 0) return false;
    SetPrintedPageSize(false);
    if (fontHeight != 0) SelectTableFont(fontHeight);
    return true;
}

void PageFrame::SelectTableFont(int height) {
    qcanvas::Font font;
    font.face = "Arial";
    font.height = height;
    SelectFont(font);
}

void PageFrame::DrawPageHeading(int left, int right) {
    std::array<qcanvas::Rect, 3> boxes;
    for (int i = 0; i < 3; ++i) boxes[i] = {left, kHeadingBands[i][0], right, kHeadingBands[i][1]};
    DrawHeadingLines(boxes, qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextNoClip);
}

void PageFrame::DrawHeadingLines(const std::array<qcanvas::Rect, 3>& boxes, unsigned flags) {
    const std::string lines[3] = {ctx_.documentTitle, ctx_.dial.PlaceName,
                                  FormatPlaceCoordinates(ctx_.dial.Latitude, ctx_.dial.Longitude)};
    for (int i = 0; i < 3; ++i)
        if (!lines[i].empty()) ctx_.canvas.DrawText(lines[i], boxes[i], flags);
}

// Clearing the flags makes a second call do nothing, so the destructor cannot overwrite a pen or
// font set after an explicit end.
void PageFrame::EndPrintedPage() {
    if (fontSelected_) ctx_.canvas.SetFont(previousFont_);
    if (penSelected_) ctx_.canvas.SetPen(previousPen_);
    fontSelected_ = penSelected_ = false;
}

}  // namespace qprint
