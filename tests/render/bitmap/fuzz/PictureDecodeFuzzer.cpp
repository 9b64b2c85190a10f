// libFuzzer target: what the background picture's size check accepts under a small budget is
// decoded by wx's decoders, which must hold it at the size the check read.
#include <wx/image.h>
#include <wx/init.h>

#include <cstddef>
#include <cstdint>

#include "tests/render/bitmap/fuzz/CheckPictureDecode.h"
#include "tests/render/bitmap/fuzz/CheckPictureHeader.h"

// wx's GIF decoder loses the frame it was decoding when the frame's data turns out damaged (a
// frame of what the budget lets through, once per such file): wx's to mend, not this target's
// to report.
extern "C" const char* __lsan_default_suppressions() { return "leak:wxGIFDecoder::LoadGIF\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = [] {
        wxInitialize();
        wxInitAllImageHandlers();
        return true;
    }();
    (void)started;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckPictureHeaderBytes(bytes);
    CheckPictureDecodesAtItsHeaderSize(bytes, 1u << 20);  // a million pixels: a few MB per frame
    return 0;
}
