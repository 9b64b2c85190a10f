#pragma once
// The printout of a print job: it holds its own copy of the chosen sections, of the view's
// drawing state and of the job's texts, and its own landscape and preview flags, so the
// toolkit may create it, prepare it and draw its pages (twice for a preview) without asking
// anything. Page n is the n-th chosen section. Printer and preview share one mapping: the
// printer's resolution, the origin at the printable area's top-left corner.
#include <functional>
#include <string>
#include <vector>

#include <wx/print.h>

#include "dial/DialData.h"
#include "platform/canvas/wx/WxCanvas.h"
#include "print/PrintJob.h"
#include "render/ViewState.h"
#include "settings/UserSettings.h"
#include "widgets/gui/PrintSetup.h"

// The page mapping of every printout: the printer's resolution, the page's origin at the
// printable area's top-left corner (the paper's corner moved in by the set-up's margins) and its
// surface the paper within the margins, a preview DC scaled to the paper. Prepares `dc` and
// returns the options of the page's canvas.
qcanvas::WxCanvasOptions PreparePageDc(wxPrintout& printout, wxDC& dc, const qui::PageMargins& margins);

// Draws a page of `printout` on `dc` with that mapping: through the DC's cairo context as qtool
// draws its PDF pages (qcanvas::DrawOnCairo), so that GTK's printer DC, which sizes fonts by
// the screen's resolution, prints texts at their size; through the DC itself where it has none.
void DrawPrintedPage(wxPrintout& printout, wxDC& dc, const qui::PageMargins& margins,
                     const std::function<void(qcanvas::Canvas&)>& draw);

struct PrintJobData {
    qprint::Sections sections{};
    const DialData* dial = nullptr;
    std::string documentTitle;  // UTF-8
    int showCoordParam = 0;
    LineStyleSettings printerStyles{};
    qrender::DialViewState viewState{};
    // Where the pages report the logical page they choose (the view's scroll sizes).
    std::function<void(int width, int height)> setLogicalPage;
    // The margins of the job's paper (none: the pages start at the paper's corner).
    qui::PageMargins margins{};
};

class CJobPrintout : public wxPrintout {
public:
    CJobPrintout(const PrintJobData& job, bool preview);

    bool Landscape() const { return landscape_; }
    bool Preview() const { return preview_; }
    // The sections drawn so far, in order (tests).
    const std::vector<int>& DrawnSections() const { return drawn_; }

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

private:
    PrintJobData job_;
    bool preview_;
    bool landscape_ = false;
    std::vector<int> drawn_;
};
