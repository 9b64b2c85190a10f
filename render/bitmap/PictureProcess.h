#pragma once
// A background picture decoded by the program's own decoder program (quadrelio-picture, see
// PictureReply.h) in a process of its own: whatever the file holds, the decoding ends within
// its limits, and a crash, a loop or a hunger for memory in a decoder becomes a refusal. The
// pixels go straight into the picture given. No wx.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "render/bitmap/PictureHeader.h"

struct DialPicture;

namespace qrender {

// The limits a decoding runs under. By default the processor time grows with the picture's
// pixels: 3 s and 10 s more for a picture of the largest size (an honest one of 100 million
// pixels takes about 4 s, 8 s on a loaded machine); a file that makes its decoder work far
// longer than its size needs (a progressive JPEG repeating its scans) is stopped there. The
// deadline, four times that and 20 s, ends a decoder that waits rather than works; it is that
// generous because a machine busy with other work shares its cores with the decoder, whose
// processor time, not the clock's, is the guard against a costly file.
struct DecodeLimits {
    std::uint64_t maxPixels = kMaxPicturePixels;  // the picture's, and the memory it is given
    unsigned cpuSeconds = 0;                      // the decoder's processor time; 0: by the pixels
    std::chrono::milliseconds deadline{0};        // the time the decoding may take in all; 0: by the time
};

enum class DecodeResult {
    Loaded,
    Damaged,       // the decoder refused the file, crashed on it or answered nonsense
    TooCostly,     // the decoder took more time or memory than its limits let it have
    OutOfMemory,   // this process has no room for the picture
    NoDecoder,     // the decoder program could not be started
};

// Decodes `file`, whose header `header` read, into `picture` (emptied first; left empty unless
// Loaded, and then holding the header's size in Width, Height and Rgba; its ImageType is the
// caller's to set). `whileWaiting`, when given, is called every few
// tens of milliseconds while the decoder works (a window's painting).
DecodeResult DecodeInItsOwnProcess(const std::filesystem::path& file, const PictureHeader& header,
                                   DialPicture& picture, const DecodeLimits& limits = {},
                                   const std::function<void()>& whileWaiting = {});

// The decoder program: beside the running program, else where the build made it.
std::filesystem::path PictureDecoderProgram();

// The decoder program this process uses from now on, in place of the one beside the program.
void UsePictureDecoder(const std::filesystem::path& program);

}  // namespace qrender
