// The main view in the running program: an opened project's dial is painted, zooming and
// scrolling paint it again, "Zoom tutto il quadrante" fits it again, and a document change
// hides the 1:X sheet grid.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstdlib>

#include "BenchDial.h"
#include "ViewAppTest.h"
#include "ViewPictures.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "platform/canvas/wx/WxCanvas.h"
#include "platform/threads/WorkerPool.h"
#include "resources/CommandIds.h"
#include "view/gui/ScioteraView.h"

// Last: Xlib's macros (None, Bool, Status) must not meet the headers above.
#include "tests/widgets/gui/ScreenPixels.h"

namespace {

class ViewPaintTest : public ViewAppTest {
protected:
    // Asks the drawing window for a paint and waits until its paint handler ran.
    template <typename Ask>
    bool PaintNow(CScioteraCanvas& canvas, Ask ask) {
        if (counted_ != &canvas) {
            canvas.Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
                ++paints_;
                event.Skip();
            });
            counted_ = &canvas;
        }
        const int before = paints_;
        ask();
        canvas.Update();
        for (int i = 0; i < 200 && paints_ == before; ++i) Yield();
        return paints_ > before;
    }

private:
    CScioteraCanvas* counted_ = nullptr;
    int paints_ = 0;
};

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
    wxFrame* frame = App().Services().hostFrame;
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
    auto paint = [&](auto ask) { return PaintNow(canvas, ask); };
    ASSERT_TRUE(paint([&] { canvas.Refresh(false); }));
    const int drawn = canvas.DrawCount();

    ASSERT_TRUE(paint([&] { canvas.RefreshUnchanged(); }));
    EXPECT_EQ(canvas.DrawCount(), drawn);

    view->Zoomed = 1;
    view->Zoom = 2.0;
    ASSERT_TRUE(paint([&] { canvas.Refresh(false); }));
    EXPECT_EQ(canvas.DrawCount(), drawn + 1);

    wxFrame* frame = App().Services().hostFrame;
    frame->Maximize(false);
    ASSERT_TRUE(paint([&] { frame->SetSize(700, 500); }));
    EXPECT_EQ(canvas.DrawCount(), drawn + 2);
    const int resized = canvas.DrawCount();
    ASSERT_TRUE(paint([&] { canvas.Scroll(5, 8); }));
    EXPECT_GT(canvas.DrawCount(), resized);
}

// The screen shows the window's picture: after a change, a new size and a scroll, and after
// another window covered a part of it (only that part is copied again then).
TEST_F(ViewPaintTest, TheScreenShowsThePictureAfterChangesAndWhereAnotherWindowWas) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    CScioteraCanvas& canvas = *view->Canvas();
    const double ppi = view->ScreenPpi();
    // A window just shown or given a new size may be exposed once more by the X server: give
    // it the time to settle. Test programs running beside this one open windows on the same
    // display, which may lie over this one: it is raised above them before each look (what
    // they covered is exposed and copied again).
    wxFrame* frame = App().Services().hostFrame;
    auto onTop = [&] {
        frame->Raise();
        Yield();
        return ClientOnScreen(canvas);
    };
    auto showsThePicture = [&] {
        for (int i = 0; i < 50; ++i) {
            if (SameImage(onTop(), view->DrawWindowPicture(ppi).ConvertToImage())) return true;
            Yield();
        }
        return false;
    };
    ASSERT_TRUE(PaintNow(canvas, [&] { canvas.Refresh(false); }));
    EXPECT_TRUE(showsThePicture());
    // Every family: every kind of line, label and mark the window draws.
    DialData& dial = App().Document()->Dial();
    SwitchEveryFamilyOn(dial);
    dial.ComputeDial();
    App().Document()->UpdateAllViews();
    ASSERT_TRUE(PaintNow(canvas, [&] { canvas.Refresh(false); }));
    EXPECT_TRUE(showsThePicture());

    view->Zoomed = 1;
    view->Zoom = 2.0;
    ASSERT_TRUE(PaintNow(canvas, [&] { canvas.Refresh(false); }));
    EXPECT_TRUE(showsThePicture());

    // A smaller window (a new picture of its size), scrolled.
    frame->Maximize(false);
    ASSERT_TRUE(PaintNow(canvas, [&] { frame->SetSize(700, 500); }));
    ASSERT_TRUE(PaintNow(canvas, [&] { canvas.Scroll(5, 8); }));
    EXPECT_TRUE(showsThePicture());
    ASSERT_GT(view->ScrollPositionLogical().x, 0);
    const wxImage scrolled = view->DrawWindowPicture(ppi).ConvertToImage();

    // Another window covers a part of the drawing window and goes: that part comes back.
    const wxPoint corner = canvas.ClientToScreen(wxPoint(150, 100));
    auto* cover = new wxFrame(nullptr, wxID_ANY, "", corner, wxSize(200, 120), wxBORDER_NONE | wxFRAME_NO_TASKBAR);
    cover->SetBackgroundColour(wxColour(255, 0, 255));
    frame->Raise();
    cover->Show();
    cover->Raise();
    for (int i = 0; i < 50 && SameImage(ClientOnScreen(canvas), scrolled); ++i) Yield();
    ASSERT_FALSE(SameImage(ClientOnScreen(canvas), scrolled));
    const int drawn = canvas.DrawCount();
    cover->Destroy();
    bool back = false;
    for (int i = 0; i < 50 && !(back = SameImage(onTop(), scrolled)); ++i) Yield();
    EXPECT_EQ(canvas.DrawCount(), drawn);
    EXPECT_TRUE(back);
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

// With four threads or more the window's picture is drawn in bands side by side on the worker
// pool. Against the picture drawn in one piece, a few antialiased pixels near band edges may
// move by a level or two; the band edges do not depend on the threads, so neither does the
// picture. With fewer threads the bands would cost nearly twice the CPU for little time, and the
// picture is the one drawn in one piece.
TEST_F(ViewPaintTest, TheWindowsPictureInBandsIsThePictureInOnePieceWithinALevelOrTwo) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    wxFrame* frame = App().Services().hostFrame;
    frame->Maximize(false);
    frame->SetSize(1300, 1000);
    Yield();
    struct Case {
        const char* name;
        int type;
        double latitude;
        bool everyFamily;
    };
    // Every family brings every kind of line and the most labels; the shepherd's and the
    // analemmatic dials write their months and dates along their scales.
    const Case cases[] = {{"vertical, the default lines", 2, 45, false},
                          {"horizontal, every family", 0, 45, true},
                          {"vertical, every family, south", 2, -35, true},
                          {"analemmatic, every family", 7, 45, true},
                          {"shepherd's, every family", 13, 45, true}};
    const int threads = qthreads::WorkerThreads();
    for (const Case& c : cases) {
        DialData& dial = App().Document()->Dial();
        SetNewProjectDefaults(dial);
        dial.DialType = DialKindOf(c.type);
        dial.Latitude = c.latitude;
        if (c.everyFamily) SwitchEveryFamilyOn(dial);
        dial.ParametersDefined = 1;
        dial.ComputeDial();
        App().Document()->UpdateAllViews();
        Yield();
        const double ppi = view->ScreenPpi();
        const wxSize client = view->Canvas()->GetClientSize();
        wxBitmap whole(client.x, client.y);
        {
            wxMemoryDC dc(whole);
            qcanvas::WxCanvasOptions options;
            options.ppiX = options.ppiY = ppi;
            qcanvas::WxCanvas canvas(dc, options);
            view->PaintOn(canvas, ppi);
        }
        const wxImage inOnePiece = whole.ConvertToImage();
        for (int few : {1, 3}) {
            qthreads::SetWorkerThreads(few);
            EXPECT_TRUE(SameImage(view->DrawWindowPicture(ppi).ConvertToImage(), inOnePiece)) << c.name << ", " << few;
        }
        qthreads::SetWorkerThreads(4);
        const wxImage four = view->DrawWindowPicture(ppi).ConvertToImage();
        qthreads::SetWorkerThreads(8);
        const wxImage many = view->DrawWindowPicture(ppi).ConvertToImage();
        ASSERT_EQ(four.GetSize(), inOnePiece.GetSize());
        int largest = 0, pixels = 0;
        const unsigned char* p = inOnePiece.GetData();
        const unsigned char* q = four.GetData();
        for (int i = 0; i < four.GetWidth() * four.GetHeight() * 3; i += 3) {
            int d = 0;
            for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(p[i + k] - q[i + k]));
            largest = std::max(largest, d);
            pixels += d > 0;
        }
        EXPECT_LE(largest, 2) << c.name;
        EXPECT_LE(pixels, 40) << c.name;
        EXPECT_TRUE(SameImage(four, many)) << c.name;
    }
    qthreads::SetWorkerThreads(threads);
}

}  // namespace
