#pragma once
// What every front end of Noctilux shares: the shown project, the clock (the machine's, or
// one fixed instant), and one paint into a memory bitmap.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <wx/bitmap.h>

#include "dial/DialData.h"
#include "saver/SaverClock.h"

namespace qsaver {

class PlacedNumbers;

class LiveDial {
public:
    // `path` is the project to show; `fixedInstant` stops the clock there.
    LiveDial(std::string path, std::optional<std::int64_t> fixedInstant);
    ~LiveDial();

    // Loads on first use (the first paint), as the window's first paint does.
    void EnsureLoaded();
    // One second's tick: the sun and the footer's texts.
    void Tick();
    // The whole picture, width x height pixels.
    wxBitmap Paint(int width, int height);

    const LiveSun& Sun() const { return sun_; }

private:
    std::string path_;
    std::string title_;
    std::optional<std::int64_t> fixed_;
    std::unique_ptr<DialData> dial_;
    bool loaded_ = false;
    LiveSun sun_;
    std::unique_ptr<PlacedNumbers> numbers_;  // placed at the first paint of a size, written again at every tick
};

}  // namespace qsaver
