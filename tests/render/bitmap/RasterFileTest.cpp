// Raster files: each format written and read back at its size, failures leave nothing behind,
// the snapshot carries its stamp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "dial/DialData.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "render/bitmap/RasterFile.h"
#include "settings/UserSettings.h"
#include "tests/dial/TestDial.h"
#include "tests/qtool/QtoolRun.h"

namespace {

namespace fs = std::filesystem;
using namespace qrender;

class RasterFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(qcanvas::StartWxForDrawing());
        folder_ = fs::temp_directory_path() / ("raster-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
    }
    static wxImage Picture(int w, int h) {
        wxImage image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.SetRGB(x, y, x * 255 / w, y * 255 / h, (x + y) % 256);
        return image;
    }
    fs::path folder_;
};

TEST_F(RasterFile, EachFormatReadsBackAtItsSize) {
    const wxImage image = Picture(203, 117);
    for (const char* name : {"a.jpg", "a.gif", "a.png", "a.bmp", "a.tif", "a.pcx"}) {
        const auto target = ResolveRasterTarget((folder_ / name).string(), 0);
        ASSERT_TRUE(target);
        std::string error;
        ASSERT_TRUE(WriteRasterFile(image, target->path, target->format, &error)) << name << ": " << error;
        wxImage back;
        ASSERT_TRUE(back.LoadFile(wxString::FromUTF8(target->path))) << name;
        EXPECT_EQ(back.GetWidth(), 203) << name;
        EXPECT_EQ(back.GetHeight(), 117) << name;
    }
}

TEST_F(RasterFile, AFailedWriteReportsAndLeavesNothing) {
    // A name that is a folder, and a folder that does not exist (refused as the user, also
    // when the tests run as root).
    fs::create_directory(folder_ / "taken.png");
    for (const fs::path& target : {folder_ / "taken.png", folder_ / "missing" / "x.png"}) {
        std::string error;
        EXPECT_FALSE(WriteRasterFile(Picture(20, 20), target.string(), RasterFormat::Png, &error)) << target;
        EXPECT_FALSE(error.empty()) << target;
    }
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(folder_)) left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<fs::path>{"taken.png"});
    EXPECT_TRUE(fs::is_empty(folder_ / "taken.png"));
}

// wx's log, counted: whatever reaches it goes to stderr (or a log window) in the programs.
class CountingLog : public wxLog {
public:
    int messages = 0;

protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++messages; }
};

// The picture formats are registered already (by the application at its start, or only PNG,
// as qtool's drawing commands do): the first raster files of the process are written in every
// format and say nothing on wx's log. In a process of its own, where no file was written yet
// and wx holds its own BMP handler only.
TEST_F(RasterFile, TheFirstFilesAfterTheProgramsHandlersLogNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* registered;
        void (*registerHandlers)();
    } cases[] = {{"every format", [] { wxInitAllImageHandlers(); }},
                 {"PNG only", [] { wxImage::AddHandler(new wxPNGHandler); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.registered);
        EXPECT_EXIT(
            {
                c.registerHandlers();
                auto* log = new CountingLog;
                wxLog::SetActiveTarget(log);
                wxLog::SetLogLevel(wxLOG_Max);
                int failed = 0;
                for (const char* name : {"a.jpg", "a.gif", "a.png", "a.bmp", "a.tif", "a.pcx"}) {
                    const auto target = ResolveRasterTarget((folder_ / name).string(), 0);
                    failed += !target || !WriteRasterFile(Picture(20, 10), target->path, target->format);
                }
                fs::remove_all(folder_);
                std::_Exit(failed ? 100 : std::min(log->messages, 99));
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// The same project exported twice, each time by a process of its own, gives the same bytes in
// every format (the GIF's palette held whatever the quantizer's memory did in the entries no
// pixel uses).
TEST_F(RasterFile, TheSameProjectGivesTheSameBytesInEveryFormat) {
    auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const char* extension : {"jpg", "gif", "png", "bmp", "tif", "pcx"}) {
        SCOPED_TRACE(extension);
        std::string first;
        for (int run = 0; run < 2; ++run) {
            const fs::path out = folder_ / (std::string("dial.") + extension);
            const auto done = qtooltest::RunQtool("export", {"DialType=0", out.string(), "1"});
            ASSERT_EQ(done.status, 0) << done.out;
            if (run == 0) first = bytes(out);
            else EXPECT_TRUE(bytes(out) == first);
            fs::remove(out);
        }
        EXPECT_FALSE(first.empty());
    }
}

TEST_F(RasterFile, SnapshotIsStamped) {
    auto dial = qtest::TestDial().Computed();
    DialViewState view;
    view.VisibleRect = VisibleRectangle{dial->XMin, dial->XMax, dial->YMin, dial->YMax};
    const LineStyleSettings styles = DefaultClipboardSettings();
    const wxImage shot = DrawSnapshot(*dial, view, styles, SnapshotInstant{12, 0, 0, 21, 6, 2026});
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(shot.GetWidth(), 1536);
    EXPECT_EQ(shot.GetHeight(), SnapshotSize(view.VisibleRect).height);
    // Black stamp pixels near the top-left corner (10 mm text from 5 mm in, at 96 ppi).
    int dark = 0;
    for (int y = 19; y < 70; ++y)
        for (int x = 19; x < 400; ++x)
            if (shot.GetRed(x, y) < 60 && shot.GetGreen(x, y) < 60 && shot.GetBlue(x, y) < 60) ++dark;
    EXPECT_GT(dark, 200);
}

}  // namespace
