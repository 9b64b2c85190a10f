// qtool places-dump and kml-parse read their file as the program does.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/qtool/QtoolRun.h"

namespace {

namespace fs = std::filesystem;
using qtooltest::RunQtool;

class QtoolPlacesFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("qtool-places-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    fs::path dir_;
};

TEST_F(QtoolPlacesFile, ListsThePlaces) {
    const std::string file = Write("places.txt", "Roma|041:53:24N|012:29:32E\r\nnota\r\n");
    const auto run = RunQtool("places-dump", {file});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Roma\t041:53:24 nord\t012:29:32 est\nnota\t(no place)\n2 lines\n");
}

// A FIFO, a file too large for a list, a missing file: a message and a failure at once. A FIFO
// that a reader would wait on for ever is given an end after a while, so that a reader that
// waits fails the test instead of hanging it.
TEST_F(QtoolPlacesFile, RefusesWhatIsNoFileToReadAtOnce) {
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = Write("big.txt", "");
    fs::resize_file(big, 17u << 20);  // sparse
    std::atomic<bool> done{false};
    std::thread ender([&] {
        const auto start = std::chrono::steady_clock::now();
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) continue;
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    });
    const struct {
        const char* command;
        std::string file, words;
    } cases[] = {
        {"places-dump", fifo, "non è un file regolare"},
        {"places-dump", big, "troppo grande"},
        {"places-dump", (dir_ / "missing.txt").string(), "non esiste"},
        {"kml-parse", fifo, "non è un file regolare"},
        {"kml-parse", big, "troppo grande"},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const auto run = RunQtool(c.command, {c.file}, true);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)) << c.command << " " << c.file;
        EXPECT_EQ(run.status, 1) << c.command << " " << c.file;
        EXPECT_NE(run.out.find(c.words), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.file), std::string::npos) << run.out;
    }
    done = true;
    ender.join();
}

}  // namespace
