// libFuzzer target: the elevation grid reader on arbitrary bytes, delivered in blocks of
// varying size. A grid that is read must have handed on exactly the wanted columns of its
// header's rows, in order, every value finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "charts/horizon/AscReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t offset = 0;
    // The first byte picks the block size, so tokens across block ends get exercised.
    const std::size_t chunk = size > 0 ? 1 + data[0] % 13 : 1;
    const qhorizon::AscByteSource source = [&](char* buffer, std::size_t room) -> long long {
        std::size_t n = size - offset;
        if (n > room) n = room;
        if (n > chunk) n = chunk;
        std::memcpy(buffer, data + offset, n);
        offset += n;
        return static_cast<long long>(n);
    };
    qhorizon::AscHeader header;
    long long rows = 0, rowValues = 0;
    qhorizon::AscSink sink;
    // The second and third bytes pick the columns taken: all, or a run that may pass the grid's
    // east end.
    const long long first = size > 1 ? data[1] % 7 : 0, wanted = size > 2 ? data[2] % 9 - 1 : -1;
    long long count = 0;
    sink.Header = [&](const qhorizon::AscHeader& h, qhorizon::AscColumns& columns, std::string&) {
        if (h.ncols < 1 || h.nrows < 1 || !(h.cellsizeDeg > 0 && h.cellsizeDeg <= 1)) std::abort();
        if (h.ncols * h.cellsizeDeg > 360.5 || h.nrows * h.cellsizeDeg > 180.5) std::abort();
        header = h;
        columns = {first, wanted};
        count = wanted < 0 || wanted > h.ncols ? h.ncols : wanted;
        return true;
    };
    // Every row hands on each wanted value once, the rows in order.
    sink.Values = [&](long long row, long long offset, const float* values, long long n) {
        if (row != rows) {
            if (row != rows + 1 || rowValues != count) std::abort();
            rows = row;
            rowValues = 0;
        }
        if (offset < 0 || n < 1 || offset + n > count) std::abort();
        rowValues += n;
        volatile float sum = 0;
        for (long long c = 0; c < n; ++c) {
            if (!std::isfinite(values[c])) std::abort();
            sum = sum + values[c];
        }
    };
    const qhorizon::AscResult r = qhorizon::ReadAsc(source, size, sink);
    if (r.status == qhorizon::AscStatus::Read && count > 0 && (rows != header.nrows - 1 || rowValues != count))
        std::abort();
    if (r.status == qhorizon::AscStatus::Refused && r.message.empty()) std::abort();
    return 0;
}
