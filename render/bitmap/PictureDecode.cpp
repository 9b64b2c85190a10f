#include "render/bitmap/PictureDecode.h"

#include <wx/imaggif.h>
#include <wx/imagjpeg.h>
#include <wx/imagpcx.h>
#include <wx/imagpng.h>
#include <wx/imagtiff.h>
#include <wx/log.h>

namespace qrender {

wxBitmapType DecoderOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Jpeg: return wxBITMAP_TYPE_JPEG;
        case PictureFormat::Png: return wxBITMAP_TYPE_PNG;
        case PictureFormat::Gif: return wxBITMAP_TYPE_GIF;
        case PictureFormat::Bmp: return wxBITMAP_TYPE_BMP;
        case PictureFormat::Tiff: return wxBITMAP_TYPE_TIFF;
        case PictureFormat::Pcx: return wxBITMAP_TYPE_PCX;
    }
    return wxBITMAP_TYPE_ANY;
}

wxImageHandler* NewDecoder(PictureFormat format) {
    switch (format) {
        case PictureFormat::Jpeg: return new wxJPEGHandler;
        case PictureFormat::Png: return new wxPNGHandler;
        case PictureFormat::Gif: return new wxGIFHandler;
        case PictureFormat::Bmp: return new wxBMPHandler;
        case PictureFormat::Tiff: return new wxTIFFHandler;
        case PictureFormat::Pcx: return new wxPCXHandler;
    }
    return nullptr;
}

bool DecodePicture(wxInputStream& in, PictureFormat format, wxImage& image) {
    wxImageHandler* decoder = wxImage::FindHandler(DecoderOf(format));
    if (!decoder) return false;
    wxLogNull quiet;  // the handlers' errors: the caller reports a picture it could not load
    // Not verbose: wx's JPEG decoder, when verbose, lets libjpeg print its warnings on stderr.
    // The header reader has logged the ones of the header already.
    if (!decoder->LoadFile(&image, in, false, -1) || !image.IsOk()) {
        image.Destroy();
        return false;
    }
    return true;
}

}  // namespace qrender
