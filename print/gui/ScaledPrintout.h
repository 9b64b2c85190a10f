#pragma once
// The printout of the 1:X print: page n is the n-th selected sheet, in number order, drawn by
// qprint::DrawScaledSheet on the printer's page, from the printable area's corner inside the
// paper's margins. It holds its own copy of the job (the dial is the document's), so that the
// view's mapping is never touched while the toolkit prints.
#include <vector>

#include <wx/print.h>

#include "print/ScaledPrint.h"
#include "widgets/gui/PrintSetup.h"

class CScaledPrintout : public wxPrintout {
public:
    // `margins`: those of the paper whose printable area the job's sheets are measured on.
    CScaledPrintout(const qprint::ScaledPrintJob& job, const qui::PageMargins& margins);

    // The sheets drawn so far, in order (tests).
    const std::vector<int>& DrawnSheets() const { return drawn_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }

    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

private:
    qprint::ScaledPrintJob job_;
    qui::PageMargins margins_;
    std::vector<int> pages_;
    std::vector<int> drawn_;
};
