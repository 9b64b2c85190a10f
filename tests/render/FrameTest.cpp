// The drawing frame: fit, mapping of each target, the label height, the print caption, the
// 1:X sheet grid and the failures it reports.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "Fixture.h"
#include "render/DialFrame.h"

namespace qrender::test {
namespace {

TEST(Frame, ScreenFitsAWindowTwiceAsWideAsHighToThePagesWidth) {
    DialFixture f;
    f.dial->YMin = -5;
    f.dial->YMax = 5;
    f.context.target = RenderTarget::Screen;
    f.Draw({30000, 20000});
    EXPECT_DOUBLE_EQ(f.view.Scale, 30000.0 / 20);
    EXPECT_EQ(f.view.OriginX, 0);
    // A third of the free height above the drawing window.
    EXPECT_EQ(f.view.OriginY, -1666);
    EXPECT_EQ(f.view.LogicalPageWidth, 30000);
    EXPECT_EQ(f.view.LogicalPageHeight, 20000);
}

TEST(Frame, ScreenFitsASquareWindowToThePagesHeight) {
    DialFixture f;
    f.context.target = RenderTarget::Screen;
    f.Draw({30000, 20000});
    EXPECT_DOUBLE_EQ(f.view.Scale, 20000.0 / 20);
    EXPECT_EQ(f.view.OriginX, 5000);  // centred
    EXPECT_EQ(f.view.OriginY, 0);
}

TEST(Frame, AWindowWiderThanTheClientStartsAtItsLeftEdge) {
    DialFixture f;
    f.dial->YMin = -5;
    f.dial->YMax = 5;
    f.context.target = RenderTarget::Screen;
    f.Draw({10000, 4000});
    EXPECT_EQ(f.view.OriginX, 0);
    EXPECT_EQ(f.view.OriginY, 0);
}

TEST(Frame, ZoomedKeepsScaleAndOriginAndScrollingOffsetsTheDrawing) {
    DialFixture f;
    f.context.target = RenderTarget::Screen;
    f.context.scrollPosition = {300, -400};
    f.view.Zoomed = 1;
    f.view.Scale = 50;
    f.view.Zoom = 2;
    f.view.OriginX = 70;
    f.view.OriginY = -90;
    auto log = f.Draw({30000, 20000});
    EXPECT_DOUBLE_EQ(f.view.Scale, 50);
    EXPECT_EQ(f.view.OriginX, 70);
    EXPECT_EQ(f.view.DeviceOffsetX, -300);
    EXPECT_EQ(f.view.DeviceOffsetY, 400);
    // (XMin, YMin) at OriginX + DeviceOffsetX, OriginY + DeviceOffsetY; 20 units at 100 per unit.
    EXPECT_TRUE(Contains(log, "rectangle -230,310,1770,-1690"));
    EXPECT_DOUBLE_EQ(f.view.VisibleRect.x1, -10 - (70 - 300) / 100.0);
}

TEST(Frame, WithoutParametersTheScreenShowsOnlyTheWindowColourAndExportsDrawNothing) {
    DialFixture f;
    f.dial->ParametersDefined = 0;
    f.context.target = RenderTarget::Screen;
    auto screen = f.Draw({3000, 2000});
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(screen[0], "fillrect 0,0,3000,-2000 #FFFFFF");
    f.context.target = RenderTarget::Export;
    EXPECT_TRUE(f.Draw().empty());
    f.context.target = RenderTarget::DialPage;
    EXPECT_TRUE(f.Draw().empty());
}

TEST(Frame, ExportDrawsTheWindowWithTheDialBrushAndClipsToIt) {
    DialFixture f;
    auto log = f.Draw();
    // Label height: (Y(YMax) - Y(YMin)) * FontPercentage (15) / 1000.
    EXPECT_EQ(log[0], "font \"Arial\" -30 0 0");
    EXPECT_EQ(log[1], "fillrect 0,0,2000,-2000 #FFFFFF");
    EXPECT_EQ(log[2], "brush solid #F0F0F0");
    EXPECT_EQ(log[3], "rectangle 0,0,2000,-2000");
    EXPECT_EQ(log[4], "clip 0,0,2000,-2000");
    EXPECT_EQ(log.back(), "clip none");
}

TEST(Frame, AWindowReachingFarOutGivesALabelHeightWithinTheIntRange) {
    // The window's far edge maps to the end of the int range; the height is taken in doubles.
    for (const auto& [yMin, yMax] : {std::pair{-10.0, 1e308}, std::pair{-10.0, HUGE_VAL},
                                     std::pair{-HUGE_VAL, 10.0}, std::pair{-1e308, 1e308}}) {
        DialFixture f;
        f.dial->YMin = yMin;
        f.dial->YMax = yMax;
        const DialMapping mapping(f.context.mapping, 0, 0, *f.dial);
        const int height = LabelHeight(mapping, *f.dial, 20);  // the clipboard's percentage
        EXPECT_LT(height, 0) << yMin << " " << yMax;  // y up, as for any window
        EXPECT_GE(height, -0.02 * 4294967296.0) << yMin << " " << yMax;
    }
}

TEST(Frame, PrintedPageFitsThePortraitPageAndCaptionsThePlace) {
    DialFixture f;
    f.context.target = RenderTarget::DialPage;
    f.context.documentTitle = "Meridiana";
    f.dial->PlaceName = "Torino";
    f.dial->Latitude = 45.3825;
    f.dial->Longitude = 7.713333;
    auto log = f.Draw({19000, 28000});
    EXPECT_EQ(f.view.LogicalPageWidth, 19000);
    EXPECT_EQ(f.view.LogicalPageHeight, 28000);
    // Square window on a portrait page: the width fills the page, centred vertically,
    // then 7.5 mm right and 10 mm down.
    EXPECT_TRUE(Contains(log, "rectangle 750,-5500,19750,-24500"));
    bool found = false;
    for (const auto& l : log) found = found || l.find("\"45:22:57 N  -  07:42:48 W\"") != std::string::npos;
    EXPECT_TRUE(found);
    EXPECT_EQ(CountPrefix(log, "text "), 3);
    // The screen's own fit is left alone by printing.
    EXPECT_DOUBLE_EQ(f.view.Scale, 1.0);
}

// The place name and the title reach the canvas whole, Czech letters included.
TEST(Frame, PrintedCaptionDrawsTheProjectsPlaceAsItsCharacters) {
    DialFixture f;
    f.context.target = RenderTarget::DialPage;
    f.context.documentTitle = "Hodiny \xC4\x8D. 2";
    f.dial->PlaceName = "Plze\xC5\x88 \xC4\x8C" "ech";
    auto log = f.Draw({19000, 28000});
    int found = 0;
    for (const auto& l : log)
        found += l.find("\"Plze\xC5\x88 \xC4\x8C" "ech\"") != std::string::npos || l.find("\"Hodiny \xC4\x8D. 2\"") != std::string::npos;
    EXPECT_EQ(found, 2);
}

TEST(Frame, PrintPreviewIsNotClipped) {
    DialFixture f;
    f.context.target = RenderTarget::DialPage;
    f.context.printPreview = true;
    auto log = f.Draw({19000, 28000});
    EXPECT_EQ(CountPrefix(log, "clip "), CountPrefix(log, "clip none"));
}

TEST(Frame, SheetGridNumbersRowsFromTheTopLeftAndForgetsSheetsThatNoLongerExist) {
    DialFixture f;
    f.view.ShowPages = 1;
    f.context.printerPage = {8164, 13606};  // sheets of 8 x 13.333 dial units: 2.5 x 1.5 sheets
    f.view.SelectedPages[2] = 1;            // sheet 3
    f.view.SelectedPages[6] = 1;            // sheet 7: does not exist
    f.view.SelectedPages[998] = 1;
    auto log = f.Draw();
    EXPECT_DOUBLE_EQ(f.view.PageWidth, 8.0);
    EXPECT_EQ(f.view.SelectedPages[2], 1);
    EXPECT_EQ(f.view.SelectedPages[6], 0);
    EXPECT_EQ(f.view.SelectedPages[998], 0);
    int numbers[8] = {};
    for (const auto& l : log)
        for (int n = 1; n <= 7; ++n)
            if (l.rfind("text ", 0) == 0 && l.find("\"" + std::to_string(n) + "\"") != std::string::npos) ++numbers[n];
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(numbers[n], 4) << n;
    EXPECT_EQ(numbers[7], 0);
    // Sheet 3 is the third of the first row (x from 6 to 14), framed with a hollow brush.
    EXPECT_TRUE(Contains(log, "rectangle 1600,0,2400,-1333"));
}

TEST(Frame, SheetNumbersStopAt999) {
    DialFixture f;
    f.view.ShowPages = 1;
    f.context.printerPage = {511, 511};  // half a unit a sheet: 40 x 40 sheets
    f.view.NumberSheets = 1;
    auto log = f.Draw();
    int last = 0, beyond = 0;
    for (const auto& l : log) {
        last += l.find("\"999\"") != std::string::npos;
        beyond += l.find("\"1000\"") != std::string::npos;
    }
    EXPECT_EQ(last, 4);
    EXPECT_EQ(beyond, 0);
}

class BackgroundPicture : public ::testing::Test {
protected:
    void SetUp() override {
        DialData& d = *f.dial;
        d.ImageFile = "muro.jpg";
        d.ActivateImage = 1;
        d.BackgroundImage.ImageType = 1;
        d.BackgroundImage.Width = 100;
        d.BackgroundImage.Height = 50;
        d.BackgroundImage.Rgba.assign(100 * 50 * 4, 128);
        d.C = {50, 25};  // the foot at the picture's centre
        f.view.PictureScale = 10;  // pixels per dial unit
        f.context.drawPicture = true;
    }
    DialFixture f{0};
};

TEST_F(BackgroundPicture, APictureSmallerThanTheViewIsCutAndDrawnOnlyWhereItExists) {
    // Source (-50, -75)-(150, 125) cut to the picture; the destination (the visible area,
    // 0,0 to 2000,-2000) moved by the same amounts.
    auto log = f.Draw();
    EXPECT_TRUE(Contains(log, "picture 100x50 0,0,99,49 -> 500,-750,1490,-1240"));
    EXPECT_TRUE(Contains(log, "brush null"));
}

TEST_F(BackgroundPicture, NeverOnPaperAndOnlyOnRequestInExports) {
    f.context.drawPicture = false;
    EXPECT_EQ(CountPrefix(f.Draw(), "picture"), 0);
    f.context.target = RenderTarget::DialPage;
    EXPECT_EQ(CountPrefix(f.Draw({19000, 28000}), "picture"), 0);
}

TEST(Frame, ADialTypeOutOfRangeIsReportedAndOnlyTheFrameIsDrawn) {
    DialFixture f;
    f.dial->DialType = DialKindOf(15);
    auto log = f.Draw();
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_EQ(f.reports[0], "Error in the dial type number !");
    EXPECT_EQ(CountPrefix(log, "ellipse"), 0);
}

TEST(Frame, AxesAndSubstyleUseThePagesPen) {
    DialFixture f;
    f.dial->DrawXyAxes = 1;
    f.dial->DrawSubstyle = 1;
    f.dial->SubstileDistance = 45;
    auto log = f.Draw();
    auto tail = DialFixture::From(log, "pen dash 1 #C8C8C8");
    ASSERT_GE(tail.size(), 9u);
    EXPECT_EQ(tail[1], "moveto 0,-1000");     // y = 0 from XMin
    EXPECT_EQ(tail[2], "lineto 2000,-1000");  // to XMax
    EXPECT_EQ(tail[3], "moveto 1000,0");      // x = 0 from YMin
    EXPECT_EQ(tail[4], "lineto 1000,-2000");
    EXPECT_EQ(tail[6], "pen dash 1 #C8C8C8");
    EXPECT_EQ(tail[7], "moveto 0,0");  // substyle: (XMin, XMin / tan 45)
    EXPECT_EQ(tail[8], "lineto 2000,-2000");
}

}  // namespace
}  // namespace qrender::test
