#include "render/bitmap/PictureHeader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

namespace qrender {

namespace {

using Bytes = unsigned char;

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

// PNG: libpng's png_read_info, as wx's PNG decoder reads the header before it allocates.
struct PngReading {
    std::istream* in;
    std::vector<std::string>* warnings;
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
    reading->in->read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    if (static_cast<png_size_t>(reading->in->gcount()) != n) png_error(png, "the file ends in its header");
}

void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void PngWarning(png_structp png, png_const_charp message) {
    static_cast<PngReading*>(png_get_error_ptr(png))->warnings->push_back(message);
}

// The part that may longjmp: nothing in it has a destructor or a local it changes.
bool ReadPngHeader(png_structp png, png_infop info, PngReading* reading, std::uint64_t* width, std::uint64_t* height) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_read_fn(png, reading, PngRead);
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
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, PngError, PngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    const bool read = info && ReadPngHeader(png, info, &reading, &header.width, &header.height);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!read) return std::nullopt;
    header.pixels = header.width * header.height;
    return header;
}

// JPEG: libjpeg's jpeg_read_header and the output size it gives, as wx's JPEG decoder reads
// them. The source feeds the stream as wx's does, a fake end of image after the last byte.
struct JpegReading {
    jpeg_source_mgr source;
    jpeg_error_mgr errors;
    std::jmp_buf failed;
    std::istream* in;
    std::vector<std::string>* warnings;
    JOCTET buffer[4096];
};

JpegReading& ReadingOf(j_decompress_ptr jpeg) { return *static_cast<JpegReading*>(jpeg->client_data); }

void JpegInit(j_decompress_ptr) {}
void JpegTerm(j_decompress_ptr) {}

boolean JpegFill(j_decompress_ptr jpeg) {
    JpegReading& r = ReadingOf(jpeg);
    r.in->read(reinterpret_cast<char*>(r.buffer), sizeof r.buffer);
    r.source.next_input_byte = r.buffer;
    r.source.bytes_in_buffer = static_cast<std::size_t>(r.in->gcount());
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
    static_cast<JpegReading*>(jpeg->client_data)->warnings->push_back(text);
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

std::optional<PictureHeader> Jpeg(std::istream& in) {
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
    jpeg_destroy_decompress(&jpeg);
    if (!read) return std::nullopt;
    header.pixels = header.width * header.height;
    return header;
}

// TIFF: libtiff opens the file as wx's TIFF decoder does, reading its first directory, the one
// wx loads (its fields as libtiff keeps them: of a tag named twice, the first); libtiff's
// messages are kept, not printed.
struct TiffReading {
    std::istream* in;
    std::vector<std::string>* warnings;
};

tmsize_t TiffRead(thandle_t handle, void* out, tmsize_t n) {
    std::istream& in = *static_cast<TiffReading*>(handle)->in;
    in.clear();
    in.read(static_cast<char*>(out), n);
    return static_cast<tmsize_t>(in.gcount());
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
    static_cast<TiffReading*>(user)->warnings->push_back(module ? std::string(module) + ": " + text : text);
    return 1;  // handled: libtiff's own handlers print nothing
}

std::optional<PictureHeader> Tiff(std::istream& in) {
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
    TIFF* tiff = TIFFClientOpenExt("picture", "r", &reading, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                                   TiffMap, TiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!tiff) return std::nullopt;
    std::uint32_t width = 0, height = 0;
    const bool sized = TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) == 1 &&
                       TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) == 1;
    TIFFClose(tiff);
    if (!sized) return std::nullopt;
    header.width = width;
    header.height = height;
    header.pixels = header.width * header.height;
    return header;
}

// Skips a GIF's data sub-blocks from `at`; false when the stream ends first.
bool SkipSubBlocks(std::istream& in, std::uint64_t& at) {
    for (;;) {
        Bytes size;
        if (!ReadAt(in, at, &size, 1)) return false;
        at += 1 + size;
        if (size == 0) return true;
    }
}

// GIF, as wx's decoder walks it: a GIF87a has one frame, a GIF89a every frame up to the
// trailer or the end of the file, each kept at its own size. A graphic control extension is
// read as six bytes whatever its block size says, every other extension skipped by its
// sub-blocks. The first frame may be larger than the logical screen (the screen grows to it);
// a later frame larger than the screen, or empty, makes the decoder refuse the file. A frame
// whose LZW code size the format does not allow, or whose data the file cuts short, is refused
// here: wx's decoder reads out of its buffers on either.
std::optional<PictureHeader> Gif(std::istream& in) {
    Bytes screen[13];
    if (!ReadAt(in, 0, screen, sizeof screen)) return std::nullopt;
    const bool animated = std::memcmp(screen + 3, "89a", 3) >= 0;
    std::uint64_t screenWidth = Le(screen + 6, 2), screenHeight = Le(screen + 8, 2);
    if (animated && (screenWidth == 0 || screenHeight == 0)) return std::nullopt;
    std::uint64_t at = 13;
    if (screen[10] & 0x80) at += 3u << ((screen[10] & 7) + 1);
    PictureHeader header{PictureFormat::Gif, 0, 0, 0, 0, {}};
    for (;;) {
        Bytes block;
        if (!ReadAt(in, at, &block, 1)) break;  // a cut file: the frames so far
        ++at;
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {       // extension: its label, then its body
            Bytes label;
            if (!ReadAt(in, at, &label, 1)) break;
            ++at;
            if (label == 0xF9) {
                at += 6;
            } else if (!SkipSubBlocks(in, at)) {
                break;
            }
            continue;
        }
        if (block != 0x2C) continue;  // the decoder reads on to the next byte
        Bytes d[9];
        if (!ReadAt(in, at, d, sizeof d)) return std::nullopt;
        at += 9;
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
        if (d[8] & 0x80) at += 3u << ((d[8] & 7) + 1);
        Bytes codeSize;
        if (!ReadAt(in, at, &codeSize, 1) || codeSize == 0) return std::nullopt;
        // Codes start one bit wider than this and the format ends them at 12 bits: wx's decoder
        // does not check, and runs out of its 4096-entry tables (a crash) above 8.
        if (codeSize > 8) return std::nullopt;
        ++at;
        // A frame cut short in its data: wx's decoder reads past the end of its buffer.
        if (!SkipSubBlocks(in, at)) return std::nullopt;
        if (!animated) break;
    }
    if (header.frames == 0) return std::nullopt;
    return header;
}

// BMP, as wx's decoder reads it: a core header (12 bytes) has signed 16-bit sizes, every later
// one signed 32-bit; a negative height is a picture stored top down. wx refuses a width or a
// height above 32767, and cannot make a picture of a width below 1.
std::optional<PictureHeader> Bmp(std::istream& in) {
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
    if (width > 32767 || height > 32767 || width < 1 || height == 0) return std::nullopt;
    return Sized(PictureFormat::Bmp, static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(std::abs(height)));
}

// PCX, as wx's decoder reads it: a header of 128 bytes, version 5 or later, 8 bits per pixel
// in one plane (palette) or three (true colour); the window's corners are inclusive.
std::optional<PictureHeader> Pcx(std::istream& in) {
    Bytes h[128];
    if (!ReadAt(in, 0, h, sizeof h) || h[1] < 5) return std::nullopt;
    if (h[3] != 8 || (h[65] != 1 && h[65] != 3)) return std::nullopt;
    const auto xMin = static_cast<std::int64_t>(Le(h + 4, 2)), yMin = static_cast<std::int64_t>(Le(h + 6, 2));
    const auto xMax = static_cast<std::int64_t>(Le(h + 8, 2)), yMax = static_cast<std::int64_t>(Le(h + 10, 2));
    if (xMax < xMin || yMax < yMin) return std::nullopt;
    // A scan line shorter than the picture is wide, which the format does not allow: wx's
    // decoder reads past the line it holds.
    if (static_cast<std::int64_t>(Le(h + 66, 2)) < xMax - xMin + 1) return std::nullopt;
    return Sized(PictureFormat::Pcx, static_cast<std::uint64_t>(xMax - xMin + 1),
                 static_cast<std::uint64_t>(yMax - yMin + 1));
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::istream& in) {
    Bytes s[8];
    if (!ReadAt(in, 0, s, 2)) return std::nullopt;
    const bool eight = ReadAt(in, 0, s, 8);
    if (eight && std::memcmp(s, "\x89PNG\r\n\x1A\n", 8) == 0) return Png(in);
    if (s[0] == 0xFF && s[1] == 0xD8) return Jpeg(in);
    if (eight && (std::memcmp(s, "GIF87a", 6) == 0 || std::memcmp(s, "GIF89a", 6) == 0)) return Gif(in);
    if (s[0] == 'B' && s[1] == 'M') return Bmp(in);
    if ((s[0] == 'I' && s[1] == 'I') || (s[0] == 'M' && s[1] == 'M')) return Tiff(in);
    if (s[0] == 0x0A) return Pcx(in);
    return std::nullopt;
}

}  // namespace qrender
