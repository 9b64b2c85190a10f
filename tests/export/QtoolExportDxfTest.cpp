// qtool export-dxf: the file of a project given by fields, also for a dial type out of range.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/qtool/QtoolRun.h"

namespace {

// Binary mode keeps the CR LF pairs as they were written, since the searches below match them byte
// for byte. A file that cannot be opened gives an empty string, so the checks on its contents
// fail.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(QtoolExportDxf, WritesTheFileAlsoForATypeOutOfRange) {
    // The process id keeps two runs at the same time out of one another's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("quadrelio-export-dxf-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto good = dir / "a.dxf", odd = dir / "b.dxf";
    EXPECT_EQ(qtooltest::RunQtool("export-dxf", "DialType=1 OreFrancesi=1 " + good.string()).status, 0);
    EXPECT_NE(Contents(good).find("\r\nfrench lines\r\n"), std::string::npos);
    EXPECT_EQ(qtooltest::RunQtool("export-dxf", "DialType=15 DrawXyAxes=1 " + odd.string()).status, 0);
    const std::string bytes = Contents(odd);
    EXPECT_NE(bytes.find("\r\naxes\r\n"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("  0\r\nEOF\r\n"));
    // Fields without a file path give status 2.
    EXPECT_EQ(qtooltest::RunQtool("export-dxf", "DialType=1").status, 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
