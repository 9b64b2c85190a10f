#pragma once
// The background picture's file read through a window of a megabyte that a seek within it only
// moves, for the header check (a std::streambuf) and for wx's decoders (a wxInputStream). Both
// read a few bytes at a time and seek often: the header check's walk over a GIF's blocks seeks
// at every block, and libtiff before every strip and tile. A read larger than the window goes
// to the file at once.
#include <sys/types.h>

#include <filesystem>
#include <streambuf>
#include <vector>

#include <wx/stream.h>

namespace qrender {

class FileWindow : public std::streambuf {
public:
    explicit FileWindow(const std::filesystem::path& file);
    ~FileWindow() override;
    FileWindow(const FileWindow&) = delete;
    FileWindow& operator=(const FileWindow&) = delete;
    bool IsOpen() const { return fd_ >= 0; }

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* out, std::streamsize count) override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode) override;

private:
    // Reads up to `size` bytes at `at` into `out`; what it read, 0 at the end or on an error.
    std::size_t ReadAt(char* out, std::size_t size, off_t at) const;

    int fd_;
    off_t start_ = 0;  // the file's offset of the window's first byte
    std::vector<char> window_ = std::vector<char>(1 << 20);
};

// The file as a seekable wxInputStream over a FileWindow. wxBufferedInputStream will not do: once
// a fill of its buffer came short (libtiff reads its directory at the end of the file first) it
// refills only as many bytes as that fill gave, a dozen or so, for the rest of the file.
class FileWindowStream : public wxInputStream {
public:
    explicit FileWindowStream(const std::filesystem::path& file);
    bool IsOk() const override;
    bool IsSeekable() const override { return true; }
    wxFileOffset GetLength() const override { return length_; }
    // As wxBufferedInputStream's: the last read's error is forgotten.
    wxInputStream& Read(void* buffer, std::size_t size) override;
    using wxInputStream::Read;

protected:
    std::size_t OnSysRead(void* buffer, std::size_t size) override;
    wxFileOffset OnSysSeek(wxFileOffset offset, wxSeekMode mode) override;
    wxFileOffset OnSysTell() const override;

private:
    mutable FileWindow window_;  // telling where it is seeks, which changes no byte of it
    wxFileOffset length_ = wxInvalidOffset;
};

}  // namespace qrender
