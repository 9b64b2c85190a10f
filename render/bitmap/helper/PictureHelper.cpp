// quadrelio-picture: decodes one background picture with wx's decoders in a process of its own
// and hands back its pixels (see render/bitmap/PictureReply.h). Before it decodes it closes
// every file it did not need, forbids itself core and written files, and limits its memory and
// its processor time; a decoder's fault ends this process, not the program that asked.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "render/bitmap/FileWindow.h"
#include "render/bitmap/PictureDecode.h"
#include "render/bitmap/PictureReply.h"

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
}

namespace {

// Set when an allocation failed: the decoder then gave up, or crashed, for want of the memory
// its limit lets it have.
volatile sig_atomic_t g_allocationFailed = 0;
// Set when this process was given less memory than its limit would let it have: a want of
// memory is then the program's, which has no room for the picture, rather than the file's cost.
volatile sig_atomic_t g_givenLess = 0;

// What this process says when an allocation failed.
qrender::DecodeStatus WantOfMemory() {
    return g_givenLess ? qrender::DecodeStatus::OutOfMemory : qrender::DecodeStatus::OutOfLimit;
}

bool WriteAll(const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void Reply(qrender::DecodeStatus status, std::uint32_t width = 0, std::uint32_t height = 0) {
    unsigned char head[qrender::kPictureReplyHeadSize];
    qrender::WritePictureReplyHead({status, width, height}, head);
    WriteAll(head, sizeof head);
}

// A decoder's fault: said as such (or as the memory it lacked), then the end.
extern "C" void OnFault(int) {
    unsigned char head[qrender::kPictureReplyHeadSize];
    qrender::WritePictureReplyHead(
        {g_allocationFailed ? WantOfMemory() : qrender::DecodeStatus::Crashed, 0, 0}, head);
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, head, sizeof head);
    ::_exit(3);
}

void CatchFaults() {
    static char stack[64 * 1024];  // a decoder that overflows its stack still gets its reply
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = sizeof stack;
    ::sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFault;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) ::sigaction(signal, &action, nullptr);
}

// Sets a limit; true when what this process was given is below it, and holds instead.
bool Limit(int resource, std::uint64_t soft, std::uint64_t hard) {
    rlimit now{};
    if (::getrlimit(resource, &now) != 0) return false;
    rlimit limit{static_cast<rlim_t>(soft), static_cast<rlim_t>(hard)};
    const bool givenLess = now.rlim_max != RLIM_INFINITY && now.rlim_max < limit.rlim_max;
    if (now.rlim_max != RLIM_INFINITY) {  // never above what this process was given
        limit.rlim_max = std::min(limit.rlim_max, now.rlim_max);
        limit.rlim_cur = std::min(limit.rlim_cur, limit.rlim_max);
    }
    ::setrlimit(resource, &limit);
    return givenLess;
}

bool Number(std::string_view text, std::uint64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Every allocation of this process, its failures noted (the decoders say only that they failed).
extern "C" void* malloc(std::size_t size) {
    void* p = __libc_malloc(size);
    if (!p && size) g_allocationFailed = 1;
    return p;
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
    void* p = __libc_calloc(count, size);
    if (!p && count && size) g_allocationFailed = 1;
    return p;
}
extern "C" void* realloc(void* old, std::size_t size) {
    void* p = __libc_realloc(old, size);
    if (!p && size) g_allocationFailed = 1;
    return p;
}

int main(int argc, char** argv) {
    ::close_range(3, ~0u, 0);  // whatever the parent left open
    std::uint64_t format = 0, held = 0, cpuSeconds = 0;
    if (argc != 5 || !Number(argv[1], format) || format > static_cast<std::uint64_t>(qrender::PictureFormat::Pcx) ||
        !Number(argv[2], held) || held == 0 || held > qrender::kMaxPicturePixels ||
        !Number(argv[3], cpuSeconds) || cpuSeconds == 0 || cpuSeconds > 60)
        return 2;
    ::signal(SIGPIPE, SIG_DFL);
    CatchFaults();
    Limit(RLIMIT_CORE, 0, 0);
    Limit(RLIMIT_FSIZE, 0, 0);
    Limit(RLIMIT_CPU, cpuSeconds, cpuSeconds + 1);
    const std::uint64_t data = qrender::DecoderDataLimit(held);
    const bool dataGivenLess = Limit(RLIMIT_DATA, data, data);
    const bool spaceGivenLess =
        Limit(RLIMIT_AS, data + qrender::kDecoderMappedBytes, data + qrender::kDecoderMappedBytes);
    g_givenLess = dataGivenLess || spaceGivenLess;

    wxInitializer wx;
    if (!wx.IsOk()) return 2;
    wxSetAssertHandler(nullptr);  // a decoder's assertion is a refusal, said by the status
    wxLogNull quiet;              // and its messages, as the file's, are for no one
    const auto pictureFormat = static_cast<qrender::PictureFormat>(format);
    wxImage::AddHandler(qrender::NewDecoder(pictureFormat));
    wxImage image;
    bool decoded = false;
    try {
        // Read through a window of the file: wx's decoders read a few bytes at a time (its BMP
        // decoder made some 600,000 reads of the file for a picture of a million pixels), and
        // libtiff seeks before every strip.
        qrender::FileWindowStream in(argv[4]);
        decoded = in.IsOk() && qrender::DecodePicture(in, pictureFormat, image);
    } catch (const std::bad_alloc&) {
        g_allocationFailed = 1;
    }
    if (!decoded) {
        Reply(g_allocationFailed ? WantOfMemory() : qrender::DecodeStatus::Refused);
        return 0;
    }
    const auto width = static_cast<std::uint32_t>(image.GetWidth());
    const auto height = static_cast<std::uint32_t>(image.GetHeight());
    Reply(qrender::DecodeStatus::Decoded, width, height);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    static unsigned char row[1 << 16];
    std::size_t filled = 0;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < pixels; ++i) {
        row[filled++] = rgb[3 * i];
        row[filled++] = rgb[3 * i + 1];
        row[filled++] = rgb[3 * i + 2];
        row[filled++] = alpha ? alpha[i] : 255;
        if (filled == sizeof row) {
            if (!WriteAll(row, filled)) return 1;
            filled = 0;
        }
    }
    return WriteAll(row, filled) ? 0 : 1;
}
