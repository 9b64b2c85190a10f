#pragma once
// The cartesian and polar illumination charts: their projections and their painters, each with
// two records, the window and bitmap record (pixels, y down, on a canvas whose logical unit is
// one pixel) and the printed page record (0.01 mm, y up, on the drawing-page frame). The
// window, the clipboard and raster bitmaps and the printed pages of sections 19 and 20 all
// draw here. No wx.
#include "charts/illumination/IlluminationSamples.h"
#include "platform/canvas/Canvas.h"
#include "print/PageContext.h"

namespace qcharts {

// A chart's rectangle by its edges, in the record's own coordinates (pixels with y down for
// the window, 0.01 mm with y up for the page).
struct ChartRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const ChartRect&, const ChartRect&) = default;
};

// A point of a chart in the record's own coordinates.
struct ChartPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// Cartesian: azimuth -180..180 across, altitude 0..90 up, truncated toward zero.
ChartPoint CartesianPoint(const ChartRect& r, double azimuth, double altitude);
// The plotting area of the printed cartesian page of W x H.
ChartRect CartesianPageArea(int width, int height);

// Polar: the rectangle made square about its centre (the longer side becomes twice the
// shorter's truncated half).
ChartRect SquareChart(ChartRect r);
// The sky seen from above in the square: zenith at the centre, azimuth 0 down, 90 left.
ChartPoint PolarPoint(const ChartRect& square, double azimuth, double altitude);
// The printed polar page's placement: k units per degree of zenith distance about (xc, yc).
struct PolarPlacement {
    double k = 0;
    int xc = 0;
    int yc = 0;
};
PolarPlacement PolarPagePlacement(int width, int height);
ChartPoint PolarPagePoint(const PolarPlacement& p, double azimuth, double altitude);
// The top of the printed horizon circle.
int PolarPageCircleTop(const PolarPlacement& p);

// The window painters: `canvas` has one logical unit per pixel; the chart's coordinates are
// pixels with y down and reach the canvas as (x, -y). The cartesian chart paints 30 units
// beyond `rect`; the polar one squares `rect` in place and paints the square.
void DrawCartesianChart(qcanvas::Canvas& canvas, const DialData& dial, const ChartRect& rect);
void DrawPolarChart(qcanvas::Canvas& canvas, const DialData& dial, ChartRect& rect);

// The printed pages (sections 19 and 20).
void PrintIlluminationCartesianPage(qprint::PageContext& ctx);
void PrintIlluminationPolarPage(qprint::PageContext& ctx);
// Gives the print job the two pages.
void RegisterIlluminationPages();

}  // namespace qcharts
