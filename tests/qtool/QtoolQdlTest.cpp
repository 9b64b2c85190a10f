// qtool qdl-write-default writes only files that its reader, qdl-dump (the program's own project
// reader), opens: a field outside the project's limits is refused by name, and nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/qtool/QtoolRun.h"

namespace {

namespace fs = std::filesystem;
using qtooltest::RunQtool;
using qtooltest::ToolRun;

fs::path Folder() {
    const fs::path folder = fs::path(::testing::TempDir()) / "qtool-qdl-write";
    fs::create_directories(folder);
    return folder;
}

TEST(QtoolQdlWriteDefault, RefusesAFieldOutsideTheReadersLimitsNamingIt) {
    const struct {
        const char* field;  // NAME=VALUE
        const char* named;  // the field the refusal names, with its value
    } cases[] = {
        {"Latitude=95", "Latitude (95)"},
        {"Latitude=nan", "Latitude (nan)"},
        {"Declination=9000", "Declination (9000)"},
        {"XMax=1e10", "XMax (10000000000)"},
        {"YMin=-1e10", "YMin (-10000000000)"},
        {"OrthoStileLength=0", "OrthoStileLength (0)"},
        {"OrthoStileLength=nan", "OrthoStileLength (nan)"},
        {"ReferenceTime=50", "ReferenceTime (50)"},
        {"LemniscataHour=30", "LemniscataHour (30)"},
        {"RoofPoints=9", "RoofPoints (9)"},
        {"EllipseRadius=inf", "EllipseRadius (inf)"},
        {"SubstileDistance=400", "SubstileDistance (400)"},
    };
    const fs::path file = Folder() / "refused.qdl";
    for (const auto& c : cases) {
        fs::remove(file);
        const ToolRun run = RunQtool("qdl-write-default", {file.string(), c.field}, true);
        EXPECT_EQ(run.status, 2) << c.field;
        EXPECT_EQ(run.out, std::string("qtool qdl-write-default: il valore di ") + c.named +
                               " \xC3\xA8 fuori dai limiti\n")
            << c.field;
        EXPECT_FALSE(fs::exists(file)) << c.field;
    }
    // A place name longer than the reader takes.
    const ToolRun run = RunQtool("qdl-write-default", {file.string(), "PlaceName=" + std::string(4097, 'a')}, true);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "qtool qdl-write-default: PlaceName: text too long\n");
    EXPECT_FALSE(fs::exists(file));
}

// A window's side shorter than the smallest one is refused as too short, naming its two bounds
// (each within its limits), across and down; a side of the smallest length or more is written.
TEST(QtoolQdlWriteDefault, RefusesAWindowSideTooShortAsSuch) {
    const struct {
        std::vector<std::string> fields;
        const char* refusal;  // after "qtool qdl-write-default: ", or nullptr: written
    } cases[] = {
        {{"XMin=5", "XMax=5"}, "il lato da XMin (5) a XMax (5) \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001"},
        {{"YMin=-3", "YMax=-3"}, "il lato da YMin (-3) a YMax (-3) \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001"},
        {{"XMin=5", "XMax=5.0009"},
         "il lato da XMin (5) a XMax (5.0009) \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001"},
        {{"YMin=0", "YMax=0.0009"}, "il lato da YMin (0) a YMax (0.0009) \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001"},
        // Bounds the wrong way round, by much or by less than the smallest side: the upper one
        // is to exceed the lower one (XMin=200 is past the default XMax, 125).
        {{"XMin=200"}, "XMax (125) deve essere maggiore di XMin (200)"},
        {{"XMin=6", "XMax=5"}, "XMax (5) deve essere maggiore di XMin (6)"},
        {{"YMin=10", "YMax=-10"}, "YMax (-10) deve essere maggiore di YMin (10)"},
        {{"YMin=0.0005", "YMax=0"}, "YMax (0) deve essere maggiore di YMin (0.0005)"},
        // Bounds that differ are written apart, however little they differ; a zero without sign.
        {{"XMin=1.0000000000000002", "XMax=1"}, "XMax (1) deve essere maggiore di XMin (1.0000000000000002)"},
        {{"YMin=0.8", "YMax=0.7999999999999999"}, "YMax (0.7999999999999999) deve essere maggiore di YMin (0.8)"},
        {{"XMin=-0", "XMax=-0.0005"}, "XMax (-0.0005) deve essere maggiore di XMin (0)"},
        {{"XMin=1", "XMax=1.0000000000000002"},
         "il lato da XMin (1) a XMax (1.0000000000000002) \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001"},
        {{"YMin=-0", "YMax=0"}, "il lato da YMin (0) a YMax (0) \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001"},
        // A bound that is no length is named by itself, whatever the side.
        {{"XMin=5", "XMax=1e10"}, "il valore di XMax (10000000000) \xC3\xA8 fuori dai limiti"},
        {{"YMin=-1e10", "YMax=-1e10"}, "il valore di YMin (-10000000000) \xC3\xA8 fuori dai limiti"},
        {{"XMin=0", "XMax=0.001"}, nullptr},
        {{"YMin=-0.0005", "YMax=0.0005"}, nullptr},
        {{"XMin=5", "XMax=5.0011"}, nullptr},
    };
    const fs::path file = Folder() / "side.qdl";
    for (const auto& c : cases) {
        fs::remove(file);
        std::vector<std::string> args{file.string()};
        args.insert(args.end(), c.fields.begin(), c.fields.end());
        const ToolRun run = RunQtool("qdl-write-default", args, true);
        const std::string what = c.fields.front() + " " + c.fields.back();
        if (!c.refusal) {
            EXPECT_EQ(run.status, 0) << what << ": " << run.out;
            EXPECT_TRUE(fs::exists(file)) << what;
            continue;
        }
        EXPECT_EQ(run.status, 2) << what;
        EXPECT_EQ(run.out, std::string("qtool qdl-write-default: ") + c.refusal + "\n") << what;
        EXPECT_FALSE(fs::exists(file)) << what;
    }
}

// The limits themselves are written and read back as they were given.
TEST(QtoolQdlWriteDefault, WritesTheLimitsThemselvesAndReadsThemBack) {
    const struct {
        std::string field;
        const char* dumped;  // its line in qdl-dump's listing, when not the field as given
    } cases[] = {
        {"Latitude=-90", "Latitude=-90"},
        {"Declination=180", "Declination=180"},
        {"XMax=1e9", "XMax=1000000000"},
        {"ReferenceTime=99", "ReferenceTime=99"},
        {"LemniscataHour=24", "LemniscataHour=24"},
        {"RoofPoints=5", "RoofPoints=5"},
        {"EllipseRadius=-1e9", "EllipseRadius=-1000000000"},
        {"SubstileDistance=359.5", "SubstileDistance=359.5"},
        {"PlaceName=" + std::string(4096, 'a'), nullptr},
        // Czech letters, which Windows-1252 lacks, whole
        {"PlaceName=Plze\xC5\x88 \xC4\x8C" "ech", nullptr},
        {"BuildingImageFile=/obr\xC3\xA1zky/ze\xC4\x8F.png", nullptr},
    };
    const fs::path file = Folder() / "held.qdl";
    for (const auto& c : cases) {
        fs::remove(file);
        const std::string what = c.field.substr(0, 40);
        const ToolRun written = RunQtool("qdl-write-default", {file.string(), c.field}, true);
        EXPECT_EQ(written.status, 0) << what << ": " << written.out;
        const ToolRun read = RunQtool("qdl-dump", {file.string()}, true);
        EXPECT_EQ(read.status, 0) << what << ": " << read.out.substr(0, 200);
        const std::string line = "\n" + (c.dumped ? std::string(c.dumped) : c.field) + "\n";
        EXPECT_NE(read.out.find(line), std::string::npos) << what;
    }
}

}  // namespace
