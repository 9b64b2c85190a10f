/*
 * Checks the recent-files list in two parts: merging one run's changes into the list another run
 * may have stored meanwhile, and making a project's path absolute before it is listed. The merge
 * works on plain strings, so its paths need not exist. The path tests need real folders and a
 * symbolic link, which their fixture builds and removes.
 */
#include "app/RecentFiles.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Files = std::vector<std::string>;

// What one run did to the list, in order: a path opened ("+path") or found missing ("-path").
struct MergeCase {
    // Printed when the row fails, to tell which case it was.
    const char* what;
    Files steps;
    Files stored;  // the list on disk at exit
    Files merged;
};

class RecentFilesMerge : public ::testing::TestWithParam<MergeCase> {};

// The first character of a step selects the call and the rest is the path. Steps are replayed in
// order, because the last thing done to a path decides: "-/b" then "+/b" leaves /b in the list.
// The stored list comes in only at the merge, with a limit of five.
TEST_P(RecentFilesMerge, KeepsWhatAnotherRunStored) {
    qapp::RecentFilesSession session;
    for (const std::string& step : GetParam().steps)
        step[0] == '+' ? session.Used(step.substr(1)) : session.Removed(step.substr(1));
    EXPECT_EQ(session.Merge(GetParam().stored, 5), GetParam().merged) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RecentFilesMerge,
    ::testing::Values(
        MergeCase{"nothing done", {}, {"/a", "/b"}, {"/a", "/b"}},
        MergeCase{"this run's files first, newest first", {"+/x", "+/y"}, {"/a", "/b"}, {"/y", "/x", "/a", "/b"}},
        MergeCase{"a file opened again moves up", {"+/x", "+/y", "+/x"}, {"/y"}, {"/x", "/y"}},
        MergeCase{"a stored file this run used stands once", {"+/b"}, {"/a", "/b", "/c"}, {"/b", "/a", "/c"}},
        MergeCase{"five at most, the oldest stored go",
                  {"+/x", "+/y"}, {"/a", "/b", "/c", "/d", "/e"}, {"/y", "/x", "/a", "/b", "/c"}},
        MergeCase{"six of this run's own: its newest five", {"+/1", "+/2", "+/3", "+/4", "+/5", "+/6"}, {"/a"},
                  {"/6", "/5", "/4", "/3", "/2"}},
        MergeCase{"a file found missing does not come back", {"-/b"}, {"/a", "/b", "/c"}, {"/a", "/c"}},
        MergeCase{"missing, then saved again", {"-/b", "+/b"}, {"/a"}, {"/b", "/a"}},
        MergeCase{"empty stored entries are skipped", {"+/x"}, {"", "/a"}, {"/x", "/a"}}));

// A folder of this test's own, left as the current folder was.
class RecentFilesPath : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart, and what an earlier process
    // with the same id left is removed first. There are two files named f.qdl, one in the folder
    // and one in real, so that a path resolved to the wrong one still names an existing file.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("quadrelio-recent-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "real" / "sub");
        std::ofstream(dir / "real" / "f.qdl") << "x";
        std::ofstream(dir / "f.qdl") << "y";
        fs::create_directory_symlink(dir / "real" / "sub", dir / "link");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(RecentFilesPath, RelativePathsBecomeAbsolute) {
    const fs::path here = fs::current_path();
    // Worked out from the current folder, so the test can run from anywhere without changing it.
    const fs::path relative = fs::relative(dir / "f.qdl", here);
    ASSERT_TRUE(relative.is_relative());
    EXPECT_EQ(qapp::AbsoluteProjectPath(relative.string()), (dir / "f.qdl").string());
    EXPECT_EQ(qapp::AbsoluteProjectPath("./" + relative.string()), (dir / "f.qdl").string());
    // Here "real" is a plain folder and no link, so "real/.." can be dropped without changing
    // which file is meant.
    EXPECT_EQ(qapp::AbsoluteProjectPath((dir / "real" / ".." / "f.qdl").string()), (dir / "f.qdl").string());
    EXPECT_EQ(qapp::AbsoluteProjectPath("/already/absolute.qdl"), "/already/absolute.qdl");
    // An empty path stays empty and does not turn into the current folder.
    EXPECT_EQ(qapp::AbsoluteProjectPath(""), "");
}

TEST_F(RecentFilesPath, AStepBackAfterALinkIsKept) {
    // link/.. is real, where link/../f.qdl names real/f.qdl, not f.qdl beside link.
    const std::string through = (dir / "link" / ".." / "f.qdl").string();
    // Dropping "link/.." as text would give the other f.qdl, so the path must come back unchanged.
    EXPECT_EQ(qapp::AbsoluteProjectPath(through), through);
}

}  // namespace
