#pragma once
// The background picture held by a project record. The core does not decode pictures: whoever
// loads one (the application, with its picture library) stores the decoded pixels here. A
// default-constructed picture is empty and has no image type.
#include <cstdint>
#include <vector>

struct DialPicture {
    int ImageType = 0;  // format of the source file, as the loader numbers it; 0 = no image
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;  // Width x Height pixels, rows top-down, 4 bytes each

    bool IsEmpty() const { return Width <= 0 || Height <= 0 || Rgba.empty(); }
    void Clear() {
        ImageType = 0;
        Width = 0;
        Height = 0;
        Rgba.clear();
        Rgba.shrink_to_fit();
    }
};
