// What loading a grid allocates: the window's share of a row, never a whole row or grid that
// only the header promises. Operator new is replaced in this test program to see the largest
// block asked for.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "charts/horizon/HeightWindow.h"
#include "platform/text/Format.h"

namespace {
std::atomic<std::size_t> largestBlock{0};
}  // namespace

void* operator new(std::size_t size) {
    std::size_t seen = largestBlock.load();
    while (size > seen && !largestBlock.compare_exchange_weak(seen, size)) {
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC sees free() after its own operator new; here both sides are replaced alike.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace qhorizon {
namespace {

// The header of a file of 200,000,000 × 3 values of which only the header was written (a sparse
// file: the rest reads as zero bytes), 0.2° wide around the place at 45° N, 10° E.
TEST(GridAllocation, AHeaderAloneAllocatesNothingOfItsSize) {
    const std::string header = qtext::Format(
        "ncols 200000000\nnrows 3\nxllcorner 9.9\nyllcorner 45\ncellsize 0.000000001\n");
    const std::uintmax_t total = 2'000'000'000;
    std::uintmax_t offset = 0;
    const AscByteSource sparse = [&](char* buffer, std::size_t size) -> long long {
        const std::uintmax_t n = std::min<std::uintmax_t>(size, total - offset);
        for (std::uintmax_t i = 0; i < n; ++i)
            buffer[i] = offset + i < header.size() ? header[static_cast<std::size_t>(offset + i)] : '\0';
        offset += n;
        return static_cast<long long>(n);
    };
    HeightWindow window;
    window.Reset(45, -10);
    largestBlock = 0;
    const LoadResult r = LoadGridIntoWindow(sparse, total, window);
    EXPECT_EQ(r.outcome, LoadOutcome::Refused);
    EXPECT_NE(r.message.find("non è un numero"), std::string::npos) << r.message;
    // The window (9 MB) and the reader's block are the largest; a row would take 800 MB.
    EXPECT_LT(largestBlock.load(), std::size_t{16} << 20);
}

}  // namespace
}  // namespace qhorizon
