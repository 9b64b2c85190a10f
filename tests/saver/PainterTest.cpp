#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "document/ProjectFile.h"
#include "platform/canvas/RecordingCanvas.h"
#include "saver/LivePainter.h"
#include "saver/SaverLoader.h"

namespace qsaver {
namespace {

std::unique_ptr<DialData> Dial(int type, double xmin, double xmax, double ymin, double ymax) {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->DialType = type;
    d->XMin = xmin;
    d->XMax = xmax;
    d->YMin = ymin;
    d->YMax = ymax;
    d->ParametersDefined = 1;
    return d;
}

TEST(LivePainter, FitTallerAndWider) {
    auto d = Dial(0, -100, 100, -50, 50);  // 2:1
    // A taller window: full width, centred vertically.
    SaverFit f = FitDialToWindow(*d, 400, 400);
    EXPECT_DOUBLE_EQ(f.scale, 2.0);
    EXPECT_EQ(f.originX, 0);
    EXPECT_EQ(f.originY, 100);
    // A wider window: full height, centred horizontally.
    f = FitDialToWindow(*d, 1000, 300);
    EXPECT_DOUBLE_EQ(f.scale, 3.0);
    EXPECT_EQ(f.originX, 200);
    EXPECT_EQ(f.originY, 0);
    EXPECT_EQ(MapDialXToWindow(-100, *d, f), 200);
    EXPECT_EQ(MapDialXToWindow(-100 - 1.0 / 6, *d, f), 199);  // half a pixel left: truncated toward zero
    EXPECT_EQ(MapDialYToWindow(50, *d, f), 300);
}

TEST(LivePainter, ShepherdFit) {
    auto d = Dial(13, 0, 200, 0, 100);
    const SaverFit f = FitDialToWindow(*d, 400, 400);
    EXPECT_DOUBLE_EQ(f.scale, 2.0 * 0.9);
    EXPECT_EQ(f.originX, 0);
    EXPECT_EQ(f.originY, 20);
}

TEST(LivePainter, HugeCoordinatesSaturate) {
    auto d = Dial(0, -1, 1, -1, 1);
    const SaverFit f = FitDialToWindow(*d, 100, 100);
    EXPECT_EQ(MapDialXToWindow(1e300, *d, f), 2147483647);
    EXPECT_EQ(MapDialYToWindow(-1e300, *d, f), -2147483647 - 1);
}

TEST(LivePainter, Title) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {{"/home/a/Dials/South wall.qdl", "South wall"}, {"South wall.qdl", "South wall"},
                 {"/home/a/South wall", ""}, {"/home/a/South wall.QDL", ""}, {"", ""},
                 {"/a/b.qdl.bak", "b"}, {"/a.qdl/b", ""}};
    for (const auto& c : cases) EXPECT_EQ(SaverTitle(c.path), c.title) << c.path;
}

struct Painted {
    std::string log;
};

Painted Paint(const DialData& dial, const LiveSun& sun, int W, int H) {
    qcanvas::RecordingCanvas canvas(qcanvas::Extent{W, H}, 1.0);
    PaintLiveDial(canvas, LivePaint{dial, sun, "South wall", W, H, {}});
    return Painted{canvas.Text()};
}

std::unique_ptr<DialData> Computed(int type) {
    DialParameters p = DefaultParameters();
    p.DialType = type;
    auto d = std::make_unique<DialData>();
    EXPECT_EQ(LoadProjectBytes(qdl::EncodeProject(p), *d), LoadOutcome::Read);
    return d;
}

TEST(LivePainter, CaptionBeforeAndAfterTheFirstTick) {
    auto d = Computed(0);
    LiveSun before;
    const Painted a = Paint(*d, before, 900, 600);
    EXPECT_NE(a.log.find("South wall"), std::string::npos);
    EXPECT_NE(a.log.find("Vellanor"), std::string::npos);
    EXPECT_EQ(a.log.find("EdT"), std::string::npos);
    LiveSun after = TickAt(LocalTime{2026, 6, 21, 11, 0, 0, false}, -60, d->Latitude, d->Longitude);
    const Painted b = Paint(*d, after, 900, 600);
    EXPECT_NE(b.log.find(" 11:00:00 - EdT -00:01:"), std::string::npos);
}

TEST(LivePainter, FixedColours) {
    auto d = Computed(0);
    const LiveSun sun = TickAt(LocalTime{2026, 6, 21, 11, 0, 0, false}, -60, d->Latitude, d->Longitude);
    const LivePens pens = MakeLivePens(900);
    EXPECT_EQ(pens.gnomon, qcanvas::Pen::Solid(3, qcanvas::Rgb(255, 255, 255)));
    EXPECT_EQ(pens.shadow, qcanvas::Pen::Solid(3, qcanvas::Rgb(146, 84, 18)));
    EXPECT_EQ(pens.french, qcanvas::Pen::Solid(1, qcanvas::Rgb(238, 231, 26)));
    EXPECT_EQ(pens.frenchHalf, qcanvas::Pen::Dash(1, qcanvas::Rgb(238, 231, 26)));
    EXPECT_EQ(pens.dateLine, qcanvas::Pen::Solid(1, qcanvas::Rgb(103, 196, 20)));
    EXPECT_EQ(pens.guide, qcanvas::Pen::Dash(1, qcanvas::Rgb(200, 200, 200)));
    // A window 200 pixels wide has the thinnest gnomon and shadow.
    EXPECT_EQ(MakeLivePens(200).gnomon.width, 0);
    EXPECT_EQ(MakeLivePens(200).shadow.width, 0);
    const Painted p = Paint(*d, sun, 900, 600);
    EXPECT_NE(p.log.find(qcanvas::RecordingCanvas::ColorName(qcanvas::Rgb(146, 84, 18))), std::string::npos);
}

TEST(LivePainter, ShadowOnlyWhenTheSunIsValid) {
    auto d = Computed(0);
    const std::string shadow = qcanvas::RecordingCanvas::PenName(qcanvas::Pen::Solid(3, qcanvas::Rgb(146, 84, 18)));
    LiveSun none;
    EXPECT_EQ(Paint(*d, none, 900, 600).log.find(shadow), std::string::npos);
    const LiveSun sun = TickAt(LocalTime{2026, 6, 21, 11, 0, 0, false}, -60, d->Latitude, d->Longitude);
    EXPECT_NE(Paint(*d, sun, 900, 600).log.find(shadow), std::string::npos);
}

TEST(LivePainter, EveryTypePaintsAtNoonAndAtNight) {
    for (int type = 0; type <= 14; ++type) {
        auto d = Computed(type);
        for (int hour : {0, 12}) {
            const LiveSun sun = TickAt(LocalTime{2026, 6, 21, hour, 0, 0, false}, -60, d->Latitude, d->Longitude);
            const Painted p = Paint(*d, sun, 640, 480);
            EXPECT_FALSE(p.log.empty()) << type;
        }
    }
}

TEST(LivePainter, LemniscateHourOutOfRangeDrawsNoLemniscate) {
    DialParameters p = DefaultParameters();
    p.OreFrancesi = 0;
    p.Lemniscata_12 = 1;
    p.Mezzore = 0;
    p.Equinozi = p.Solstizi = p.Altre = 0;
    auto good = std::make_unique<DialData>();
    LoadProjectBytes(qdl::EncodeProject(p), *good);
    p.LemniscataHour = 30;
    auto bad = std::make_unique<DialData>();
    LoadProjectBytes(qdl::EncodeProject(p), *bad);
    LiveSun none;
    const std::string french = qcanvas::RecordingCanvas::PenName(qcanvas::Pen::Solid(1, qcanvas::Rgb(238, 231, 26)));
    EXPECT_NE(Paint(*good, none, 640, 480).log.find(french), std::string::npos);
    EXPECT_EQ(Paint(*bad, none, 640, 480).log.find(french), std::string::npos);
}

}  // namespace
}  // namespace qsaver
