// libFuzzer target: the program's settings read from a settings store of arbitrary file bytes.
#include <cstddef>
#include <cstdint>

#include "tests/settings/fuzz/CheckUserSettingsBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckUserSettingsBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
