// The page frame's drawing page: its size, its blank page and the pen and font it puts back.
#include <gtest/gtest.h>

#include <memory>

#include "platform/canvas/RecordingCanvas.h"
#include "print/PageFrame.h"

namespace {

// Draws one page through a page frame on a recording canvas and keeps what the tests compare once
// the frame is gone: the logical sizes it set, its own size, whether the page began, and the
// canvas's record. Each test hands DrawingPage a dial, whose ParametersDefined decides whether the
// page begins, and the job's printing and landscape flags.
struct DrawnPage {
    std::vector<std::pair<int, int>> sizes;
    std::string text;
    bool begun = false;
    qprint::PageSize size{};
    std::string ownPen;  // the canvas's pen before the page
};

// The canvas stays upright, 20000 by 28700, for a landscape job too, so a turned size in the
// result comes from the flag.
DrawnPage DrawingPage(const DialData& dial, bool printing, bool landscape) {
    qcanvas::RecordingCanvas canvas({20000, 28700}, 2540.0 / 600, printing);
    DrawnPage run;
    run.ownPen = "pen " + qcanvas::RecordingCanvas::PenName(canvas.CurrentPen()) + "\n";
    {
        // The context and the frame end with this block, before Text() is read, so the record
        // includes the pen put back at their end.
        qprint::PageContext ctx(canvas, dial);
        ctx.documentTitle = "meridiana.qdl";
        ctx.landscape = landscape;
        ctx.setLogicalPage = [&](int w, int h) { run.sizes.emplace_back(w, h); };
        qprint::PageFrame frame(ctx);
        frame.SelectPen(qcanvas::Pen::Solid(1, qcanvas::Rgb(0, 0, 0)));
        qcanvas::Font font;
        font.height = 300;
        frame.SelectFont(font);
        run.begun = frame.BeginDrawingPage();
        run.size = frame.Size();
        if (run.begun)
            frame.DrawHeadingLines({qcanvas::Rect{0, -100, 1000, -200}, qcanvas::Rect{0, -300, 1000, -400},
                                    qcanvas::Rect{0, -500, 1000, -600}},
                                   qcanvas::kTextCenter | qcanvas::kTextNoClip);
    }
    run.text = canvas.Text();
    return run;
}

TEST(DrawingPage, SizeByJobAndOrientation) {
    auto dial = std::make_unique<DialData>();
    dial->ParametersDefined = 1;
    dial->Latitude = 45.3825;
    dial->Longitude = -7.713333;
    struct Case {
        bool printing, landscape;
        qprint::PageSize size;
    } cases[] = {
        {true, false, {19000, 28000}},
        {true, true, {28000, 19000}},
        {false, true, {30000, 20000}},
    };
    for (const Case& c : cases) {
        const DrawnPage run = DrawingPage(*dial, c.printing, c.landscape);
        EXPECT_TRUE(run.begun);
        EXPECT_EQ(run.size, c.size);
        // A single pair: the logical page is set once, to the size the frame reports.
        EXPECT_EQ(run.sizes, (std::vector<std::pair<int, int>>{{c.size.width, c.size.height}}));
    }
    // The heading in the page's own boxes; the empty place name leaves its box empty; the
    // canvas's own pen and font come back at the end.
    const DrawnPage run = DrawingPage(*dial, true, false);
    const std::string& text = run.text;
    EXPECT_NE(text.find("text 0,-100,1000,-200 "), std::string::npos) << text;
    EXPECT_NE(text.find("\"meridiana.qdl\""), std::string::npos);
    EXPECT_NE(text.find("text 0,-500,1000,-600 "), std::string::npos);
    // 0.713333 degrees are 42.79998 minutes; the 47.9988 seconds left round to 48. A negative
    // longitude prints as east.
    EXPECT_NE(text.find("\"45:22:57 N  -  07:42:48 E\""), std::string::npos);
    EXPECT_EQ(text.find("0,-300,1000,-400"), std::string::npos);
    // rfind takes the last pen in the record, the one left selected after the page.
    EXPECT_EQ(text.compare(text.rfind("pen "), run.ownPen.size(), run.ownPen), 0);
}

TEST(DrawingPage, UncomputedDialLeavesThePageAlone) {
    auto dial = std::make_unique<DialData>();
    dial->ParametersDefined = 0;
    const DrawnPage run = DrawingPage(*dial, true, true);
    EXPECT_FALSE(run.begun);
    EXPECT_TRUE(run.sizes.empty());
    EXPECT_EQ(run.text.find("text "), std::string::npos);
}

}  // namespace
