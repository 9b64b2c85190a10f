#pragma once
// What the picture decoder program (quadrelio-picture) is given and hands back. The program
// decodes one picture file in a process of its own, under limits it sets itself before it
// decodes, so that no file can crash the program that asked, hang it or take its memory.
//
//   quadrelio-picture FORMAT PIXELS CPU_SECONDS FILE
//
// FORMAT is the number of the PictureFormat the header check found, PIXELS the pixels it said
// the decoder holds (a GIF's frames, all of them), which its memory is measured by. On its standard output it
// writes a head of 16 bytes, then, when the picture was decoded, width x height RGBA pixels, row
// by row from the top, and nothing more. The reader trusts none of it: see PictureProcess.h.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "render/bitmap/PictureHeader.h"

namespace qrender {

// What became of the decoding.
enum class DecodeStatus : std::uint8_t {
    Decoded = 0,      // the pixels follow
    Refused = 1,      // the decoder refused the file
    OutOfLimit = 2,   // the decoder needed more memory than the limit lets it have
    Crashed = 3,      // the decoder crashed (a fault its own handler caught)
    OutOfMemory = 4,  // the decoder lacked memory short of the limit: the program was given less
};

inline constexpr char kPictureReplyMagic[4] = {'Q', 'P', 'X', '1'};
inline constexpr std::size_t kPictureReplyHeadSize = 16;

struct PictureReplyHead {
    DecodeStatus status = DecodeStatus::Refused;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

inline void WritePictureReplyHead(const PictureReplyHead& head, unsigned char out[kPictureReplyHeadSize]) {
    std::memset(out, 0, kPictureReplyHeadSize);
    std::memcpy(out, kPictureReplyMagic, 4);
    out[4] = static_cast<unsigned char>(head.status);
    for (int i = 0; i < 4; ++i) {
        out[8 + i] = static_cast<unsigned char>(head.width >> (8 * i));
        out[12 + i] = static_cast<unsigned char>(head.height >> (8 * i));
    }
}

// False for bytes that are no head: another magic, an unknown status, bytes set that must be 0.
inline bool ReadPictureReplyHead(const unsigned char in[kPictureReplyHeadSize], PictureReplyHead& head) {
    if (std::memcmp(in, kPictureReplyMagic, 4) != 0 || in[5] != 0 || in[6] != 0 || in[7] != 0) return false;
    if (in[4] > static_cast<unsigned char>(DecodeStatus::OutOfMemory)) return false;
    head.status = static_cast<DecodeStatus>(in[4]);
    head.width = head.height = 0;
    for (int i = 0; i < 4; ++i) {
        head.width |= static_cast<std::uint32_t>(in[8 + i]) << (8 * i);
        head.height |= static_cast<std::uint32_t>(in[12 + i]) << (8 * i);
    }
    return true;
}

// The memory the decoder program may take for a picture of `pixels`: more than wx's decoders
// hold at most while decoding an honest one, and a fixed margin for the program itself. The
// most is a progressive JPEG's: libjpeg keeps every coefficient of the picture, 2 bytes for
// each pixel of each of its components (up to 4, CMYK), beside the picture as wx keeps it (3
// bytes a pixel): 11 bytes a pixel. A 4:4:4 progressive JPEG of 100 million pixels, the largest
// picture, held 0.92 GB at its peak; the others hold 8 bytes a pixel at most (the picture and
// its alpha beside the decoding library's rows). A file whose decoding needs more than that
// for its size (a TIFF of 255 samples a pixel) is refused.
inline constexpr std::uint64_t kDecoderMarginBytes = 96ull << 20;
inline constexpr std::uint64_t DecoderDataLimit(std::uint64_t pixels) {
    return pixels * 12 + kDecoderMarginBytes;
}
// The address space beyond that: the libraries the program maps (wx and what it links).
inline constexpr std::uint64_t kDecoderMappedBytes = 1ull << 30;

}  // namespace qrender
