// The live dial draws the azimuth lines the window draws: on walls and wall sky maps facing
// every way, in the tropics of both hemispheres and beyond them, with the horizon cut. A wall
// at 10 N facing north drew only the lines 120 to 180 of the window's 120 to -120: the wall
// keeps its morning azimuths a turn below -180, which the live dial's wall test took for
// unlit. The shepherd's dials do so with every line, with the morning's only, with the
// afternoon's only and with both switches: with the morning's, records 180 round to 360, the
// live dial left the line of azimuth 0 unnumbered, its record 0 not being drawn. The lines are
// read off the two recording canvases by their numbers: every whole line drawn inside the window
// carries its number there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/ProjectFile.h"
#include "platform/canvas/RecordingCanvas.h"
#include "saver/LivePainter.h"
#include "saver/SaverLoader.h"
#include "settings/UserSettings.h"
#include "tests/render/WindowDrawing.h"

namespace qsaver {
namespace {

constexpr int kW = 900, kH = 600;
constexpr qcanvas::ColorRef kWindowAzimuthColour = 0x1000C1;

struct Case {
    int type;
    double latitude, declination;
    int amHoursOnly = 0, pmHoursOnly = 0;
};

std::string Describe(const Case& c) {
    return "type " + std::to_string(c.type) + " latitude " + std::to_string(c.latitude) + " declination " +
           std::to_string(c.declination) + " am " + std::to_string(c.amHoursOnly) + " pm " +
           std::to_string(c.pmHoursOnly);
}

std::unique_ptr<DialData> Computed(const Case& c) {
    DialParameters p = DefaultParameters();
    p.DialType = DialKindOf(c.type);
    p.Latitude = c.latitude;
    p.Declination = c.declination;
    p.Inclination = 90;
    p.OreFrancesi = 0;
    p.LineeAzimut = 1;
    p.AmHoursOnly = c.amHoursOnly;
    p.PmHoursOnly = c.pmHoursOnly;
    p.Orizzonte = 1;
    p.Lemniscata_12 = 0;
    p.Equinozi = p.Solstizi = p.Altre = 0;
    auto d = std::make_unique<DialData>();
    EXPECT_EQ(LoadProjectBytes(qdl::EncodeProject(p), *d), LoadOutcome::Read);
    return d;
}

// The numbers of the lines drawn in `colour`, from the log, in order.
std::vector<int> Numbers(const std::string& log, qcanvas::ColorRef colour) {
    const std::string pen = qcanvas::RecordingCanvas::PenName(qcanvas::Pen::Solid(1, colour));
    const std::string textColour = "textcolor " + pen.substr(pen.find('#'));
    std::vector<int> numbers;
    bool in = false;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("textcolor ", 0) == 0) in = line == textColour;
        const std::size_t quote = line.find('"');
        if (!in || line.rfind("text ", 0) != 0 || quote == std::string::npos) continue;
        numbers.push_back(std::stoi(line.substr(quote + 1, line.find('"', quote + 1) - quote - 1)));
    }
    return numbers;
}

// The numbers of the azimuth lines the window draws, as `qtool render` draws it.
std::vector<int> WindowLines(const DialData& d) {
    LineStyleSettings styles = DefaultClipboardSettings();
    styles.BabilonicHoursColor = static_cast<std::int32_t>(kWindowAzimuthColour);
    const qrender::test::WindowDrawing drawing = qrender::test::WindowDrawingOf(d, 700);
    qcanvas::RecordingCanvas canvas(drawing.extent, drawing.unitsPerPixel);
    qrender::test::DrawAsWindow(canvas, d, styles, drawing);
    return Numbers(canvas.Text(), kWindowAzimuthColour);
}

// The numbers of the azimuth lines the live dial draws.
std::vector<int> LiveLines(const DialData& d) {
    qcanvas::RecordingCanvas canvas(qcanvas::Extent{kW, kH}, 1.0);
    PaintLiveDial(canvas, LivePaint{d, LiveSun{}, "", kW, kH});
    return Numbers(canvas.Text(), qcanvas::Rgb(20, 196, 190));
}

std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

std::string Text(const std::vector<int>& values) {
    std::string s;
    for (int v : values) s += " " + std::to_string(v);
    return s;
}

class LiveAzimuthLines : public ::testing::TestWithParam<Case> {};

TEST_P(LiveAzimuthLines, TheLinesTheWindowDraws) {
    const Case& c = GetParam();
    const auto d = Computed(c);
    const std::vector<int> window = WindowLines(*d), live = LiveLines(*d);
    EXPECT_FALSE(window.empty()) << Describe(c);
    EXPECT_EQ(Text(Sorted(live)), Text(Sorted(window))) << Describe(c);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, LiveAzimuthLines,
    ::testing::Values(
        // North walls in the tropics and their southern mirrors, a north wall beyond them, walls
        // facing north-east and north-west, and the sky maps of a tropical north wall.
        Case{0, 10, 180}, Case{0, 20, 180}, Case{0, -10, 0}, Case{0, -20, 0}, Case{0, 45, 180}, Case{0, 15, 135},
        Case{0, 15, -135}, Case{0, -15, 45}, Case{9, 10, 180}, Case{10, 20, 180}, Case{9, -10, 0}));

// The shepherd's dials: all, the morning's, the afternoon's and both switches' records (by the
// declination and through the year, north and south).
INSTANTIATE_TEST_SUITE_P(
    ShepherdsMorningAndAfternoon, LiveAzimuthLines,
    ::testing::Values(Case{13, 45, 0, 0, 0}, Case{13, 45, 0, 1, 0}, Case{13, 45, 0, 0, 1}, Case{13, -34, 0, 1, 1},
                      Case{14, 45, 0, 1, 0}, Case{13, -34, 0, 1, 0}, Case{14, -34, 0, 0, 1}));

// The south's lines are the mirror of the north's: azimuth A there for 180 - A here (the line of
// azimuth 0, records 0 and 36, is drawn twice).
TEST(LiveAzimuthLinesMirror, TheSouthAsTheNorthsMirror) {
    const auto distinct = [](std::vector<int> values) {
        values = Sorted(values);
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    };
    for (double latitude : {10.0, 20.0}) {
        const auto north = Computed(Case{0, latitude, 180}), south = Computed(Case{0, -latitude, 0});
        std::vector<int> mirrored;
        for (int a : LiveLines(*south)) mirrored.push_back(180 - a > 180 ? -180 - a : 180 - a);
        EXPECT_EQ(Text(distinct(LiveLines(*north))), Text(distinct(mirrored))) << latitude;
    }
}

}  // namespace
}  // namespace qsaver
