// qtool view-events and the simulation fields of qtool render, from the command line.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../qtool/QtoolRun.h"

namespace {

using qtooltest::RunQtool;

// Wrapping both strings in newlines makes the match cover a whole line, so "Zoom=1" can't be found
// inside "Zoom=1.02". The added leading newline lets the first line match, but a last line without
// a final newline would not.
bool Has(const std::string& out, const std::string& line) { return ("\n" + out).find("\n" + line + "\n") != std::string::npos; }

TEST(QtoolViewEvents, KeysAndTheWheelChangeTheViewAndTheProject) {
    // The wheel factor is 1 - 120 / 4800 = 0.975, printed here with 17 significant digits. Each of
    // the three events repaints once. Computed=1 comes from the Plus key, since neither the F
    // toggle nor the wheel computes the dial.
    const auto run = RunQtool("view-events", "DialType=1 OreFrancesi=1 key:f wheel:120 key:Plus");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "Zoom=0.97499999999999998")) << run.out;
    EXPECT_TRUE(Has(run.out, "Zoomed=1"));
    EXPECT_TRUE(Has(run.out, "OreFrancesi=0"));
    EXPECT_TRUE(Has(run.out, "Modified=1"));
    EXPECT_TRUE(Has(run.out, "Computed=1"));
    EXPECT_TRUE(Has(run.out, "Repaints=3"));
}

TEST(QtoolViewEvents, ADoubleClickSetsTheDistanceOriginAndMovesFillThePanes) {
    // The move lands on the pixel just double-clicked, so the distance from the new origin is
    // 0.00. Showing sheets and selecting one changes the view but not the project, hence
    // Modified=0.
    const auto run = RunQtool("view-events", "DialType=0 --client 800x600 dclick:400,300 move:400,300 key:P rdown:400,300");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "Pane2=d = 0.00")) << run.out;
    EXPECT_NE(run.out.find("\nPane1=(x , y) = ("), std::string::npos);
    EXPECT_TRUE(Has(run.out, "ShowPages=1"));
    EXPECT_NE(run.out.find("\nSelectedPages=") , std::string::npos);
    EXPECT_TRUE(Has(run.out, "Modified=0"));
}

TEST(QtoolViewEvents, BadEventsAreRefused) {
    // Status 2 covers a key name that is not known, a point with one coordinate, a client area of
    // zero width and an event name that is not known.
    EXPECT_EQ(RunQtool("view-events", "DialType=0 key:Home").status, 2);
    EXPECT_EQ(RunQtool("view-events", "DialType=0 move:1").status, 2);
    EXPECT_EQ(RunQtool("view-events", "DialType=0 --client 0x5").status, 2);
    EXPECT_EQ(RunQtool("view-events", "DialType=0 jump:1,2").status, 2);
}

TEST(QtoolRender, SimulationFieldsDrawTheShadowAndPrintTheCaption) {
    const std::filesystem::path out = std::filesystem::path(::testing::TempDir()) / "simulated.txt";
    auto run = RunQtool("render", "DialType=1 SimulationSunAzimuth=30 SimulationSunElevation=40 SimulationMode=1 " +
                                      out.string() + " 400");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Il quadrante \xC3\xA8 illuminato\n");
    // One simulation field is enough to turn the caption on. An elevation of -3 puts the sun below
    // the horizon, so the dial is reported in shade.
    run = RunQtool("render", "DialType=1 SimulationSunElevation=-3 " + out.string());
    EXPECT_EQ(run.out, "Il quadrante \xC3\xA8 in ombra\n");
    EXPECT_EQ(RunQtool("render", "DialType=1 SimulationMode=x " + out.string()).status, 2);
    run = RunQtool("render", "DialType=1 " + out.string());
    EXPECT_EQ(run.out, "");  // no simulation, no caption
}

}  // namespace
