/*
 * Loads one project lazily, turns the clock into sun data on each tick and paints the dial into a
 * fresh bitmap. Tick and Paint both go through EnsureLoaded, so either may come first. Paint draws
 * whatever the last Tick left in sun_, so a caller that wants the current time ticks before it
 * paints.
 */
#include "saver/program/LiveDial.h"

#include <cstdio>
#include <ctime>

#include <wx/dcmemory.h>

#include "platform/canvas/wx/WxCanvas.h"
#include "saver/LivePainter.h"
#include "saver/SaverLoader.h"

namespace qsaver {

LiveDial::LiveDial(std::string path, std::optional<std::int64_t> fixedInstant)
    : path_(std::move(path)), fixed_(fixedInstant), dial_(std::make_unique<DialData>()),
      numbers_(std::make_unique<PlacedNumbers>()) {}

LiveDial::~LiveDial() = default;

void LiveDial::EnsureLoaded() {
    if (loaded_) return;
    // Set before the load, so a file that cannot be read is tried and reported once, not at every
    // tick.
    loaded_ = true;
    SetNewProjectDefaults(*dial_);
    const LoadOutcome outcome = LoadProjectForDisplay(path_, *dial_);
    title_ = outcome == LoadOutcome::FileError ? std::string() : SaverTitle(path_);
    if (outcome == LoadOutcome::FileError && !path_.empty())
        std::fprintf(stderr, "noctilux: cannot read %s; showing the default dial\n", path_.c_str());
}

void LiveDial::Tick() {
    EnsureLoaded();
    long bias = 0;
    const std::int64_t now = fixed_ ? *fixed_ : static_cast<std::int64_t>(std::time(nullptr));
    const LocalDateTime t = LocalTimeOf(qclock::SystemClock(), now, &bias);
    sun_ = TickAt(t, bias, dial_->Latitude, dial_->Longitude);
}

wxBitmap LiveDial::Paint(int width, int height) {
    EnsureLoaded();
    wxBitmap bitmap(width, height, 24);
    {
        // The inner scope ends the canvas and then the DC, which lets go of the bitmap before it
        // is returned.
        wxMemoryDC dc(bitmap);
        qcanvas::WxCanvasOptions options;
        options.ppiX = options.ppiY = 2540.0;  // one logical unit per pixel
        options.deviceSize = wxSize(width, height);
        qcanvas::WxCanvas canvas(dc, options);
        PaintLiveDial(canvas, LivePaint{*dial_, sun_, title_, width, height, numbers_.get()});
    }
    return bitmap;
}

}  // namespace qsaver
