// Pictures drawn in bands on the worker pool against the same pictures drawn in one piece
// through the wx canvas (needs a display: the tests run under Xvfb).
#include "platform/canvas/wx/CairoBands.h"
#include "platform/canvas/wx/WxCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ImageDifference.h"
#include "platform/threads/WorkerPool.h"

namespace qcanvas {
namespace {

// One pixel is 10 logical units (254 pixels per inch); y grows upward from the top edge.
constexpr int kUnit = 10;

// Lines of every pen, clips of one and two rectangles, texts of several faces (the symbol face
// included, whose bell is drawn through the DC in the middle of the texts), a fill over what
// was drawn before and lines over the fill: painter's order across everything.
void Scene(Canvas& c, int width, int height) {
    const int w = width * kUnit, h = height * kUnit;
    c.FillRect({0, 0, w, -h}, Rgb(240, 240, 240));
    const Pen pens[] = {Pen::Solid(0, Rgb(200, 30, 30)), Pen::Solid(2 * kUnit, Rgb(30, 150, 30)),
                        Pen::Solid(3 * kUnit, Rgb(30, 30, 200)), Pen::Dash(0, Rgb(0, 0, 0)),
                        Pen::Dash(2 * kUnit, Rgb(120, 0, 120)), Pen::Dot(0, Rgb(0, 120, 120))};
    int k = 0;
    for (const Pen& pen : pens) {
        c.SetPen(pen);
        const int x = (20 + 45 * k++) * kUnit;
        // Slopes through the whole height, a sharp turn and a far end beyond the picture.
        c.Polyline({{x, 0}, {x + 170 * kUnit, -h}, {x + 30 * kUnit, -h / 2}, {x + 3000 * kUnit, h * 40}});
        c.MoveTo({x, -h});
        c.LineTo({x + 13 * kUnit, -h / 3});
        c.LineTo({x + 60 * kUnit, -h / 3 - 1});
    }
    c.SetClip(Rect{50 * kUnit, -7 * kUnit, 300 * kUnit, -h + 9 * kUnit});
    c.SetPen(Pen::Solid(kUnit, Rgb(250, 120, 0)));
    c.Ellipse({60 * kUnit, -5 * kUnit, 180 * kUnit, -h + 4 * kUnit});  // drawn through the DC
    c.Polyline({{0, -h}, {w, 0}});
    c.SetClipUnion(Rect{0, 0, 120 * kUnit, -h}, Rect{200 * kUnit, -10 * kUnit, w, -40 * kUnit});
    c.Polyline({{0, -h / 4}, {w, -h / 2}, {0, -3 * h / 4}});
    // Dashed lines that come down from far above the picture and turn: a band strokes them from
    // their start (their dashes depend on all that comes before) and ends them after its rows.
    c.SetPen(Pen::Dash(0, Rgb(0, 110, 0)));
    std::vector<Point> zigzag{{15 * kUnit, 900 * kUnit}, {25 * kUnit, 600 * kUnit}, {35 * kUnit, 300 * kUnit}};
    for (int y = 0; y < height; y += 9) zigzag.push_back({(40 + (y / 9) % 2 * 7) * kUnit, -y * kUnit});
    c.Polyline(zigzag);
    c.SetPen(Pen::Dash(2 * kUnit, Rgb(110, 60, 0)));
    c.Polyline({{395 * kUnit, 2000 * kUnit}, {300 * kUnit, -h / 3}, {310 * kUnit, -h}});
    // A fine hatch over everything: work enough for many bands.
    c.SetPen(Pen::Solid(0, Rgb(215, 215, 230)));
    for (int k = 0; k < 800; ++k) c.Polyline({{k * w / 800, 0}, {(k * w / 800 + w / 3) % w, -h}});
    // Clips that begin at many rows, some a few rows above a band edge, and dashed lines across
    // them whose dashes are longer than those rows.
    for (int k = 0; k * 29 + 11 < height - 20; ++k) {
        const int left = (k % 9) * 44;
        c.SetClip(Rect{left * kUnit, -(k * 29 + 11) * kUnit, (left + 44) * kUnit, -h});
        c.SetPen(Pen::Dash(k % 2 * 2 * kUnit, Rgb(200, 0, 20 * k)));
        for (int x = left + 3; x < left + 44; x += 9) c.Polyline({{x * kUnit, 0}, {(x + 5) * kUnit, -h}});
    }
    c.SetClip(std::nullopt);
    struct Label {
        const char* face;
        int height;
        int weight;
        bool italic;
        std::string text;
    };
    const Label labels[] = {{"Arial", -12, 0, false, "XII \xc3\xa8 Giugno 21"},
                            {"Arial", -17, 700, false, "Luglio"},
                            {"Times New Roman", 19, 0, true, "Ago\xc2\xb7sto"},
                            {"Wingdings", -16, 0, false, "^_`\x25" "abc"},
                            {"Courier New", -11, 0, false, "18h 45m"}};
    k = 0;
    for (const Label& l : labels) {
        c.SetFont(Font{l.face, l.height * kUnit, 0, l.weight, l.italic});
        c.SetTextColor(Rgb(40 * k, 0, 160 - 30 * k));
        const int x = (8 + 75 * k) * kUnit, y = -(height / 2 - 14 + 6 * k) * kUnit;
        c.DrawText(l.text, {x, y, x + 200 * kUnit, y - 30 * kUnit}, kTextNoClip);
        ++k;
    }
    // A box too narrow for its text: the text is clipped to it.
    c.SetFont(Font{"Arial", -14 * kUnit, 0, 0, false});
    c.DrawText("Solstizio d'estate", {300 * kUnit, -8 * kUnit, 360 * kUnit, -30 * kUnit}, kTextLeft);
    // Every few rows, so that some lie at band edges: wide lines that reach rows only by their
    // width (a horizontal run, then away from it), and texts.
    for (int edge = 23; edge < height; edge += 23) {
        c.SetPen(Pen::Solid(9 * kUnit, Rgb(90, 90, 250)));
        c.Polyline({{10 * kUnit, -(edge - 3) * kUnit}, {150 * kUnit, -(edge - 3) * kUnit}, {170 * kUnit, -(edge - 30) * kUnit}});
        c.SetPen(Pen::Dash(2 * kUnit, Rgb(0, 90, 0)));
        c.Polyline({{160 * kUnit, -(edge + 2) * kUnit}, {290 * kUnit, -(edge + 2) * kUnit}, {300 * kUnit, -(edge + 40) * kUnit}});
        c.SetFont(Font{"Arial", -15 * kUnit, 0, 0, false});
        c.DrawText("Ottobre, gy", {200 * kUnit, -(edge - 9) * kUnit, 300 * kUnit, -(edge + 20) * kUnit}, kTextNoClip);
    }
    c.FillRect({330 * kUnit, -20 * kUnit, 390 * kUnit, -h + 20 * kUnit}, Rgb(255, 255, 200));
    c.SetPen(Pen::Solid(kUnit, Rgb(0, 0, 0)));
    c.Polyline({{320 * kUnit, -h}, {400 * kUnit, 0}});
}

class CairoBandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartWxForDrawing()) << "no display";
        threads_ = qthreads::WorkerThreads();
    }
    void TearDown() override { qthreads::SetWorkerThreads(threads_); }

    static wxImage Picture(int width, int height, int bands) {
        wxBitmap bitmap(width, height, 24);
        {
            wxMemoryDC dc(bitmap);
            WxCanvasOptions options;
            options.ppiX = options.ppiY = 2540.0 / kUnit;
            options.bands = bands;
            WxCanvas canvas(dc, options);
            Scene(canvas, width, height);
        }
        return bitmap.ConvertToImage();
    }

private:
    int threads_ = 1;
};

// Within one band the lines and texts are what the DC draws, to the byte: the same pen, clip,
// font, colour and position reach cairo and pango as wx gives them.
TEST_F(CairoBandsTest, OneBandIsWhatTheDcDraws) {
    const int height = 100;
    const wxImage whole = Picture(400, height, 0);
    const wxImage bands = Picture(400, height, 1);
    const auto [largest, pixels] = ImageDifference(whole, bands);
    EXPECT_EQ(pixels, 0) << "largest difference " << largest;
}

// Across band edges a few pixels of antialiasing may move by a level or two; nothing else
// differs. The band edges do not depend on the threads: any number of them gives the same bytes.
TEST_F(CairoBandsTest, BandEdgesChangeAFewPixelsByALevelOrTwoAndThreadsNothing) {
    const int height = 327, bands = 16;
    const wxImage whole = Picture(400, height, 0);
    qthreads::SetWorkerThreads(1);
    const wxImage one = Picture(400, height, bands);
    const auto [largest, pixels] = ImageDifference(whole, one);
    EXPECT_LE(largest, 2);
    EXPECT_LE(pixels, 60);
    for (int threads : {3, 8}) {
        qthreads::SetWorkerThreads(threads);
        const wxImage many = Picture(400, height, bands);
        EXPECT_EQ(ImageDifference(one, many).second, 0) << threads << " threads";
    }
}

}  // namespace
}  // namespace qcanvas
