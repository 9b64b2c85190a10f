#pragma once
// The dial drawn into a memory bitmap (raster exports, clipboard pictures, snapshots, and
// qtool render): a wx canvas over a memory DC, the export target of the drawing routine.
#include <wx/image.h>

#include <functional>

#include "render/RenderContext.h"
#include "render/ViewState.h"

struct DialData;

namespace qrender {

// Screen resolution used for bitmaps when the caller gives none (pixels per inch).
constexpr double kBitmapPpi = 96.0;

// Draws `dial` for `context` (an Export context) into a width x height bitmap at `ppi`
// pixels per inch and returns it. The bitmap starts white. `overlay`, when given, draws on the
// same canvas after the dial (the snapshot's time stamp). An empty image when the bitmap cannot
// be made.
wxImage DrawDialBitmap(const DialData& dial, DialViewState& view, const RenderContext& context, int width,
                       int height, double ppi = kBitmapPpi,
                       const std::function<void(qcanvas::Canvas&)>& overlay = {});

}  // namespace qrender
