// The printed page of a vertical orthographic or astrolabe dial on a wall facing east is the
// mirror image of the one on the wall facing west, date glyphs included: the east wall had none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas/RecordingCanvas.h"
#include "render/DialFrame.h"
#include "settings/UserSettings.h"
#include "tests/dial/TestDial.h"

namespace {

// The date glyphs of the page, their boxes' centres mirrored about the frame's middle when
// `mirror`.
std::vector<std::tuple<std::string, double, double>> Glyphs(int type, double latitude, double declination, bool mirror) {
    auto dial = qtest::TestDial(type).Latitude(latitude).Wall(declination, 90).With([](DialData& d) {
        d.Solstizi = d.Equinozi = d.Altre = d.Orizzonte = 1;
    }).Defined();
    const LineStyleSettings styles = DefaultPrinterSettings();
    qrender::DialViewState view;
    qrender::RenderContext context;
    context.target = qrender::RenderTarget::DialPage;
    context.styles = &styles;
    qcanvas::RecordingCanvas canvas({20000, 28700}, 2540.0 / 600, true);
    qrender::DrawDialView(canvas, *dial, view, context);
    std::vector<std::tuple<std::string, double, double>> out;
    const std::regex rect(R"(^rectangle (-?\d+),(-?\d+),(-?\d+),(-?\d+))");
    const std::regex glyph(R"re(^text (-?\d+),(-?\d+),(-?\d+),(-?\d+) CENTER\|VCENTER\|NOCLIP "(g|\^  d|a)")re");
    double middle2 = 0;
    bool frame = false;
    for (const std::string& line : canvas.Log()) {
        std::smatch m;
        if (!frame && std::regex_search(line, m, rect)) {
            middle2 = std::stod(m[1]) + std::stod(m[3]);
            frame = true;
        }
        if (std::regex_search(line, m, glyph)) {
            const double x = (std::stod(m[1]) + std::stod(m[3])) / 2, y = (std::stod(m[2]) + std::stod(m[4])) / 2;
            out.emplace_back(m[5], mirror ? middle2 - x : x, y);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(EastWallGlyphs, TheMirrorOfTheWestWalls) {
    for (int type : {9, 10})
        for (double latitude : {-35.0, 15.0, 60.0})
            for (double west : {45.0, 90.0}) {
                const auto mirrored = Glyphs(type, latitude, west, true), east = Glyphs(type, latitude, -west, false);
                ASSERT_EQ(east.size(), mirrored.size()) << type << " " << latitude << " " << -west;
                EXPECT_FALSE(east.empty());
                // Within a tenth of an hour along the line (about 1 mm on this page).
                for (std::size_t i = 0; i < east.size(); ++i) {
                    EXPECT_EQ(std::get<0>(east[i]), std::get<0>(mirrored[i]));
                    EXPECT_LE(std::hypot(std::get<1>(east[i]) - std::get<1>(mirrored[i]),
                                         std::get<2>(east[i]) - std::get<2>(mirrored[i])),
                              150)
                        << type << " " << latitude << " " << -west << " " << std::get<0>(east[i]);
                }
            }
}

}  // namespace
