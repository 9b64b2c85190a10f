#include "render/bitmap/PictureHeader.h"

#include <array>
#include <cstring>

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

std::uint64_t Be(const Bytes* p, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | p[i];
    return v;
}

PictureHeader Sized(PictureFormat format, std::uint64_t width, std::uint64_t height) {
    return PictureHeader{format, width, height, width * height};
}

// PNG: the IHDR chunk follows the signature, width and height big-endian.
std::optional<PictureHeader> Png(std::istream& in) {
    Bytes h[24];
    if (!ReadAt(in, 0, h, sizeof h) || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    return Sized(PictureFormat::Png, Be(h + 16, 4), Be(h + 20, 4));
}

// JPEG: the first start-of-frame marker (C0..CF but C4, C8 and CC) carries height and width.
std::optional<PictureHeader> Jpeg(std::istream& in) {
    std::uint64_t at = 2;
    for (;;) {
        Bytes m[2];
        if (!ReadAt(in, at, m, 2) || m[0] != 0xFF) return std::nullopt;
        if (m[1] == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (m[1] == 0x01 || (m[1] >= 0xD0 && m[1] <= 0xD7)) continue;  // markers without a length
        if (m[1] == 0xD9 || m[1] == 0xDA) return std::nullopt;         // no frame before the data
        Bytes segment[7];
        if (!ReadAt(in, at, segment, 2)) return std::nullopt;
        const std::uint64_t length = Be(segment, 2);
        if (length < 2) return std::nullopt;
        if (m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC) {
            if (length < 7 || !ReadAt(in, at, segment, 7)) return std::nullopt;
            return Sized(PictureFormat::Jpeg, Be(segment + 5, 2), Be(segment + 3, 2));
        }
        at += length;
    }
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

// GIF: the decoder keeps every frame, each at its own size; the picture is the first frame.
std::optional<PictureHeader> Gif(std::istream& in) {
    Bytes screen[13];
    if (!ReadAt(in, 0, screen, sizeof screen)) return std::nullopt;
    std::uint64_t at = 13;
    if (screen[10] & 0x80) at += 3u << ((screen[10] & 7) + 1);
    PictureHeader header{PictureFormat::Gif, 0, 0, 0};
    bool first = true;
    for (;;) {
        Bytes block;
        if (!ReadAt(in, at, &block, 1)) break;  // a cut file: the frames so far
        ++at;
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {       // extension: its label, then sub-blocks
            ++at;
            if (!SkipSubBlocks(in, at)) break;
            continue;
        }
        if (block != 0x2C) break;  // the decoder stops here too
        Bytes d[9];
        if (!ReadAt(in, at, d, sizeof d)) break;
        at += 9;
        const std::uint64_t w = Le(d + 4, 2), h = Le(d + 6, 2);
        if (first) {
            header.width = w;
            header.height = h;
            first = false;
        }
        header.pixels += w * h;
        if (d[8] & 0x80) at += 3u << ((d[8] & 7) + 1);
        ++at;  // the LZW code size
        if (!SkipSubBlocks(in, at)) break;
    }
    if (first) return std::nullopt;
    return header;
}

// BMP: a core header (12 bytes) has 16-bit sizes, every later one 32-bit, the height negative
// for a picture stored top down.
std::optional<PictureHeader> Bmp(std::istream& in) {
    Bytes h[26];
    if (!ReadAt(in, 0, h, 18)) return std::nullopt;
    const std::uint64_t infoSize = Le(h + 14, 4);
    if (infoSize == 12) {
        if (!ReadAt(in, 0, h, 22)) return std::nullopt;
        return Sized(PictureFormat::Bmp, Le(h + 18, 2), Le(h + 20, 2));
    }
    if (!ReadAt(in, 0, h, 26)) return std::nullopt;
    auto magnitude = [](std::uint64_t v) {
        const auto s = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return s < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(s)) : static_cast<std::uint64_t>(s);
    };
    return Sized(PictureFormat::Bmp, magnitude(Le(h + 18, 4)), magnitude(Le(h + 22, 4)));
}

// TIFF (and BigTIFF): the ImageWidth and ImageLength entries of the first directory, the one
// the decoder loads.
std::optional<PictureHeader> Tiff(std::istream& in) {
    Bytes h[16];
    if (!ReadAt(in, 0, h, 8)) return std::nullopt;
    const bool little = h[0] == 'I';
    auto num = [little](const Bytes* p, int n) { return little ? Le(p, n) : Be(p, n); };
    const std::uint64_t version = num(h + 2, 2);
    const bool big = version == 43;
    if (version != 42 && !big) return std::nullopt;
    std::uint64_t directory = num(h + 4, 4);
    if (big) {
        if (!ReadAt(in, 0, h, 16)) return std::nullopt;
        directory = num(h + 8, 8);
    }
    Bytes c[8];
    if (!ReadAt(in, directory, c, big ? 8 : 2)) return std::nullopt;
    const std::uint64_t entries = num(c, big ? 8 : 2);
    const std::size_t entrySize = big ? 20 : 12;
    std::optional<std::uint64_t> width, height;
    for (std::uint64_t i = 0; i < entries && !(width && height); ++i) {
        Bytes e[20];
        if (!ReadAt(in, directory + (big ? 8 : 2) + i * entrySize, e, entrySize)) return std::nullopt;
        const std::uint64_t tag = num(e, 2), type = num(e + 2, 2);
        const Bytes* value = e + (big ? 12 : 8);
        std::optional<std::uint64_t> v;
        if (type == 3) v = num(value, 2);                    // SHORT
        else if (type == 4) v = num(value, 4);               // LONG
        else if (type == 16 && big) v = num(value, 8);       // LONG8
        if (tag == 256) width = v;
        else if (tag == 257) height = v;
    }
    if (!width || !height) return std::nullopt;
    return Sized(PictureFormat::Tiff, *width, *height);
}

// PCX: the window's corners, inclusive.
std::optional<PictureHeader> Pcx(std::istream& in) {
    Bytes h[12];
    if (!ReadAt(in, 0, h, sizeof h)) return std::nullopt;
    const auto xMin = static_cast<std::int64_t>(Le(h + 4, 2)), yMin = static_cast<std::int64_t>(Le(h + 6, 2));
    const auto xMax = static_cast<std::int64_t>(Le(h + 8, 2)), yMax = static_cast<std::int64_t>(Le(h + 10, 2));
    if (xMax < xMin || yMax < yMin) return std::nullopt;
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
