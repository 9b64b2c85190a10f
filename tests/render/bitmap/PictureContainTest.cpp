// Pictures whose decoding crashes, loops or takes unbounded memory in a decoder: qtool's
// snapshot of a project naming one opens the project and draws it without the picture, saying
// why, within 30 s and 1 GB; honest large pictures still load.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tiffio.h>
#include <zlib.h>

#include <wx/image.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "document/ProjectDocument.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "render/bitmap/PictureHeader.h"
#include "render/bitmap/PictureLoad.h"
#include "render/bitmap/PictureProcess.h"
#include "render/bitmap/RasterFile.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/qtool/QtoolRun.h"
#include "tests/render/bitmap/PictureBytes.h"

namespace {

namespace fs = std::filesystem;

using qtest::Deflated;
using qtest::PngChunkOf;
using qtest::Put;

std::string Hex(const char* hex) {
    std::string out;
    for (const char* p = hex; p[0] && p[1]; p += 2) out += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
    return out;
}

// LZW data of `count` literal codes (code size 8, 9-bit codes: a clear code every 200), in
// sub-blocks, ended by the end code and the block terminator.
std::string GifLiterals(std::size_t count) {
    std::string packed;
    std::uint32_t bits = 0;
    int held = 0;
    auto code = [&](std::uint32_t c) {
        bits |= c << held;
        held += 9;
        while (held >= 8) {
            packed += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            held -= 8;
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 200 == 0) code(256);
        code(static_cast<std::uint32_t>(i % 256));
    }
    code(257);
    if (held > 0) packed += static_cast<char>(bits & 0xFF);
    std::string out(1, '\x08');
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::string block = packed.substr(at, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    return out + '\0';
}

// A GIF of one frame of `width` x `height` (interlaced or not) holding `codes` literal codes.
std::string GifOfOneFrame(const char* version, std::uint32_t width, std::uint32_t height, bool interlaced,
                          std::size_t codes) {
    std::string out = std::string("GIF") + version;
    Put(out, std::max<std::uint32_t>(width, 1), 2);
    Put(out, std::max<std::uint32_t>(height, 1), 2);
    out += std::string("\x87\x00\x00", 3);  // a global palette of 256 colours
    for (int i = 0; i < 256; ++i) out += std::string(3, static_cast<char>(i));
    out += ',';
    Put(out, 0, 4);
    Put(out, width, 2);
    Put(out, height, 2);
    out += interlaced ? '\x40' : '\0';
    return out + GifLiterals(codes) + ';';
}

// A GIF frame of `width` x `height` at the screen's corner whose data, in LZW code size
// `codeSize`, is one pixel: clear (4), 0, end (5) in the 3-bit codes of code size 2.
std::string GifFrame(std::uint32_t width, std::uint32_t height, char codeSize = 2) {
    std::string out = ",";
    Put(out, 0, 4);
    Put(out, width, 2);
    Put(out, height, 2);
    out += '\0';
    out += codeSize;
    return out + std::string("\x02\x44\x01\x00", 4);
}

// A GIF89a of a 1 x 1 screen and the frames `frames`, ended by its trailer.
std::string Gif89aOf(const std::string& frames) {
    std::string out = "GIF89a";
    Put(out, 1, 2);
    Put(out, 1, 2);
    out += std::string("\x81\x00\x00", 3);
    out += std::string("\x00\x00\x00\xff\xff\xff\x00\x00\x00\x00\x00\x00", 12);
    return out + frames + ';';
}

// A GIF89a of `frames` frames of 1 x 1.
std::string GifOfManyFrames(std::size_t frames) {
    std::string all;
    for (std::size_t i = 0; i < frames; ++i) all += GifFrame(1, 1);
    return Gif89aOf(all);
}

// A sound GIF89a of two frames of 1 x 1 cut after its first `bytes` bytes (of 56: its screen
// descriptor ends at 13, its palette at 25, its frames at 40 and 55).
std::string GifCutAfter(std::size_t bytes) { return GifOfManyFrames(2).substr(0, bytes); }

// A PCX of 16 x 2 pixels, version 5, run-length encoded, of `planes` planes of `bits` bits
// whose scan lines hold `lineBytes` bytes each.
std::string Pcx(int planes, int bits, int lineBytes) {
    std::string out(128, '\0');
    out[0] = 10;
    out[1] = 5;
    out[2] = 1;
    out[3] = static_cast<char>(bits);
    out[8] = 15;  // the corners (0, 0) and (15, 1)
    out[10] = 1;
    out[65] = static_cast<char>(planes);
    out[66] = static_cast<char>(lineBytes);
    for (int line = 0; line < 2 * planes; ++line) out += std::string("\xC1\x20", 2).append(lineBytes - 1, '\x20');
    return out;
}

// An OS/2 BMP (core header) of `width` x 2 pixels of 24 bits; its rows as a width of 16 needs.
std::string Os2Bmp(std::int16_t width) {
    std::string out = "BM";
    Put(out, 26 + 2 * 48, 4);
    Put(out, 0, 4);
    Put(out, 26, 4);
    Put(out, 12, 4);
    Put(out, static_cast<std::uint16_t>(width), 2);
    Put(out, 2, 2);
    Put(out, 1, 2);
    Put(out, 24, 2);
    return out + std::string(2 * 48, '\x60');
}

// A sound RGB TIFF of 40 x 24 pixels in uncompressed tiles of 16 x 16.
std::string TiledTiff() {
    const TempFolder folder;
    const fs::path file = folder / "tiled.tif";
    TIFF* tiff = TIFFOpen(file.c_str(), "w");
    if (!tiff) return {};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 40);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 24);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16);
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, 16);
    std::vector<unsigned char> tile(16 * 16 * 3, 0x80);
    for (std::uint32_t y = 0; y < 24; y += 16)
        for (std::uint32_t x = 0; x < 40; x += 16) TIFFWriteTile(tiff, tile.data(), x, y, 0, 0);
    TIFFClose(tiff);
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A BMP of 16 x 16, 8 bits, RLE8, whose first row is one absolute run of 255 pixels.
std::string BmpWithALongRun() {
    std::string data = std::string("\x00\xff", 2) + std::string(255, '\x01') + std::string(1, '\0') +
                       std::string("\x00\x01", 2);
    std::string out = "BM";
    Put(out, 54 + 1024 + data.size(), 4);
    Put(out, 0, 4);
    Put(out, 54 + 1024, 4);
    Put(out, 40, 4);
    Put(out, 16, 4);
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 8, 2);
    Put(out, 1, 4);  // RLE8
    Put(out, data.size(), 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, 256, 4);
    Put(out, 0, 4);
    for (int i = 0; i < 256; ++i) Put(out, static_cast<std::uint32_t>(i * 0x010101), 4);
    return out + data;
}

// A TIFF of 4000 x 1000 RGB pixels of 255 samples, in one deflate strip of zeros (a gigabyte).
std::string TiffOfManySamples() {
    const std::uint32_t width = 4000, height = 1000, samples = 255;
    std::string strip;
    z_stream z{};
    deflateInit(&z, 9);
    const std::vector<unsigned char> zeros(1 << 20, 0);
    std::vector<unsigned char> out(1 << 20);
    std::uint64_t left = std::uint64_t{width} * height * samples;
    for (;;) {
        const auto chunk = static_cast<uInt>(std::min<std::uint64_t>(left, zeros.size()));
        z.next_in = const_cast<Bytef*>(zeros.data());
        z.avail_in = chunk;
        left -= chunk;
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int done = Z_OK;
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            done = deflate(&z, flush);
            strip.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
        if (done == Z_STREAM_END) break;
    }
    deflateEnd(&z);
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t value;
    };
    const Entry entries[] = {{256, 4, width},  {257, 4, height}, {258, 3, 8},  {259, 3, 8},
                             {262, 3, 2},      {273, 4, 0},      {277, 3, samples}, {278, 4, height},
                             {279, 4, static_cast<std::uint32_t>(strip.size())}, {284, 3, 1}};
    const std::uint32_t count = sizeof entries / sizeof entries[0];
    const std::uint32_t dataAt = 8 + 2 + 12 * count + 4;
    std::string tiff = "II";
    Put(tiff, 42, 2);
    Put(tiff, 8, 4);
    Put(tiff, count, 2);
    for (const Entry& e : entries) {
        Put(tiff, e.tag, 2);
        Put(tiff, e.type, 2);
        Put(tiff, 1, 4);
        const std::uint32_t value = e.tag == 273 ? dataAt : e.value;
        Put(tiff, value, e.type == 3 ? 2 : 4);
        if (e.type == 3) Put(tiff, 0, 2);
    }
    Put(tiff, 0, 4);
    return tiff + strip;
}

// A JPEG of `width` x `height` of `components` (grey or RGB), progressive or not, flat or not.
std::string Jpeg(std::uint32_t width, std::uint32_t height, bool progressive, int components, bool flat) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = components;
    jpeg.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    if (progressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> row(std::size_t{width} * components);
    while (jpeg.next_scanline < height) {
        for (std::size_t x = 0; x < row.size(); ++x) row[x] = flat ? 128 : static_cast<unsigned char>((x + jpeg.next_scanline) / 7);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

// A JPEG of 16 x 16 grey pixels whose frame header is made `marker` (C0 baseline, C1 extended),
// of `precision` bits and `height` rows; a height of 0 is given by a DNL marker after the scan.
std::string JpegFramed(char marker, char precision, std::uint32_t height) {
    std::string bytes = Jpeg(16, 16, false, 1, false);
    const std::size_t frame = bytes.find("\xFF\xC0");
    bytes[frame + 1] = marker;
    bytes[frame + 4] = precision;
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    if (height == 0) bytes.insert(bytes.rfind("\xFF\xD9"), std::string("\xFF\xDC\x00\x04\x00\x10", 6));
    return bytes;
}

// A flat grey progressive JPEG of `side` x `side` whose last scan is given `times` times more.
std::string JpegRepeatingItsLastScan(std::uint32_t side, int times) {
    std::string bytes = Jpeg(side, side, true, 1, true);
    const std::size_t scan = bytes.rfind("\xFF\xDA");
    const std::size_t end = bytes.rfind("\xFF\xD9");
    const std::string last = bytes.substr(scan, end - scan);
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += last;
    return bytes.insert(end, repeated);
}

// A TIFF of `pages` pages of 300 x 200 grey pixels.
void WriteMultiPageTiff(const fs::path& file, int pages) {
    TIFF* tiff = TIFFOpen(file.c_str(), "w");
    ASSERT_NE(tiff, nullptr);
    std::vector<unsigned char> row(300);
    for (int page = 0; page < pages; ++page) {
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 300);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 200);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 200);
        for (std::uint32_t y = 0; y < 200; ++y) {
            std::fill(row.begin(), row.end(), static_cast<unsigned char>(40 * page + y / 2));
            TIFFWriteScanline(tiff, row.data(), y, 0);
        }
        TIFFWriteDirectory(tiff);
    }
    TIFFClose(tiff);
}

// The processor time a picture may take to load or be refused, counted over the test and the
// programs it started (qtool, the decoder): on a machine shared with other work the clock's
// time depends on that work, the processor time does not. The sanitizer build's qtool alone
// takes some seconds to start, and its loader's own memory is checked at every step.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSeconds = 120;
#else
constexpr double kSeconds = 30;
#endif

// The processor time this test and the programs it has waited for have taken so far; this
// test's alone when `own`.
double ProcessorSeconds(bool own = false) {
    double seconds = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        if (own && who == RUSAGE_CHILDREN) continue;
        rusage usage{};
        getrusage(who, &usage);
        for (const timeval& t : {usage.ru_utime, usage.ru_stime}) seconds += t.tv_sec + t.tv_usec / 1e6;
    }
    return seconds;
}

struct Snapshot {
    int status = -1;
    std::string said;      // what qtool said on stderr of the picture
    double seconds = 0;  // processor time
};

// The windows' loader, as an opening or the parameters sheet's OK calls it, on a project that
// names a picture as its background.
struct WindowLoad {
    DialData dial;
    bool shown = false;  // the picture loaded, at a scale
    std::string refusal;
    int waits = 0;       // the loader's calls to paint while the decoder worked
    double seconds = 0;  // this process's processor time alone
    double stopped = 0;  // the most of it taken without a call to paint (the window stopped)
};

// `picture` named as the background of `dial`, at 100 pixels a dial unit.
void NameAsBackground(DialData& dial, const fs::path& picture) {
    dial.ImageFile = picture.string();
    dial.ActivateImage = 1;
    dial.P1 = {0, 0};
    dial.P2 = {100, 0};
    dial.P1P2 = 100;
}

class PictureContainment : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(qcanvas::StartWxForDrawing()); }

    // qtool's snapshot of a project that names `picture` as its background.
    Snapshot SnapshotNaming(const fs::path& picture) {
        ProjectDocument doc({});
        doc.NewDocument();
        DialData& dial = doc.Dial();
        NameAsBackground(dial, picture);
        dial.ParametersDefined = 1;
        const fs::path project = tmp_ / "wall.qdl";
        EXPECT_TRUE(doc.Save(project).ok);
        fs::create_directories(tmp_ / "shots");
        const double start = ProcessorSeconds();
        const auto run = qtooltest::RunQtool(
            "snapshot", {project.string(), (tmp_ / "shots").string(), "12", "0", "0", "21", "6", "2026"}, true);
        Snapshot shot;
        shot.seconds = ProcessorSeconds() - start;
        shot.status = run.status;
        const std::string prefix = "qtool snapshot: ";
        if (const auto at = run.out.find(prefix); at != std::string::npos)
            shot.said = run.out.substr(at + prefix.size(), run.out.find('\n', at) - at - prefix.size());
        // The snapshot was drawn (its path is the last line): the project opened.
        const std::string lines = run.out.substr(0, run.out.find_last_not_of('\n') + 1);
        EXPECT_TRUE(fs::exists(lines.substr(lines.find_last_of('\n') + 1))) << run.out;
        fs::remove_all(tmp_ / "shots");
        return shot;
    }

    // The windows' loader on a project that names `picture` as its background.
    static void LoadInAWindow(const fs::path& picture, WindowLoad& load) {
        NameAsBackground(load.dial, picture);
        const double start = ProcessorSeconds(true);
        double painted = start;
        const auto paint = [&] {
            const double now = ProcessorSeconds(true);
            load.stopped = std::max(load.stopped, now - painted);
            painted = now;
        };
        load.shown = qrender::LoadBackgroundPicture(load.dial, qrender::LoadingDialPictureWhile([&] {
                                                        ++load.waits;
                                                        paint();
                                                    }),
                                                    &load.refusal)
                         .has_value();
        paint();
        load.seconds = ProcessorSeconds(true) - start;
    }

    // The most memory any program this test started held at once, in bytes.
    static std::uint64_t PeakOfChildren() {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
    }

    TempFolder tmp_;
};

struct BadPicture {
    const char* name;
    std::string (*bytes)();
    const char* reason;
};

// What the program says of a picture of a kind its decoder does not read.
constexpr const char* kUnsupported = "di un tipo che il programma non legge";

const BadPicture kBadPictures[] = {
    // One sound frame, then stray bytes before one whose data the file cuts where a sub-block's size is.
    {"cut-where-a-sub-block-size-is.gif",
     [] {
         return Hex("474946383961013904040001002c0000000001000100000202440100003a00ffffff210400e9000000002c0000ff48e900"
                    "04040404040404040404040404040404040447494638396101396101000100003a00ffffff210400e9000000002c0000ff"
                    "48e9000404040404040404040404040404040404040404040404040404040404040404040404040404040400000002");
     },
     "danneggiata"},
    {"decoded-without-end.gif",
     [] {
         return Hex("474946383961012b000100800000000000ffffff21f9040000001f401f0002024c01002cfffffffb000000004002024c0100"
                    "2a");
     },
     "danneggiata"},  // stray bytes before its one frame, of 0 x 0
    {"frame-4000x0.gif", [] { return GifOfOneFrame("87a", 4000, 0, false, 4000); }, "danneggiata"},
    {"frame-65535x0-interlaced.gif", [] { return GifOfOneFrame("89a", 65535, 0, true, 65535); }, "danneggiata"},
    {"frame-0x200.gif", [] { return GifOfOneFrame("89a", 0, 200, false, 300); }, "danneggiata"},
    {"rle8-long-run.bmp", BmpWithALongRun, "danneggiata"},
    {"255-samples.tif", TiffOfManySamples, "troppo costosa da leggere"},
    {"progressive-last-scan-20000-times.jpg", [] { return JpegRepeatingItsLastScan(2500, 20000); },
     "troppo costosa da leggere"},
    {"million-frames.gif", [] { return GifOfManyFrames(1000000); }, "troppo costosa da leggere"},
    // Refused at the header check, saying so as the decoder would.
    {"cut-in-its-screen-descriptor.gif", [] { return GifCutAfter(10); }, "danneggiata"},
    {"cut-in-its-palette.gif", [] { return GifCutAfter(16); }, "danneggiata"},
    {"cut-in-its-frame-descriptor.gif", [] { return GifCutAfter(30); }, "danneggiata"},
    {"cut-in-its-frame-data.gif", [] { return GifCutAfter(38); }, "danneggiata"},
    {"cut-in-its-second-frame.gif", [] { return GifCutAfter(52); }, "danneggiata"},
    {"second-frame-larger-than-its-screen.gif", [] { return Gif89aOf(GifFrame(1, 1) + GifFrame(2, 1)); },
     "danneggiata"},
    {"lzw-code-size-9.gif", [] { return Gif89aOf(GifFrame(1, 1, 9)); }, "danneggiata"},
    {"lzw-code-size-12.gif", [] { return Gif89aOf(GifFrame(1, 1, 12)); }, "danneggiata"},
    {"pcx-short-scan-lines.pcx", [] { return Pcx(3, 8, 2); }, "danneggiata"},
    {"os2-negative-width.bmp", [] { return Os2Bmp(-16); }, "danneggiata"},
    {"12-bit.jpg", [] { return JpegFramed('\xC1', 12, 16); }, kUnsupported},
    {"height-in-a-dnl-marker.jpg", [] { return JpegFramed('\xC0', 8, 0); }, kUnsupported},
    {"pcx-2-planes.pcx", [] { return Pcx(2, 8, 16); }, kUnsupported},
    {"pcx-4-planes.pcx", [] { return Pcx(4, 8, 16); }, kUnsupported},
    {"tiles-16x16.tif", TiledTiff, kUnsupported},
};

// Each is refused with its reason, the project opening without it, within 30 s and 1 GB (each
// file in a test of its own: a test process's largest child is its memory's measure).
class BadPictures : public PictureContainment, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictures, AreRefusedWithTheirReasonAndTheProjectOpens) {
    const BadPicture& bad = GetParam();
    const fs::path file = tmp_ / bad.name;
    std::ofstream(file, std::ios::binary) << bad.bytes();
    const Snapshot shot = SnapshotNaming(file);
    EXPECT_EQ(shot.status, 0);
    EXPECT_EQ(shot.said, "L'immagine di sfondo \"" + file.string() + "\" non è stata caricata: " + bad.reason + ".");
    EXPECT_LT(shot.seconds, kSeconds);
    EXPECT_LT(PeakOfChildren(), 1ull << 30);
    std::printf("%s: %.1f s, %.0f MB at most\n", bad.name, shot.seconds, PeakOfChildren() / 1e6);
}

INSTANTIATE_TEST_SUITE_P(Table, BadPictures, ::testing::ValuesIn(kBadPictures));

// Files of 4 GiB of which only a signature and what follows it were written, the rest a hole
// that reads as zeros: a header check that read on through them took minutes (a GIF's walk
// looking for its next block a byte at a time) or tens of seconds (libjpeg looking for a
// marker, libpng reading a chunk through). And files of a few bytes whose header claims a text
// chunk of 2 GB, which libpng allocated and zeroed whole before reading a byte of it. Each is
// refused as damaged at once, by qtool and by a window's loader, in processor time and memory.
const std::uint64_t kSparseSize = std::uint64_t{4} << 30;

struct SparsePicture {
    const char* name;
    std::string start;            // the file's first bytes
    std::uint64_t secondAt = 0;   // where more bytes are written, when `second` holds any
    std::string second;
    std::uint64_t size = kSparseSize;  // 0: the file ends with its bytes
};

// A PNG chunk's header: its length and its type.
std::string PngChunk(std::uint32_t length, const char* type) {
    std::string out;
    Put(out, length, 4, true);
    return out + type;
}

// A PNG's signature and the sound header of an RGB picture of `side` x `side`, 8 bits a sample.
std::string PngSignatureAndHeader(std::uint32_t side) {
    std::string header;
    Put(header, side, 4, true);
    Put(header, side, 4, true);
    header += std::string("\x08\x02\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1A\n", 8) + PngChunkOf("IHDR", header);
}

// A PNG's signature and the sound header of a picture of 100 x 100, then a chunk `type` that
// claims 0x7FFFFF00 bytes (2 GB) of which the file holds three.
std::string PngClaimingAChunkOf2Gb(const char* type) {
    return PngSignatureAndHeader(100) + PngChunk(0x7FFFFF00, type) + "abc";
}

const SparsePicture kSparsePictures[] = {
    {"screen-then-zeros.gif", std::string("GIF89a\x64\x00\x64\x00\x00\x00\x00", 13), 0, ""},
    {"start-of-image-then-zeros.jpg", std::string("\xFF\xD8", 2), 0, ""},
    {"chunks-of-2-gb.png", std::string("\x89PNG\r\n\x1A\n", 8) + PngChunk(0x7FFFFFFF, "abCd"),
     8 + 8 + 0x7FFFFFFFull + 4, PngChunk(0x7FFFFFFF, "abCd")},
    {"text-claiming-2-gb.png", PngClaimingAChunkOf2Gb("tEXt"), 0, "", 0},
    {"compressed-text-claiming-2-gb.png", PngClaimingAChunkOf2Gb("zTXt"), 0, "", 0},
    {"international-text-claiming-2-gb.png", PngClaimingAChunkOf2Gb("iTXt"), 0, "", 0},
};

#if defined(__SANITIZE_ADDRESS__)
constexpr double kAtOnce = 20;  // the sanitizer build's qtool alone takes some seconds to start
#else
constexpr double kAtOnce = 2;
#endif
// The most memory qtool, or this test with a window's loader, holds while refusing such a file:
// a program's own, a tenth of the claimed chunk. The sanitizer build's take more of their own.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kAtOnceMemory = std::uint64_t{1} << 30;
#else
constexpr std::uint64_t kAtOnceMemory = std::uint64_t{200} << 20;
#endif

// The most memory this test's process has held at once, in bytes.
std::uint64_t PeakOfThisProcess() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

class SparsePictures : public PictureContainment, public ::testing::WithParamInterface<SparsePicture> {};

TEST_P(SparsePictures, AreRefusedAtOnce) {
    const SparsePicture& sparse = GetParam();
    const fs::path file = tmp_ / sparse.name;
    {
        std::ofstream out(file, std::ios::binary);
        out << sparse.start;
        if (!sparse.second.empty()) {
            out.seekp(static_cast<std::streamoff>(sparse.secondAt));
            out << sparse.second;
        }
    }
    if (sparse.size != 0) fs::resize_file(file, sparse.size);
    const std::string said = "L'immagine di sfondo \"" + file.string() + "\" non è stata caricata: danneggiata.";
    const Snapshot shot = SnapshotNaming(file);
    EXPECT_EQ(shot.said, said);
    EXPECT_LT(shot.seconds, kAtOnce);
    EXPECT_LT(PeakOfChildren(), kAtOnceMemory);
    WindowLoad load;
    LoadInAWindow(file, load);
    EXPECT_FALSE(load.shown);
    EXPECT_EQ(load.refusal, said);
    EXPECT_EQ(load.waits, 0);  // refused before any decoder was started
    EXPECT_LT(load.seconds, kAtOnce);
    EXPECT_LT(PeakOfThisProcess(), kAtOnceMemory);
    std::printf("%s: %.2f s, %.0f MB by qtool, %.2f s, %.0f MB by the window's loader\n", sparse.name, shot.seconds,
                PeakOfChildren() / 1e6, load.seconds, PeakOfThisProcess() / 1e6);
}

INSTANTIATE_TEST_SUITE_P(Table, SparsePictures, ::testing::ValuesIn(kSparsePictures));

// A PNG of 16 x 16 pixels of one colour whose header is followed by `texts` compressed texts
// (zTXt), each of 8 KB inflating to 8 MiB, past what libpng keeps of one (8 MB).
std::string PngWithCompressedTexts(int texts) {
    const std::string text = PngChunkOf("zTXt", std::string("Comment\0\0", 9) + Deflated(std::string(8u << 20, ' ')));
    std::string rows;
    for (int y = 0; y < 16; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < 16; ++x) rows += "\x5A\x78\x96";
    }
    std::string out = PngSignatureAndHeader(16);
    for (int i = 0; i < texts; ++i) out += text;
    return out + PngChunkOf("IDAT", Deflated(rows)) + PngChunkOf("IEND", "");
}

// The most processor time the decoder takes on a picture of a few pixels: its limit (4 s) and
// the second more that its hard limit gives.
constexpr double kDecoderOfAFewPixels = 5;

// A PCX's header for 10000 x 10000 pixels of true colour (three planes), and no pixels.
std::string PcxHeaderOfTheLargestSize() {
    std::string out(128, '\0');
    out[0] = 10;
    out[1] = 5;
    out[2] = 1;
    out[3] = 8;
    out.replace(8, 4, std::string("\x0F\x27\x0F\x27", 4));  // the corners (0, 0) and (9999, 9999)
    out[65] = 3;
    out.replace(66, 2, std::string("\x10\x27", 2));  // scan lines of 10000 bytes
    return out;
}

// A BMP's headers for 10000 x 10000 pixels of 24 bits, and no pixels.
std::string BmpHeaderOfTheLargestSize() { return qtest::Bmp24Headers(54, 10000, 10000); }

// A GIF87a whose one frame of 10000 x 10000 holds a few thousand pixels, followed by a frame
// descriptor cut short, which wx's decoder refuses once it has read the first.
std::string GifOfTheLargestSizeCutInItsEnd() {
    std::string out = GifOfOneFrame("87a", 10000, 10000, false, 2800);
    out.back() = ',';
    return out + std::string(2, '\0');
}

// A PNG of 10000 x 10000 pixels whose pixel data is the first 22 bytes of its first rows'.
std::string PngOfTheLargestSizeCutInItsFirstRows() {
    return PngSignatureAndHeader(10000) + PngChunkOf("IDAT", Deflated(std::string(30001, '\x5A')).substr(0, 22)) +
           PngChunkOf("IEND", "");
}

struct ClaimingPicture {
    const char* name;
    std::string (*bytes)();
    std::size_t size;   // the file's bytes
    bool atItsHeader;   // refused before any decoder is started
};

// Files of a few bytes, or a few thousand, whose header claims the most pixels a picture may
// have (10000 x 10000) and which hold none or next to none. Room for the picture was taken, and
// cleared, before the decoder was started: 400 MB and seconds of processor time, on a window's
// thread, the window stopped meanwhile; the PCX then loaded as a picture of that size made of
// nothing.
const ClaimingPicture kClaimingPictures[] = {
    {"no-pixels.bmp", BmpHeaderOfTheLargestSize, 54, false},
    {"no-pixels.pcx", PcxHeaderOfTheLargestSize, 128, true},
    {"cut-in-its-end.gif", GifOfTheLargestSizeCutInItsEnd, 3976, false},
    {"cut-in-its-first-rows.png", PngOfTheLargestSizeCutInItsFirstRows, 79, false},
};

class ClaimingPictures : public PictureContainment, public ::testing::WithParamInterface<ClaimingPicture> {};

// Each is refused as damaged, by the PCX's header or by the decoder, and the program takes no
// room for it: the window's loader keeps painting and holds what it held, qtool says why.
TEST_P(ClaimingPictures, AreRefusedWithoutRoomTakenForTheirClaim) {
    const ClaimingPicture& claim = GetParam();
    const fs::path file = tmp_ / claim.name;
    const std::string bytes = claim.bytes();
    ASSERT_EQ(bytes.size(), claim.size);
    std::ofstream(file, std::ios::binary) << bytes;
    const std::string said = "L'immagine di sfondo \"" + file.string() + "\" non è stata caricata: danneggiata.";
    WindowLoad load;
    LoadInAWindow(file, load);
    EXPECT_FALSE(load.shown);
    EXPECT_EQ(load.refusal, said);
    EXPECT_TRUE(load.dial.BackgroundImage.IsEmpty());
    if (claim.atItsHeader) {
        EXPECT_EQ(load.waits, 0);
    }
    EXPECT_LT(load.stopped, kAtOnce);
    EXPECT_LT(load.seconds, kAtOnce);
    EXPECT_LT(PeakOfThisProcess(), kAtOnceMemory);
    const Snapshot shot = SnapshotNaming(file);
    EXPECT_EQ(shot.status, 0);
    EXPECT_EQ(shot.said, said);
    EXPECT_LT(shot.seconds, kSeconds);
    EXPECT_LT(PeakOfChildren(), 1ull << 30);
    std::printf("%s: %.2f s, %.0f MB by qtool and its decoder; %.2f s (%.2f s at most without painting), %.0f MB "
                "by the window's loader\n",
                claim.name, shot.seconds, PeakOfChildren() / 1e6, load.seconds, load.stopped,
                PeakOfThisProcess() / 1e6);
}

INSTANTIATE_TEST_SUITE_P(Table, ClaimingPictures, ::testing::ValuesIn(kClaimingPictures));

// Hundreds of texts that libpng inflates, before the pixels of a small PNG: the header check
// inflated every one before any decoder started (a thousand took half a minute to a minute, in
// which the window handled no event). It passes over them now: qtool and the window's loader
// take the processor time of a refusal at the header, besides the decoder's under its own
// limit. The decoder reads the texts as wx reads them: the picture loads if they take it no
// longer than its limit, else it is refused as too costly to read.
TEST_F(PictureContainment, ThePngHeaderCheckInflatesNoText) {
    const fs::path file = tmp_ / "compressed-texts.png";
    std::ofstream(file, std::ios::binary) << PngWithCompressedTexts(500);
    const std::string costly =
        "L'immagine di sfondo \"" + file.string() + "\" non è stata caricata: troppo costosa da leggere.";
    const Snapshot shot = SnapshotNaming(file);
    EXPECT_EQ(shot.status, 0);
    EXPECT_TRUE(shot.said.empty() || shot.said == costly) << shot.said;
    EXPECT_LT(shot.seconds, kAtOnce + kDecoderOfAFewPixels);
    EXPECT_LT(PeakOfChildren(), kAtOnceMemory);
    WindowLoad load;
    LoadInAWindow(file, load);
    EXPECT_GT(load.waits, 0);  // the decoder was started: the header was read
    if (load.shown) {
        EXPECT_EQ(load.dial.BackgroundImage.Width, 16);
        EXPECT_EQ(load.dial.BackgroundImage.Height, 16);
        EXPECT_EQ(load.dial.BackgroundImage.Rgba[2], 0x96);
    } else {
        EXPECT_EQ(load.refusal, costly);
    }
    EXPECT_LT(load.seconds, kAtOnce);
    EXPECT_LT(PeakOfThisProcess(), kAtOnceMemory);
    std::printf("500 texts: %s, %.2f s, %.0f MB by qtool and its decoder; %s, %.2f s, %.0f MB by the window's loader\n",
                shot.said.empty() ? "loaded" : "refused", shot.seconds, PeakOfChildren() / 1e6,
                load.shown ? "loaded" : "refused", load.seconds, PeakOfThisProcess() / 1e6);
}

// Hundreds of thousands of empty private chunks whose checksums are wrong, before the pixels of
// a small PNG: libpng warns at every one, and the header kept every warning for the log (seconds
// and hundreds of megabytes for a file of 30 MB). It keeps the first few.
TEST_F(PictureContainment, AHeaderKeepsAFewOfItsWarnings) {
    std::string chunk = PngChunkOf("abCd", "");
    chunk.back() = static_cast<char>(chunk.back() ^ 1);
    std::string bytes = PngSignatureAndHeader(16);
    for (int i = 0; i < 200'000; ++i) bytes += chunk;
    bytes += PngChunkOf("IDAT", "") + PngChunkOf("IEND", "");
    std::istringstream in(bytes);
    const double start = ProcessorSeconds();
    const auto header = qrender::ReadPictureHeader(in);
    const double seconds = ProcessorSeconds() - start;
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->pixels, 16u * 16);
    EXPECT_GT(header->warnings.size(), 0u);
    EXPECT_LE(header->warnings.size(), 100u);
    EXPECT_LT(seconds, kAtOnce);
}

// Honest pictures, large ones among them, load as they did.
TEST_F(PictureContainment, HonestLargePicturesStillLoad) {
    {
        std::ofstream(tmp_ / "6000x4000.jpg", std::ios::binary) << Jpeg(6000, 4000, false, 3, false);
        WriteMultiPageTiff(tmp_ / "pages.tif", 3);
        wxImage wall(10000, 10000);
        wall.SetRGB(wxRect(0, 0, 10000, 10000), 90, 120, 150);
        ASSERT_TRUE(qrender::WriteRasterFile(wall, (tmp_ / "10000x10000.png").string(), qrender::RasterFormat::Png));
    }
    const struct {
        const char* name;
        int width, height;
    } honest[] = {{"6000x4000.jpg", 6000, 4000}, {"10000x10000.png", 10000, 10000}, {"pages.tif", 300, 200}};
    for (const auto& h : honest) {
        SCOPED_TRACE(h.name);
        DialData dial;
        dial.ImageFile = (tmp_ / h.name).string();
        dial.ActivateImage = 1;
        std::string refusal;
        const double start = ProcessorSeconds();
        ASSERT_TRUE(qrender::LoadDialPicture(dial, &refusal)) << refusal;
        const double seconds = ProcessorSeconds() - start;
        EXPECT_EQ(dial.BackgroundImage.Width, h.width);
        EXPECT_EQ(dial.BackgroundImage.Height, h.height);
        EXPECT_LT(seconds, kSeconds);
        std::printf("%s: %.2f s\n", h.name, seconds);
    }
    // The project opens with it through qtool too.
    EXPECT_EQ(SnapshotNaming(tmp_ / "6000x4000.jpg").said, "");
    // Through a window's loader the largest picture's pixels come while the window is painted:
    // the room for them is taken as they come, not all at once before the decoder starts.
    WindowLoad load;
    LoadInAWindow(tmp_ / "10000x10000.png", load);
    EXPECT_TRUE(load.shown) << load.refusal;
    EXPECT_LT(load.stopped, kAtOnce);
    std::printf("10000x10000.png in a window: %.2f s at most without painting\n", load.stopped);
}

int OpenFiles() {
    return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// However the decoding ends (the pixels, a crash, the deadline's kill), the decoder's process is
// reaped and its pipe closed: no process and no file is left behind.
TEST_F(PictureContainment, TheDecoderLeavesNoProcessAndNoFileBehind) {
    const fs::path crash = tmp_ / "crash.gif", slow = tmp_ / "slow.jpg", good = tmp_ / "good.png";
    std::ofstream(crash, std::ios::binary) << kBadPictures[0].bytes();
    std::ofstream(slow, std::ios::binary) << JpegRepeatingItsLastScan(2500, 20000);
    wxImage wall(300, 200);
    ASSERT_TRUE(qrender::WriteRasterFile(wall, good.string(), qrender::RasterFormat::Png));
    const int files = OpenFiles();
    const struct {
        const fs::path& file;
        std::chrono::milliseconds deadline;
        qrender::DecodeResult result;
    } cases[] = {{good, std::chrono::milliseconds(20000), qrender::DecodeResult::Loaded},
                 {crash, std::chrono::milliseconds(20000), qrender::DecodeResult::Damaged},
                 {slow, std::chrono::milliseconds(300), qrender::DecodeResult::OutOfTime}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        std::ifstream file(c.file, std::ios::binary);
        std::istringstream in(std::string(std::istreambuf_iterator<char>(file), {}));
        file.close();
        const auto header = qrender::ReadPictureHeader(in);
        ASSERT_TRUE(header.has_value());
        DialPicture picture;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(qrender::DecodeInItsOwnProcess(c.file, *header, picture, {qrender::kMaxPicturePixels, 0, c.deadline}),
                  c.result);
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.deadline + std::chrono::seconds(5));
        EXPECT_EQ(picture.IsEmpty(), c.result != qrender::DecodeResult::Loaded);
        EXPECT_EQ(OpenFiles(), files);
        errno = 0;
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
}

// While a picture decodes, a window's wait is called every few tens of milliseconds, and what
// it would draw holds no picture, never a part of one; the picture comes whole at the end.
TEST_F(PictureContainment, AWindowPaintsWhileAPictureDecodesAndNeverSeesItHalfFilled) {
    wxImage wall(3000, 2000);
    wall.SetRGB(wxRect(0, 0, 3000, 2000), 90, 120, 150);
    ASSERT_TRUE(qrender::WriteRasterFile(wall, (tmp_ / "wall.png").string(), qrender::RasterFormat::Png));
    DialData dial;
    dial.ImageFile = (tmp_ / "wall.png").string();
    dial.ActivateImage = 1;
    int waits = 0, seen = 0;
    const qrender::PictureLoader load = qrender::LoadingDialPictureWhile([&] {
        ++waits;
        seen += !dial.BackgroundImage.IsEmpty() || !dial.BackgroundImage.Rgba.empty();
    });
    std::string refusal;
    ASSERT_TRUE(load(dial, &refusal)) << refusal;
    EXPECT_GT(waits, 0);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(dial.BackgroundImage.Width, 3000);
    EXPECT_EQ(dial.BackgroundImage.Rgba.size(), 3000u * 2000 * 4);
    EXPECT_EQ(dial.BackgroundImage.Rgba[2], 150);
}

}  // namespace
