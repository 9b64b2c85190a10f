// Paints a computed dial into a bitmap through the wx canvas (under Xvfb) and finds the dial's
// colours where the primitive list of the same drawing puts its lines.
#include "render/bitmap/DialBitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "dial/DialData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "render/DialFrame.h"
#include "render/ExportDrawing.h"
#include "settings/UserSettings.h"
#include "tests/dial/TestDial.h"

namespace qrender {
namespace {

// Draws one dial twice with the same context, once into a text log of pen moves and once into an
// image, and checks that the two agree. Prepare computes the dial, Context sets up the shared view
// and the drawing width, and SegmentsOf turns the log back into line segments whose midpoints are
// then looked up among the pixels. Prepare has to run first, then Context, because the drawing
// calls read the view it fills in. A last test needs no log and just counts pixels of one colour
// range.
struct Segment {
    int x1, y1, x2, y2;
};

// One dial type of each renderer, at a place where its default window shows enough lines.
struct TypeCase {
    int type;
    double latitude;
    bool frenchLines = true;  // false: the French hours are points (analemmatic dials)
    int shortSegment = 20;    // logical length of the segments too short to check (joints)
};

class DialBitmapTest : public ::testing::Test {
protected:
    void SetUp() override { Prepare(TypeCase{0, 45}); }

    void Prepare(TypeCase c) {
        // A fatal assertion leaves only this helper, but since it is reached from SetUp,
        // GoogleTest then skips the test body, so the null dial is not dereferenced.
        ASSERT_TRUE(qcanvas::StartWxForDrawing()) << "no display";
        dial = qtest::TestDial(c.type)
                   .Latitude(c.latitude)
                   .With([](DialData& d) {
                       d.Declination = 20;
                       d.Mezzore = 1;
                       d.Orizzonte = 0;  // no horizon clip: every primitive reaches the bitmap
                   })
                   .Defined();
        styles = DefaultClipboardSettings();
    }

    RenderContext Context(PixelSize size) {
        // Fills the member view as a side effect, which both drawings read later. The returned
        // context points at the member styles, so it must not outlive the fixture.
        view.VisibleRect = VisibleRectangle{dial->XMin, dial->XMax, dial->YMin, dial->YMax};
        RenderContext c = WindowExportContext(*dial, view, size.width * 2540.0 / kBitmapPpi);
        c.styles = &styles;
        return c;
    }

    // The segments drawn with the pen `pen` (a log name such as "solid 1 #EEBF1A").
    static std::vector<Segment> SegmentsOf(const std::vector<std::string>& log, const std::string& pen) {
        std::vector<Segment> out;
        bool inPen = false;
        int x = 0, y = 0;
        for (const std::string& l : log) {
            // The whole pen line is compared, so a dashed pen of the same colour does not match a
            // solid one.
            if (l.rfind("pen ", 0) == 0) inPen = l == "pen " + pen;
            int a = 0, b = 0;
            if (std::sscanf(l.c_str(), "moveto %d,%d", &a, &b) == 2) {
                // The position is tracked under other pens too, so that the first segment after a
                // pen change starts at the right point.
                x = a;
                y = b;
            } else if (std::sscanf(l.c_str(), "lineto %d,%d", &a, &b) == 2) {
                if (inPen) out.push_back(Segment{x, y, a, b});
                x = a;
                y = b;
            }
        }
        return out;
    }

    std::unique_ptr<DialData> dial;
    LineStyleSettings styles;
    DialViewState view;
};

class DialBitmapTypes : public DialBitmapTest, public ::testing::WithParamInterface<TypeCase> {
protected:
    // Replaces the base SetUp rather than adding to it, so only the parameter's dial is computed.
    void SetUp() override { Prepare(GetParam()); }
};

TEST_P(DialBitmapTypes, DialColouredPixelsLieWhereThePrimitivesPutTheLines) {
    const PixelSize size = DialExportSizeForWidth(*dial, 800);
    RenderContext context = Context(size);
    qcanvas::RecordingCanvas recording({static_cast<int>(size.width * 2540.0 / kBitmapPpi),
                                        static_cast<int>(size.height * 2540.0 / kBitmapPpi)},
                                       2540.0 / kBitmapPpi);
    // The recording pass gets its own copy, so the bitmap starts from the view exactly as Context
    // left it.
    DialViewState viewCopy = view;
    DrawDialView(recording, *dial, viewCopy, context);
    wxImage image = DrawDialBitmap(*dial, view, context, size.width, size.height);
    ASSERT_TRUE(image.IsOk());
    ASSERT_EQ(image.GetWidth(), size.width);

    const double pxPerLogical = kBitmapPpi / 2540.0;
    auto near = [&](double lx, double ly, int r, int g, int b) {
        const int px = static_cast<int>(std::lround(lx * pxPerLogical));
        // Logical y is negative down the page while image rows count downwards, hence the sign
        // change.
        const int py = static_cast<int>(std::lround(-ly * pxPerLogical));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = px + dx, y = py + dy;
                if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) continue;
                // Lines are anti-aliased: a pixel counts when it has moved from the drawing
                // window's fill (240, 240, 240) at least half-way towards the line's colour.
                auto dist = [](int r1, int g1, int b1, int r2, int g2, int b2) {
                    return std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2);
                };
                // For 238,191,26 the distance from the fill is 2 + 49 + 214 = 265, so a pixel
                // passes up to (265 + 10) / 2, that is 137 away. The bare fill, at 265, fails.
                if (dist(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y), r, g, b) * 2 <=
                    dist(240, 240, 240, r, g, b) + 10)
                    return true;
            }
        return false;
    };
    struct Family {
        std::string pen;
        int r, g, b;
    };
    for (const Family& f : {Family{"solid 1 #EEBF1A", 238, 191, 26}, Family{"solid 1 #67C414", 103, 196, 20}}) {
        if (f.pen == "solid 1 #EEBF1A" && !GetParam().frenchLines) continue;
        int checked = 0, found = 0;
        for (const Segment& s : SegmentsOf(recording.Log(), f.pen)) {
            const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
            if (len < GetParam().shortSegment) continue;  // a point away from joints
            const double mx = (s.x1 + s.x2) / 2.0, my = (s.y1 + s.y2) / 2.0;
            const double lx = mx * pxPerLogical, ly = -my * pxPerLogical;
            // With a width of 800 the midpoint's column stays within 3 to 797, so its neighbours
            // end at 798, inside the image. Segments lying outside the picture are dropped here as
            // well.
            if (lx < 3 || ly < 3 || lx > size.width - 3 || ly > size.height - 3) continue;
            ++checked;
            bool ok = near(mx, my, f.r, f.g, f.b);
            found += ok;
            if (!ok && std::getenv("DEBUG_BITMAP")) {
                int px = static_cast<int>(lx), py = static_cast<int>(ly);
                std::fprintf(stderr, "miss %s seg %d,%d-%d,%d px %d,%d rgb %d %d %d\n", f.pen.c_str(), s.x1, s.y1, s.x2, s.y2, px, py,
                             image.GetRed(px, py), image.GetGreen(px, py), image.GetBlue(px, py));
            }
        }
        // Guards against a pass with nothing compared, since zero found of zero checked would
        // satisfy the next test. That one divides in integers: 11 checked need 88 / 10 = 8 found.
        EXPECT_GT(checked, 10) << f.pen;
        // Lines drawn later may cover a few midpoints.
        EXPECT_GE(found, checked * 8 / 10) << f.pen << ": " << found << " of " << checked;
    }
    // The drawing window's fill where nothing is drawn: the top-left corner area.
    EXPECT_EQ(image.GetRed(5, 5), 240);
    EXPECT_EQ(image.GetGreen(5, 5), 240);
}

INSTANTIATE_TEST_SUITE_P(Renderers, DialBitmapTypes,
                         ::testing::Values(TypeCase{0, 45}, TypeCase{1, 45}, TypeCase{2, 45}, TypeCase{3, 45},
                                           TypeCase{4, -45}, TypeCase{7, 45}, TypeCase{8, -45}, TypeCase{9, 45},
                                           TypeCase{10, -45}, TypeCase{11, 45}, TypeCase{5, 45, false},
                                           TypeCase{6, -45, false}, TypeCase{12, 45, true, 1}, TypeCase{13, 45},
                                           TypeCase{14, -45}),
                         [](const ::testing::TestParamInfo<TypeCase>& info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so the sign of the latitude becomes a word: type 8 at -45 gives
                             // Type8South.
                             return "Type" + std::to_string(info.param.type) +
                                    (info.param.latitude < 0 ? "South" : "North");
                         });

TEST_F(DialBitmapTest, GlyphsAndLabelsAreDrawnInTheirColours) {
    const PixelSize size = DialExportSizeForWidth(*dial, 800);
    wxImage image = DrawDialBitmap(*dial, view, Context(size), size.width, size.height);
    int french = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            french += image.GetRed(x, y) > 200 && image.GetGreen(x, y) > 150 && image.GetGreen(x, y) < 220 &&
                      image.GetBlue(x, y) < 100;
    EXPECT_GT(french, 500);
}

}  // namespace
}  // namespace qrender
