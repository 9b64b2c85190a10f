// libFuzzer target of the .red reader: any bytes are either refused with a message, leaving the
// records as they were, or taken whole with every count, kind, hour and flag in range.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/reverse/ReverseDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MeasuredLines lines{};
    MeasuredPoints points{};
    lines[0].PointCount = 7;
    std::string message;
    const bool ok =
        qreverse::DecodeReverseData(std::string_view(reinterpret_cast<const char*>(data), size), lines, points, message);
    if (!ok) {
        if (message.empty() || lines[0].PointCount != 7) std::abort();
        return 0;
    }
    for (const CMeasuredLine& l : lines)
        if (l.PointCount < 0 || l.PointCount > 10 || l.Kind < 0 || l.Kind > 7 || l.Hour < 0 || l.Hour > 24)
            std::abort();
    for (const CMeasuredPoint& p : points)
        if (p.Kind < 0 || p.Kind > 20 || p.Hour < 0 || p.Hour > 24 || (p.Used != 0 && p.Used != 1)) std::abort();
    return 0;
}
