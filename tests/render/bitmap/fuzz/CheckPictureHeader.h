#pragma once
// What must hold for any bytes read as a picture's header: the reader returns, having walked
// no further than the bytes go, and a size it gives is one the decoder would hold (a GIF's
// frames at least its first frame, every other format exactly its size).
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "render/bitmap/PictureHeader.h"

inline void CheckPictureHeaderBytes(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    const auto header = qrender::ReadPictureHeader(in);
    if (!header) return;
    const std::uint64_t first = header->width * header->height;
    if (header->format == qrender::PictureFormat::Gif ? header->pixels < first : header->pixels != first) std::abort();
}
