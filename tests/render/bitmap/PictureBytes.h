#pragma once
// Bytes of crafted picture files, for the tests that build them.
#include <zlib.h>

#include <cstdint>
#include <string>

namespace qtest {

// Appends `value` in `bytes` bytes, the least significant first (the most when `big`).
inline void Put(std::string& out, std::uint64_t value, int bytes, bool big = false) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * (big ? bytes - 1 - i : i)) & 0xFF);
}

// A PNG chunk of `type` holding `data`: its length, its type, the data and their CRC.
inline std::string PngChunkOf(const std::string& type, const std::string& data) {
    std::string out;
    Put(out, data.size(), 4, true);
    out += type + data;
    const auto* typeAndData = reinterpret_cast<const Bytef*>(out.data() + 4);
    Put(out, ::crc32(0, typeAndData, static_cast<uInt>(type.size() + data.size())), 4, true);
    return out;
}

// `data` as a zlib stream, compressed as far as zlib goes.
inline std::string Deflated(const std::string& data) {
    uLongf size = ::compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    ::compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

// A BMP's file and information headers for `width` x `height` pixels of 24 bits, the file
// claiming `fileSize` bytes; the pixels, if any, are the caller's.
inline std::string Bmp24Headers(std::uint32_t fileSize, std::uint32_t width, std::uint32_t height) {
    std::string out = "BM";
    Put(out, fileSize, 4);
    Put(out, 0, 4);
    Put(out, 54, 4);
    Put(out, 40, 4);
    Put(out, width, 4);
    Put(out, height, 4);
    Put(out, 1, 2);
    Put(out, 24, 2);
    return out + std::string(24, '\0');
}

}  // namespace qtest
