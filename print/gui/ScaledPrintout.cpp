/*
 * Hands the toolkit's print loop one sheet for each page, from a list taken from the job once at
 * construction, so that the range announced, the page check and the drawing agree.
 */
#include "print/gui/ScaledPrintout.h"

#include "platform/canvas/wx/WxCanvas.h"
#include "print/gui/JobPrintout.h"

CScaledPrintout::CScaledPrintout(const qprint::ScaledPrintJob& job, const qui::PageMargins& margins)
    : wxPrintout("Quadrelio"), job_(job), margins_(margins), pages_(job.Pages()) {}

void CScaledPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = PageCount();
}

bool CScaledPrintout::HasPage(int page) { return page >= 1 && page <= PageCount(); }

bool CScaledPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    if (!HasPage(page)) return true;
    // Pages count from 1 and the list from 0: with sheets 2 and 5 selected, page 2 reads pages_[1]
    // and draws sheet 5.
    const int sheet = pages_[static_cast<std::size_t>(page - 1)];
    DrawPrintedPage(*this, *dc, margins_, [&](qcanvas::Canvas& canvas) { qprint::DrawScaledSheet(canvas, job_, sheet); });
    drawn_.push_back(sheet);
    return true;
}
