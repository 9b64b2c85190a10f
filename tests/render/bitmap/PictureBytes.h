#pragma once
// Bytes of crafted picture files, for the tests that build them.
#include <cstdint>
#include <string>

namespace qtest {

// Appends `value` in `bytes` bytes, the least significant first (the most when `big`).
inline void Put(std::string& out, std::uint64_t value, int bytes, bool big = false) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * (big ? bytes - 1 - i : i)) & 0xFF);
}

}  // namespace qtest
