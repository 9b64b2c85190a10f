// libFuzzer target: the background picture's header reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "tests/render/bitmap/fuzz/CheckPictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckPictureHeaderBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
