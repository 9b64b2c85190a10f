// libFuzzer target: the project-file reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "tests/document/fuzz/CheckProjectBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckProjectBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
