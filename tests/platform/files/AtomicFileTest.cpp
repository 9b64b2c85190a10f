#include "platform/files/AtomicFile.h"
#include "tests/platform/files/SmallDisk.h"
#include "tests/platform/files/TempFolder.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <vector>

namespace {

std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(AtomicFile, WritesThroughASymbolicLinkToItsTarget) {
    TempFolder tmp;
    std::filesystem::create_directory(tmp / "real");
    WriteBytes(tmp / "real" / "a.qdl", "old");
    std::filesystem::create_symlink("real/a.qdl", tmp / "link.qdl");
    // A link to a link, and a dangling link whose target does not exist yet.
    std::filesystem::create_symlink("link.qdl", tmp / "link2.qdl");
    std::filesystem::create_symlink("real/new.qdl", tmp / "dangling.qdl");

    ASSERT_TRUE(qfile::WriteAtomically(tmp / "link2.qdl", "new"));
    ASSERT_TRUE(qfile::WriteAtomically(tmp / "dangling.qdl", "made"));
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / "link.qdl"));
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / "link2.qdl"));
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / "dangling.qdl"));
    EXPECT_EQ(FileText(tmp / "real" / "a.qdl"), "new");
    EXPECT_EQ(FileText(tmp / "real" / "new.qdl"), "made");
    // A cycle of links is refused.
    std::filesystem::create_symlink("loop2", tmp / "loop1");
    std::filesystem::create_symlink("loop1", tmp / "loop2");
    EXPECT_FALSE(qfile::WriteAtomically(tmp / "loop1", "x"));
}

TEST(AtomicFile, AFileWithOtherHardLinksKeepsThem) {
    TempFolder tmp;
    WriteBytes(tmp / "a.txt", "old content");
    std::filesystem::create_hard_link(tmp / "a.txt", tmp / "b.txt");
    ASSERT_TRUE(qfile::WriteAtomically(tmp / "a.txt", "new"));
    EXPECT_EQ(FileText(tmp / "b.txt"), "new");
    EXPECT_EQ(std::filesystem::hard_link_count(tmp / "a.txt"), 2u);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.Path())) ++entries;
    EXPECT_EQ(entries, 2);
}

// The temporary copy takes the disk's last free space and the rewrite in place stops half-way:
// the write fails, and both names keep the old content whole.
TEST(AtomicFile, AHardLinkedFileWhoseRewriteFailsKeepsItsOldContentUnderBothNames) {
    TempFolder tmp;
    const std::string old(5000, 'o');
    const std::string next = std::string(3000, 'n') + std::string(4000, 'N');
    for (const std::size_t stopAt : {std::size_t{0}, std::size_t{2500}, next.size() - 1}) {
        WriteBytes(tmp / "a.qdl", old);
        std::filesystem::remove(tmp / "b.qdl");
        std::filesystem::create_hard_link(tmp / "a.qdl", tmp / "b.qdl");
        qfile::FailNextRewriteInPlace(stopAt, ENOSPC);
        int errorNumber = 0;
        EXPECT_FALSE(qfile::WriteAtomically(tmp / "a.qdl", next, nullptr, false, &errorNumber)) << stopAt;
        EXPECT_EQ(errorNumber, ENOSPC) << stopAt;
        EXPECT_TRUE(FileText(tmp / "a.qdl") == old) << stopAt;
        EXPECT_TRUE(FileText(tmp / "b.qdl") == old) << stopAt;
        EXPECT_EQ(std::filesystem::hard_link_count(tmp / "a.qdl"), 2u) << stopAt;
        int entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.Path())) ++entries;
        EXPECT_EQ(entries, 2) << stopAt;
    }
    // The fault was for one write only.
    ASSERT_TRUE(qfile::WriteAtomically(tmp / "a.qdl", next));
    EXPECT_TRUE(FileText(tmp / "b.qdl") == next);
}

// The same on a real disk: the temporary copy fits, the longer content in place would not.
TEST(AtomicFile, AHardLinkedFileOnANearlyFullDiskIsRefusedWhole) {
    TempFolder tmp;
    const std::string old(4096, 'o');
    const std::string next(5 * 4096, 'n');
    const auto answer = qtest::OnSmallDisk(tmp.Path(), 64 * 4096, [&] {
        WriteBytes(tmp / "a.qdl", old);
        std::filesystem::create_hard_link(tmp / "a.qdl", tmp / "b.qdl");
        if (!qtest::FillDisk(tmp.Path(), 7 * 4096)) return std::string("the disk was not filled");
        int errorNumber = 0;
        const bool written = qfile::WriteAtomically(tmp / "a.qdl", next, nullptr, false, &errorNumber);
        int entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.Path())) ++entries;
        return std::string(written ? "written" : "refused") + (errorNumber == ENOSPC ? " for want of space" : "") +
               (FileText(tmp / "a.qdl") == old ? ", a old" : ", a changed") +
               (FileText(tmp / "b.qdl") == old ? ", b old" : ", b changed") + ", " + std::to_string(entries) +
               " entries";
    });
    if (!answer) GTEST_SKIP() << "no small disk can be mounted here";
    EXPECT_EQ(*answer, "refused for want of space, a old, b old, 3 entries");
}

// Two programs save one hard-linked file at once, each under its own name, while a third reads
// it: every read, and the file at the end under both names, is one writer's whole content.
TEST(AtomicFile, WritersOfAHardLinkedFileAtOnceLeaveOneWholeContent) {
    TempFolder tmp;
    const std::string first(384 * 1024, 'a');
    const std::string second(256 * 1024, 'b');
    WriteBytes(tmp / "a.qdl", first);
    std::filesystem::create_hard_link(tmp / "a.qdl", tmp / "b.qdl");
    auto whole = [&](const std::string& text) { return text == first || text == second; };
    // Each child says by its exit status how many of its reads or writes went wrong.
    auto start = [](const std::function<int()>& work) {
        const pid_t pid = ::fork();
        if (pid == 0) ::_exit(std::min(work(), 100));
        return pid;
    };
    constexpr int kWrites = 40;
    auto writer = [&](const char* name, const std::string& content) {
        return [&, name] {
            int failed = 0;
            for (int i = 0; i < kWrites; ++i) failed += !qfile::WriteAtomically(tmp / name, content);
            return failed;
        };
    };
    const std::vector<pid_t> children{
        start(writer("a.qdl", first)), start(writer("b.qdl", second)), start([&] {
            int torn = 0;
            for (int i = 0; i < 400; ++i) {
                std::string text;
                torn += !qfile::ReadWhole(tmp / "b.qdl", text) || !whole(text);
            }
            return torn;
        })};
    const char* roles[] = {"first writer's failures", "second writer's failures", "torn reads"};
    for (std::size_t i = 0; i < children.size(); ++i) {
        int status = 0;
        ASSERT_EQ(::waitpid(children[i], &status, 0), children[i]);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << roles[i];
    }
    const std::string a = FileText(tmp / "a.qdl");
    EXPECT_TRUE(whole(a)) << a.size() << " bytes, neither content";
    EXPECT_TRUE(a == FileText(tmp / "b.qdl"));
    EXPECT_EQ(std::filesystem::hard_link_count(tmp / "a.qdl"), 2u);
}

// Another program's lock on a file: held from the construction to the destruction.
class HeldLock {
public:
    explicit HeldLock(const std::filesystem::path& file)
        : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    }
    ~HeldLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

// A wait for a lock that is never let go: its length, and the wait as the program shows it.
struct LockWait {
    bool ok;
    int errorNumber;
    std::chrono::steady_clock::duration took;
    std::vector<bool> shown;
};

template <class Work>
LockWait WaitFor(Work work) {
    LockWait wait{};
    qfile::SetLockWaitShown([&](bool waiting) { wait.shown.push_back(waiting); });
    const auto start = std::chrono::steady_clock::now();
    wait.ok = work(wait.errorNumber);
    wait.took = std::chrono::steady_clock::now() - start;
    qfile::SetLockWaitShown({});
    return wait;
}

class LockWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        qfile::SetLockWaitForTests(kWait);
        WriteBytes(tmp / "a.qdl", "old");
    }
    void TearDown() override { qfile::SetLockWaitForTests(std::chrono::seconds(10)); }

    static constexpr std::chrono::milliseconds kWait{400};
    TempFolder tmp;
};

// On a loaded machine each short pause between two tries lasts far longer than asked (here the
// thread's timer slack stretches each to some 20 ms): the wait still ends when its time is up,
// and the wait is shown from its beginning to its end, for a writer as for a reader.
TEST_F(LockWaitTest, AWaitForAFileRewrittenInPlaceEndsByTheClock) {
    std::filesystem::create_hard_link(tmp / "a.qdl", tmp / "b.qdl");
    HeldLock other(tmp / "a.qdl");
    ASSERT_TRUE(other.Locked());
    const unsigned long slack = static_cast<unsigned long>(::prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0));
    ASSERT_EQ(::prctl(PR_SET_TIMERSLACK, 20'000'000ul, 0, 0, 0), 0);
    struct Case {
        const char* what;
        std::function<bool(int&)> work;
        bool ok;
    };
    std::string read;
    const Case cases[] = {
        {"write", [&](int& err) { return qfile::WriteAtomically(tmp / "b.qdl", "new", nullptr, false, &err); },
         false},
        {"read", [&](int& err) { return qfile::ReadWhole(tmp / "b.qdl", read, nullptr, 1024, &err); }, true},
    };
    for (const Case& c : cases) {
        const LockWait wait = WaitFor(c.work);
        EXPECT_EQ(wait.ok, c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(wait.errorNumber, EBUSY) << c.what;
        }
        EXPECT_GE(wait.took, kWait) << c.what;
        EXPECT_LT(wait.took, kWait + std::chrono::milliseconds(600)) << c.what;
        EXPECT_EQ(wait.shown, (std::vector<bool>{true, false})) << c.what;
    }
    ::prctl(PR_SET_TIMERSLACK, slack, 0, 0, 0);
    EXPECT_EQ(read, "old");
    EXPECT_EQ(FileText(tmp / "a.qdl"), "old");
}

// No writer rewrites a file with one name in place (it is replaced whole by a rename), so its
// reader reads it at once, whatever lock another program holds on it.
TEST_F(LockWaitTest, AReaderOfAFileWithOneNameDoesNotWait) {
    HeldLock other(tmp / "a.qdl");
    ASSERT_TRUE(other.Locked());
    std::string read;
    const LockWait wait = WaitFor([&](int& err) { return qfile::ReadWhole(tmp / "a.qdl", read, nullptr, 1024, &err); });
    EXPECT_TRUE(wait.ok);
    EXPECT_EQ(read, "old");
    EXPECT_LT(wait.took, kWait / 2);
    EXPECT_TRUE(wait.shown.empty());
}

// The longest names a folder takes are written like any other, new and replaced, although the
// temporary file beside them would be longer.
TEST(AtomicFile, TheLongestNamesAreWritten) {
    TempFolder tmp;
    std::string accented = "x";  // 'x' and 127 two-byte letters (é)
    while (accented.size() + 2 <= NAME_MAX) accented += "\xC3\xA9";
    const std::string names[] = {std::string(NAME_MAX, 'n'), std::string(NAME_MAX - 4, 'm') + ".qdl",
                                 std::string(NAME_MAX - 8, 'o') + ".tif", accented};
    for (const std::string& name : names) {
        int errorNumber = 0;
        EXPECT_TRUE(qfile::WriteAtomically(tmp / name, "new", nullptr, false, &errorNumber)) << name.size() << ": " << errorNumber;
        EXPECT_TRUE(qfile::WriteAtomically(tmp / name, "again", nullptr, false, &errorNumber)) << name.size() << ": " << errorNumber;
        EXPECT_EQ(FileText(tmp / name), "again") << name.size();
        // Two names alike but for their ends: neither takes the other's place.
        const std::string twin = name.substr(0, name.size() - 1) + "Z";
        EXPECT_TRUE(qfile::WriteAtomically(tmp / twin, "twin")) << name.size();
        EXPECT_EQ(FileText(tmp / name), "again") << name.size();
        EXPECT_EQ(FileText(tmp / twin), "twin") << name.size();
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.Path())) ++entries;
    EXPECT_EQ(entries, 8) << "no temporary file is left";
}

TEST(AtomicFile, AReadOnlyFileIsRefusedAndKept) {
    TempFolder tmp;
    WriteBytes(tmp / "a.txt", "kept");
    ::chmod((tmp / "a.txt").c_str(), 0444);
    std::string error;
    EXPECT_FALSE(qfile::WriteAtomically(tmp / "a.txt", "new", &error));
    EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
    EXPECT_EQ(FileText(tmp / "a.txt"), "kept");
}

TEST(AtomicFile, AFifoIsRefusedAtOnceBothWays) {
    TempFolder tmp;
    const auto fifo = tmp / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    std::string data, error;
    int errorNumber = 0;
    EXPECT_FALSE(qfile::ReadWhole(fifo, data, &error, 1000, &errorNumber));
    EXPECT_EQ(errorNumber, qfile::kNotRegularFile);
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(qfile::WriteAtomically(fifo, "x", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    // A device is no regular file either.
    EXPECT_FALSE(qfile::ReadWhole("/dev/zero", data, &error, 1000, &errorNumber));
    EXPECT_EQ(errorNumber, qfile::kNotRegularFile);
}

TEST(AtomicFile, AFileBeyondTheLimitIsRefusedBeforeItIsRead) {
    TempFolder tmp;
    const auto big = tmp / "big";
    WriteBytes(big, "");
    std::filesystem::resize_file(big, 1u << 30);  // sparse: nothing is written
    std::string data;
    int errorNumber = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(qfile::ReadWhole(big, data, nullptr, 16u << 20, &errorNumber));
    EXPECT_EQ(errorNumber, EFBIG);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(data.empty());
}

TEST(AtomicFile, ReplacesWholeFileAndKeepsItsPermissions) {
    TempFolder tmp;
    const auto file = tmp / "a.bin";
    ASSERT_TRUE(qfile::WriteAtomically(file, std::string("first\0x", 7)));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ASSERT_TRUE(qfile::WriteAtomically(file, "second"));
    std::string data;
    ASSERT_TRUE(qfile::ReadWhole(file, data));
    EXPECT_EQ(data, "second");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.Path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, FailureKeepsTargetAndLeavesNoTemporary) {
    TempFolder tmp;
    // The target is a folder: nothing may be renamed over it.
    std::filesystem::create_directory(tmp / "target");
    std::string error;
    EXPECT_FALSE(qfile::WriteAtomically(tmp / "target", "data", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "target"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.Path())) ++entries;
    EXPECT_EQ(entries, 1);
    // Missing folder without createFolders.
    EXPECT_FALSE(qfile::WriteAtomically(tmp / "no" / "file", "data"));
    std::string data;
    EXPECT_FALSE(qfile::ReadWhole(tmp / "missing", data, &error));
}

TEST(AtomicFile, FailureTellsItsErrorNumberAndReason) {
    TempFolder tmp;
    std::filesystem::create_directory(tmp / "target");
    int errorNumber = 0;
    EXPECT_FALSE(qfile::WriteAtomically(tmp / "target", "data", nullptr, false, &errorNumber));
    EXPECT_EQ(errorNumber, EISDIR);
    EXPECT_FALSE(qfile::WriteAtomically(tmp / "no" / "file", "data", nullptr, false, &errorNumber));
    EXPECT_EQ(errorNumber, ENOENT);
    // The reasons users meet most, in the words of the interface.
    const struct {
        int errorNumber;
        const char* text;
    } reasons[] = {{ENOENT, "il file o la cartella non esiste"}, {EACCES, "permesso negato"},
                   {ENOSPC, "spazio esaurito sul disco"}, {EROFS, "il disco è in sola lettura"},
                   {EISDIR, "è una cartella"}, {qfile::kNotRegularFile, "non è un file regolare"},
                   {0, ""}, {-1, ""}};
    for (const auto& r : reasons) EXPECT_EQ(qfile::ReasonText(r.errorNumber), r.text) << r.errorNumber;
}

}  // namespace
