#pragma once
// How far two pictures of the same size are apart: the largest difference of a channel, and the
// number of pixels that differ.
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qcanvas {

inline std::pair<int, int> ImageDifference(const wxImage& a, const wxImage& b) {
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    int largest = 0, pixels = 0;
    for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(p[3 * i + c] - q[3 * i + c]));
        largest = std::max(largest, d);
        pixels += d > 0;
    }
    return {largest, pixels};
}

}  // namespace qcanvas
