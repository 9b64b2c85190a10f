#include "render/bitmap/PictureHeader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>
#include <tiffio.h>

namespace qrender {

namespace {

using Bytes = unsigned char;

// The most bytes a decoding library may read of a JPEG, PNG or TIFF header before it has the
// picture's size: far more than any picture's metadata before its pixels (a JPEG's segments are
// skipped, not read, and a PNG's text, profile and private chunks or a TIFF's tags add up to a
// few megabytes), and read in a fraction of a second. A file that goes on past it without a
// size, as a sparse file of gigabytes of zeros after a signature does, is taken as damaged.
constexpr std::uint64_t kMostHeaderBytes = std::uint64_t{32} << 20;

// Reads `n` bytes at `offset`; false when the stream ends before.
bool ReadAt(std::istream& in, std::uint64_t offset, Bytes* out, std::size_t n) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) return false;
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
}

std::uint64_t Le(const Bytes* p, int n) {
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

PictureHeader Sized(PictureFormat format, std::uint64_t width, std::uint64_t height) {
    return PictureHeader{format, width, height, width * height, 1, {}};
}

// The warning or error text of a C library's printf-style handler.
std::string Formatted(const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    return text;
}

// What a library says of a header, for the log: its first few words only. A file of millions of
// empty chunks with wrong checksums makes libpng warn at every one, and keeping them all took
// seconds and hundreds of megabytes for a file of 30 MB.
constexpr std::size_t kMostWarnings = 100;

void Warn(std::vector<std::string>* warnings, std::string text) {
    if (warnings->size() < kMostWarnings) warnings->push_back(std::move(text));
}

// PNG: libpng's png_read_info, as wx's PNG decoder reads the header before it allocates.
struct PngReading {
    std::istream* in;
    std::vector<std::string>* warnings;
    std::uint64_t read = 0;
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
    if (n > kMostHeaderBytes - reading->read) png_error(png, "the header goes on past its bound");
    reading->read += n;
    reading->in->read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    if (static_cast<png_size_t>(reading->in->gcount()) != n) png_error(png, "the file ends in its header");
}

void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// libpng allocates a chunk it keeps (a text chunk's buffer, zeroed) at the length its header
// claims before reading a byte of it: over its chunk limit it only warns, as it must to read what
// wx reads. The header's read keeps none, but a chunk of kMostHeaderBytes or more is never read
// whole, so an allocation that large is one by a claim: refused, it fails at once (libpng warns
// and the read ends in the file's few bytes).
png_voidp PngMalloc(png_structp, png_alloc_size_t n) { return n >= kMostHeaderBytes ? nullptr : std::malloc(n); }

void PngFree(png_structp, png_voidp p) { std::free(p); }

void PngWarning(png_structp png, png_const_charp message) {
    Warn(static_cast<PngReading*>(png_get_error_ptr(png))->warnings, message);
}

// The part that may longjmp: nothing in it has a destructor or a local it changes.
bool ReadPngHeader(png_structp png, png_infop info, PngReading* reading, std::uint64_t* width, std::uint64_t* height) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_read_fn(png, reading, PngRead);
    // The size is in IHDR, and only the chunks the pixels need (PLTE, tRNS) are read for what
    // the decoder would refuse: every other, text and colour profiles among them, is passed over
    // as its CRC is checked, never inflated. libpng inflates a compressed text up to 8 MB, which
    // a file packs into 8 KB: a thousand of them froze the window for a minute.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    return true;
}

std::optional<PictureHeader> Png(std::istream& in) {
    PictureHeader header{PictureFormat::Png, 0, 0, 0, 1, {}};
    PngReading reading{&in, &header.warnings};
    in.clear();
    in.seekg(0);
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &reading, PngError, PngWarning, nullptr,
                                               PngMalloc, PngFree);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    const bool read = info && ReadPngHeader(png, info, &reading, &header.width, &header.height);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!read) return std::nullopt;
    header.pixels = header.width * header.height;
    return header;
}

// JPEG: libjpeg's jpeg_read_header and the output size it gives, as wx's JPEG decoder reads
// them. The source feeds the stream as wx's does, a fake end of image after the last byte (or
// after kMostHeaderBytes: libjpeg reads on through any run of bytes that holds no marker).
struct JpegReading {
    jpeg_source_mgr source;
    jpeg_error_mgr errors;
    std::jmp_buf failed;
    std::istream* in;
    std::vector<std::string>* warnings;
    std::uint64_t fed = 0;
    JOCTET buffer[4096];
};

JpegReading& ReadingOf(j_decompress_ptr jpeg) { return *static_cast<JpegReading*>(jpeg->client_data); }

void JpegInit(j_decompress_ptr) {}
void JpegTerm(j_decompress_ptr) {}

boolean JpegFill(j_decompress_ptr jpeg) {
    JpegReading& r = ReadingOf(jpeg);
    const auto n = std::min<std::uint64_t>(sizeof r.buffer, kMostHeaderBytes - r.fed);
    r.in->read(reinterpret_cast<char*>(r.buffer), static_cast<std::streamsize>(n));
    r.source.next_input_byte = r.buffer;
    r.source.bytes_in_buffer = static_cast<std::size_t>(r.in->gcount());
    r.fed += r.source.bytes_in_buffer;
    if (r.source.bytes_in_buffer == 0) {
        r.buffer[0] = 0xFF;
        r.buffer[1] = JPEG_EOI;
        r.source.bytes_in_buffer = 2;
    }
    return TRUE;
}

void JpegSkip(j_decompress_ptr jpeg, long count) {
    JpegReading& r = ReadingOf(jpeg);
    if (count <= 0) return;
    const auto n = static_cast<std::size_t>(count);
    if (n <= r.source.bytes_in_buffer) {
        r.source.next_input_byte += n;
        r.source.bytes_in_buffer -= n;
        return;
    }
    r.in->clear();
    r.in->seekg(static_cast<std::streamoff>(n - r.source.bytes_in_buffer), std::ios::cur);
    r.source.bytes_in_buffer = 0;
}

void JpegFail(j_common_ptr jpeg) {
    std::longjmp(static_cast<JpegReading*>(jpeg->client_data)->failed, 1);
}

void JpegMessage(j_common_ptr jpeg) {
    char text[JMSG_LENGTH_MAX];
    jpeg->err->format_message(jpeg, text);
    Warn(static_cast<JpegReading*>(jpeg->client_data)->warnings, text);
}

// What libjpeg refuses of a sound file: a precision, a process or a size it does not decode, an
// image whose height a DNL marker gives after its first scan.
bool UnsupportedByLibjpeg(int code) {
    switch (code) {
        case JERR_BAD_PRECISION:
        case JERR_SOF_UNSUPPORTED:
        case JERR_ARITH_NOTIMPL:
        case JERR_NOT_COMPILED:
        case JERR_CONVERSION_NOTIMPL:
        case JERR_IMAGE_TOO_BIG:
        case JERR_EMPTY_IMAGE: return true;
        default: return false;
    }
}

// The part that may longjmp: nothing in it has a destructor.
bool ReadJpegHeader(JpegReading& r, jpeg_decompress_struct& jpeg, std::uint64_t& width, std::uint64_t& height) {
    if (setjmp(r.failed) != 0) return false;
    jpeg_create_decompress(&jpeg);
    jpeg.client_data = &r;
    jpeg.src = &r.source;
    jpeg_read_header(&jpeg, TRUE);
    jpeg_calc_output_dimensions(&jpeg);
    width = jpeg.output_width;
    height = jpeg.output_height;
    return true;
}

std::optional<PictureHeader> Jpeg(std::istream& in, HeaderRefusal& refused) {
    PictureHeader header{PictureFormat::Jpeg, 0, 0, 0, 1, {}};
    auto reading = std::make_unique<JpegReading>();
    JpegReading& r = *reading;
    r.in = &in;
    r.warnings = &header.warnings;
    r.source.init_source = JpegInit;
    r.source.fill_input_buffer = JpegFill;
    r.source.skip_input_data = JpegSkip;
    r.source.resync_to_restart = jpeg_resync_to_restart;
    r.source.term_source = JpegTerm;
    r.source.bytes_in_buffer = 0;
    r.source.next_input_byte = nullptr;
    in.clear();
    in.seekg(0);
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&r.errors);
    r.errors.error_exit = JpegFail;
    r.errors.output_message = JpegMessage;
    jpeg.client_data = &r;
    const bool read = ReadJpegHeader(r, jpeg, header.width, header.height);
    const int code = r.errors.msg_code;
    jpeg_destroy_decompress(&jpeg);
    if (!read) {
        if (UnsupportedByLibjpeg(code)) refused = HeaderRefusal::Unsupported;
        return std::nullopt;
    }
    header.pixels = header.width * header.height;
    return header;
}

// TIFF: libtiff opens the file as wx's TIFF decoder does, reading its first directory, the one
// wx loads (its fields as libtiff keeps them: of a tag named twice, the first); libtiff's
// messages are kept, not printed. It reads and allocates a tag's values whatever their count:
// past kMostHeaderBytes in all a read ends as at the end of the file, and an allocation of as
// many for one tag fails (a tag libtiff does not need is then passed over, with a warning).
// libtiff 4.5 has no bound on its allocations together: they follow the bytes it reads, up to
// eight times as many where it keeps values of a byte as 64-bit numbers (strip offsets).
struct TiffReading {
    std::istream* in;
    std::vector<std::string>* warnings;
    std::uint64_t read = 0;
};

tmsize_t TiffRead(thandle_t handle, void* out, tmsize_t n) {
    TiffReading& reading = *static_cast<TiffReading*>(handle);
    if (n < 0 || static_cast<std::uint64_t>(n) > kMostHeaderBytes - reading.read) return 0;
    reading.in->clear();
    reading.in->read(static_cast<char*>(out), n);
    reading.read += static_cast<std::uint64_t>(reading.in->gcount());
    return static_cast<tmsize_t>(reading.in->gcount());
}

tmsize_t TiffWrite(thandle_t, void*, tmsize_t) { return 0; }

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence) {
    std::istream& in = *static_cast<TiffReading*>(handle)->in;
    in.clear();
    const auto dir = whence == SEEK_SET ? std::ios::beg : whence == SEEK_CUR ? std::ios::cur : std::ios::end;
    in.seekg(static_cast<std::streamoff>(offset), dir);
    const std::streamoff at = in.tellg();
    return at < 0 ? static_cast<toff_t>(-1) : static_cast<toff_t>(at);
}

int TiffClose(thandle_t) { return 0; }

toff_t TiffSize(thandle_t handle) {
    std::istream& in = *static_cast<TiffReading*>(handle)->in;
    in.clear();
    const std::streamoff at = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    in.seekg(at);
    return end < 0 ? 0 : static_cast<toff_t>(end);
}

int TiffMap(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmap(thandle_t, void*, toff_t) {}

int TiffMessage(TIFF*, void* user, const char* module, const char* format, va_list args) {
    const std::string text = Formatted(format, args);
    Warn(static_cast<TiffReading*>(user)->warnings, module ? std::string(module) + ": " + text : text);
    return 1;  // handled: libtiff's own handlers print nothing
}

// libtiff reads an uncompressed tile through a buffer of a whole number of kilobytes, which its
// check of the tile's size then finds too large when the file is read through a stream, as wx
// reads it (a memory-mapped file passes): wx's decoder refuses every tile of such a picture.
bool TilesLibtiffMisreads(TIFF* tiff) {
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    return TIFFIsTiled(tiff) && compression == COMPRESSION_NONE && TIFFTileSize64(tiff) % 1024 != 0;
}

std::optional<PictureHeader> Tiff(std::istream& in, HeaderRefusal& refused) {
    PictureHeader header{PictureFormat::Tiff, 0, 0, 0, 1, {}};
    TiffReading reading{&in, &header.warnings};
    std::vector<std::string> errors;
    TiffReading errorSink{&in, &errors};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return std::nullopt;
    in.clear();
    in.seekg(0);
    TIFFOpenOptionsSetErrorHandlerExtR(options, TiffMessage, &errorSink);
    TIFFOpenOptionsSetWarningHandlerExtR(options, TiffMessage, &reading);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kMostHeaderBytes - 1));
    TIFF* tiff = TIFFClientOpenExt("picture", "r", &reading, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                                   TiffMap, TiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!tiff) return std::nullopt;
    std::uint32_t width = 0, height = 0;
    const bool sized = TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) == 1 &&
                       TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) == 1;
    const bool misread = TilesLibtiffMisreads(tiff);
    TIFFClose(tiff);
    if (!sized) return std::nullopt;
    if (misread) {
        refused = HeaderRefusal::Unsupported;
        return std::nullopt;
    }
    header.width = width;
    header.height = height;
    header.pixels = header.width * header.height;
    return header;
}

// The most bytes a GIF's walk reads one at a time (a block's first byte, a sub-block's size):
// an honest GIF's sub-blocks hold up to 255 bytes each, so that a million frames take a few
// million steps; a file of single-byte sub-blocks could take a step for every two of its bytes.
constexpr std::uint64_t kMostGifSteps = std::uint64_t{16} << 20;

// A walk over a GIF's blocks from `at`, through the stream's buffer: a seek within it only
// moves, and a byte is read without the stream's checks.
struct GifWalk {
    std::streambuf& file;
    std::uint64_t at;
    std::uint64_t steps = 0;
    std::uint64_t stray = 0;  // bytes stepped over between blocks, in all

    // Steps over the bytes before the next block that begin none, as wx's decoder does, read on
    // from one seek; false when the file ends first, or when kMostHeaderBytes of them have been
    // stepped over (gigabytes of zeros after a screen descriptor), which ends the walk as the
    // file's end would.
    bool StepOverStray() {
        const auto to = static_cast<std::streamoff>(at);
        if (file.pubseekpos(to, std::ios::in) != std::streampos(to)) return false;
        for (int byte = file.sgetc();; byte = file.snextc()) {
            if (byte == std::char_traits<char>::eof()) return false;
            if (byte == 0x21 || byte == 0x2C || byte == 0x3B) return true;
            if (++stray > kMostHeaderBytes) return false;
            ++at;
        }
    }

    // The byte at `at`, stepping past it; -1 at the file's end, or when the steps run out.
    int Next() {
        if (++steps > kMostGifSteps) return -1;
        const auto to = static_cast<std::streamoff>(at);
        if (file.pubseekpos(to, std::ios::in) != std::streampos(to)) return -1;
        const int byte = file.sgetc();
        if (byte == std::char_traits<char>::eof()) return -1;
        ++at;
        return byte;
    }
    bool Spent() const { return steps > kMostGifSteps; }

    // Steps over data sub-blocks; false when the file or the steps end first.
    bool SkipSubBlocks() {
        for (;;) {
            const int size = Next();
            if (size < 0) return false;
            at += static_cast<std::uint64_t>(size);
            if (size == 0) return true;
        }
    }
};

// GIF, as wx's decoder walks it: a GIF87a has one frame, a GIF89a every frame up to the
// trailer or the end of the file, each kept at its own size. A graphic control extension is
// read as six bytes whatever its block size says, every other extension skipped by its
// sub-blocks. A byte that begins no block is stepped over, as wx's decoder steps over it, up to
// kMostHeaderBytes of them: past those the walk ends as at the file's end. The frames up to the
// end are counted, and a file without any is refused, as is one whose blocks take more than
// kMostGifSteps to walk (too costly to read). The first frame may be larger than the logical
// screen (the screen grows to it); a later frame larger than the screen, or empty, makes the
// decoder refuse the file. A frame whose LZW code size the format does not allow, or whose data
// the file cuts short, is refused here: wx's decoder reads out of its buffers on either.
std::optional<PictureHeader> Gif(std::istream& in, HeaderRefusal& refused) {
    Bytes screen[13];
    if (!ReadAt(in, 0, screen, sizeof screen)) return std::nullopt;
    const bool animated = std::memcmp(screen + 3, "89a", 3) >= 0;
    std::uint64_t screenWidth = Le(screen + 6, 2), screenHeight = Le(screen + 8, 2);
    if (animated && (screenWidth == 0 || screenHeight == 0)) return std::nullopt;
    GifWalk walk{*in.rdbuf(), 13};
    if (screen[10] & 0x80) walk.at += 3u << ((screen[10] & 7) + 1);
    PictureHeader header{PictureFormat::Gif, 0, 0, 0, 0, {}};
    const auto spent = [&] {
        if (walk.Spent()) refused = HeaderRefusal::TooCostly;
        return std::nullopt;
    };
    for (;;) {
        if (!walk.StepOverStray()) break;
        const int block = walk.Next();
        if (block < 0 && walk.Spent()) return spent();
        if (block < 0 || block == 0x3B) break;  // a cut file, or the trailer: the frames so far
        if (block == 0x21) {                    // extension: its label, then its body
            const int label = walk.Next();
            if (label == 0xF9) {
                walk.at += 6;
                continue;
            }
            if (label >= 0 && walk.SkipSubBlocks()) continue;
            if (walk.Spent()) return spent();
            break;
        }
        Bytes d[9];
        if (!ReadAt(in, walk.at, d, sizeof d)) return std::nullopt;
        walk.at += 9;
        const std::uint64_t w = Le(d + 4, 2), h = Le(d + 6, 2);
        if (animated && header.frames == 0) {
            screenWidth = std::max(screenWidth, w);
            screenHeight = std::max(screenHeight, h);
        } else if (animated && (w == 0 || w > screenWidth || h == 0 || h > screenHeight)) {
            return std::nullopt;
        }
        if (header.frames == 0) {
            header.width = w;
            header.height = h;
        }
        ++header.frames;
        header.pixels += w * h;
        if (d[8] & 0x80) walk.at += 3u << ((d[8] & 7) + 1);
        const int codeSize = walk.Next();
        if (codeSize <= 0) return spent();
        // Codes start one bit wider than this and the format ends them at 12 bits: wx's decoder
        // does not check, and runs out of its 4096-entry tables (a crash) above 8.
        if (codeSize > 8) return std::nullopt;
        // A frame cut short in its data: wx's decoder reads past the end of its buffer.
        if (!walk.SkipSubBlocks()) return spent();
        if (!animated) break;
    }
    if (header.frames == 0) return std::nullopt;
    return header;
}

// BMP, as wx's decoder reads it: a core header (12 bytes) has signed 16-bit sizes, every later
// one signed 32-bit; a negative height is a picture stored top down. wx refuses a width or a
// height above 32767, which the format allows, and cannot make a picture of a width below 1.
std::optional<PictureHeader> Bmp(std::istream& in, HeaderRefusal& refused) {
    Bytes h[26];
    if (!ReadAt(in, 0, h, 18)) return std::nullopt;
    const std::uint64_t infoSize = Le(h + 14, 4);
    std::int64_t width = 0, height = 0;
    if (infoSize == 12) {
        if (!ReadAt(in, 0, h, 22)) return std::nullopt;
        width = static_cast<std::int16_t>(Le(h + 18, 2));
        height = static_cast<std::int16_t>(Le(h + 20, 2));
    } else {
        if (!ReadAt(in, 0, h, 26)) return std::nullopt;
        width = static_cast<std::int32_t>(static_cast<std::uint32_t>(Le(h + 18, 4)));
        height = static_cast<std::int32_t>(static_cast<std::uint32_t>(Le(h + 22, 4)));
    }
    if (width > 32767 || height > 32767) refused = HeaderRefusal::Unsupported;
    if (width > 32767 || height > 32767 || width < 1 || height == 0) return std::nullopt;
    return Sized(PictureFormat::Bmp, static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(std::abs(height)));
}

// PCX, as wx's decoder reads it: a header of 128 bytes, version 5 or later, 8 bits per pixel
// in one plane (palette) or three (true colour); the window's corners are inclusive. Earlier
// versions, and the other depths and planes the format has (four planes of RGBA among them),
// wx does not read. A file of the header alone is damaged.
std::optional<PictureHeader> Pcx(std::istream& in, HeaderRefusal& refused) {
    Bytes h[128];
    if (!ReadAt(in, 0, h, sizeof h)) return std::nullopt;
    if (h[1] < 5 || h[3] != 8 || (h[65] != 1 && h[65] != 3)) {
        refused = HeaderRefusal::Unsupported;
        return std::nullopt;
    }
    const auto xMin = static_cast<std::int64_t>(Le(h + 4, 2)), yMin = static_cast<std::int64_t>(Le(h + 6, 2));
    const auto xMax = static_cast<std::int64_t>(Le(h + 8, 2)), yMax = static_cast<std::int64_t>(Le(h + 10, 2));
    if (xMax < xMin || yMax < yMin) return std::nullopt;
    // A scan line shorter than the picture is wide, which the format does not allow: wx's
    // decoder reads past the line it holds.
    if (static_cast<std::int64_t>(Le(h + 66, 2)) < xMax - xMin + 1) return std::nullopt;
    // A file that ends with its header has no pixels: wx's decoder reads the file's end as
    // pixels, over and over, and makes a picture of the header's size out of nothing.
    Bytes first;
    if (!ReadAt(in, sizeof h, &first, 1)) return std::nullopt;
    return Sized(PictureFormat::Pcx, static_cast<std::uint64_t>(xMax - xMin + 1),
                 static_cast<std::uint64_t>(yMax - yMin + 1));
}

// The format whose decoder takes the file, by its first bytes as the decoders tell them; and
// whether they are the format's signature (`sure`): "BM", "II", "MM" and a first byte 10 may
// begin any file, a text among them, which is no picture of the format.
struct Signature {
    PictureFormat format;
    bool sure;
};

std::optional<Signature> SignatureOf(std::istream& in) {
    Bytes s[128];
    std::size_t n = 0;
    in.clear();
    in.seekg(0);
    if (in) {
        in.read(reinterpret_cast<char*>(s), sizeof s);
        n = static_cast<std::size_t>(in.gcount());
    }
    if (n < 2) return std::nullopt;
    if (n >= 8 && std::memcmp(s, "\x89PNG\r\n\x1A\n", 8) == 0) return Signature{PictureFormat::Png, true};
    if (s[0] == 0xFF && s[1] == 0xD8) return Signature{PictureFormat::Jpeg, true};
    if (n >= 6 && (std::memcmp(s, "GIF87a", 6) == 0 || std::memcmp(s, "GIF89a", 6) == 0))
        return Signature{PictureFormat::Gif, true};
    if (s[0] == 'B' && s[1] == 'M') {
        // The size of the header that follows the file's: a known one, or one cut short.
        const std::uint64_t infoSize = n >= 18 ? Le(s + 14, 4) : 12;
        return Signature{PictureFormat::Bmp, infoSize >= 12 && infoSize <= 124};
    }
    if ((s[0] == 'I' && s[1] == 'I') || (s[0] == 'M' && s[1] == 'M')) {
        const bool little = s[0] == 'I';
        const std::uint64_t version = n >= 4 ? (little ? Le(s + 2, 2) : std::uint64_t{s[2]} << 8 | s[3]) : 0;
        return Signature{PictureFormat::Tiff, version == 42 || version == 43};  // classic TIFF, BigTIFF
    }
    if (s[0] == 0x0A) {
        // A version the format has, run-length encoding or none, and a depth the format has.
        const bool version = s[1] == 0 || (s[1] >= 2 && s[1] <= 5);
        const bool depth = n >= 4 && s[2] <= 1 && (s[3] == 1 || s[3] == 2 || s[3] == 4 || s[3] == 8);
        return Signature{PictureFormat::Pcx, version && depth};
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::istream& in, HeaderRefusal* refused) {
    const std::optional<Signature> signature = SignatureOf(in);
    HeaderRefusal why = HeaderRefusal::NoPicture;
    std::optional<PictureHeader> header;
    if (signature) {
        why = HeaderRefusal::Damaged;
        switch (signature->format) {
            case PictureFormat::Png: header = Png(in); break;
            case PictureFormat::Jpeg: header = Jpeg(in, why); break;
            case PictureFormat::Gif: header = Gif(in, why); break;
            case PictureFormat::Bmp: header = Bmp(in, why); break;
            case PictureFormat::Tiff: header = Tiff(in, why); break;
            case PictureFormat::Pcx: header = Pcx(in, why); break;
        }
        if (!signature->sure) why = HeaderRefusal::NoPicture;
    }
    if (!header && refused) *refused = why;
    return header;
}

}  // namespace qrender
