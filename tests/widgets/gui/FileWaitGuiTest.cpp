#include "widgets/gui/FileWait.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <wx/utils.h>

#include "platform/files/AtomicFile.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/widgets/gui/GuiTest.h"

namespace {

class FileWaitGui : public qtest::GuiTest {
protected:
    FileWaitGui() : GuiTest(qtest::GuiFrame{.show = true}) {}
    void TearDown() override {
        qfile::SetLockWaitShown({});
        GuiTest::TearDown();
    }
};

// While the program waits for another program to let go of its lock on a file rewritten in
// place, its windows show the busy cursor; once the file is written, the cursor is back.
TEST_F(FileWaitGui, AWaitForALockedFileShowsTheBusyCursor) {
    qui::ShowBusyCursorWhileFilesWait();
    TempFolder tmp;
    std::ofstream(tmp / "a.qdl") << "old";
    std::filesystem::create_hard_link(tmp / "a.qdl", tmp / "b.qdl");
    const int other = ::open((tmp / "a.qdl").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    ASSERT_FALSE(wxIsBusy());
    std::atomic<bool> busyWhileWaiting{false};
    std::thread otherProgram([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        busyWhileWaiting = wxIsBusy();
        ::close(other);
    });
    EXPECT_TRUE(qfile::WriteAtomically(tmp / "b.qdl", "new"));
    otherProgram.join();
    EXPECT_TRUE(busyWhileWaiting);
    EXPECT_FALSE(wxIsBusy());
    std::string read;
    ASSERT_TRUE(qfile::ReadWhole(tmp / "a.qdl", read));
    EXPECT_EQ(read, "new");
}

}  // namespace
