#include "saver/LivePainter.h"

#include <algorithm>
#include <cmath>

#include "render/DialFrame.h"
#include "render/Mapping.h"

namespace qsaver {
namespace {

using qcanvas::Rgb;
using qview::TruncToInt;

std::int32_t C(int r, int g, int b) { return static_cast<std::int32_t>(Rgb(r, g, b)); }

// Window rectangle (pixels, y down) as a logical rectangle.
qcanvas::Rect Box(int left, int top, int right, int bottom) { return qcanvas::Rect{left, -top, right, -bottom}; }

// A text on an opaque black background, its box's top-left corner at (x, y) (window pixels);
// align: 0 left, 1 centred on x, 2 right end at x.
void CaptionText(qcanvas::Canvas& c, const std::string& text, int x, int y, int align) {
    if (text.empty()) return;
    const qcanvas::Extent e = c.MeasureText(text);
    int left = x;
    if (align == 1) left = x - e.cx / 2;
    if (align == 2) left = x - e.cx;
    const qcanvas::Rect box = Box(left, y, left + e.cx, y + e.cy);
    c.FillRect(box, Rgb(0, 0, 0));
    c.DrawText(text, box, qcanvas::kTextLeft | qcanvas::kTextSingleLine | qcanvas::kTextNoClip);
}

}  // namespace

SaverFit FitDialToWindow(const DialData& dial, int W, int H) {
    SaverFit f;
    const double dx = dial.XMax - dial.XMin, dy = dial.YMax - dial.YMin;
    if (static_cast<double>(H) / W > dy / dx) {
        f.scale = W / dx;
        f.originX = 0;
        f.originY = TruncToInt((H - dy * f.scale) / 2);
    } else {
        f.scale = H / dy;
        f.originX = TruncToInt((W - dx * f.scale) / 2);
        f.originY = 0;
    }
    if (dial.DialType == 13 || dial.DialType == 14) {
        f.scale *= 0.9;
        f.originY = TruncToInt(H * 0.05);
    }
    return f;
}

int MapDialXToWindow(double x, const DialData& dial, const SaverFit& f) {
    return TruncToInt(f.originX + (x - dial.XMin) * f.scale);
}

int MapDialYToWindow(double y, const DialData& dial, const SaverFit& f) {
    return TruncToInt(f.originY + (y - dial.YMin) * f.scale);
}

std::string SaverTitle(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t ext = name.find(".qdl");
    return ext == std::string::npos ? std::string() : name.substr(0, ext);
}

LineStyleSettings LiveDialStyles(int W, int H, const DialData& dial, const SaverFit& fit) {
    LineStyleSettings s;
    const int u = W / 300;
    s.GnomonWidth = u;
    s.GnomonColor = C(255, 255, 255);
    s.ShadowWidth = u;
    s.ShadowColor = C(146, 84, 18);
    s.ShadowBrushColor = C(146, 84, 18);
    s.DayLinesColor = C(103, 196, 20);
    s.FrenchHoursColor = s.FrenchHalfHoursColor = C(238, 231, 26);
    s.ExtendedHoursColor = s.ExtendedHalfHoursColor = C(238, 231, 26);
    s.ItalicHoursColor = s.ItalicHalfHoursColor = C(196, 41, 20);
    s.BabilonicHoursColor = s.BabilonicHalfHoursColor = C(20, 196, 190);
    s.TemporalHoursColor = s.TemporalHalfHoursColor = C(20, 20, 190);
    s.TwilightHoursColor = s.TwilightHalfHoursColor = C(150, 150, 150);
    s.PagesColor = s.SelectedPagesColor = C(200, 200, 200);  // axes, substyle
    s.BellColor = C(255, 0, 0);                               // noon line
    s.DialBrushColor = C(0, 0, 0);
    s.RoofShadow = 1;
    // Labels about 2 % of the window's height, whatever the dial's height on it.
    const double dialHeightPx = (dial.YMax - dial.YMin) * fit.scale;
    s.FontPercentage = dialHeightPx > 0 ? static_cast<std::int32_t>(std::lround(20.0 * H / dialHeightPx)) : 20;
    return s;
}

void PaintLiveDial(qcanvas::Canvas& c, const LivePaint& p) {
    const DialData& dial = p.dial;
    const int W = p.width, H = p.height;
    c.FillRect(Box(0, 0, W, H), Rgb(0, 0, 0));
    if (!dial.ParametersDefined || W <= 0 || H <= 0) return;
    const SaverFit fit = FitDialToWindow(dial, W, H);

    // Caption block first: the dial's lines go over it, the shadow over everything.
    c.SetFont(qcanvas::Font{"Arial", TruncToInt(H * 0.04), 0, 0, false});
    c.SetTextColor(Rgb(100, 100, 100));
    CaptionText(c, kMakerText, W / 30, H - H / 20, 0);
    CaptionText(c, p.title, W / 2, 0, 1);
    if (p.sun.valid) CaptionText(c, p.sun.clockText + " - EdT " + p.sun.equationOfTimeText, W - W / 30, H - H / 20, 2);

    const LineStyleSettings styles = LiveDialStyles(W, H, dial, fit);
    qview::DialViewState view;
    // The drawing's mark units are a 300th of the page's width and a 90th of its height: here
    // W / 300 and H / 300 pixels.
    view.LogicalPageWidth = W;
    view.LogicalPageHeight = std::max(1, H * 90 / 300);
    view.SimulationActive = p.sun.valid ? 1 : 0;
    view.SimulationMode = 1;
    view.SimulationSunAzimuth = p.sun.azimuthDeg;
    view.SimulationSunElevation = p.sun.altitudeDeg;
    view.SimulationSunDeclination = p.sun.declinationDeg;
    view.SimulationDayOfYear = p.sun.dayOfYear;
    qview::RenderContext context;
    context.target = qview::RenderTarget::Export;
    context.styles = &styles;
    context.mapping = qview::MappingRecord{fit.originX, -fit.originY, fit.scale, 1.0};
    // An empty visible rectangle: the window is already black and keeps the caption.
    context.visibleRect = qview::VisibleRectangle{dial.XMin, dial.XMin, dial.YMin, dial.YMin};
    context.windowColor = Rgb(0, 0, 0);
    context.report = p.report;
    c.SetPen(qcanvas::Pen::None());
    c.SetBrush(qcanvas::Brush::None());
    qview::DrawDialView(c, dial, view, context);
}

}  // namespace qsaver
