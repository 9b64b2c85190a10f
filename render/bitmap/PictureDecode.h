#pragma once
// The background picture decoded by wx's decoder of its format, quietly: the decoders' own
// messages (libjpeg's "Corrupt JPEG data: ..." among them) neither reach stderr nor pop up in
// wx's log window; the loader reports what the user must know. Kept apart from the loader, with
// no other part of the program, so that the size check's fuzz target decodes as it does.
#include <wx/image.h>
#include <wx/stream.h>

#include "render/bitmap/PictureHeader.h"

namespace qrender {

// wx's decoder of `format` (the image type the loaded picture records).
wxBitmapType DecoderOf(PictureFormat format);

// A new handler of wx's for `format`, for wxImage::AddHandler.
wxImageHandler* NewDecoder(PictureFormat format);

// Decodes the picture `in` holds from its start into `image`; false when the decoder refuses
// it. wx's image handlers must be registered.
bool DecodePicture(wxInputStream& in, PictureFormat format, wxImage& image);

}  // namespace qrender
