// Whole drawings of small hand-made dials (vertical, horizontal, south equatorial) compared
// primitive by primitive with the dumps kept in golden/. They show the rules together: gnomon
// forms, the style triangle, the horizon clip, date-line glyphs, whole and half hours, extended
// lines, temporal numerals, the lemniscate label and the noon line.
// QUADRELIO_UPDATE_GOLDEN=1 rewrites the dumps (review the difference before committing).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Fixture.h"
#include "TestPaths.h"

namespace qrender::test {
namespace {

std::string GoldenPath(const std::string& name) {
    return std::string(QUADRELIO_GOLDEN_DIR) + "/" + name;
}

void CompareWithGolden(const std::string& name, const std::string& text) {
    const std::string path = GoldenPath(name);
    if (std::getenv("QUADRELIO_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << path;
    std::stringstream expected;
    expected << in.rdbuf();
    std::istringstream a(expected.str()), b(text);
    std::string la, lb;
    int line = 1;
    while (true) {
        bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
        if (!ga && !gb) break;
        ASSERT_EQ(ga ? la : "<end>", gb ? lb : "<end>") << name << " line " << line;
        ++line;
    }
}

// Lines of the small dials: hour r / 2 of a family as a straight line fanning from (0, -8)
// down to the bottom of the window, its points alternately lit.
void FanLine(std::array<DialPoint, 365>& points, double angleDegrees, int count) {
    const double a = angleDegrees * 3.14159265358979323846 / 180;
    for (int i = 0; i < count; ++i) {
        const double t = 2 + i * 0.5;
        points[static_cast<std::size_t>(i)] = Lit(t * std::sin(a), -8 + t * std::cos(a));
    }
}

void FillSmallDial(DialData& d) {
    d.OreFrancesi = 1;
    d.Mezzore = 1;
    d.ExtendLines = 1;
    d.OreTemporali = 1;
    d.Solstizi = 1;
    d.Equinozi = 1;
    d.Campana = 1;
    d.Lemniscata_12 = 1;
    d.LemniscataHour = 12;
    d.Lemniscata_est_aut = 1;
    d.Orizzonte = 1;
    d.DrawTriangle = 1;
    for (int r = 20; r <= 28; ++r) FanLine(d.FrenchCurves[static_cast<std::size_t>(r)].Points, (r - 24) * 7.5, 30);
    // Hour 11 starts behind the wall: its first point lifts the pen.
    d.FrenchCurves[22].Points[0].Azimuth = 95;
    for (int r = 10; r <= 14; ++r) FanLine(d.TemporalCurves[static_cast<std::size_t>(r)].Points, (r - 12) * 10.0, 12);
    d.TemporalCurves[12].Points[94] = Lit(0, 9);
    for (int slot : {0, 3, 6}) {
        auto& pts = d.DateLines[static_cast<std::size_t>(slot)].Points;
        const double y = slot == 0 ? 8 : slot == 3 ? 3 : -1;
        for (int i = 0; i < 241; ++i) {
            const double x = -12 + i * 0.1;
            pts[static_cast<std::size_t>(i)] = (i % 80 < 5) ? Unlit(x, y) : Lit(x, y + 0.01 * x * x);
        }
    }
    auto& lem = d.FrenchLines[24];
    for (int day = 0; day < 365; ++day)
        lem.Analemma[static_cast<std::size_t>(day)] = Lit(1.5 * std::sin(day * 0.0344), 2 + 4 * std::cos(day * 0.0172));
    lem.DatePoints[6] = Lit(0, 0);
    d.TemporalCurves[0].Points[0] = Lit(-9, 0.5);
    d.TemporalCurves[0].Points[1] = Lit(9, 0.5);
}

TEST(GoldenDump, SmallVerticalDial) {
    DialFixture f(0);
    FillSmallDial(*f.dial);
    // The noon line runs where the temporal noon is lit: on down to (0, 9), past the horizon clip
    // at the foot.
    auto& noon = f.dial->TemporalCurves[12].Points;
    for (int i = 12; i < 94; ++i) noon[static_cast<std::size_t>(i)] = Lit(0, -0.5 + (i - 11) * 9.5 / 83);
    f.dial->Latitude = 90;
    f.dial->AssoStileLength = 5;
    f.dial->SubstileHeight = 30;
    qcanvas::RecordingCanvas canvas({2000, 2000}, 10.0);
    DrawDialView(canvas, *f.dial, f.view, f.context);
    CompareWithGolden("vertical.txt", canvas.Text());
}

TEST(GoldenDump, SmallHorizontalDial) {
    DialFixture f(1);
    FillSmallDial(*f.dial);
    f.dial->OreFrancesi = 0;  // the lemniscate is then labelled
    f.dial->Latitude = 45;
    f.dial->SubstileHeight = 0.05;  // low form
    qcanvas::RecordingCanvas canvas({2000, 2000}, 10.0);
    DrawDialView(canvas, *f.dial, f.view, f.context);
    CompareWithGolden("horizontal.txt", canvas.Text());
}

// The south face of an equatorial dial: the foot alone, the style laid flat, the window cut
// at the horizon, glyphs counted from each line's start, the French hours and the temporal
// numerals at the traced lines' ends (point 0), hour 24 and the French numbers hanging lower.
TEST(GoldenDump, SmallSouthEquatorialDial) {
    DialFixture f(4);
    FillSmallDial(*f.dial);
    f.dial->Latitude = 45;
    auto& midnight = f.dial->FrenchCurves[48];
    for (int i = 0; i < 30; ++i) midnight.Points[static_cast<std::size_t>(i)] = Lit(-6 + 0.25 * i, 9 - 0.25 * i);
    f.dial->FrenchCurves[48].Value = 24;
    qcanvas::RecordingCanvas canvas({2000, 2000}, 10.0);
    DrawDialView(canvas, *f.dial, f.view, f.context);
    CompareWithGolden("south-equatorial.txt", canvas.Text());
}

}  // namespace
}  // namespace qrender::test
