#pragma once
// A window manager frames, sizes and places a window some time after the program asks, and may
// move it more than once. A test that reads a window's size or place reads it until the window
// manager has settled it: the same read twice, some tens of milliseconds apart.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>

namespace wmtest {

constexpr std::chrono::milliseconds kSettleGap{60};
constexpr std::chrono::seconds kSettleLimit{20};

// Reads `read()` every kSettleGap until two reads in a row are equal and `wanted` holds for the
// last, for at most kSettleLimit by the clock (a failure then); the last read. `pause(gap)` lets
// the time pass (for a window of the test's own process, running its events meanwhile).
template <typename Read, typename Pause, typename Wanted>
auto Settled(Read read, Pause pause, Wanted wanted) {
    const auto end = std::chrono::steady_clock::now() + kSettleLimit;
    auto last = read();
    for (;;) {
        pause(kSettleGap);
        auto now = read();
        if (now == last && wanted(now)) return now;
        if (std::chrono::steady_clock::now() >= end) {
            ADD_FAILURE() << "the window manager had not settled the window after " << kSettleLimit.count() << " s";
            return now;
        }
        last = std::move(now);
    }
}

template <typename Read, typename Pause>
auto Settled(Read read, Pause pause) {
    return Settled(read, pause, [](const auto&) { return true; });
}

}  // namespace wmtest
