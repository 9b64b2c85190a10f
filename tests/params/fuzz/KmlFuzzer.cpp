// libFuzzer target: the KML placemark reader on arbitrary clipboard text.
#include <cstddef>
#include <cstdint>

#include "tests/params/fuzz/CheckKmlBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckKmlBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
