/*
 * Reads a file through a movable window of bytes, as a standard stream buffer and, on top of that,
 * as a wx input stream. start_ is the file offset of the window's first byte, so the read position
 * is start_ plus the bytes consumed; refills, large reads and seeks must all keep that true.
 */
#include "render/bitmap/FileWindow.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qrender {

FileWindow::FileWindow(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}

FileWindow::~FileWindow() {
    if (fd_ >= 0) ::close(fd_);
}

// pread leaves the descriptor's own offset alone, so start_ alone decides where to read. An
// interrupted call is repeated; any other error returns 0, just like the end of the file.
std::size_t FileWindow::ReadAt(char* out, std::size_t size, off_t at) const {
    ssize_t n;
    do {
        n = ::pread(fd_, out, size, at);
    } while (n < 0 && errno == EINTR);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

FileWindow::int_type FileWindow::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // Steps past the consumed window: start 0 with 100 bytes used becomes 100. At the end of the
    // file the window is left empty, so a repeated call adds 0 and tries the same place.
    start_ += gptr() - eback();
    const std::size_t n = ReadAt(window_.data(), window_.size(), start_);
    setg(window_.data(), window_.data(), window_.data() + n);
    return n == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

std::streamsize FileWindow::xsgetn(char* out, std::streamsize count) {
    const std::streamsize held = std::min<std::streamsize>(count, egptr() - gptr());
    if (held > 0) {
        std::memcpy(out, gptr(), static_cast<std::size_t>(held));
        gbump(static_cast<int>(held));
    }
    if (held == count) return held;
    // A remainder smaller than the window goes through the base class, which refills by underflow.
    if (count - held < static_cast<std::streamsize>(window_.size()))
        return held + std::streambuf::xsgetn(out + held, count - held);
    // Straight from the file, past an emptied window: a strip of a megabyte or more is copied
    // once.
    start_ += gptr() - eback();
    setg(window_.data(), window_.data(), window_.data());
    std::streamsize done = held;
    while (done < count) {
        // A read may return less than asked, so the loop goes on until the count is met or nothing
        // comes.
        const std::size_t n = ReadAt(out + done, static_cast<std::size_t>(count - done), start_);
        if (n == 0) break;
        done += static_cast<std::streamsize>(n);
        start_ += static_cast<off_t>(n);
    }
    return done;
}

FileWindow::pos_type FileWindow::seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) {
    if (from == std::ios_base::cur) {
        offset += start_ + (gptr() - eback());
    } else if (from == std::ios_base::end) {
        struct stat about {};
        if (::fstat(fd_, &about) != 0) return pos_type(off_type(-1));
        offset += about.st_size;
    }
    return seekpos(pos_type(offset), which);
}

FileWindow::pos_type FileWindow::seekpos(pos_type position, std::ios_base::openmode) {
    const off_type at = position;
    if (at < 0) return pos_type(off_type(-1));
    // A target inside the window only moves the read pointer: with 500 bytes held from 1000, 1200
    // does so, but 1500 is already outside. Otherwise the window is emptied and the next read
    // fills it.
    if (at >= start_ && at < start_ + (egptr() - eback())) {
        setg(eback(), eback() + (at - start_), egptr());
    } else {
        start_ = at;
        setg(window_.data(), window_.data(), window_.data());
    }
    return position;
}

FileWindowStream::FileWindowStream(const std::filesystem::path& file) : window_(file) {
    if (!window_.IsOpen()) return;
    const off_t end = window_.pubseekoff(0, std::ios_base::end, std::ios_base::in);
    // length_ is set only when both the seek to the end and the rewind succeed, and IsOk depends
    // on it.
    if (end >= 0 && window_.pubseekpos(0, std::ios_base::in) == 0) length_ = end;
}

bool FileWindowStream::IsOk() const { return length_ != wxInvalidOffset && wxInputStream::IsOk(); }

wxInputStream& FileWindowStream::Read(void* buffer, std::size_t size) {
    // Clears an end-of-file mark left by an earlier read.
    Reset();
    return wxInputStream::Read(buffer, size);
}

std::size_t FileWindowStream::OnSysRead(void* buffer, std::size_t size) {
    const std::streamsize n = window_.sgetn(static_cast<char*>(buffer), static_cast<std::streamsize>(size));
    // A short read still counts as success; only zero bytes report the end.
    m_lasterror = n > 0 ? wxSTREAM_NO_ERROR : wxSTREAM_EOF;
    return static_cast<std::size_t>(n);
}

wxFileOffset FileWindowStream::OnSysSeek(wxFileOffset offset, wxSeekMode mode) {
    const std::ios_base::seekdir from = mode == wxFromStart     ? std::ios_base::beg
                                        : mode == wxFromCurrent ? std::ios_base::cur
                                                                : std::ios_base::end;
    const off_t at = window_.pubseekoff(offset, from, std::ios_base::in);
    return at < 0 ? wxInvalidOffset : at;
}

wxFileOffset FileWindowStream::OnSysTell() const {
    const off_t at = window_.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    return at < 0 ? wxInvalidOffset : at;
}

}  // namespace qrender
