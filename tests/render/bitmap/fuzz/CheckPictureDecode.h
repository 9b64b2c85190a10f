#pragma once
// What must hold for any bytes the size check accepts: wx's decoder, given them, either refuses
// them or holds a picture of exactly the size the check read. Pictures above `budget` pixels
// are left undecoded (the check refuses them in the program; here they would only take time).
// Returns whether the bytes were decoded.
#include <wx/image.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "render/bitmap/PictureDecode.h"
#include "render/bitmap/PictureHeader.h"

inline bool CheckPictureDecodesAtItsHeaderSize(std::string_view bytes, std::uint64_t budget) {
    std::istringstream in{std::string(bytes)};
    const auto header = qrender::ReadPictureHeader(in);
    if (!header || header->pixels > budget) return false;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!qrender::DecodePicture(stream, header->format, image)) return false;
    if (static_cast<std::uint64_t>(image.GetWidth()) != header->width ||
        static_cast<std::uint64_t>(image.GetHeight()) != header->height)
        std::abort();
    return true;
}
