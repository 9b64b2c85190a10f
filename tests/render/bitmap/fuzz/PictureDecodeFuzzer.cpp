// libFuzzer target: the background picture's size check, and what it accepts under a small
// budget decoded as the program decodes it: by the picture decoder program, in a process of its
// own under its limits. A decoder that crashes or loops on the bytes is a refusal; what must
// never happen is a picture of another size than the check read, or one left after a refusal.
// Only the size check's code (PictureHeader.cpp) guides the search: this file and the waiting
// for the decoder are compiled without coverage (decode-not-covered.txt), as the decoder's
// answer depends on the clock and the machine's load (a loop cut by its deadline or by its
// processor time), so that one commit explores the same inputs on every run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "PictureDecoderPath.h"
#include "render/bitmap/PictureProcess.h"
#include "tests/render/bitmap/fuzz/CheckPictureDecode.h"
#include "tests/render/bitmap/fuzz/CheckPictureHeader.h"

// The file the decoder program reads each input from, removed when the fuzzer ends.
struct Scratch {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("picture-fuzz-" + std::to_string(::getpid()));
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    static const bool named = (qrender::UsePictureDecoder(qrender::kPictureDecoderBuilt), true);
    (void)named;
    const std::filesystem::path& file = scratch.file;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckPictureHeaderBytes(bytes);
    // A million pixels, a second of processor time: a few MB per frame, thousands of files a minute.
    CheckPictureDecodesAtItsHeaderSize(file, bytes, {1u << 20, 1, std::chrono::milliseconds(3000)});
    return 0;
}
