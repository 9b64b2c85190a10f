// The main view in the running program: an opened project's dial is painted, zooming and
// scrolling paint it again, "Zoom tutto il quadrante" fits it again, and a document change
// hides the 1:X sheet grid.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "ViewAppTest.h"
#include "ViewPictures.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "resources/CommandIds.h"
#include "view/ScioteraView.h"

namespace {

class ViewPaintTest : public ViewAppTest {};

TEST_F(ViewPaintTest, AnOpenedProjectsDialIsPaintedWithItsHourLines) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    Yield();
    wxImage shown = PaintView(view);
    EXPECT_GT(FrenchPixels(shown), 200);
    // The drawing window's fill (240, 240, 240) inside the fitted window.
    EXPECT_GT(view->Scale, 0);
    EXPECT_EQ(view->LogicalPageWidth, 30000);
    EXPECT_EQ(App().Document()->LogicalWidth, 30000);
}

TEST_F(ViewPaintTest, ZoomAndScrollPaintTheDialAgainAndZoomAllFitsIt) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    Yield();
    const wxImage fitted = PaintView(view);
    const double scale = view->Scale;

    view->Zoomed = 1;
    view->Zoom = 2.0;
    const wxImage zoomed = PaintView(view);
    EXPECT_FALSE(SameImage(fitted, zoomed));
    EXPECT_GT(FrenchPixels(zoomed), 200);
    EXPECT_DOUBLE_EQ(view->Scale, scale);  // zooming keeps the fitted scale

    // A window smaller than the logical page, so that there is something to scroll.
    wxFrame* frame = CScioteraView::HostFrame();
    frame->Maximize(false);
    frame->SetSize(700, 500);
    Yield();
    view->Canvas()->Scroll(5, 8);
    Yield();
    EXPECT_GT(view->ScrollPositionLogical().x, 0);
    EXPECT_LT(view->ScrollPositionLogical().y, 0);
    const wxImage scrolled = PaintView(view);
    EXPECT_FALSE(SameImage(zoomed, scrolled));
    EXPECT_EQ(view->DeviceOffsetX, -view->ScrollPositionLogical().x);

    view->Canvas()->Scroll(0, 0);
    const wxImage small = PaintView(view);
    wxCommandEvent zoomAll(wxEVT_MENU, qres::WxId(qres::ID_ZOOM_ALL));
    view->ProcessEvent(zoomAll);
    EXPECT_EQ(view->Zoomed, 0);
    EXPECT_DOUBLE_EQ(view->Zoom, 1.0);
    const wxImage refitted = PaintView(view);
    EXPECT_FALSE(SameImage(small, refitted));
    EXPECT_GT(FrenchPixels(refitted), 200);
    EXPECT_DOUBLE_EQ(view->Scale, scale);  // the same page, the same fit
}

// A paint of an uncovered window copies the kept picture; a refresh, a scroll or a new size
// draws the dial again.
TEST_F(ViewPaintTest, AnUncoveredWindowIsCopiedAndAChangeDrawsItAgain) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    CScioteraCanvas& canvas = *view->Canvas();
    int paints = 0;
    canvas.Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    auto paint = [&](auto ask) {
        const int before = paints;
        ask();
        canvas.Update();
        for (int i = 0; i < 200 && paints == before; ++i) Yield();
        return paints > before;
    };
    ASSERT_TRUE(paint([&] { canvas.Refresh(false); }));
    const int drawn = canvas.DrawCount();

    ASSERT_TRUE(paint([&] { canvas.RefreshUnchanged(); }));
    EXPECT_EQ(canvas.DrawCount(), drawn);

    view->Zoomed = 1;
    view->Zoom = 2.0;
    ASSERT_TRUE(paint([&] { canvas.Refresh(false); }));
    EXPECT_EQ(canvas.DrawCount(), drawn + 1);

    wxFrame* frame = CScioteraView::HostFrame();
    frame->Maximize(false);
    ASSERT_TRUE(paint([&] { frame->SetSize(700, 500); }));
    EXPECT_EQ(canvas.DrawCount(), drawn + 2);
    const int resized = canvas.DrawCount();
    ASSERT_TRUE(paint([&] { canvas.Scroll(5, 8); }));
    EXPECT_GT(canvas.DrawCount(), resized);
}

TEST_F(ViewPaintTest, ADocumentChangeHidesTheSheetGridAndForgetsSelectedSheets) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    view->ShowPages = 1;
    view->SelectedPages[3] = 1;
    App().Document()->UpdateAllViews();
    EXPECT_EQ(view->ShowPages, 0);
    EXPECT_EQ(view->SelectedPages[3], 0);
}

TEST_F(ViewPaintTest, WithoutADefinedDialTheWindowShowsOnlyItsColour) {
    ASSERT_TRUE(Start({}));
    CScioteraDoc* doc = App().Document();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->Dial().ParametersDefined, 0);
    wxImage shown = PaintView(MainViewOf(*doc));
    EXPECT_EQ(FrenchPixels(shown), 0);
    const unsigned char* p = shown.GetData();
    for (int i = 3; i < shown.GetWidth() * shown.GetHeight() * 3; i += 3) ASSERT_EQ(p[i], p[0]);
}

}  // namespace
