#pragma once
// What one drawing of the dial is for. Every target (screen, printed dial page, 1:X sheet,
// raster export or clipboard bitmap, simulation snapshot) goes through the same drawing
// routine; the caller says which target it is and hands in what that target needs, and the
// view's own state is never switched around for it. No wx.
#include <functional>
#include <string>

#include "platform/canvas/Canvas.h"
#include "render/Mapping.h"
#include "render/ViewState.h"

struct LineStyleSettings;

namespace qrender {

enum class RenderTarget {
    Screen,       // the view's window (the canvas is its client-sized back buffer)
    DialPage,     // the printed or previewed dial page
    ScaledSheet,  // one 1:X sheet of a scaled print
    Export,       // a memory bitmap for a raster file, the clipboard or a snapshot
};

struct RenderContext {
    RenderTarget target = RenderTarget::Screen;
    // Line styles of the target (display, printer or clipboard set).
    const LineStyleSettings* styles = nullptr;

    // Screen: the scroll position in logical units (x >= 0, y <= 0).
    qcanvas::Point scrollPosition{0, 0};
    // Dial page: the job is a preview (nothing is clipped), the page is landscape.
    bool printPreview = false;
    bool printLandscape = false;
    // Title of the document, printed above the dial on a dial page (UTF-8).
    std::string documentTitle;

    // Scaled sheet and export: the mapping to draw with (the view's own at the time of the
    // command, or the sheet's), and for the export the offsets and the visible rectangle.
    MappingRecord mapping;
    int deviceOffsetX = 0;
    int deviceOffsetY = 0;
    VisibleRectangle visibleRect;
    // Export: draw the background picture under the dial.
    bool drawPicture = false;

    // The printable area of the 1:X print in logical units: the sheet grid on screen and in
    // exports is measured on it, and a scaled sheet is printed on it.
    qcanvas::Extent printerPage{19500, 28200};
    // The system's window colour (what the screen shows around the drawing window).
    qcanvas::ColorRef windowColor = qcanvas::Rgb(255, 255, 255);

    // The simulation's caption: whether the simulated sun lights the dial face ("Il quadrante
    // è illuminato" / "Il quadrante è in ombra"); ignored when empty.
    std::function<void(const std::string&)> simulationCaption;

    // Low-level failures ("Error in the dial type number !"); ignored when empty.
    std::function<void(const std::string&)> report;
};

}  // namespace qrender
