#pragma once
// The dial drawn into a memory bitmap (raster exports, clipboard pictures, snapshots, and
// qtool render): a wx canvas over a memory DC, the export target of the drawing routine.
#include <wx/image.h>

#include "render/RenderContext.h"
#include "render/ViewState.h"

struct DialData;

namespace qview {

// Screen resolution used for bitmaps when the caller gives none (pixels per inch).
constexpr double kBitmapPpi = 96.0;

// Draws `dial` for `context` (an Export context) into a width x height bitmap at `ppi`
// pixels per inch and returns it. The bitmap starts white.
wxImage DrawDialBitmap(const DialData& dial, DialViewState& view, const RenderContext& context, int width,
                       int height, double ppi = kBitmapPpi);

}  // namespace qview
