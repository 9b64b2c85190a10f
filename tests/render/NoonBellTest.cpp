// The bell of the noon line on computed walls and inclined planes, as the window and the page
// draw it: where no part of the line shows inside the window (the drawing window or its horizon
// clip) there is no bell; where a part does, the bell hangs from the end of that part, its
// glyph inside the window. An inclined plane at 60 S facing south, tilted past the vertical,
// hung a bell alone under the style, its noon line wholly beyond the horizon clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/wx/SegmentClip.h"
#include "settings/UserSettings.h"
#include "tests/dial/NoonLineCheck.h"
#include "tests/dial/TestDial.h"
#include "tests/render/NoonLineCanvas.h"
#include "tests/render/WindowDrawing.h"

namespace qrender::test {
namespace {

using qcanvas::Point;
using qcanvas::Rect;

constexpr qcanvas::ColorRef kBellColour = 0x1000B1;

// The noon line as drawn (its segment and the window in force) and the bell's glyph as laid out.
class BellCanvas : public qcanvas::RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;

    struct Bell {
        Rect window;
        Point from, to;  // the noon line
        std::optional<Rect> glyph;
    };
    std::vector<Bell> bells;

    void SetPen(const qcanvas::Pen& pen) override {
        RecordingCanvas::SetPen(pen);
        noonPen_ = pen.color == kBellColour;
    }
    void SetClip(const std::optional<Rect>& clip) override {
        RecordingCanvas::SetClip(clip);
        clip_ = clip;
    }
    void MoveTo(Point p) override {
        RecordingCanvas::MoveTo(p);
        at_ = p;
    }
    void LineTo(Point p) override {
        RecordingCanvas::LineTo(p);
        if (noonPen_) bells.push_back(Bell{clip_.value_or(Rect{}), at_, p, std::nullopt});
        at_ = p;
    }
    void DrawText(std::string_view text, const Rect& box, unsigned flags) override {
        RecordingCanvas::DrawText(text, box, flags);
        if (text != "%") return;
        if (bells.empty() || bells.back().glyph) {
            bells.push_back(Bell{clip_.value_or(Rect{}), {}, {}, std::nullopt});  // a bell with no line
        }
        // Centred both ways in its box, y growing upward.
        const qcanvas::Extent size = MeasureText(text);
        const int x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
        bells.back().glyph = Rect{x - size.cx / 2, y + size.cy / 2, x + size.cx / 2, y - size.cy / 2};
    }

private:
    bool noonPen_ = false;
    std::optional<Rect> clip_;
    Point at_;
};

bool Inside(const Rect& r, int x, int y) {
    return std::min(r.left, r.right) <= x && x <= std::max(r.left, r.right) && std::min(r.top, r.bottom) <= y &&
           y <= std::max(r.top, r.bottom);
}

// The end of the part of a -> b inside the window, towards b; none when no piece shows.
std::optional<Point> DrawnEnd(const Rect& r, Point a, Point b) {
    const qcanvas::SegmentBox box{static_cast<double>(std::min(r.left, r.right)),
                                  static_cast<double>(std::min(r.top, r.bottom)),
                                  static_cast<double>(std::max(r.left, r.right)),
                                  static_cast<double>(std::max(r.top, r.bottom))};
    double t0 = 0, t1 = 1;
    if (!qcanvas::ClipSegmentToBox(a.x, a.y, b.x, b.y, box, t0, t1) || (t0 >= t1 && !(a == b))) return std::nullopt;
    return Point{static_cast<int>(std::lround(a.x + t1 * (b.x - a.x))), static_cast<int>(std::lround(a.y + t1 * (b.y - a.y)))};
}

struct Case {
    int type;
    double latitude, declination, inclination;
    bool horizon;
};

std::string Name(const Case& c) {
    return "DialType=" + std::to_string(c.type) + " Latitude=" + std::to_string(c.latitude) +
           " Declination=" + std::to_string(c.declination) + " Inclination=" + std::to_string(c.inclination) +
           " Orizzonte=" + std::to_string(c.horizon);
}

// Draws the dial as `qtool render` does (the window's drawing, clipped) and returns its bells.
std::vector<BellCanvas::Bell> Bells(const Case& c) {
    const auto dial = qtest::TestDial(c.type)
                          .Latitude(c.latitude)
                          .Wall(c.declination, c.inclination)
                          .With([&](DialData& d) {
                              d.Campana = 1;
                              d.Orizzonte = c.horizon ? 1 : 0;
                          })
                          .Defined();
    LineStyleSettings styles = DefaultClipboardSettings();
    styles.BellColor = static_cast<std::int32_t>(kBellColour);
    const WindowDrawing drawing = WindowDrawingOf(*dial, 700);
    BellCanvas canvas(drawing.extent, drawing.unitsPerPixel);
    DrawAsWindow(canvas, *dial, styles, drawing);
    return canvas.bells;
}

// One case: the bell drawn only with a part of its line inside the window, from that part's end,
// inside the window. Returns whether a bell was drawn.
bool CheckBell(const Case& c) {
    const auto bells = Bells(c);
    const std::string name = Name(c);
    EXPECT_LE(bells.size(), 1u) << name;
    if (bells.empty()) return false;
    const BellCanvas::Bell& b = bells[0];
    // The line is drawn from December's end to June's; the bell hangs from the summer's.
    const std::optional<Point> end =
        c.latitude < 0 ? DrawnEnd(b.window, b.to, b.from) : DrawnEnd(b.window, b.from, b.to);
    if (!end) {
        EXPECT_FALSE(b.glyph) << name << ": a bell with no noon line in the window";
        return false;
    }
    EXPECT_TRUE(b.glyph) << name << ": the noon line is drawn without its bell";
    if (!b.glyph) return false;
    const Rect& g = *b.glyph;
    EXPECT_TRUE(Inside(b.window, g.left, g.top) && Inside(b.window, g.right, g.bottom))
        << name << ": the bell's glyph is not inside the window";
    // It hangs under the drawn end: across, the glyph about the end; along, a few glyphs below.
    const int width = g.right - g.left, height = g.top - g.bottom;
    EXPECT_LE(std::abs((g.left + g.right) / 2 - end->x), width) << name << ": the bell is not under the line's end";
    EXPECT_LE(std::abs((g.top + g.bottom) / 2 - end->y), 8 * height) << name << ": the bell is far from the line's end";
    return true;
}

TEST(NoonBell, OnlyWithItsLineAndAtTheDrawnEnd) {
    // The line wholly beyond the horizon clip: no bell.
    EXPECT_FALSE(CheckBell(Case{11, -60, 0, 120, true}));
    int bells = 0;
    for (int type : {0, 11})
        for (double latitude : {-60.0, -15.0, 0.0, 15.0, 60.0})
            for (double declination : {-135.0, -45.0, 0.0, 45.0, 180.0})
                for (double inclination : type == 11 ? std::vector<double>{60, 120} : std::vector<double>{90})
                    for (bool horizon : {false, true}) bells += CheckBell(Case{type, latitude, declination, inclination, horizon});
    EXPECT_GT(bells, 40);
}

// The noon line lies where the noon shadow falls, and only there, its bell at its drawn end: on
// walls facing the equator between the tropics and on planes tilted past the vertical the noon
// points run off to infinity where the sun crosses the plane, and the line from the December
// point to the June one covered the part beyond, across the foot (the south wall at 10 N), or
// was not drawn at all where the December point is unlit (the north wall at 10 S). With the
// place's own time the French line of 12 shows the shadow's path.
class NoonLineOfTheWindow : public ::testing::TestWithParam<qtest::NoonPlane> {};

TEST_P(NoonLineOfTheWindow, LiesWhereTheNoonShadowFalls) {
    constexpr qcanvas::ColorRef kFrenchColour = 0x1000F1;
    const qtest::NoonPlane& p = GetParam();
    const auto dial = qtest::DialOf(p);
    LineStyleSettings styles = DefaultClipboardSettings();
    styles.BellColor = static_cast<std::int32_t>(kBellColour);
    styles.FrenchHoursColor = static_cast<std::int32_t>(kFrenchColour);
    const WindowDrawing drawing = WindowDrawingOf(*dial, 700);
    qtest::NoonLineCanvas canvas(drawing.extent, drawing.unitsPerPixel, kBellColour, kFrenchColour);
    const RenderContext context = DrawAsWindow(canvas, *dial, styles, drawing);
    const double scale = context.mapping.Scale * context.mapping.Zoom;
    const auto toDial = [&](Point q) {
        return qtest::NoonXY{dial->XMin + (q.x - context.mapping.OriginX - context.deviceOffsetX) / scale,
                             dial->YMin + (context.mapping.OriginY + context.deviceOffsetY - q.y) / scale};
    };
    const double height = dial->YMax - dial->YMin;
    qtest::ExpectNoonLineOnTheShadow(canvas.Seen(toDial), 0.002 * height, 0.15 * height,
                                     qtest::NameOf(p));
}

INSTANTIATE_TEST_SUITE_P(Planes, NoonLineOfTheWindow, ::testing::ValuesIn(qtest::kNoonPlanes));

}  // namespace
}  // namespace qrender::test
