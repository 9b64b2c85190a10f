#pragma once
// The format and size of a background picture read from its header, before it is decoded: a
// file of a few hundred bytes can claim billions of pixels, which the decoder would allocate.
// The six formats a project's picture may have (JPEG, PNG, TIFF, GIF, PCX, BMP) are told apart
// by their first bytes as the decoders tell them. The size is the one the decoder will hold:
// JPEG, PNG and TIFF are read by the header calls of the very libraries that decode them
// (libjpeg's jpeg_read_header, libpng's png_read_info over the chunks the pixels need, libtiff's
// opening of the first directory); GIF, BMP and PCX, which wx decodes itself, are walked as its
// decoders walk them. No wx; reads through a stream, never more than the header needs (a GIF's
// blocks are walked, not read, to count the pixels of every frame its decoder keeps), and never
// more than a bound of bytes however the file goes on (a sparse file of gigabytes of zeros after
// a signature).
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace qrender {

enum class PictureFormat { Jpeg, Png, Gif, Bmp, Tiff, Pcx };

struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    std::uint64_t width = 0;   // the picture's, as it is loaded (a GIF's first frame)
    std::uint64_t height = 0;
    std::uint64_t pixels = 0;  // what the decoder holds at once (a GIF: all its frames)
    std::uint64_t frames = 1;  // a GIF's frames that the decoder keeps; 1 for the other formats
    // What the decoding library said of the header while reading it ("Corrupt JPEG data: ..."),
    // its first hundred words, for the program's log; the picture is read all the same.
    std::vector<std::string> warnings;
};

// The most pixels a background picture may have: a photograph of a wall at any camera's
// resolution fits, and it takes about a gigabyte in memory as the program keeps it.
inline constexpr std::uint64_t kMaxPicturePixels = 100'000'000;

// Why a header was refused: told apart so that only a file that is no picture at all is passed
// over in silence.
enum class HeaderRefusal {
    NoPicture,    // none of the six formats by its first bytes (or too short to tell)
    Damaged,      // one of them, but cut short, inconsistent or out of its format's ranges
    Unsupported,  // one of them, of a kind its decoder does not read (a 12-bit JPEG, a PCX of four
                  // planes, a TIFF in uncompressed tiles that libtiff misreads)
    TooCostly,    // a GIF of more blocks than a walk over them may take
};

// The header of the picture `in` holds from its start; nullopt when it is none of the six
// formats or its decoder would refuse it at its header (cut short, damaged, a size or a kind the
// decoder does not take), and then why in `refused` when it is given.
std::optional<PictureHeader> ReadPictureHeader(std::istream& in, HeaderRefusal* refused = nullptr);

}  // namespace qrender
