#pragma once
// A window manager frames, sizes and places a window some time after the program asks, and may
// move it more than once. A test that reads a window's size or place reads it until the window
// manager has settled it: the same read twice, some tens of milliseconds apart.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <utility>

namespace wmtest {

constexpr std::chrono::milliseconds kSettleGap{60};
constexpr std::chrono::seconds kSettleLimit{20};

// Whether the reads given it have been the same for at least `hold` by the clock. For a test
// that reads from its own events (a modal window's steps) as much as for Settled's loop.
template <typename T>
class Steady {
public:
    explicit Steady(std::chrono::milliseconds hold) : hold_(hold) {}
    bool Holds(const T& now) {
        const auto time = std::chrono::steady_clock::now();
        if (!last_ || !(*last_ == now)) {
            last_ = now;
            since_ = time;
        }
        return time - since_ >= hold_;
    }

private:
    std::chrono::milliseconds hold_;
    std::optional<T> last_;
    std::chrono::steady_clock::time_point since_;
};

// Reads `read()` every kSettleGap until two reads in a row are equal and `wanted` holds for the
// last, for at most kSettleLimit by the clock (a failure then); the last read. `pause(gap)` lets
// the time pass (for a window of the test's own process, running its events meanwhile).
template <typename Read, typename Pause, typename Wanted>
auto Settled(Read read, Pause pause, Wanted wanted) {
    const auto end = std::chrono::steady_clock::now() + kSettleLimit;
    auto now = read();
    Steady<decltype(now)> steady(kSettleGap);
    steady.Holds(now);
    for (;;) {
        pause(kSettleGap);
        now = read();
        if (steady.Holds(now) && wanted(now)) return now;
        if (std::chrono::steady_clock::now() >= end) {
            ADD_FAILURE() << "the window manager had not settled the window after " << kSettleLimit.count() << " s";
            return now;
        }
    }
}

template <typename Read, typename Pause>
auto Settled(Read read, Pause pause) {
    return Settled(read, pause, [](const auto&) { return true; });
}

}  // namespace wmtest
