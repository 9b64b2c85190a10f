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
// pixels: 3 s and 47 s more for a picture of the largest size, three and a half times what the
// slowest honest kind of that size took on a machine with three times as many busy processes
// as cores (a 16-bit RGBA PNG of 100 million pixels, 14 s; a PNG of 8 bits, 3 to 5 s): a file
// that makes its decoder work far longer than its size needs (a progressive JPEG repeating its
// scans) is stopped there. The deadline, four times that and 20 s, ends a decoder that waits
// rather than works; it is that generous because a machine busy with other work shares its
// cores with the decoder (that PNG took 78 s by the clock there), whose processor time, not
// the clock's, is the guard against a costly file. A decoder the deadline ends has run out of
// time, which says nothing of its file.
struct DecodeLimits {
    std::uint64_t maxPixels = kMaxPicturePixels;  // the picture's at most
    unsigned cpuSeconds = 0;                      // the decoder's processor time; 0: by the pixels
    std::chrono::milliseconds deadline{0};        // the time the decoding may take in all; 0: by the time
};

enum class DecodeResult {
    Loaded,
    Damaged,       // the decoder refused the file, crashed on it or answered nonsense
    TooCostly,     // the decoder needed more processor time or memory than its limits let it have
    OutOfTime,     // the deadline came first: the decoder waited, or the machine gave it too little time
    OutOfMemory,   // this process has no room for the picture, or gave its decoder too little to decode it
    NoDecoder,     // the decoder program could not be started
};

// Decodes `file`, whose header `header` read, into `picture` (emptied first; left empty unless
// Loaded, and then holding the header's size in Width, Height and Rgba; its ImageType is the
// caller's to set). This process takes room for the pixels only as the decoder hands them
// over, never by what the header claims before. `whileWaiting`, when given, is called every few
// tens of milliseconds while the decoder works and its pixels come (a window's painting).
DecodeResult DecodeInItsOwnProcess(const std::filesystem::path& file, const PictureHeader& header,
                                   DialPicture& picture, const DecodeLimits& limits = {},
                                   const std::function<void()>& whileWaiting = {});

// The decoder program this process uses from now on, in place of the one beside the program.
void UsePictureDecoder(const std::filesystem::path& program);

// The decoder program: the one UsePictureDecoder last named, else (none, or an empty path) the
// one beside the running program, whether it is there or not. The build tree's programs other
// than quadrelio name theirs (render/CMakeLists.txt).
std::filesystem::path PictureDecoderProgram();

}  // namespace qrender
