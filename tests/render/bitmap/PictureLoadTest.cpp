#include "render/bitmap/PictureLoad.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <wx/image.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "dial/DialData.h"
#include "document/ProjectDocument.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "render/bitmap/PictureHeader.h"
#include "render/bitmap/RasterFile.h"
#include "tests/platform/files/SmallDisk.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/qtool/QtoolRun.h"
#include "tests/render/bitmap/fuzz/CheckPictureHeader.h"

namespace {

namespace fs = std::filesystem;

TEST(PictureLoad, PictureScaleRefusesCoincidentPoints) {
    EXPECT_FALSE(qrender::PictureScale(10, 10, 10, 10, 5).has_value());
    EXPECT_FALSE(qrender::PictureScale(0, 0, 30, 40, 0).has_value());
    ASSERT_TRUE(qrender::PictureScale(0, 0, 30, 40, 10).has_value());
    EXPECT_DOUBLE_EQ(*qrender::PictureScale(0, 0, 30, 40, 10), 5);
}

class PictureLoadFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(qcanvas::StartWxForDrawing()); }
    static std::unique_ptr<DialData> DialNaming(const fs::path& picture) {
        auto dial = std::make_unique<DialData>();
        dial->ImageFile = picture.string();
        dial->ActivateImage = 1;
        return dial;
    }
    TempFolder tmp_;
};

// The seeds of the header reader's fuzzer are tiny files whose headers claim more pixels than a
// picture may have, named FORMAT-WIDTHxHEIGHT...: each is read at its claimed size and refused
// with the reason, at once and without decoding a pixel.
TEST_F(PictureLoadFiles, AHeaderClaimingTooManyPixelsIsRefusedAtOnce) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(QUADRELIO_PICTURE_SEEDS)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        unsigned long long width = 0, height = 0;
        ASSERT_EQ(std::sscanf(name.c_str(), "%*[a-z]-%llux%llu", &width, &height), 2);
        std::ifstream in(entry.path(), std::ios::binary);
        const auto header = qrender::ReadPictureHeader(in);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->width, width);
        EXPECT_EQ(header->height, height);
        EXPECT_GT(header->pixels, qrender::kMaxPicturePixels);

        auto dial = DialNaming(entry.path());
        std::string refusal;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(qrender::LoadDialPicture(*dial, &refusal));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_TRUE(dial->BackgroundImage.IsEmpty());
        EXPECT_EQ(refusal, "L'immagine di sfondo \"" + entry.path().string() + "\" non è stata caricata: troppo grande (" +
                               std::to_string(width) + " × " + std::to_string(height) +
                               " pixel, al massimo 100 milioni di pixel).");
        in.clear();
        in.seekg(0);
        CheckPictureHeaderBytes(std::string(std::istreambuf_iterator<char>(in), {}));
        ++files;
    }
    EXPECT_GE(files, 6);
}

// Pictures of every format the program writes are read at their size and loaded whole.
TEST_F(PictureLoadFiles, AnOrdinaryPictureOfEveryFormatLoads) {
    wxImage image(203, 117);
    for (int y = 0; y < 117; ++y)
        for (int x = 0; x < 203; ++x) image.SetRGB(x, y, 200, x % 256, y % 256);
    for (const char* name : {"a.jpg", "a.gif", "a.png", "a.bmp", "a.tif", "a.pcx"}) {
        SCOPED_TRACE(name);
        const auto target = qrender::ResolveRasterTarget((tmp_ / name).string(), 0);
        ASSERT_TRUE(target && qrender::WriteRasterFile(image, target->path, target->format));
        std::ifstream in(target->path, std::ios::binary);
        const auto header = qrender::ReadPictureHeader(in);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->width, 203u);
        EXPECT_EQ(header->height, 117u);
        auto dial = DialNaming(target->path);
        std::string refusal;
        ASSERT_TRUE(qrender::LoadDialPicture(*dial, &refusal));
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(dial->BackgroundImage.Width, 203);
        EXPECT_EQ(dial->BackgroundImage.Height, 117);
        EXPECT_NEAR(dial->BackgroundImage.Rgba[0], 200, 8);
    }
    // Not a picture: nothing loaded, nothing to say.
    std::ofstream(tmp_ / "text.png") << "not a picture";
    auto dial = DialNaming(tmp_ / "text.png");
    std::string refusal;
    EXPECT_FALSE(qrender::LoadDialPicture(*dial, &refusal));
    EXPECT_EQ(refusal, "");
}

// A picture within the limit that the memory left cannot hold is refused as one too large:
// with the reason, the program going on.
TEST_F(PictureLoadFiles, APictureTheMemoryCannotHoldIsRefused) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory leaves no room for a limit on the address space";
#else
    wxImage image(6000, 4000);
    image.SetRGB(wxRect(0, 0, 6000, 4000), 90, 90, 90);
    const fs::path file = tmp_ / "wall.png";
    ASSERT_TRUE(qrender::WriteRasterFile(image, file.string(), qrender::RasterFormat::Png));
    image.Destroy();
    const auto answer = qtest::InChild(
        [] {
            // The address space in use now and 64 MB more: far less than the picture's 96 MB.
            std::ifstream status("/proc/self/statm");
            unsigned long pages = 0;
            status >> pages;
            const rlim_t bytes = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (64u << 20);
            const rlimit limit{bytes, bytes};
            return ::setrlimit(RLIMIT_AS, &limit) == 0;
        },
        [&] {
            auto dial = DialNaming(file);
            std::string refusal;
            const bool loaded = qrender::LoadDialPicture(*dial, &refusal);
            return std::string(loaded ? "loaded" : "refused") + ": " + refusal;
        });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "refused: L'immagine di sfondo \"" + file.string() +
                           "\" non è stata caricata: memoria insufficiente.");
#endif
}

// The project seed that names a huge picture opens without it: the picture is switched off and
// the reason is given.
TEST_F(PictureLoadFiles, AProjectNamingAHugePictureOpensWithoutIt) {
    ProjectDocument doc({});
    ASSERT_TRUE(doc.Open(fs::path(QUADRELIO_QDL_SEEDS) / "huge-picture.qdl").ok);
    DialData& dial = doc.Dial();
    EXPECT_EQ(dial.ImageFile, "huge-picture.png");
    EXPECT_EQ(dial.ActivateImage, 1);
    dial.ImageFile = (fs::path(QUADRELIO_PICTURE_SEEDS) / "png-24000x24000.png").string();
    std::string refusal;
    EXPECT_FALSE(qrender::LoadBackgroundPicture(dial, qrender::LoadDialPicture, &refusal).has_value());
    EXPECT_EQ(dial.ActivateImage, 0);
    EXPECT_NE(refusal.find("troppo grande (24000 × 24000 pixel"), std::string::npos) << refusal;
}

// qtool's snapshot shows the background picture as the window's does: a red picture placed over
// the right part of the drawing window is there in the file.
TEST_F(PictureLoadFiles, QtoolsSnapshotShowsTheBackgroundPicture) {
    wxImage red(300, 300);
    red.SetRGB(wxRect(0, 0, 300, 300), 255, 0, 0);
    ASSERT_TRUE(qrender::WriteRasterFile(red, (tmp_ / "red.png").string(), qrender::RasterFormat::Png));
    auto reds = [&](int activate) {
        ProjectDocument doc({});
        doc.NewDocument();
        DialData& dial = doc.Dial();
        dial.ImageFile = (tmp_ / "red.png").string();
        dial.ActivateImage = activate;
        dial.P1 = {0, 0};
        dial.P2 = {100, 0};
        dial.P1P2 = 100;  // a pixel per dial unit: the picture from the origin to the right and up
        dial.ParametersDefined = 1;
        const fs::path project = tmp_ / "red.qdl";
        EXPECT_TRUE(doc.Save(project).ok);
        fs::create_directories(tmp_ / "shots");
        const auto run = qtooltest::RunQtool("snapshot", {project.string(), (tmp_ / "shots").string(), "12", "0", "0",
                                                          "21", "6", "2026"});
        EXPECT_EQ(run.status, 0);
        wxImage shot;
        EXPECT_TRUE(shot.LoadFile(wxString::FromUTF8(run.out.substr(0, run.out.find('\n')))));
        fs::remove_all(tmp_ / "shots");
        int count = 0;
        for (int y = 0; y < shot.GetHeight(); ++y)
            for (int x = 0; x < shot.GetWidth(); ++x)
                count += shot.GetRed(x, y) > 200 && shot.GetGreen(x, y) < 60 && shot.GetBlue(x, y) < 60;
        return count;
    };
    EXPECT_GT(reds(1), 100000);
    EXPECT_EQ(reds(0), 0);
}

}  // namespace
