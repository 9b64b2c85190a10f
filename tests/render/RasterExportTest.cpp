// The rules of the raster pictures: sizes offered, chart rectangles, how a typed name chooses
// the format, and the snapshots' names.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "dial/DialData.h"
#include "render/RasterExport.h"

namespace {

using namespace qrender;

TEST(RasterExport, SizesOfferedForTheDrawingWindow) {
    auto d = std::make_unique<DialData>();
    // This window is 250 wide and 100 high. With the width at 512 the height is 204.8, counted as
    // 205. The larger sizes are whole multiples of that rounded pair: 3 x 205 gives 615, where
    // scaling 1536 afresh would give 614.4.
    d->XMin = -100;
    d->XMax = 150;
    d->YMin = 0;
    d->YMax = 100;
    std::vector<std::string> labels;
    for (const PixelSize& s : ResolutionChoices(DialExportBaseSize(*d))) labels.push_back(ResolutionLabel(s));
    EXPECT_EQ(labels, (std::vector<std::string>{"512 x 205", "1024 x 410", "1536 x 615", "2048 x 820"}));
    // A square window does not give a square picture: the expected width is one pixel more than
    // the height.
    d->XMax = 0;
    d->YMax = 100;
    EXPECT_EQ(ResolutionLabel(DialExportBaseSize(*d)), "513 x 512");
}

TEST(RasterExport, ChartRectangles) {
    // The rectangle holds edges, not a width and height: a margin of 30 on each side puts the
    // right edge at 1024 - 30 = 994 and the lower one at 512 - 30 = 482.
    EXPECT_EQ(ChartRectangle(ChartKind::Cartesian, {1024, 512}), (ChartRect{30, 30, 994, 482}));
    EXPECT_EQ(ChartRectangle(ChartKind::Polar, {1024, 1024}), (ChartRect{0, 0, 1024, 1024}));
    EXPECT_EQ(ResolutionLabel(ResolutionChoices(ChartBaseSize(ChartKind::Cartesian))[1]), "1024 x 512");
    EXPECT_EQ(ResolutionLabel(ResolutionChoices(ChartBaseSize(ChartKind::Polar))[3]), "2048 x 2048");
}

TEST(RasterExport, TypedNamesChooseTheFormat) {
    struct Case {
        const char* typed;
        // Zero-based place in the dialog's filter list; it decides only when the typed name has no
        // extension.
        int filter;
        const char* path;  // nullptr: refused
        RasterFormat format;
    };
    // A known extension wins over the filter, and its case is kept in the path. A dot in a folder
    // name is no extension, while an unknown or empty one is refused.
    const Case cases[] = {
        {"/t/a.jpg", 0, "/t/a.jpg", RasterFormat::Jpeg},   {"/t/a.JPG", 2, "/t/a.JPG", RasterFormat::Jpeg},
        {"/t/a.Jpeg", 0, "/t/a.Jpeg", RasterFormat::Jpeg}, {"/t/a.tif", 0, "/t/a.tif", RasterFormat::Tiff},
        {"/t/a.TIFF", 0, "/t/a.TIFF", RasterFormat::Tiff}, {"/t/a.gif", 0, "/t/a.gif", RasterFormat::Gif},
        {"/t/a.Png", 0, "/t/a.Png", RasterFormat::Png},    {"/t/a.bmp", 0, "/t/a.bmp", RasterFormat::Bmp},
        {"/t/a.pcx", 0, "/t/a.pcx", RasterFormat::Pcx},    {"/t/a", 0, "/t/a.jpg", RasterFormat::Jpeg},
        {"/t/a", 1, "/t/a.gif", RasterFormat::Gif},        {"/t/a", 2, "/t/a.png", RasterFormat::Png},
        {"/t/a", 3, "/t/a.bmp", RasterFormat::Bmp},        {"/t/a", 4, "/t/a.tif", RasterFormat::Tiff},
        {"/t/a", 5, "/t/a.pcx", RasterFormat::Pcx},        {"/t.d/a", 1, "/t.d/a.gif", RasterFormat::Gif},
        {"/t/a.xyz", 0, nullptr, RasterFormat::Jpeg},      {"/t/a.", 0, nullptr, RasterFormat::Jpeg},
    };
    for (const Case& c : cases) {
        const auto target = ResolveRasterTarget(c.typed, c.filter);
        if (!c.path) {
            EXPECT_FALSE(target) << c.typed;
            continue;
        }
        // Must be an assertion that ends the test, since the next lines dereference the target.
        ASSERT_TRUE(target) << c.typed;
        EXPECT_EQ(target->path, c.path);
        EXPECT_EQ(target->format, c.format) << c.typed;
    }
}

TEST(RasterExport, FilterIsTheDialogsOwn) {
    // The order of the pairs must match the filter numbers above, 0 for jpg up to 5 for pcx.
    EXPECT_STREQ(kRasterFilter,
                 "JPEG Compliant (*.jpg)|*.jpg|CompuServe Graphics Interchange (*.gif)|*.gif|"
                 "Portable Network Graphics (*.png)|*.png|Windows Bitmap (*.bmp)|*.bmp|"
                 "Tagged Image File Format (*.tif)|*.tif|Zsoft Paintbrush (*.pcx)|*.pcx||");
}

TEST(RasterExport, SnapshotNamesAndSize) {
    // Hour, minute, second, day, month, year.
    const SnapshotInstant t{7, 5, 9, 3, 11, 2026};
    EXPECT_EQ(SnapshotFileName(t), "snap-20261103-070509.jpg");
    EXPECT_EQ(SnapshotStamp(t), "07:05:09 03/11/2026");
    // 1536 x 1026 is three times 512 x 342, the height 341.33 being counted as 342 before the
    // multiplication.
    EXPECT_EQ(SnapshotSize(VisibleRectangle{0, 150, 0, 100}).width, 1536);
    EXPECT_EQ(SnapshotSize(VisibleRectangle{0, 150, 0, 100}).height, 1026);
    EXPECT_EQ(FolderOfPath("/home/u/pics/first.jpg"), "/home/u/pics/");
    EXPECT_EQ(FolderOfPath("first.jpg"), "");
}

TEST(RasterExport, SnapshotsAreJpegsThatNeverReplaceAFile) {
    std::set<std::string> existing;
    // Captures the set by reference, so the names assigned further down are seen by the later
    // calls.
    const auto exists = [&existing](const std::string& p) { return existing.count(p) > 0; };
    EXPECT_EQ(SnapshotPath("/p/shot.png", exists), "/p/shot.png.jpg");
    EXPECT_EQ(SnapshotPath("/p/shot", exists), "/p/shot.jpg");
    EXPECT_EQ(SnapshotPath("/p/shot.JPG", exists), "/p/shot.JPG");
    // Numbering starts at 2 and takes the first free name, here 3.
    existing = {"/p/snap.jpg", "/p/snap-2.jpg"};
    EXPECT_EQ(SnapshotPath("/p/snap.jpg", exists), "/p/snap-3.jpg");
    EXPECT_EQ(SnapshotPath("/p/other.jpg", exists), "/p/other.jpg");
}

}  // namespace
