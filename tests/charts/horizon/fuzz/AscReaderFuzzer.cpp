// libFuzzer target: the elevation grid reader on arbitrary bytes, delivered in blocks of
// varying size. A grid that is read must have handed on exactly its header's rows, in order.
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
    long long rows = 0;
    qhorizon::AscSink sink;
    sink.Header = [&](const qhorizon::AscHeader& h, std::string&) {
        if (h.ncols < 1 || h.nrows < 1 || !(h.cellsizeDeg > 0 && h.cellsizeDeg <= 1)) std::abort();
        header = h;
        return true;
    };
    sink.Row = [&](long long row, const float* values) {
        if (row != rows++) std::abort();
        volatile float sum = 0;
        for (long long c = 0; c < header.ncols; ++c) sum = sum + values[c];
    };
    const qhorizon::AscResult r = qhorizon::ReadAsc(source, size, sink);
    if (r.status == qhorizon::AscStatus::Read && rows != header.nrows) std::abort();
    if (r.status == qhorizon::AscStatus::Refused && r.message.empty()) std::abort();
    return 0;
}
