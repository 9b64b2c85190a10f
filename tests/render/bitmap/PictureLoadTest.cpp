#include "render/bitmap/PictureLoad.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <wx/anidecod.h>
#include <wx/imaggif.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/palette.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "dial/DialData.h"
#include "document/ProjectDocument.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "render/bitmap/PictureHeader.h"
#include "render/bitmap/RasterFile.h"
#include "tests/platform/files/SmallDisk.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/qtool/QtoolRun.h"
#include "tests/render/bitmap/PictureBytes.h"
#include "tests/render/bitmap/fuzz/CheckPictureDecode.h"
#include "tests/render/bitmap/fuzz/CheckPictureHeader.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

TEST(PictureLoad, PictureScaleRefusesCoincidentPoints) {
    EXPECT_FALSE(qrender::PictureScale(10, 10, 10, 10, 5).has_value());
    EXPECT_FALSE(qrender::PictureScale(0, 0, 30, 40, 0).has_value());
    ASSERT_TRUE(qrender::PictureScale(0, 0, 30, 40, 10).has_value());
    EXPECT_DOUBLE_EQ(*qrender::PictureScale(0, 0, 30, 40, 10), 5);
}

class PictureLoadFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(qcanvas::StartWxForDrawing()); }
    static std::unique_ptr<DialData> DialNaming(const fs::path& picture) {
        auto dial = std::make_unique<DialData>();
        dial->ImageFile = picture.string();
        dial->ActivateImage = 1;
        return dial;
    }
    TempFolder tmp_;
};

// What the program says of a picture refused as damaged, or as of a kind its decoder does not read.
const std::string kDamaged = "danneggiata";
const std::string kUnsupported = "di un tipo che il programma non legge";

// The seeds of the header reader's fuzzer are tiny files named FORMAT-WIDTHxHEIGHT...: each
// claims more pixels than a picture may have, and is read at its claimed size and refused with
// the reason, at once and without decoding a pixel; or, named ...-damaged or ...-unsupported,
// it is refused at its header as such (a size out of the format's range, a file cut short, an
// LZW code size above 8; a size or a kind its decoder does not take): nothing is loaded, and
// the reason is that.
TEST_F(PictureLoadFiles, AHeaderClaimingTooManyPixelsIsRefusedAtOnce) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(QUADRELIO_PICTURE_SEEDS)) {
        if (!entry.is_regular_file()) continue;  // the decoders' seeds, in a folder of their own
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        unsigned long long width = 0, height = 0, frames = 1;
        ASSERT_EQ(std::sscanf(name.c_str(), "%*[a-z]-%llux%llu", &width, &height), 2);
        std::sscanf(name.c_str(), "%*[a-z]-%*ux%*u-in-%llu-frames", &frames);
        const bool damaged = name.find("-damaged.") != std::string::npos;
        const bool unsupported = name.find("-unsupported.") != std::string::npos;
        std::ifstream in(entry.path(), std::ios::binary);
        const auto header = qrender::ReadPictureHeader(in);
        auto dial = DialNaming(entry.path());
        std::string refusal;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(qrender::LoadDialPicture(*dial, &refusal));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_TRUE(dial->BackgroundImage.IsEmpty());
        in.clear();
        in.seekg(0);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        CheckPictureHeaderBytes(bytes);
        ++files;
        if (damaged || unsupported) {
            EXPECT_FALSE(header.has_value());
            EXPECT_EQ(refusal, "L'immagine di sfondo \"" + entry.path().string() + "\" non è stata caricata: " +
                                   (damaged ? kDamaged : kUnsupported) + ".");
            continue;
        }
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->width, width);
        EXPECT_EQ(header->height, height);
        EXPECT_EQ(header->frames, frames);
        EXPECT_GT(header->pixels, qrender::kMaxPicturePixels);
        const std::string reason =
            frames > 1 ? std::to_string(frames) + " fotogrammi, " + std::to_string(header->pixels) + " pixel in tutto"
                       : std::to_string(width) + " × " + std::to_string(height) + " pixel";
        EXPECT_EQ(refusal, "L'immagine di sfondo \"" + entry.path().string() + "\" non è stata caricata: troppo grande (" +
                               reason + ", al massimo 100 milioni di pixel).");
    }
    EXPECT_GE(files, 16);
}

// Crafted pictures whose headers a hand-made walk reads otherwise than the decoder.

using qtest::Put;

// A grey TIFF of one strip, its ImageWidth entry given once per value of `widths` (libtiff keeps
// the first); the strip holds widths[0] x height bytes when `withData`.
std::string TiffNamingWidths(const std::vector<std::uint32_t>& widths, std::uint32_t height, bool withData) {
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t value;
    };
    const std::uint32_t bytes = widths.front() * height;
    std::vector<Entry> entries;
    for (std::uint32_t w : widths) entries.push_back({256, 4, w});
    const std::uint32_t directorySize = 2 + 12 * (static_cast<std::uint32_t>(widths.size()) + 8) + 4;
    const std::uint32_t dataAt = 8 + directorySize;
    entries.insert(entries.end(), {{257, 4, height}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1}, {273, 4, dataAt},
                                   {277, 3, 1}, {278, 4, height}, {279, 4, bytes}});
    std::string out = "II";
    Put(out, 42, 2);
    Put(out, 8, 4);
    Put(out, entries.size(), 2);
    for (const Entry& e : entries) {
        Put(out, e.tag, 2);
        Put(out, e.type, 2);
        Put(out, 1, 4);
        Put(out, e.value, e.type == 3 ? 2 : 4);
        if (e.type == 3) Put(out, 0, 2);
    }
    Put(out, 0, 4);
    if (withData) out += std::string(bytes, '\x80');
    return out;
}

// A JPEG frame header (SOF0) of one component.
std::string JpegFrame(std::uint32_t width, std::uint32_t height) {
    std::string out = "\xFF\xC0";
    Put(out, 11, 2, true);
    out += '\x08';
    Put(out, height, 2, true);
    Put(out, width, 2, true);
    out += std::string("\x01\x01\x11\x00", 4);
    return out;
}

// A stuffed FF 00 after the start of image, then an APP15 segment with a 1 x 1 frame inside
// where a walk that takes 00 for a marker lands, then the real 20000 x 20000 frame.
std::string JpegWithAHiddenFrame() {
    std::string out = "\xFF\xD8";
    out += std::string("\xFF\x00", 2);
    out += "\xFF\xEF";
    Put(out, 65535, 2, true);  // the segment runs from its length field to 6 + 65535
    const std::size_t hiddenAt = 4 + 0xFFEF;  // where "FF 00" read as a marker of length FFEF ends
    out += std::string(hiddenAt - out.size(), '\0');
    out += JpegFrame(1, 1);
    out += std::string(6 + 65535 - out.size(), '\0');
    out += JpegFrame(20000, 20000);
    out += "\xFF\xDA";
    Put(out, 8, 2, true);
    out += std::string("\x01\x01\x00\x00\x3F\x00", 6);
    out += std::string(64, '\0');
    out += "\xFF\xD9";
    return out;
}

// A picture of the program's own writing, in memory.
std::string Encoded(int width, int height, wxBitmapType type) {
    qcanvas::AddImageHandlers();
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetRGB(x, y, 200, x % 256, y % 256);
    if (type == wxBITMAP_TYPE_JPEG) image.SetOption(wxIMAGE_OPTION_QUALITY, 100);
    if (type == wxBITMAP_TYPE_GIF) {  // as the program writes one: reduced to a palette
        const TempFolder folder;
        const std::string file = (folder / "a.gif").string();
        EXPECT_TRUE(qrender::WriteRasterFile(image, file, qrender::RasterFormat::Gif));
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A real JPEG with two stray bytes between its start of image and its first segment: libjpeg
// skips them with a warning and decodes the picture.
std::string JpegWithStrayBytes() {
    std::string bytes = Encoded(203, 117, wxBITMAP_TYPE_JPEG);
    bytes.insert(2, std::string("\x12\x34", 2));
    return bytes;
}

// A GIF of the program's own writing with a stray byte before its first block, which wx's
// decoder steps over as it reads the blocks.
std::string GifWithAStrayByte() {
    std::string bytes = Encoded(23, 11, wxBITMAP_TYPE_GIF);
    const auto flags = static_cast<unsigned char>(bytes[10]);
    return bytes.insert(13 + ((flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0u), 1, '\x01');
}

// A GIF frame descriptor of `width` x `height` and an empty picture (code size 8, no data).
std::string GifFrame(std::uint32_t width, std::uint32_t height) {
    std::string out = ",";
    Put(out, 0, 4);
    Put(out, width, 2);
    Put(out, height, 2);
    out += std::string("\x00\x08\x00", 3);
    return out;
}

// An animated GIF of two frames of 10000 x 10000: each within the limit, both above it.
std::string GifOfTwoLargeFrames() {
    std::string out = "GIF89a";
    Put(out, 10000, 2);
    Put(out, 10000, 2);
    out += std::string("\x00\x00\x00", 3);
    out += GifFrame(10000, 10000) + GifFrame(10000, 10000) + ";";
    return out;
}

// A GIF87a of one real 10 x 10 frame and, after it, the descriptor of a 20000 x 20000 one: a
// GIF87a's decoder keeps its first frame only.
std::string Gif87aWithALaterHugeFrame() {
    std::string bytes = Encoded(10, 10, wxBITMAP_TYPE_GIF);
    bytes.replace(3, 3, "87a");
    bytes.insert(bytes.rfind(';'), GifFrame(20000, 20000));
    return bytes;
}

// A BMP whose width wx's decoder refuses (above 32767).
std::string BmpTooWideForItsDecoder() { return qtest::Bmp24Headers(54 + 40000 * 3 + 4, 40000, 1); }

// A GIF89a of one 16 x 16 frame, its LZW code size `codeSize`, its data `data` (sub-blocks).
std::string GifOfOneFrame(char codeSize, const std::string& data) {
    std::string out = "GIF89a";
    Put(out, 16, 2);
    Put(out, 16, 2);
    out += std::string("\x00\x00\x00", 3);
    out += ",";
    Put(out, 0, 4);
    Put(out, 16, 2);
    Put(out, 16, 2);
    out += '\0';
    out += codeSize;
    return out + data;
}

// A true-colour PCX 300 pixels wide whose scan lines are 2 bytes long.
std::string PcxWithShortScanLines() {
    std::string out(128, '\0');
    out[0] = 10;
    out[1] = 5;
    out[2] = 1;
    out[3] = 8;
    out[8] = static_cast<char>(299 & 0xFF);
    out[9] = static_cast<char>(299 >> 8);
    out[10] = 1;
    out[65] = 3;
    out[66] = 2;
    return out + std::string(64, '\x01');
}

// A real JPEG with 200 APP2 segments of 64 KB (13 MB, as a large colour profile is split)
// between its start of image and its frame.
std::string JpegWithMuchMetadata() {
    std::string bytes = Encoded(203, 117, wxBITMAP_TYPE_JPEG);
    std::string segments;
    for (int i = 0; i < 200; ++i) {
        segments += "\xFF\xE2";
        Put(segments, 65535, 2, true);
        segments.append(65533, static_cast<char>(i));
    }
    return bytes.insert(2, segments);
}

// A real PNG with `chunks` before its pixels.
std::string PngWithChunksBeforeItsPixels(const std::string& chunks) {
    std::string bytes = Encoded(31, 17, wxBITMAP_TYPE_PNG);
    return bytes.insert(bytes.find("IDAT") - 4, chunks);
}

// A real PNG with a private chunk of 10 MB before its pixels.
std::string PngWithALargeChunk() {
    return PngWithChunksBeforeItsPixels(qtest::PngChunkOf("quAd", std::string(10u << 20, '\x5A')));
}

// A real PNG with texts before its pixels: a compressed one, an international one compressed
// and one not, each of a megabyte once inflated.
std::string PngWithTexts() {
    const std::string text = std::string(1u << 20, 'x');
    const std::string deflated = qtest::Deflated(text);
    return PngWithChunksBeforeItsPixels(qtest::PngChunkOf("zTXt", std::string("Comment\0\0", 9) + deflated) +
                                        qtest::PngChunkOf("iTXt", std::string("Comment\0\1\0it\0Commento\0", 22) +
                                                                      deflated) +
                                        qtest::PngChunkOf("iTXt", std::string("Title\0\0\0\0\0", 10) + text));
}

struct Loads {
    std::uint64_t width, height;
};
struct RefusedAsTooLarge {
    std::string reason;  // the end of the message, after "non è stata caricata: "
};
// Not a picture the decoder reads (wx's decoder refuses it too): nothing loaded, and the reason.
struct RefusedByItsDecoder {
    std::string reason;
};
// A header that wx's decoder would read out of its buffers on: refused as a damaged file is,
// the decoder never called.
struct RefusedBeforeItsDecoder {};
using Outcome = std::variant<Loads, RefusedAsTooLarge, RefusedByItsDecoder, RefusedBeforeItsDecoder>;

struct CraftedPicture {
    const char* name;
    std::string (*bytes)();
    Outcome outcome;
};

const CraftedPicture kCrafted[] = {
    {"tiff-width-named-twice-huge.tif", [] { return TiffNamingWidths({20000, 1}, 20000, false); },
     RefusedAsTooLarge{"troppo grande (20000 × 20000 pixel, al massimo 100 milioni di pixel)"}},
    {"tiff-width-named-twice.tif", [] { return TiffNamingWidths({300, 1}, 2, true); }, Loads{300, 2}},
    {"jpeg-hidden-frame.jpg", JpegWithAHiddenFrame,
     RefusedAsTooLarge{"troppo grande (20000 × 20000 pixel, al massimo 100 milioni di pixel)"}},
    {"jpeg-stray-bytes.jpg", JpegWithStrayBytes, Loads{203, 117}},
    {"gif-two-large-frames.gif", GifOfTwoLargeFrames,
     RefusedAsTooLarge{"troppo grande (2 fotogrammi, 200000000 pixel in tutto, al massimo 100 milioni di pixel)"}},
    {"gif87a-later-huge-frame.gif", Gif87aWithALaterHugeFrame, Loads{10, 10}},
    {"gif-stray-byte.gif", GifWithAStrayByte, Loads{23, 11}},
    {"bmp-too-wide-for-its-decoder.bmp", BmpTooWideForItsDecoder, RefusedByItsDecoder{kUnsupported}},
    {"png.png", [] { return Encoded(31, 17, wxBITMAP_TYPE_PNG); }, Loads{31, 17}},
    {"jpeg-much-metadata.jpg", JpegWithMuchMetadata, Loads{203, 117}},
    {"png-large-chunk.png", PngWithALargeChunk, Loads{31, 17}},
    {"png-texts.png", PngWithTexts, Loads{31, 17}},
    {"gif-code-size-12.gif", [] { return GifOfOneFrame(12, std::string("\x01\x00\x00;", 4)); },
     RefusedBeforeItsDecoder{}},
    {"gif-cut-in-its-frame.gif", [] { return GifOfOneFrame(2, ""); }, RefusedBeforeItsDecoder{}},
    {"pcx-short-scan-lines.pcx", PcxWithShortScanLines, RefusedBeforeItsDecoder{}},
    // A PCX of its header alone has no pixels to read; one cut short after a byte of them loads,
    // the rest as wx's decoder makes it.
    {"pcx-header-alone.pcx", [] { return Encoded(31, 17, wxBITMAP_TYPE_PCX).substr(0, 128); },
     RefusedBeforeItsDecoder{}},
    {"pcx-cut-after-a-byte-of-pixels.pcx", [] { return Encoded(31, 17, wxBITMAP_TYPE_PCX).substr(0, 129); },
     Loads{31, 17}},
};

// Each crafted picture is loaded at the size its decoder gives it, or refused before it is
// decoded with the size the decoder would have held, or refused by its decoder at its header.
TEST_F(PictureLoadFiles, ACraftedPictureIsCheckedAtTheSizeItsDecoderHolds) {
    for (const CraftedPicture& c : kCrafted) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.bytes();
        const fs::path file = tmp_ / c.name;
        std::ofstream(file, std::ios::binary) << bytes;
        auto dial = DialNaming(file);
        std::string refusal;
        const bool loaded = qrender::LoadDialPicture(*dial, &refusal);
        if (const auto* loads = std::get_if<Loads>(&c.outcome)) {
            ASSERT_TRUE(loaded) << refusal;
            EXPECT_EQ(static_cast<std::uint64_t>(dial->BackgroundImage.Width), loads->width);
            EXPECT_EQ(static_cast<std::uint64_t>(dial->BackgroundImage.Height), loads->height);
            EXPECT_EQ(CheckPictureDecodesAtItsHeaderSize(tmp_ / "again", bytes, {}), qrender::DecodeResult::Loaded);
        } else if (const auto* tooLarge = std::get_if<RefusedAsTooLarge>(&c.outcome)) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(refusal, "L'immagine di sfondo \"" + file.string() + "\" non è stata caricata: " +
                                   tooLarge->reason + ".");
        } else if (std::holds_alternative<RefusedBeforeItsDecoder>(c.outcome)) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(refusal, "L'immagine di sfondo \"" + file.string() + "\" non è stata caricata: " + kDamaged + ".");
            std::istringstream in(bytes);
            EXPECT_FALSE(qrender::ReadPictureHeader(in).has_value());
        } else {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(refusal, "L'immagine di sfondo \"" + file.string() + "\" non è stata caricata: " +
                                   std::get<RefusedByItsDecoder>(c.outcome).reason + ".");
            wxLogNull quiet;
            wxMemoryInputStream in(bytes.data(), bytes.size());
            wxImage image;
            EXPECT_FALSE(image.LoadFile(in));
        }
        if (!loaded) {
            EXPECT_TRUE(dial->BackgroundImage.IsEmpty());
        }
        CheckPictureHeaderBytes(bytes);
    }
}

// An animated GIF as wx writes one (a looping extension, and before each frame a comment and a
// graphic control extension) has every frame counted, and loads.
TEST_F(PictureLoadFiles, AnAnimatedGifHasEveryFrameCounted) {
    const unsigned char levels[] = {0, 255};
    const wxPalette palette(2, levels, levels, levels);
    wxImageArray frames;
    for (int i = 0; i < 3; ++i) {
        wxImage frame(40, 30);
        frame.SetRGB(wxRect(0, 0, 10 * (i + 1), 30), 255, 255, 255);
        frame.SetPalette(palette);
        frame.SetOption(wxIMAGE_OPTION_GIF_COMMENT, "frame");
        frames.Add(frame);
    }
    wxMemoryOutputStream out;
    wxGIFHandler gif;
    ASSERT_TRUE(gif.SaveAnimation(frames, &out, false, 100));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    std::istringstream in(bytes);
    const auto header = qrender::ReadPictureHeader(in);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->frames, 3u);
    EXPECT_EQ(header->pixels, 3u * 40 * 30);
    const fs::path file = tmp_ / "animated.gif";
    std::ofstream(file, std::ios::binary) << bytes;
    auto dial = DialNaming(file);
    std::string refusal;
    ASSERT_TRUE(qrender::LoadDialPicture(*dial, &refusal)) << refusal;
    EXPECT_EQ(dial->BackgroundImage.Width, 40);
}

// wx's log, gathered.
class GatheringLog : public wxLog {
public:
    std::string text;

protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override {
        text += message.utf8_string() + "\n";
    }
};

// A JPEG with stray bytes between its segments, which libjpeg decodes, is loaded; libjpeg's
// warning goes to wx's log (at its verbose level), none to stderr.
TEST_F(PictureLoadFiles, AJpegWithStrayBytesLoadsAndItsWarningIsLogged) {
    const fs::path file = tmp_ / "stray.jpg";
    std::ofstream(file, std::ios::binary) << JpegWithStrayBytes();
    auto* log = new GatheringLog;
    wxLog* previous = wxLog::SetActiveTarget(log);
    const bool wasVerbose = wxLog::GetVerbose();
    wxLog::SetVerbose(true);
    auto dial = DialNaming(file);
    std::string refusal;
    ::testing::internal::CaptureStderr();
    const bool loaded = qrender::LoadDialPicture(*dial, &refusal);
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    wxLog::SetVerbose(wasVerbose);
    wxLog::SetActiveTarget(previous);
    const std::string logged = log->text;
    delete log;
    EXPECT_TRUE(loaded);
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(stderrText, "");
    EXPECT_EQ(logged, file.string() + ": Corrupt JPEG data: 2 extraneous bytes before marker 0xe0\n");
}

// A picture switched off, or one whose reference points give no scale (switched off then),
// keeps none of its pixels.
TEST_F(PictureLoadFiles, APictureNotShownKeepsNoPixels) {
    const fs::path file = tmp_ / "wall.png";
    std::ofstream(file, std::ios::binary) << Encoded(400, 300, wxBITMAP_TYPE_PNG);
    const struct {
        const char* name;
        int activate;
        int p2x;
    } cases[] = {{"switched off", 0, 100}, {"no scale", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dial = DialNaming(file);
        dial->ActivateImage = c.activate;
        dial->P1 = {0, 0};
        dial->P2 = {c.p2x, 0};
        dial->P1P2 = 10;
        qrender::LoadBackgroundPicture(*dial);
        EXPECT_EQ(dial->ActivateImage, 0);
        EXPECT_TRUE(dial->BackgroundImage.IsEmpty());
        EXPECT_EQ(dial->BackgroundImage.Rgba.capacity(), 0u);
    }
    // Shown, it keeps them.
    auto dial = DialNaming(file);
    dial->P1 = {0, 0};
    dial->P2 = {100, 0};
    dial->P1P2 = 10;
    EXPECT_TRUE(qrender::LoadBackgroundPicture(*dial).has_value());
    EXPECT_EQ(dial->BackgroundImage.Width, 400);
}

// Pictures of every format the program writes are read at their size and loaded whole.
TEST_F(PictureLoadFiles, AnOrdinaryPictureOfEveryFormatLoads) {
    wxImage image(203, 117);
    for (int y = 0; y < 117; ++y)
        for (int x = 0; x < 203; ++x) image.SetRGB(x, y, 200, x % 256, y % 256);
    for (const char* name : {"a.jpg", "a.gif", "a.png", "a.bmp", "a.tif", "a.pcx"}) {
        SCOPED_TRACE(name);
        const auto target = qrender::ResolveRasterTarget((tmp_ / name).string(), 0);
        ASSERT_TRUE(target && qrender::WriteRasterFile(image, target->path, target->format));
        std::ifstream in(target->path, std::ios::binary);
        const auto header = qrender::ReadPictureHeader(in);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->width, 203u);
        EXPECT_EQ(header->height, 117u);
        auto dial = DialNaming(target->path);
        std::string refusal;
        ASSERT_TRUE(qrender::LoadDialPicture(*dial, &refusal));
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(dial->BackgroundImage.Width, 203);
        EXPECT_EQ(dial->BackgroundImage.Height, 117);
        EXPECT_NEAR(dial->BackgroundImage.Rgba[0], 200, 8);
    }
    // Not a picture, though some begin as a BMP, a TIFF or a PCX may: nothing loaded, nothing to say.
    for (const char* text : {"not a picture", "BMW and other cars", "II. The second part", "MM, yes", "\nA line"}) {
        SCOPED_TRACE(text);
        std::ofstream(tmp_ / "text.png") << text << std::string(200, '.');
        auto dial = DialNaming(tmp_ / "text.png");
        std::string refusal;
        EXPECT_FALSE(qrender::LoadDialPicture(*dial, &refusal));
        EXPECT_EQ(refusal, "");
    }
}

// A file of 4 GiB that holds `pieces` at their offsets and zeros elsewhere, as a sparse file
// reads, counting the bytes it hands out.
class SparseFile : public std::streambuf {
public:
    explicit SparseFile(std::vector<std::pair<std::uint64_t, std::string>> pieces) : pieces_(std::move(pieces)) {}
    std::uint64_t handedOut = 0;

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        start_ += static_cast<std::uint64_t>(gptr() - eback());
        if (start_ >= kSize) return traits_type::eof();
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(window_.size(), kSize - start_));
        std::fill(window_.begin(), window_.end(), '\0');
        for (const auto& [at, bytes] : pieces_) {
            const std::uint64_t from = std::max(at, start_), to = std::min(at + bytes.size(), start_ + n);
            if (from < to) std::copy_n(bytes.data() + (from - at), to - from, window_.data() + (from - start_));
        }
        handedOut += n;
        setg(window_.data(), window_.data(), window_.data() + n);
        return traits_type::to_int_type(*gptr());
    }
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override {
        if (from == std::ios_base::cur) offset += static_cast<off_type>(start_) + (gptr() - eback());
        if (from == std::ios_base::end) offset += static_cast<off_type>(kSize);
        return seekpos(pos_type(offset), which);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode) override {
        const off_type at = position;
        if (at < 0) return pos_type(off_type(-1));
        const auto to = static_cast<std::uint64_t>(at);
        if (to >= start_ && to < start_ + static_cast<std::uint64_t>(egptr() - eback())) {
            setg(eback(), eback() + (to - start_), egptr());
        } else {
            start_ = to;
            setg(window_.data(), window_.data(), window_.data());
        }
        return position;
    }

private:
    static constexpr std::uint64_t kSize = std::uint64_t{4} << 30;
    std::vector<std::pair<std::uint64_t, std::string>> pieces_;
    std::uint64_t start_ = 0;
    std::vector<char> window_ = std::vector<char>(1 << 16);
};

// A TIFF of 100 x 100 grey pixels whose first directory has, besides, a tag of 2 GB of bytes
// that no program reads.
std::string TiffWithAHugeTag() {
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    const Entry entries[] = {{256, 4, 1, 100}, {257, 4, 1, 100}, {258, 3, 1, 8},     {262, 3, 1, 1},
                             {273, 4, 1, 0},   {277, 3, 1, 1},   {278, 4, 1, 100},   {279, 4, 1, 10000},
                             {40000, 1, 0x7FFFFF00, 4096}};
    std::string out = "II";
    Put(out, 42, 2);
    Put(out, 8, 4);
    Put(out, sizeof entries / sizeof entries[0], 2);
    for (const Entry& e : entries) {
        Put(out, e.tag, 2);
        Put(out, e.type, 2);
        Put(out, e.count, 4);
        Put(out, e.value, e.type == 3 ? 2 : 4);
        if (e.type == 3) Put(out, 0, 2);
    }
    Put(out, 0, 4);
    return out;
}

// A header is read within a bound of bytes, however the file goes on: a signature followed by
// gigabytes of zeros, a header that names gigabytes of data before the picture's size, a GIF's
// extension of millions of one-byte sub-blocks (a step of the walk for every two bytes).
TEST(PictureHeader, IsReadWithinABoundOfBytes) {
    const std::string gifScreen("GIF89a\x64\x00\x64\x00\x00\x00\x00", 13);
    std::string png = "\x89PNG\r\n\x1A\n";
    Put(png, 0x7FFFFFFF, 4, true);
    png += "abCd";
    std::string subBlocks = gifScreen + "\x21\xFE";
    for (int i = 0; i < 17 << 20; ++i) subBlocks += std::string("\x01\x41", 2);
    using qrender::HeaderRefusal;
    const struct {
        const char* name;
        std::vector<std::pair<std::uint64_t, std::string>> pieces;
        std::optional<HeaderRefusal> refused;  // nullopt: read, 100 pixels wide
    } cases[] = {
        {"a GIF's screen, then zeros", {{0, gifScreen}}, HeaderRefusal::Damaged},
        {"a JPEG's start of image, then zeros", {{0, "\xFF\xD8"}}, HeaderRefusal::Damaged},
        {"a PNG's chunk of 2 GB", {{0, png}}, HeaderRefusal::Damaged},
        {"a TIFF's tag of 2 GB, passed over", {{0, TiffWithAHugeTag()}}, {}},
        {"a GIF's sub-blocks of a byte", {{0, subBlocks}}, HeaderRefusal::TooCostly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SparseFile file(c.pieces);
        std::istream in(&file);
        auto refused = HeaderRefusal::NoPicture;
        const auto header = qrender::ReadPictureHeader(in, &refused);
        EXPECT_LT(file.handedOut, 48u << 20);
        ASSERT_EQ(header.has_value(), !c.refused.has_value());
        if (header) {
            EXPECT_EQ(header->width, 100u);
        } else {
            EXPECT_EQ(refused, *c.refused);
        }
    }
}

// A picture within the limit that the memory left cannot hold is refused as one too large:
// with the reason, the program going on.
TEST_F(PictureLoadFiles, APictureTheMemoryCannotHoldIsRefused) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory leaves no room for a limit on the address space";
#else
    wxImage image(6000, 4000);
    image.SetRGB(wxRect(0, 0, 6000, 4000), 90, 90, 90);
    const fs::path file = tmp_ / "wall.png";
    ASSERT_TRUE(qrender::WriteRasterFile(image, file.string(), qrender::RasterFormat::Png));
    image.Destroy();
    const auto answer = qtest::InChild(
        [] {
            // The address space in use now and 64 MB more: far less than the picture's 96 MB.
            std::ifstream status("/proc/self/statm");
            unsigned long pages = 0;
            status >> pages;
            const rlim_t bytes = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (64u << 20);
            const rlimit limit{bytes, bytes};
            return ::setrlimit(RLIMIT_AS, &limit) == 0;
        },
        [&] {
            auto dial = DialNaming(file);
            std::string refusal;
            const bool loaded = qrender::LoadDialPicture(*dial, &refusal);
            return std::string(loaded ? "loaded" : "refused") + ": " + refusal;
        });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "refused: L'immagine di sfondo \"" + file.string() +
                           "\" non è stata caricata: memoria insufficiente.");
#endif
}

// The project seed that names a huge picture opens without it: the picture is switched off and
// the reason is given.
TEST_F(PictureLoadFiles, AProjectNamingAHugePictureOpensWithoutIt) {
    ProjectDocument doc({});
    ASSERT_TRUE(doc.Open(fs::path(QUADRELIO_QDL_SEEDS) / "huge-picture.qdl").ok);
    DialData& dial = doc.Dial();
    EXPECT_EQ(dial.ImageFile, "huge-picture.png");
    EXPECT_EQ(dial.ActivateImage, 1);
    dial.ImageFile = (fs::path(QUADRELIO_PICTURE_SEEDS) / "png-24000x24000.png").string();
    std::string refusal;
    EXPECT_FALSE(qrender::LoadBackgroundPicture(dial, qrender::LoadDialPicture, &refusal).has_value());
    EXPECT_EQ(dial.ActivateImage, 0);
    EXPECT_NE(refusal.find("troppo grande (24000 × 24000 pixel"), std::string::npos) << refusal;
}

// qtool's snapshot shows the background picture as the window's does: a red picture placed over
// the right part of the drawing window is there in the file.
TEST_F(PictureLoadFiles, QtoolsSnapshotShowsTheBackgroundPicture) {
    wxImage red(300, 300);
    red.SetRGB(wxRect(0, 0, 300, 300), 255, 0, 0);
    ASSERT_TRUE(qrender::WriteRasterFile(red, (tmp_ / "red.png").string(), qrender::RasterFormat::Png));
    auto reds = [&](int activate) {
        ProjectDocument doc({});
        doc.NewDocument();
        DialData& dial = doc.Dial();
        dial.ImageFile = (tmp_ / "red.png").string();
        dial.ActivateImage = activate;
        dial.P1 = {0, 0};
        dial.P2 = {100, 0};
        dial.P1P2 = 100;  // a pixel per dial unit: the picture from the origin to the right and up
        dial.ParametersDefined = 1;
        const fs::path project = tmp_ / "red.qdl";
        EXPECT_TRUE(doc.Save(project).ok);
        fs::create_directories(tmp_ / "shots");
        const auto run = qtooltest::RunQtool("snapshot", {project.string(), (tmp_ / "shots").string(), "12", "0", "0",
                                                          "21", "6", "2026"});
        EXPECT_EQ(run.status, 0);
        wxImage shot;
        EXPECT_TRUE(shot.LoadFile(wxString::FromUTF8(run.out.substr(0, run.out.find('\n')))));
        fs::remove_all(tmp_ / "shots");
        int count = 0;
        for (int y = 0; y < shot.GetHeight(); ++y)
            for (int x = 0; x < shot.GetWidth(); ++x)
                count += shot.GetRed(x, y) > 200 && shot.GetGreen(x, y) < 60 && shot.GetBlue(x, y) < 60;
        return count;
    };
    EXPECT_GT(reds(1), 100000);
    EXPECT_EQ(reds(0), 0);
}

}  // namespace
