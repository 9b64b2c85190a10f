#include "render/bitmap/PictureProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "dial/DialPicture.h"
#include "render/bitmap/PictureReply.h"

extern char** environ;

namespace qrender {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kWaitingStep{40};
constexpr const char* kPictureDecoderName = "quadrelio-picture";
constexpr std::size_t kPipeBytes = 1 << 20;
// The pixels' room is taken a pipe's worth at a time.
constexpr std::size_t kPixelStep = kPipeBytes;

// The decoder program UsePictureDecoder named; empty: the one beside the program.
std::filesystem::path& ChosenDecoder() {
    static std::filesystem::path program;
    return program;
}

// The decoder's process, leader of a process group of its own, and the read end of its output:
// its group ended (killed if need be) and the decoder reaped whatever way the reading ends, so
// that nothing it started is left behind and nothing else is touched.
class Decoder {
public:
    ~Decoder() {
        if (fd_ >= 0) ::close(fd_);
        if (pid_ > 0) {
            ::kill(-pid_, SIGKILL);
            Reap(nullptr);
        }
    }
    bool Start(const std::filesystem::path& program, const std::vector<std::string>& args) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return false;
        ::fcntl(ends[0], F_SETPIPE_SZ, kPipeBytes);  // fewer, larger reads of the pixels; the default if refused
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // The decoder starts with every signal at its default and none blocked, whatever this
        // process (a GUI's threads) set.
        sigset_t all, none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setpgroup(&attributes, 0);  // the leader of a group of its own
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
        std::vector<char*> argv;
        std::string name = program.string();
        argv.push_back(name.data());
        std::vector<std::string> copies = args;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int failed = ::posix_spawn(&pid_, name.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(ends[1]);
        fd_ = ends[0];
        if (failed != 0) pid_ = -1;
        return failed == 0;
    }

    // Reads exactly `size` bytes into `out` by the deadline (false: the output ended, or the
    // time did); `size` 0 waits for the end of the output and is false when anything comes
    // (Overran() then).
    bool Read(unsigned char* out, std::size_t size, Clock::time_point deadline,
              const std::function<void()>& whileWaiting) {
        const bool toTheEnd = size == 0;
        unsigned char extra;
        while (toTheEnd || size > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                timedOut_ = true;
                return false;
            }
            Tick(whileWaiting);
            pollfd p{fd_, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(std::min(left, kWaitingStep).count()));
            if (ready < 0 && errno != EINTR) return false;
            if (ready <= 0) continue;
            const ssize_t n = ::read(fd_, toTheEnd ? &extra : out, toTheEnd ? 1 : size);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n < 0) return false;
            if (n == 0) return toTheEnd;
            if (toTheEnd) {
                overran_ = true;
                return false;
            }
            out += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    // Reads the picture's `size` bytes into `out`, its room taken a step at a time as the bytes
    // come (the address space set aside at once is no memory until they fill it): a header
    // claims what it likes, and clearing room for the largest picture before the decoder
    // started took seconds of this process's time, on a window's thread, for files of a few
    // bytes that the decoder then refused. False as Read is, or when this process has no room
    // left (NoRoom()).
    bool ReadPixels(std::vector<std::uint8_t>& out, std::size_t size, Clock::time_point deadline,
                    const std::function<void()>& whileWaiting) {
        try {
            out.reserve(size);
            while (out.size() < size) {
                const std::size_t at = out.size();
                out.resize(at + std::min(size - at, kPixelStep));
                if (!Read(out.data() + at, out.size() - at, deadline, whileWaiting)) return false;
            }
        } catch (const std::bad_alloc&) {
            noRoom_ = true;
            return false;
        }
        return true;
    }

    // Waits for the decoder's end by the deadline (then kills it); its status in `status`.
    // Whatever it left in its group is ended with it.
    bool Wait(Clock::time_point deadline, int* status, const std::function<void()>& whileWaiting) {
        while (Clock::now() < deadline) {
            siginfo_t ended{};
            // Seen ended but not reaped: its group cannot be another's until it is.
            const int done = ::waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT);
            if (done == 0 && ended.si_pid == pid_) {
                ::kill(-pid_, SIGKILL);
                Reap(status);
                return true;
            }
            if (done < 0 && errno != EINTR) {
                Reap(status);
                return false;
            }
            Tick(whileWaiting);
            ::usleep(2000);
        }
        timedOut_ = true;
        ::kill(-pid_, SIGKILL);
        Reap(status);
        return false;
    }

    bool TimedOut() const { return timedOut_; }
    bool Overran() const { return overran_; }
    bool NoRoom() const { return noRoom_; }

private:
    // `whileWaiting`, when given and not called for kWaitingStep.
    void Tick(const std::function<void()>& whileWaiting) {
        if (!whileWaiting || Clock::now() - lastCalled_ < kWaitingStep) return;
        whileWaiting();
        lastCalled_ = Clock::now();
    }

    void Reap(int* status) {
        int ignored;
        while (::waitpid(pid_, status ? status : &ignored, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    bool timedOut_ = false;
    bool overran_ = false;
    bool noRoom_ = false;
    Clock::time_point lastCalled_ = Clock::now();
};

bool ExitedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// What a decoder that ended without a whole answer ended of: the deadline's kill, its processor
// time's limit, or a fault.
DecodeResult Ended(bool waited, int status, bool timedOut) {
    if (timedOut) return DecodeResult::OutOfTime;
    if (waited && WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL))
        return DecodeResult::TooCostly;
    return DecodeResult::Damaged;
}

}  // namespace

void UsePictureDecoder(const std::filesystem::path& program) { ChosenDecoder() = program; }

std::filesystem::path PictureDecoderProgram() {
    if (!ChosenDecoder().empty()) return ChosenDecoder();
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without its own path the program names none: nothing is looked up in the working folder.
    return error ? std::filesystem::path() : self.parent_path() / kPictureDecoderName;
}

DecodeResult DecodeInItsOwnProcess(const std::filesystem::path& file, const PictureHeader& header,
                                   DialPicture& picture, const DecodeLimits& limits,
                                   const std::function<void()>& whileWaiting) {
    picture.Clear();
    const std::uint64_t pixels = header.width * header.height;
    if (header.width == 0 || header.height == 0 || header.width > 0x7FFFFFFF || header.height > 0x7FFFFFFF ||
        pixels > limits.maxPixels)
        return DecodeResult::Damaged;
    // What the decoder holds: a GIF's frames, all of them. Its memory and its processor time
    // are measured by it.
    const std::uint64_t held = std::min(header.pixels, limits.maxPixels);
    const unsigned cpuSeconds = limits.cpuSeconds ? limits.cpuSeconds
                                                  : 3 + static_cast<unsigned>((held * 47 + kMaxPicturePixels - 1) /
                                                                              kMaxPicturePixels);
    const auto allowed = limits.deadline.count() ? limits.deadline : std::chrono::milliseconds(20000 + 4000 * cpuSeconds);
    const Clock::time_point deadline = Clock::now() + allowed;
    DecodeResult result = DecodeResult::Damaged;
    {
        Decoder decoder;
        if (!decoder.Start(PictureDecoderProgram(),
                           {std::to_string(static_cast<int>(header.format)), std::to_string(held),
                            std::to_string(cpuSeconds), file.string()})) {
            picture.Clear();
            return DecodeResult::NoDecoder;
        }
        unsigned char bytes[kPictureReplyHeadSize];
        PictureReplyHead head;
        int status = 0;
        // The decoder's output ended short, or its time did: what it ended of.
        const auto endedShort = [&] {
            const bool waited = decoder.Wait(decoder.TimedOut() ? Clock::now() : deadline, &status, whileWaiting);
            return Ended(waited, status, decoder.TimedOut());
        };
        if (!decoder.Read(bytes, sizeof bytes, deadline, whileWaiting)) {
            result = endedShort();
        } else if (!ReadPictureReplyHead(bytes, head)) {
            result = DecodeResult::Damaged;  // no answer of the decoder's: ended at once
        } else if (head.status == DecodeStatus::OutOfLimit) {
            result = DecodeResult::TooCostly;
        } else if (head.status == DecodeStatus::OutOfMemory) {
            result = DecodeResult::OutOfMemory;
        } else if (head.status != DecodeStatus::Decoded) {
            result = DecodeResult::Damaged;
        } else if (head.width != header.width || head.height != header.height) {
            result = DecodeResult::Damaged;  // not the picture the header promised
        } else if (!decoder.ReadPixels(picture.Rgba, pixels * 4, deadline, whileWaiting)) {
            result = decoder.NoRoom() ? DecodeResult::OutOfMemory : endedShort();
        } else if (!decoder.Read(nullptr, 0, deadline, whileWaiting)) {
            // More than the picture is no answer of the decoder's: ended at once.
            result = decoder.Overran() ? DecodeResult::Damaged : endedShort();
        } else if (decoder.Wait(deadline, &status, whileWaiting) && ExitedWell(status)) {
            result = DecodeResult::Loaded;
        } else {
            result = decoder.TimedOut() ? DecodeResult::OutOfTime : DecodeResult::Damaged;
        }
    }
    if (result != DecodeResult::Loaded) {
        picture.Clear();
        return result;
    }
    picture.Width = static_cast<int>(header.width);
    picture.Height = static_cast<int>(header.height);
    return result;
}

}  // namespace qrender
