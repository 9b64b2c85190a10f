// The live dial's noon line lies where the noon shadow falls, and only there, with its bell at
// its drawn end, as the window draws it: it hung the line from point 0 to point 94 with no test,
// so that on the wall at 10 S facing north it drew a line and a bell where the window draws
// none, and on the south wall at 10 N the line ran from the December point up to the foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "saver/LivePainter.h"
#include "tests/dial/NoonLineCheck.h"
#include "tests/render/NoonLineCanvas.h"

namespace qsaver {
namespace {

constexpr int kW = 900, kH = 600;

class LiveNoonLine : public ::testing::TestWithParam<qtest::NoonPlane> {};

TEST_P(LiveNoonLine, LiesWhereTheNoonShadowFalls) {
    const qtest::NoonPlane& p = GetParam();
    const auto dial = qtest::DialOf(p);
    qtest::NoonLineCanvas canvas(qcanvas::Extent{kW, kH}, 1.0, qcanvas::Rgb(255, 0, 0), qcanvas::Rgb(238, 231, 26));
    PaintLiveDial(canvas, LivePaint{*dial, LiveSun{}, "", kW, kH});
    // The window's pixel (x, y) is the logical point (x, -y).
    const SaverFit fit = FitDialToWindow(*dial, kW, kH);
    const auto toDial = [&](qcanvas::Point q) {
        return qtest::NoonXY{dial->XMin + (q.x - fit.originX) / fit.scale,
                             dial->YMin + (-q.y - fit.originY) / fit.scale};
    };
    const double height = dial->YMax - dial->YMin;
    qtest::ExpectNoonLineOnTheShadow(canvas.Seen(toDial), 0.008 * height, 0.06 * height,
                                     qtest::NameOf(p));
    // The glyph, laid out down from its box's top, shows inside the clip (at 10 N it stood under
    // the window's lower edge, where the line leaves it).
    if (const auto& bell = canvas.bellLayout) {
        ASSERT_TRUE(bell->clip) << qtest::NameOf(p);
        const int top = -bell->box.top, bottom = top + bell->size.cy;
        const int clipTop = std::min(-bell->clip->top, -bell->clip->bottom);
        const int clipBottom = std::max(-bell->clip->top, -bell->clip->bottom);
        EXPECT_TRUE(clipTop <= top && bottom <= clipBottom)
            << qtest::NameOf(p) << ": the bell's rows " << top << " to " << bottom << ", the clip's " << clipTop
            << " to " << clipBottom;
    }
}

// The live dial draws the noon line on the walls only.
std::vector<qtest::NoonPlane> Walls() {
    std::vector<qtest::NoonPlane> walls;
    for (const qtest::NoonPlane& p : qtest::kNoonPlanes)
        if (p.type == 0) walls.push_back(p);
    return walls;
}

INSTANTIATE_TEST_SUITE_P(Walls, LiveNoonLine, ::testing::ValuesIn(Walls()));

}  // namespace
}  // namespace qsaver
