#pragma once
// Raster pictures written to files in the six formats of the view's exports, and the
// simulation snapshot drawn and stamped. A file is written whole or not at all: the encoded
// picture goes beside the target and is renamed over it.
#include <wx/image.h>

#include <string>

#include "render/RasterExport.h"
#include "render/RenderContext.h"
#include "render/ViewState.h"

struct DialData;

namespace qrender {

// Encodes `image` in `format` (JPEG at quality 100; GIF reduced to 256 colours with error
// diffusion) and writes it to `path`. False, with the reason in `error`, when it cannot.
bool WriteRasterFile(const wxImage& image, const std::string& path, RasterFormat format, std::string* error = nullptr);

// The snapshot: the visible area with the background picture at SnapshotSize, the stamp of
// `instant` written white and again in black 0.35 mm lower right, 10 mm high, unclipped.
wxImage DrawSnapshot(const DialData& dial, DialViewState& view, const LineStyleSettings& styles,
                     const SnapshotInstant& instant, double ppi = 96.0);

}  // namespace qrender
