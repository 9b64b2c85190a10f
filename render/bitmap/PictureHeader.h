#pragma once
// The format and size of a background picture read from its header, before it is decoded: a
// file of a few hundred bytes can claim billions of pixels, which the decoder would allocate.
// The six formats a project's picture may have (JPEG, PNG, TIFF, GIF, PCX, BMP) are told apart
// by their first bytes as the decoders tell them; the size is read as each decoder will read
// it. No wx; reads through a stream, never more than the header needs (a GIF's blocks are
// walked, not read, to count the pixels of every frame its decoder keeps).
#include <cstdint>
#include <istream>
#include <optional>

namespace qrender {

enum class PictureFormat { Jpeg, Png, Gif, Bmp, Tiff, Pcx };

struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    std::uint64_t width = 0;   // the picture's, as it is loaded (a GIF's first frame)
    std::uint64_t height = 0;
    std::uint64_t pixels = 0;  // what the decoder holds at once (a GIF: all its frames)
};

// The most pixels a background picture may have: a photograph of a wall at any camera's
// resolution fits, and it takes about a gigabyte in memory as the program keeps it.
inline constexpr std::uint64_t kMaxPicturePixels = 100'000'000;

// The header of the picture `in` holds from its start; nullopt when it is none of the six
// formats or its header is cut short (the decoder would refuse it too).
std::optional<PictureHeader> ReadPictureHeader(std::istream& in);

}  // namespace qrender
