/*
 * Expands eight row bytes into 64 pixel colours; column 0 shifts by 7, so 0x80 sets only the
 * leftmost.
 */
#include "platform/canvas/Canvas.h"

namespace qcanvas {

Pattern8 Pattern8::FromBits(const std::array<std::uint8_t, 8>& rows, ColorRef one, ColorRef zero) {
    Pattern8 p;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            p.pixels[static_cast<std::size_t>(r * 8 + c)] = (rows[static_cast<std::size_t>(r)] >> (7 - c)) & 1 ? one : zero;
    return p;
}

}  // namespace qcanvas
