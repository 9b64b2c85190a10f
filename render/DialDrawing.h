#pragma once
// The state of one drawing of the dial that the frame hands to the renderer of the dial type
// and to the overlays: the canvas, the record, the mapping, the pens, brushes and fonts of the
// target's line styles, the label height and the mark units. No wx.
#include <optional>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "platform/canvas/Canvas.h"
#include "render/Mapping.h"
#include "render/RenderContext.h"
#include "render/ViewState.h"
#include "settings/UserSettings.h"

namespace qrender {

// The graphic objects of one drawing, made from one line-style record.
struct DrawingKit {
    qcanvas::Pen NullPen, GnomonPen, ShadowPen, DayLinesPen;
    qcanvas::Pen FrenchHoursPen, FrenchHalfHoursPen, ItalicHoursPen, ItalicHalfHoursPen;
    qcanvas::Pen BabilonicHoursPen, BabilonicHalfHoursPen, TemporalHoursPen, TemporalHalfHoursPen;
    qcanvas::Pen TwilightHoursPen, TwilightHalfHoursPen, BellPen, PagesPen, SelectedPagesPen;
    qcanvas::Pen ExtendedHoursPen, ExtendedHalfHoursPen;
    qcanvas::Brush BlackBrush, NullBrush, ShadowBrush, DialBrush;
    qcanvas::Font LabelFont;  // "Arial", the label height
    qcanvas::Font GlyphFont;  // "Wingdings", the same height

    DrawingKit() = default;
    DrawingKit(const LineStyleSettings& s, int labelHeight);
};

// The gnomon as drawn, for the simulated shadow: polar form from the foot to End, low form
// from Start to End.
struct GnomonEnds {
    bool polar = true;
    double startX = 0, startY = 0;
    double endX = 0, endY = 0;
};

// The box from `at` moved by (left, top) to `at` moved by (right, bottom), each edge within range
// (WindowEdge): a label's box about a point stopped at the int range's end stays a label's size.
inline qcanvas::Rect BoxAbout(qcanvas::Point at, WindowPos left, WindowPos top, WindowPos right, WindowPos bottom) {
    return qcanvas::Rect{WindowEdge(at.x + left), WindowEdge(at.y + top), WindowEdge(at.x + right),
                         WindowEdge(at.y + bottom)};
}
// A dot's box about `at`: halfWidth to each side, halfHeight above and below, its rows truncated.
inline qcanvas::Rect DotBox(qcanvas::Point at, int halfWidth, double halfHeight) {
    return qcanvas::Rect{WindowEdge(WindowPos{at.x} - halfWidth), TruncToInt(at.y + halfHeight),
                         WindowEdge(WindowPos{at.x} + halfWidth), TruncToInt(at.y - halfHeight)};
}

struct DialDrawing {
    qcanvas::Canvas& canvas;
    const DialData& dial;
    const LineStyleSettings& styles;
    DialViewState& view;
    const RenderContext& context;
    DialMapping mapping;
    DrawingKit kit;
    int labelHeight = 0;  // negative: a character height
    int u = 100;          // mark units
    int v = 222;
    qcanvas::Rect dialRect;                 // the drawing window, logical
    std::optional<qcanvas::Rect> DialClipRegion;  // none in print preview
    std::optional<qcanvas::Rect> rendererClip;  // the clip the renderer left in force
    GnomonEnds gnomon;
    // The rectangles of the numbers standing in the drawing, of every family (y growing upward):
    // a number placed later keeps clear of them.
    std::vector<qcanvas::Rect> numberTexts;

    int X(double x) const { return mapping.DialToDeviceX(x); }
    int Y(double y) const { return mapping.DialToDeviceY(y); }
    qcanvas::Point P(double x, double y) const { return qcanvas::Point{X(x), Y(y)}; }
    qcanvas::Point P(const DialPoint& p) const { return P(p.X, p.Y); }
    bool Printing() const { return context.target == RenderTarget::DialPage || context.target == RenderTarget::ScaledSheet; }
    bool PrintPreview() const { return context.target == RenderTarget::DialPage && context.printPreview; }
    void Report(const std::string& message) const {
        if (context.report) context.report(message);
    }
};

}  // namespace qrender
