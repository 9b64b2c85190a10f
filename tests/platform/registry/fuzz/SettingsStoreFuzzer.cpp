// libFuzzer target: the settings store on arbitrary file bytes.
#include <cstddef>
#include <cstdint>

#include "tests/platform/registry/fuzz/CheckSettingsBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckSettingsBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
