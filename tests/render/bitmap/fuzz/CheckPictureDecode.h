#pragma once
// What must hold for any bytes the size check accepts: the picture decoder program, given them
// in `file`, either refuses them (leaving nothing) or gives a picture of exactly the size the
// check read, whatever its decoder does on the way. Returns the decoding's result, nullopt
// when the check refuses the bytes or they claim more than the limits' pixels.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "dial/DialPicture.h"
#include "render/bitmap/PictureHeader.h"
#include "render/bitmap/PictureProcess.h"

inline std::optional<qrender::DecodeResult> CheckPictureDecodesAtItsHeaderSize(
    const std::filesystem::path& file, std::string_view bytes, const qrender::DecodeLimits& limits) {
    std::istringstream in{std::string(bytes)};
    const auto header = qrender::ReadPictureHeader(in);
    if (!header || header->pixels > limits.maxPixels) return std::nullopt;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    DialPicture picture;
    const qrender::DecodeResult result = qrender::DecodeInItsOwnProcess(file, *header, picture, limits);
    if (result == qrender::DecodeResult::NoDecoder) std::abort();  // nothing would be checked
    if (result != qrender::DecodeResult::Loaded) {
        if (!picture.IsEmpty() || picture.Rgba.capacity() != 0) std::abort();
        return result;
    }
    if (static_cast<std::uint64_t>(picture.Width) != header->width ||
        static_cast<std::uint64_t>(picture.Height) != header->height ||
        picture.Rgba.size() != header->width * header->height * 4)
        std::abort();
    return result;
}
