// qtool preferences: the settings store's line styles as the preferences sheet shows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/files/AtomicFile.h"

#include "tests/qtool/QtoolRun.h"
#include "TestPaths.h"

namespace {

// A settings folder of its own: the factory values unless a test stores others.
class QtoolPreferences : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("quadrelio-qtool-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    qtooltest::ToolRun Run(const std::string& arguments) {
        return qtooltest::RunQtool("preferences", arguments, false, {"XDG_CONFIG_HOME=" + folder.string()});
    }
    std::filesystem::path folder;
};

TEST_F(QtoolPreferences, ShowsPixelsAndTheWidthsOkGivesBack) {
    const qtooltest::ToolRun run = Run("96 600");
    ASSERT_EQ(run.status, 0);
    for (const char* line : {"Schermo\tlinea dello stilo\t100\t4\t100\t#000000\n",
                             "Schermo\tlinee orarie francesi\t1\t1\t1\t#EEBF1A\n",
                             "Stampante\tlinea dello stilo\t13\t3\t13\t#000000\n",
                             "Stampante\tlinee diurne\t4\t1\t4\t#000000\n",
                             "Clipboard e files\tsfondo della finestra\t-\t-\t-\t#F0F0F0\n",
                             "Clipboard e files\taltezza dei caratteri\t20\n",
                             "Opzioni generali\tlatitudine\t0\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
}

// A damaged store's character height (0xFF000000 in the clipboard set) is not taken: the
// picture is the one of a store holding the factory height, where wx's modal assertion dialog
// held the run for ever.
TEST_F(QtoolPreferences, ADamagedCharacterHeightIsNotTaken) {
    std::filesystem::create_directories(folder / "quadrelio");
    const std::string seeds = QUADRELIO_USER_SETTINGS_SEEDS;
    std::string pictures[2];
    for (int i = 0; i < 2; ++i) {
        std::filesystem::copy_file(seeds + (i ? "/out-of-range-clipboard-font-0xff000000.ini" : "/factory-like.ini"),
                                   folder / "quadrelio" / "registry.ini",
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string out = (folder / "dial.png").string();
        const qtooltest::ToolRun run =
            qtooltest::RunQtool("export", {"DialType=5", out, "1"}, true, {"XDG_CONFIG_HOME=" + folder.string()});
        ASSERT_EQ(run.status, 0) << run.out;
        ASSERT_TRUE(qfile::ReadWhole(out, pictures[i]));
    }
    EXPECT_EQ(pictures[1], pictures[0]);
}

TEST_F(QtoolPreferences, RefusesAResolutionThatIsNotOne) {
    EXPECT_EQ(Run("0").status, 2);
    EXPECT_EQ(Run("96 x").status, 2);
}

}  // namespace
