// libFuzzer target of the .red reader: any bytes are either refused with a message, leaving the
// records as they were, or taken whole with every count, kind, hour, flag and coordinate of a
// point in use in range.
#include <cmath>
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
    const auto coordinate = [](double v) { return std::fabs(v) <= qreverse::kMaxMeasuredCoordinate; };
    for (const CMeasuredLine& l : lines) {
        if (l.PointCount < 0 || l.PointCount > 10 || l.Kind < 0 || l.Kind > 7 || l.Hour < 0 || l.Hour > 24)
            std::abort();
        for (int s = 0; s < l.PointCount; ++s)
            if (!coordinate(l.X[s]) || !coordinate(l.Y[s])) std::abort();
    }
    for (const CMeasuredPoint& p : points) {
        if (p.Kind < 0 || p.Kind > 20 || p.Hour < 0 || p.Hour > 24 || (p.Used != 0 && p.Used != 1)) std::abort();
        if (p.Used && (!coordinate(p.X) || !coordinate(p.Y))) std::abort();
    }
    // Bytes after the data are told, and only then.
    const std::size_t needed = qreverse::HasHalfHours({data[0], data[1]}) ? 2482 : 2402;
    if (message.empty() != (size == needed)) std::abort();
    return 0;
}
