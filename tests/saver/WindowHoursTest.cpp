// The live dial draws and numbers the French hours the window does, within the dial window: the
// equatorial faces and the polar plane with the horizon cut keep the part above (or, the south's
// polar plane, below) the horizon line, and the equatorial faces number midnight 24 as the window
// does. The live dial drew the equatorial faces' whole circle numbered 0 to 23 (at 45 N, 5 to 19
// in the window), the polar plane's lines beyond the horizon line, and at Singapore the south
// face's numbers at the far ends of its lines, at the edges of the screen. The numbers are read
// off the two recording canvases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "dial/LitTest.h"
#include "document/ProjectFile.h"
#include "platform/canvas/RecordingCanvas.h"
#include "saver/LivePainter.h"
#include "saver/SaverLoader.h"
#include "settings/UserSettings.h"
#include "tests/render/WindowDrawing.h"

namespace qsaver {
namespace {

// A screen wider than the dial: the dial window leaves a band on either side.
constexpr int kW = 1200, kH = 600;
constexpr qcanvas::ColorRef kWindowFrenchColour = 0x1000C1;

struct Case {
    int type;
    double latitude;
    int horizon = 1;
    double longitude = -7.71;
    int referenceTime = 99;
    double yMin = -37, yMax = 125;
};

std::string Describe(const Case& c) {
    return "type " + std::to_string(c.type) + " latitude " + std::to_string(c.latitude) + " horizon " +
           std::to_string(c.horizon) + " window " + std::to_string(c.yMin) + " " + std::to_string(c.yMax);
}

void PrintTo(const Case& c, std::ostream* os) { *os << Describe(c); }

std::unique_ptr<DialData> Computed(const Case& c) {
    DialParameters p = DefaultParameters();
    p.DialType = DialKindOf(c.type);
    p.Latitude = c.latitude;
    p.Longitude = c.longitude;
    p.ReferenceTime = c.referenceTime;
    p.Orizzonte = c.horizon;
    p.Mezzore = 1;
    p.YMin = c.yMin;
    p.YMax = c.yMax;
    p.Lemniscata_12 = 0;  // drawn and numbered with the French hours' colour
    auto d = std::make_unique<DialData>();
    EXPECT_EQ(LoadProjectBytes(qdl::EncodeProject(p), *d), LoadOutcome::Read);
    return d;
}

struct Number {
    int hour = 0;
    long long x = 0, y = 0;  // the text's top left corner, window pixels
};

// The numbers written in `colour`, from the log.
std::vector<Number> Numbers(const std::string& log, qcanvas::ColorRef colour) {
    const std::string pen = qcanvas::RecordingCanvas::PenName(qcanvas::Pen::Solid(1, colour));
    const std::string textColour = "textcolor " + pen.substr(pen.find('#'));
    std::vector<Number> numbers;
    bool in = false;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("textcolor ", 0) == 0) in = line == textColour;
        const std::size_t quote = line.find('"'), close = line.find('"', quote + 1);
        if (!in || line.rfind("text ", 0) != 0 || quote == std::string::npos || close == std::string::npos) continue;
        Number n;
        n.hour = std::stoi(line.substr(quote + 1, close - quote - 1));
        std::sscanf(line.c_str() + close + 1, " @%lld,%lld", &n.x, &n.y);
        n.y = -n.y;
        numbers.push_back(n);
    }
    return numbers;
}

std::vector<int> Hours(const std::vector<Number>& numbers) {
    std::vector<int> hours;
    for (const Number& n : numbers) hours.push_back(n.hour);
    std::sort(hours.begin(), hours.end());
    return hours;
}

std::string Text(const std::vector<int>& values) {
    std::string s;
    for (int v : values) s += " " + std::to_string(v);
    return s;
}

// The French hours the window numbers, as `qtool render` draws it.
std::vector<int> WindowHours(const DialData& d) {
    LineStyleSettings styles = DefaultClipboardSettings();
    styles.FrenchHoursColor = static_cast<std::int32_t>(kWindowFrenchColour);
    const qrender::test::WindowDrawing drawing = qrender::test::WindowDrawingOf(d, 700);
    qcanvas::RecordingCanvas canvas(drawing.extent, drawing.unitsPerPixel);
    qrender::test::DrawAsWindow(canvas, d, styles, drawing);
    return Hours(Numbers(canvas.Text(), kWindowFrenchColour));
}

class LiveWindowHours : public ::testing::TestWithParam<Case> {};

TEST_P(LiveWindowHours, TheHoursTheWindowNumbersWithinTheDialWindow) {
    const Case& c = GetParam();
    const auto d = Computed(c);
    qcanvas::RecordingCanvas canvas(qcanvas::Extent{kW, kH}, 1.0);
    PaintLiveDial(canvas, LivePaint{*d, LiveSun{}, "", kW, kH});
    const bool tilted = (c.type >= 2 && c.type <= 4) || c.type == 11;  // their French numbers in a deeper yellow
    const std::vector<Number> live = Numbers(canvas.Text(), tilted ? qcanvas::Rgb(238, 191, 26) : qcanvas::Rgb(238, 231, 26));
    const std::vector<int> window = WindowHours(*d);
    EXPECT_FALSE(window.empty()) << Describe(c);
    EXPECT_EQ(Text(Hours(live)), Text(window)) << Describe(c);
    const SaverFit fit = FitDialToWindow(*d, kW, kH);
    const long long left = MapDialXToWindow(d->XMin, *d, fit), right = MapDialXToWindow(d->XMax, *d, fit);
    const long long top = MapDialYToWindow(d->YMin, *d, fit), bottom = MapDialYToWindow(d->YMax, *d, fit);
    for (const Number& n : live)
        EXPECT_TRUE(left <= n.x && n.x <= right && top <= n.y && n.y <= bottom)
            << Describe(c) << ": " << n.hour << " at " << n.x << ", " << n.y << " outside the dial window " << left
            << ", " << top << " to " << right << ", " << bottom;
    if (!c.horizon) return;
    // With the horizon cut, no point of an hour line whose sun lights the face from below the
    // horizon shows: each lies outside the clip in force when the lines are drawn (the pixels
    // from its lower edges up to, not including, its upper ones).
    long long l = 0, t = 0, r = 0, b = 0;
    const std::string log = canvas.Text();
    const std::size_t clip = log.rfind("\nclip ", log.find("\ntextcolor #EE"));
    ASSERT_NE(clip, std::string::npos) << Describe(c) << ": no clip";
    ASSERT_EQ(std::sscanf(log.c_str() + clip, "\nclip %lld,%lld,%lld,%lld", &l, &t, &r, &b), 4) << Describe(c);
    int night = 0;
    const qdial::PlaneFacing face = qdial::DialFace(*d);
    for (const CurveRecord& record : d->FrenchCurves)
        for (int i = 0; i <= 94; ++i) {
            const DialPoint& p = record.Points[static_cast<std::size_t>(i)];
            if (!(p.Altitude < -1) || !face.Lights(p, false) || std::fabs(p.X) > 1e6 || std::fabs(p.Y) > 1e6)
                continue;
            ++night;
            const long long x = MapDialXToWindow(p.X, *d, fit), y = MapDialYToWindow(p.Y, *d, fit);
            EXPECT_FALSE(std::min(l, r) <= x && x < std::max(l, r) && std::min(-t, -b) <= y && y < std::max(-t, -b))
                << Describe(c) << ": the hour " << record.Value << " at the altitude " << p.Altitude << " shows at " << x
                << ", " << y;
        }
    if (c.type >= 2 && c.type <= 4) {
        EXPECT_GT(night, 0) << Describe(c);  // the polar and equatorial planes are lit from below the horizon
    }
}

INSTANTIATE_TEST_SUITE_P(
    EquatorialAndPolar, LiveWindowHours,
    ::testing::Values(
        // Both faces of the equatorial plane north and south, with the horizon cut and without
        // (the whole circle, midnight numbered 24); Singapore's south face in a window as high
        // above the foot as below it.
        Case{3, 45}, Case{3, 45, 0}, Case{4, 45}, Case{3, -45}, Case{4, -45}, Case{4, -45, 0}, Case{3, 20},
        Case{4, -20}, Case{4, 1.35, 1, -103.82, 8, -81, 81}, Case{3, -1.35, 1, -103.82, 8, -81, 81},
        // The polar plane, its horizon line above the foot in the north, below it in the south.
        Case{2, 45}, Case{2, -45}, Case{2, 60, 1, -7.71, 99, -125, 125}, Case{2, -60, 1, -7.71, 99, -125, 125}));

// The other plane dials, which the live dial drew as the window already.
INSTANTIATE_TEST_SUITE_P(OtherPlanes, LiveWindowHours,
                         ::testing::Values(Case{0, 45}, Case{0, -45}, Case{1, 45}, Case{1, -45}, Case{7, 45},
                                           Case{8, -45}, Case{9, 45}, Case{10, -45}, Case{11, 45}, Case{11, -45}));

}  // namespace
}  // namespace qsaver
