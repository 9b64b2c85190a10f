// An inclined plane laid flat, as the window and the page draw it with the horizon on: face up
// (inclination 0) it is the horizontal dial, lit wherever the sun is up, and the horizon hides
// nothing of it; face down (inclination 180) the sun above the horizon never reaches it, and
// nothing of it is drawn. Its horizon line lies at infinity, and the last digits of the sunrise
// point's altitude threw it to either side: the face turned up came out blank at 60 N (and at
// half the latitudes), the face turned down drew its lines at 66.56 N facing east.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "dial/DialData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "settings/UserSettings.h"
#include "tests/dial/TestDial.h"
#include "tests/render/WindowDrawing.h"

namespace qrender::test {
namespace {

// The numbers written (texts with a digit) and the hour-line segments drawn in the window's
// clip, as `qtool render` draws the dial.
class CountingCanvas : public qcanvas::RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    int numbers = 0;
    int segments = 0;

    void SetPen(const qcanvas::Pen& pen) override {
        RecordingCanvas::SetPen(pen);
        frenchPen_ = pen.color == kFrenchColour;
    }
    void SetClip(const std::optional<qcanvas::Rect>& clip) override {
        RecordingCanvas::SetClip(clip);
        clipEmpty_ = clip && (clip->top == clip->bottom || clip->left == clip->right);
    }
    void LineTo(qcanvas::Point p) override {
        RecordingCanvas::LineTo(p);
        if (frenchPen_ && !clipEmpty_) ++segments;
    }
    void DrawText(std::string_view text, const qcanvas::Rect& box, unsigned flags) override {
        RecordingCanvas::DrawText(text, box, flags);
        for (const char c : text)
            if (std::isdigit(static_cast<unsigned char>(c))) {
                ++numbers;
                break;
            }
    }

    static constexpr qcanvas::ColorRef kFrenchColour = 0x1000F1;

private:
    bool frenchPen_ = false;
    bool clipEmpty_ = false;
};

struct Drawn {
    int numbers, segments;
};

Drawn Draw(double latitude, double declination, double inclination, bool horizon) {
    const auto dial = qtest::TestDial(11)
                          .Latitude(latitude)
                          .Wall(declination, inclination)
                          .With([&](DialData& d) { d.Orizzonte = horizon ? 1 : 0; })
                          .Defined();
    LineStyleSettings styles = DefaultClipboardSettings();
    styles.FrenchHoursColor = static_cast<std::int32_t>(CountingCanvas::kFrenchColour);
    const WindowDrawing drawing = WindowDrawingOf(*dial, 700);
    CountingCanvas canvas(drawing.extent, drawing.unitsPerPixel);
    DrawAsWindow(canvas, *dial, styles, drawing);
    return Drawn{canvas.numbers, canvas.segments};
}

struct FlatPlane {
    double latitude, declination;
};

// Each of these came out wrong on one face or the other.
const FlatPlane kFlatPlanes[] = {{60, 0}, {66.56, 0}, {51, 45}, {-40, 0}, {30, -90},
                                 {-61, 180}, {66.56, -90}, {45, 0}, {-66.56, 0}};

TEST(HorizontalInclinedPlane, FaceUpLosesNothingToTheHorizonAndFaceDownShowsNothing) {
    for (const FlatPlane& p : kFlatPlanes) {
        const std::string name = "Latitude=" + std::to_string(p.latitude) + " Declination=" + std::to_string(p.declination);
        const Drawn up = Draw(p.latitude, p.declination, 0, true);
        const Drawn upFree = Draw(p.latitude, p.declination, 0, false);
        EXPECT_GT(upFree.numbers, 0) << name;
        EXPECT_EQ(up.numbers, upFree.numbers) << name << " Inclination=0: numbers hidden by the horizon";
        EXPECT_EQ(up.segments, upFree.segments) << name << " Inclination=0: hour lines hidden by the horizon";
        const Drawn down = Draw(p.latitude, p.declination, 180, true);
        EXPECT_EQ(down.numbers, 0) << name << " Inclination=180: numbers above the horizon";
        EXPECT_EQ(down.segments, 0) << name << " Inclination=180: hour lines above the horizon";
    }
}

}  // namespace
}  // namespace qrender::test
