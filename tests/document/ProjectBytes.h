/*
 * Appends fields to one public string through chainable calls, so a test can spell out a file's
 * layout in order.
 */
#pragma once
// Builds project-file bytes by hand, field by field, for the tests.
#include <cstdint>
#include <cstring>
#include <string>

class ProjectBytes {
public:
    std::string bytes;

    ProjectBytes& I32(std::int32_t v) { return Raw(&v, 4); }
    ProjectBytes& U32(std::uint32_t v) { return Raw(&v, 4); }
    ProjectBytes& U16(std::uint16_t v) { return Raw(&v, 2); }
    ProjectBytes& U8(std::uint8_t v) { return Raw(&v, 1); }
    ProjectBytes& F64(double v) { return Raw(&v, 8); }
    ProjectBytes& Chars(const std::string& s) {
        bytes += s;
        return *this;
    }
    std::size_t Size() const { return bytes.size(); }

private:
    // Copies the value as the host stores it, so the multi-byte fields come out little-endian only
    // on a little-endian machine.
    ProjectBytes& Raw(const void* p, std::size_t n) {
        bytes.append(static_cast<const char*>(p), n);
        return *this;
    }
};
