// The decoder program's process as the loader runs it: stand-in decoders that answer wrongly,
// wait or leave a process behind, and the real decoder's reading of honest pictures of every
// kind, through the loader.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <wx/anidecod.h>
#include <wx/imaggif.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dial/DialData.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "render/bitmap/PictureHeader.h"
#include "render/bitmap/PictureLoad.h"
#include "render/bitmap/PictureProcess.h"
#include "render/bitmap/PictureReply.h"
#include "render/bitmap/RasterFile.h"
#include "render/RasterExport.h"
#include "tests/platform/files/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A shell script doing `body` used as the decoder program while it lives.
class StandInDecoder {
public:
    StandInDecoder(const fs::path& file, const std::string& body) : previous_(qrender::PictureDecoderProgram()) {
        std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(file, fs::perms::owner_all);
        qrender::UsePictureDecoder(file);
    }
    ~StandInDecoder() { qrender::UsePictureDecoder(previous_); }
    StandInDecoder(const StandInDecoder&) = delete;
    StandInDecoder& operator=(const StandInDecoder&) = delete;

private:
    fs::path previous_;
};

// `bytes` as the octal escapes of a shell's printf.
std::string Printf(const std::string& bytes) {
    std::string out = "printf '";
    char escape[8];
    for (const char c : bytes) {
        std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(c));
        out += escape;
    }
    return out + "'";
}

// The decoder's answer for a picture of `width` x `height`: its head and grey pixels.
std::string Answer(std::uint32_t width, std::uint32_t height) {
    unsigned char head[qrender::kPictureReplyHeadSize];
    qrender::WritePictureReplyHead({qrender::DecodeStatus::Decoded, width, height}, head);
    return std::string(reinterpret_cast<const char*>(head), sizeof head) + std::string(width * height * 4, '\x80');
}

// Whether process `pid` has ended (gone, or a zombie its new parent has not reaped yet), waited
// for up to `bound`.
bool EndsWithin(const std::string& pid, std::chrono::seconds bound) {
    const auto until = std::chrono::steady_clock::now() + bound;
    for (;;) {
        std::ifstream stat("/proc/" + pid + "/stat");
        std::string line;
        if (!std::getline(stat, line)) return true;
        const auto state = line.find(") ");
        if (state != std::string::npos && line[state + 2] == 'Z') return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

class PictureDecoderProcess : public ::testing::Test {
protected:
    // Decodes a 2 x 1 PNG, as its header says, by the decoder program in use.
    qrender::DecodeResult Decode(std::chrono::milliseconds deadline) {
        qrender::PictureHeader header;
        header.format = qrender::PictureFormat::Png;
        header.width = 2;
        header.height = 1;
        header.pixels = 2;
        std::ofstream(tmp_ / "any.png") << "any";
        return qrender::DecodeInItsOwnProcess(tmp_ / "any.png", header, picture_, {qrender::kMaxPicturePixels, 0, deadline});
    }
    TempFolder tmp_;
    DialPicture picture_;
};

// An answer known to be wrong is refused as damaged as soon as it is seen, without waiting for
// the decoder's end (the deadline, far off here): it is no answer of the decoder's.
TEST_F(PictureDecoderProcess, AnAnswerKnownToBeWrongIsDamagedAtOnce) {
    const struct {
        const char* name;
        std::string answer;
    } cases[] = {
        {"more bytes than the picture", Answer(2, 1) + "more"},
        {"no head", "no head of an answer at all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StandInDecoder decoder(tmp_ / "decoder", Printf(c.answer) + "\nexec sleep 600");
        EXPECT_EQ(Decode(std::chrono::minutes(2)), qrender::DecodeResult::Damaged);
        EXPECT_TRUE(picture_.IsEmpty());
    }
}

// A decoder ended by the deadline, having used little of its processor time, was not shown to be
// costly: the time ran out (it waited here, as one does on a machine busy with other work).
TEST_F(PictureDecoderProcess, ADecoderEndedByTheDeadlineRanOutOfTime) {
    const StandInDecoder decoder(tmp_ / "decoder", "exec sleep 600");
    EXPECT_EQ(Decode(std::chrono::milliseconds(300)), qrender::DecodeResult::OutOfTime);
}

// The decoder leads a process group of its own, which is ended with it however it ends: a
// process it started is not left behind, when it is killed as when it answers.
TEST_F(PictureDecoderProcess, WhatTheDecoderStartedEndsWithIt) {
    const std::string left = (tmp_ / "left").string();
    const struct {
        const char* name;
        std::string then;
        std::chrono::milliseconds deadline;
        qrender::DecodeResult result;
    } cases[] = {
        {"killed at the deadline", "exec sleep 600", std::chrono::milliseconds(300), qrender::DecodeResult::OutOfTime},
        {"answering", Printf(Answer(2, 1)), std::chrono::milliseconds(60000), qrender::DecodeResult::Loaded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(left);
        const StandInDecoder decoder(tmp_ / "decoder",
                                     "sleep 600 </dev/null >/dev/null 2>&1 &\necho $! >'" + left + "'\n" + c.then);
        EXPECT_EQ(Decode(c.deadline), c.result);
        std::string pid;
        std::ifstream(left) >> pid;
        ASSERT_FALSE(pid.empty());
        EXPECT_TRUE(EndsWithin(pid, std::chrono::seconds(10)));
    }
}

// A program that names no decoder looks for it beside itself only, never where the build made it
// (an installed quadrelio whose decoder is missing says so): none lies beside this test.
TEST_F(PictureDecoderProcess, AProgramLooksForItsDecoderBesideItselfOnly) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing());
    wxImage image(20, 10);
    ASSERT_TRUE(qrender::WriteRasterFile(image, (tmp_ / "a.png").string(), qrender::RasterFormat::Png));
    const fs::path previous = qrender::PictureDecoderProgram();
    qrender::UsePictureDecoder({});
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / "quadrelio-picture";
    ASSERT_FALSE(fs::exists(beside));
    DialData dial;
    dial.ImageFile = (tmp_ / "a.png").string();
    dial.ActivateImage = 1;
    std::string refusal;
    EXPECT_FALSE(qrender::LoadDialPicture(dial, &refusal));
    qrender::UsePictureDecoder(previous);
    EXPECT_EQ(refusal, "L'immagine di sfondo \"" + dial.ImageFile + "\" non è stata caricata: manca il programma che la legge (" +
                           beside.string() + ").");
}

// Photograph-like samples (gradients and noise, 0..65535) of a picture of `width` x `height`.
class Photograph {
public:
    Photograph(std::uint32_t width, std::uint32_t height) : width_(width), height_(height) {}
    std::uint32_t Sample(std::uint32_t x, std::uint32_t y, int channel) {
        noise_ = noise_ * 1664525u + 1013904223u;
        const std::uint32_t base = channel == 0   ? x * 40000u / width_ + y * 20000u / height_
                                   : channel == 1 ? 60000u - y * 50000u / height_
                                   : channel == 2 ? (x + y) * 30000u / (width_ + height_) + 20000u
                                                  : 65535u - x * 20000u / width_;
        const int value = static_cast<int>(base) + (static_cast<int>(noise_ >> 28) - 8) * 256;
        return static_cast<std::uint32_t>(std::clamp(value, 0, 65535));
    }

private:
    std::uint32_t width_, height_, noise_ = 12345;
};

void WritePng(const fs::path& file, std::uint32_t width, std::uint32_t height, int channels, int depth, bool interlaced) {
    FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, width, height, depth, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    std::vector<unsigned char> row(std::size_t{width} * channels * depth / 8);
    for (int pass = 0; pass < passes; ++pass) {
        Photograph photo(width, height);
        for (std::uint32_t y = 0; y < height; ++y) {
            for (std::uint32_t x = 0; x < width; ++x)
                for (int c = 0; c < channels; ++c) {
                    const std::uint32_t v = photo.Sample(x, y, c);
                    const std::size_t at = (std::size_t{x} * channels + c) * depth / 8;
                    row[at] = static_cast<unsigned char>(v >> 8);
                    if (depth == 16) row[at + 1] = static_cast<unsigned char>(v);
                }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

// A progressive JPEG of `components` (3: RGB, 4: CMYK), every component at full resolution.
void WriteProgressiveJpeg(const fs::path& file, std::uint32_t width, std::uint32_t height, int components) {
    FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, out);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = components;
    jpeg.in_color_space = components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    for (int c = 0; c < components; ++c) jpeg.comp_info[c].h_samp_factor = jpeg.comp_info[c].v_samp_factor = 1;
    jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    Photograph photo(width, height);
    std::vector<unsigned char> row(std::size_t{width} * components);
    while (jpeg.next_scanline < height) {
        for (std::uint32_t x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                row[std::size_t{x} * components + c] = static_cast<unsigned char>(photo.Sample(x, jpeg.next_scanline, c) >> 8);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::fclose(out);
}

// How a TIFF lays out its samples. libtiff writes the directory after them, at the end of the
// file, as it writes every TIFF.
struct TiffLayout {
    int bits = 8;                       // a sample's
    std::uint32_t rowsPerStrip = 16;    // 0: in tiles
    std::uint32_t tile = 256;           // a tile's width and height
    std::uint16_t compression = COMPRESSION_NONE;
};

// A photograph in RGB, laid out as `layout` says.
void WriteTiff(const fs::path& file, std::uint32_t width, std::uint32_t height, const TiffLayout& layout) {
    TIFF* tiff = TIFFOpen(file.c_str(), "w");
    ASSERT_NE(tiff, nullptr);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, layout.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, layout.compression);
    const std::size_t sampleBytes = layout.bits / 8, rowBytes = std::size_t{width} * 3 * sampleBytes;
    std::vector<unsigned char> samples(rowBytes * height);
    Photograph photo(width, height);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t v = photo.Sample(x, y, c);
                unsigned char* at = &samples[y * rowBytes + (std::size_t{x} * 3 + c) * sampleBytes];
                const auto sample = static_cast<std::uint16_t>(v);
                if (layout.bits == 16)
                    std::memcpy(at, &sample, 2);  // in this machine's order, as libtiff takes it
                else
                    *at = static_cast<unsigned char>(v >> 8);
            }
    if (layout.rowsPerStrip) {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, layout.rowsPerStrip);
        for (std::uint32_t y = 0; y < height; ++y) ASSERT_EQ(TIFFWriteScanline(tiff, &samples[y * rowBytes], y, 0), 1);
    } else {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, layout.tile);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, layout.tile);
        const std::size_t tileRowBytes = std::size_t{layout.tile} * 3 * sampleBytes;
        std::vector<unsigned char> tile(tileRowBytes * layout.tile);
        for (std::uint32_t y0 = 0; y0 < height; y0 += layout.tile)
            for (std::uint32_t x0 = 0; x0 < width; x0 += layout.tile) {
                std::fill(tile.begin(), tile.end(), 0);
                const std::size_t across = std::min(layout.tile, width - x0) * 3 * sampleBytes;
                for (std::uint32_t y = y0; y < std::min(height, y0 + layout.tile); ++y)
                    std::memcpy(&tile[(y - y0) * tileRowBytes], &samples[y * rowBytes + std::size_t{x0} * 3 * sampleBytes],
                                across);
                ASSERT_GE(TIFFWriteTile(tiff, tile.data(), x0, y0, 0, 0), 0);
            }
    }
    TIFFClose(tiff);
}

void WriteTiff16(const fs::path& file, std::uint32_t width, std::uint32_t height) {
    WriteTiff(file, width, height, {16, 16});
}

// A photograph as wx holds it (RGB, alpha when `alpha`).
wxImage PhotographImage(std::uint32_t width, std::uint32_t height, bool alpha, std::uint32_t shift = 0) {
    wxImage image(static_cast<int>(width), static_cast<int>(height));
    if (alpha) image.InitAlpha();
    Photograph photo(width, height);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            image.SetRGB(static_cast<int>(x), static_cast<int>(y), photo.Sample(x + shift, y, 0) >> 8,
                         photo.Sample(x, y, 1) >> 8, photo.Sample(x, y, 2) >> 8);
            if (alpha) image.SetAlpha(static_cast<int>(x), static_cast<int>(y), photo.Sample(x, y, 3) >> 8);
        }
    return image;
}

void WriteBmp24(const fs::path& file, std::uint32_t width, std::uint32_t height) {
    ASSERT_TRUE(PhotographImage(width, height, false).SaveFile(file.string(), wxBITMAP_TYPE_BMP));
}

// An animated GIF of three frames, each reduced to a palette as the program writes a GIF.
void WriteAnimatedGif(const fs::path& file, std::uint32_t width, std::uint32_t height) {
    wxImageArray frames;
    for (std::uint32_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(qrender::WriteRasterFile(PhotographImage(width, height, false, 13 * i), file.string(),
                                             qrender::RasterFormat::Gif));
        frames.Add(wxImage(file.string()));  // with its palette
    }
    wxFileOutputStream out(file.string());
    ASSERT_TRUE(wxGIFHandler().SaveAnimation(frames, &out, false, 100));
}

// The pixels wx's own decoder gives for `file`, RGBA, in this process.
std::vector<unsigned char> DecodedHere(const fs::path& file) {
    qcanvas::AddImageHandlers();
    wxLogNull quiet;
    wxImage image(file.string());
    std::vector<unsigned char> rgba;
    if (!image.IsOk()) return rgba;
    const std::size_t pixels = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    for (std::size_t i = 0; i < pixels; ++i) {
        rgba.insert(rgba.end(), image.GetData() + 3 * i, image.GetData() + 3 * i + 3);
        rgba.push_back(image.HasAlpha() ? image.GetAlpha()[i] : 255);
    }
    return rgba;
}

struct HonestPicture {
    const char* name;
    void (*write)(const fs::path&, std::uint32_t, std::uint32_t);
};

const HonestPicture kHonestPictures[] = {
    {"rgba.png", [](const fs::path& f, std::uint32_t w, std::uint32_t h) { WritePng(f, w, h, 4, 8, false); }},
    {"16-bit.png", [](const fs::path& f, std::uint32_t w, std::uint32_t h) { WritePng(f, w, h, 3, 16, false); }},
    {"16-bit-rgba.png", [](const fs::path& f, std::uint32_t w, std::uint32_t h) { WritePng(f, w, h, 4, 16, false); }},
    {"interlaced.png", [](const fs::path& f, std::uint32_t w, std::uint32_t h) { WritePng(f, w, h, 4, 8, true); }},
    {"progressive-444.jpg", [](const fs::path& f, std::uint32_t w, std::uint32_t h) { WriteProgressiveJpeg(f, w, h, 3); }},
    {"progressive-cmyk.jpg", [](const fs::path& f, std::uint32_t w, std::uint32_t h) { WriteProgressiveJpeg(f, w, h, 4); }},
    {"24-bit.bmp", WriteBmp24},
    {"16-bit-strips-of-16.tif", WriteTiff16},
    {"animated.gif", WriteAnimatedGif},
};

// Honest photographs of every slow kind load through the loader and its decoder program, pixel
// for pixel as wx's decoder reads them here.
TEST(HonestPictures, LoadThroughTheDecoderProgram) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing());
    const TempFolder tmp;
    for (const HonestPicture& picture : kHonestPictures) {
        SCOPED_TRACE(picture.name);
        const fs::path file = tmp / picture.name;
        picture.write(file, 601, 403);
        DialData dial;
        dial.ImageFile = file.string();
        dial.ActivateImage = 1;
        std::string refusal;
        ASSERT_TRUE(qrender::LoadDialPicture(dial, &refusal)) << refusal;
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(dial.BackgroundImage.Width, 601);
        EXPECT_EQ(dial.BackgroundImage.Height, 403);
        const std::vector<unsigned char> here = DecodedHere(file);
        ASSERT_EQ(dial.BackgroundImage.Rgba.size(), here.size());
        EXPECT_EQ(std::mismatch(here.begin(), here.end(), dial.BackgroundImage.Rgba.begin()).first - here.begin(),
                  static_cast<std::ptrdiff_t>(here.size()));
    }
}

// The decoder's memory holds what its most demanding honest picture needs at the largest size
// its limit allows: a progressive JPEG of four components at full resolution (libjpeg keeps 2
// bytes of coefficients for each pixel of each, beside the picture wx makes of it), decoded with
// a limit of exactly its pixels.
TEST(HonestPictures, AProgressiveCmykJpegFitsTheDecodersMemory) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing());
    const TempFolder tmp;
    const fs::path file = tmp / "cmyk.jpg";
    WriteProgressiveJpeg(file, 6000, 6000, 4);
    std::ifstream in(file, std::ios::binary);
    const auto header = qrender::ReadPictureHeader(in);
    ASSERT_TRUE(header.has_value());
    DialPicture picture;
    EXPECT_EQ(qrender::DecodeInItsOwnProcess(file, *header, picture, {header->pixels, 0, std::chrono::milliseconds(0)}),
              qrender::DecodeResult::Loaded);
    EXPECT_EQ(picture.Width, 6000);
}

// The reads the decoder program makes of a picture of 1600 x 1200 pixels of every format, and
// of every layout of a TIFF, its directory at the end: a few hundred for the program itself and
// one for every 64 KiB of the file at most, though wx's decoders read a few bytes at a time and
// libtiff seeks to its directory and back, then to every strip or tile (through a buffer that
// shrank to the directory's last bytes, a TIFF took thousands of reads, a single strip nearly a
// million). A stand-in runs the decoder and reports the reads of both (the kernel adds a reaped
// child's). The pixels are wx's own.
TEST(HonestPictures, TheDecoderReadsItsFileInBlocks) {
    ASSERT_TRUE(qcanvas::StartWxForDrawing());
    const TempFolder tmp;
    const auto raster = [](qrender::RasterFormat format) {
        return [format](const fs::path& f, std::uint32_t w, std::uint32_t h) {
            ASSERT_TRUE(qrender::WriteRasterFile(PhotographImage(w, h, false), f.string(), format));
        };
    };
    // wx's PCX encoder writes a byte at a time, which the program's writer gathers in memory:
    // under AddressSanitizer, whose every reallocation copies, that takes minutes at this size.
    const auto pcx = [](const fs::path& f, std::uint32_t w, std::uint32_t h) {
        wxFileOutputStream file(f.string());
        wxBufferedOutputStream out(file, 1 << 16);
        ASSERT_TRUE(PhotographImage(w, h, false).SaveFile(out, wxBITMAP_TYPE_PCX));
        ASSERT_TRUE(out.Close() && file.Close());
    };
    const auto tiff = [](TiffLayout layout) {
        return [layout](const fs::path& f, std::uint32_t w, std::uint32_t h) { WriteTiff(f, w, h, layout); };
    };
    const struct {
        const char* name;
        std::function<void(const fs::path&, std::uint32_t, std::uint32_t)> write;
    } cases[] = {
        {"a.jpg", raster(qrender::RasterFormat::Jpeg)},
        {"a.png", raster(qrender::RasterFormat::Png)},
        {"a.gif", raster(qrender::RasterFormat::Gif)},
        {"a.bmp", raster(qrender::RasterFormat::Bmp)},
        {"a.pcx", pcx},
        {"strips-of-1-row.tif", tiff({8, 1})},
        {"strips-of-16-rows.tif", tiff({8, 16})},
        {"one-strip.tif", tiff({8, 1200})},
        {"lzw.tif", tiff({8, 16, 256, COMPRESSION_LZW})},
        {"tiles.tif", tiff({8, 0, 256})},
        {"16-bit.tif", tiff({16, 16})},
    };
    const std::string io = (tmp / "io").string();
    const StandInDecoder decoder(tmp / "decoder", "'" + qrender::PictureDecoderProgram().string() +
                                                      "' \"$@\"\nstatus=$?\ncat /proc/$$/io >'" + io +
                                                      "'\nexit $status");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = tmp / c.name;
        c.write(file, 1600, 1200);
        std::ifstream in(file, std::ios::binary);
        const auto header = qrender::ReadPictureHeader(in);
        ASSERT_TRUE(header.has_value());
        DialPicture picture;
        ASSERT_EQ(qrender::DecodeInItsOwnProcess(file, *header, picture), qrender::DecodeResult::Loaded);
        EXPECT_TRUE(picture.Rgba == DecodedHere(file));
        std::ifstream counts(io);
        std::string name;
        long long reads = -1;
        while (counts >> name && name != "syscr:") {
        }
        counts >> reads;
        EXPECT_GT(reads, 0);
        EXPECT_LE(reads, static_cast<long long>(fs::file_size(file) >> 16) + 300);
    }
}

}  // namespace
