/*
 * Draws one framed sheet: four corner pictures, two sets of double rules, and six texts placed
 * from a table. The one-argument PrintDataSheetPage builds a view over the cached sun pixels and
 * passes it to the other, which sizes everything from the usable part of the canvas. Y coordinates
 * run downward as negative numbers, so the bottom edge is -hr. The canvas's pen and font are saved
 * on entry and put back at the end.
 */
#include "print/DataSheetPage.h"

#include <algorithm>
#include <cmath>

#include "astro/Angles.h"

namespace qprint {

namespace {

using qcanvas::Rect;

void Line(qcanvas::Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo({x1, y1});
    canvas.LineTo({x2, y2});
}

// Two rules 100 apart on each side of a frame: horizontal pairs at yTop and yBottom (their
// upper line) from x1 to x2, vertical pairs at xLeft and xRight from y1 to y2.
void FramePairs(qcanvas::Canvas& canvas, int yTop, int yBottom, int x1, int x2, int xLeft, int xRight,
                int y1, int y2) {
    // The second rule lies 100 below the first in a horizontal pair and 100 to its right in a
    // vertical one.
    for (int d : {0, 100}) {
        Line(canvas, x1, yTop - d, x2, yTop - d);
        Line(canvas, x1, yBottom - d, x2, yBottom - d);
        Line(canvas, xLeft + d, y1, xLeft + d, y2);
        Line(canvas, xRight + d, y1, xRight + d, y2);
    }
}

std::vector<std::uint8_t> MakeSun() {
    // An orange disc with a smile and sixteen rays on white.
    constexpr int n = kSunPictureSize;
    std::vector<std::uint8_t> px(n * n * 3, 255);
    const double c = (n - 1) / 2.0;
    const double pi = qastro::kPi;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const double dx = x - c, dy = y - c;
            const double r = std::hypot(dx, dy);
            const double a = std::atan2(dy, dx);
            bool orange = false, dark = false;
            if (r < 95) {
                orange = true;
                // Rows run from the top, so negative dy is above the centre: the eyes are at dy
                // -25 and the mouth is the lower arc of radius 55.
                const double eyeL = std::hypot(dx + 32, dy + 25), eyeR = std::hypot(dx - 32, dy + 25);
                if (eyeL < 10 || eyeR < 10) dark = true;
                if (dy > 10 && std::fabs(r - 55) < 5 && std::fabs(dx) < 45) dark = true;
            } else if (r < 145) {
                // remainder gives the angle to the nearest of sixteen axes, and times r it becomes
                // a distance in pixels. The allowed half width shrinks from 14 at r = 95 to 0 at r
                // = 145, so each ray ends in a point.
                const double ray = std::fabs(std::remainder(a, 2 * pi / 16));
                orange = ray * r < 14 * (145 - r) / 50;
            }
            std::uint8_t* p = &px[(y * n + x) * 3];
            if (dark) {
                p[0] = 160, p[1] = 60, p[2] = 0;
            } else if (orange) {
                p[0] = 255, p[1] = 153, p[2] = 0;
            }
        }
    }
    return px;
}

}  // namespace

// For example 21000 gives 20500 / 1000 = 20 and so 20000, while anything below 2500 gives the
// minimum of 1000.
int UsableSheetSize(int printable) { return 1000 * std::max(1, (printable - 500) / 1000); }

const std::vector<std::uint8_t>& SunPicturePixels() {
    static const std::vector<std::uint8_t> pixels = MakeSun();
    return pixels;
}

void PrintDataSheetPage(PageContext& ctx) {
    const qcanvas::RasterView sun{kSunPictureSize, kSunPictureSize, SunPicturePixels().data(), 3};
    PrintDataSheetPage(ctx, sun);
}

void PrintDataSheetPage(PageContext& ctx, const qcanvas::RasterView& picture) {
    qcanvas::Canvas& canvas = ctx.canvas;
    const qcanvas::Pen previousPen = canvas.CurrentPen();
    const qcanvas::Font previousFont = canvas.CurrentFont();

    const qcanvas::Extent area = canvas.SurfaceExtent();
    const int wr = UsableSheetSize(area.cx);
    const int hr = UsableSheetSize(area.cy);
    const int xr = wr - 2000;

    if (picture.IsOk()) {
        const qcanvas::PixelRect all{0, 0, picture.width, picture.height};
        for (const Rect& r : {Rect{1000, -1000, 2000, -2000}, Rect{xr, -1000, xr + 1000, -2000},
                              Rect{xr, -hr + 2000, xr + 1000, -hr + 1000}, Rect{1000, -hr + 2000, 2000, -hr + 1000}})
            canvas.DrawPicture(picture, all, r);
    }

    canvas.SetPen(qcanvas::Pen::Solid(50, qcanvas::Rgb(255, 153, 0)));
    FramePairs(canvas, -1450, -hr + 1550, 2250, wr - 2250, 1450, wr - 1550, -2250, -hr + 2250);
    canvas.SetPen(qcanvas::Pen::Solid(50, qcanvas::Rgb(200, 150, 20)));
    // This frame is the first with its vertical pairs moved 250 right and its horizontal pairs 250
    // up, while the rule ends shift by only 100.
    FramePairs(canvas, -1200, -hr + 1800, 2350, wr - 2150, 1700, wr - 1300, -2150, -hr + 2350);

    const bool landscape = ctx.Printing() && ctx.landscape;
    // Splits the landscape columns: for wr = 28000, xr is 26000 and xm is 12000.
    const int xm = xr / 2 - 1000;
    qcanvas::Font fontA{"Arial", 500, 0, 0, true};
    qcanvas::Font fontB{"Arial", 800, 0, 800, false};
    qcanvas::Font fontC{"Arial", 650, 0, 0, false};
    const unsigned single = qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextSingleLine | qcanvas::kTextNoClip;
    const unsigned block = qcanvas::kTextCenter | qcanvas::kTextNoClip;
    struct Placed {
        const qcanvas::Font* font;
        unsigned flags;
        Rect portrait, landscape;
    };
    const Placed texts[6] = {
        {&fontA, single, {2000, -2000, xr, -3000}, {2000, -2000, xr, -3000}},
        {&fontB, single, {2000, -4000, xr, -5000}, {2000, -4000, xr, -5000}},
        {&fontC, block, {2000, -7000, xr, -14000}, {2000, -7000, xm, -14000}},
        {&fontC, single, {2000, -16000, xr, -17000}, {xm, -8000, xr, -9000}},
        {&fontA, block, {2000, -19000, xr, -23000}, {xm, -10000, xr, -14000}},
        {&fontA, block, {2000, -24000, xr, -25000}, {2000, -16000, xr, -17000}},
    };
    for (int i = 0; i < 6; ++i) {
        // Fonts are compared by address, and the font is set before the empty test, so text 3
        // still gets fontC when text 2 is empty.
        if (i == 0 || texts[i].font != texts[i - 1].font) canvas.SetFont(*texts[i].font);
        const std::string& text = ctx.dial.DataSheetText[i];
        if (!text.empty()) canvas.DrawText(text, landscape ? texts[i].landscape : texts[i].portrait, texts[i].flags);
    }
    canvas.SetFont(previousFont);
    canvas.SetPen(previousPen);
}

}  // namespace qprint
