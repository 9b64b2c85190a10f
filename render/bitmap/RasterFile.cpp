/*
 * Writes a wxImage to disk in one of six raster formats, and draws a dial view as an image stamped
 * with its instant. Writing goes from the image, reduced to a palette for GIF, through an encoder
 * into memory and from there to the file in one atomic step. Drawing a snapshot yields only the
 * image; it shares no state with the writing.
 */
#include "render/bitmap/RasterFile.h"

#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/quantize.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/canvas/wx/WxHeadless.h"
#include "platform/files/AtomicFile.h"
#include "render/ExportDrawing.h"
#include "render/bitmap/DialBitmap.h"

namespace qrender {

namespace {

wxBitmapType EncodingOf(RasterFormat format) {
    switch (format) {
        case RasterFormat::Jpeg: return wxBITMAP_TYPE_JPEG;
        case RasterFormat::Gif: return wxBITMAP_TYPE_GIF;
        case RasterFormat::Png: return wxBITMAP_TYPE_PNG;
        case RasterFormat::Bmp: return wxBITMAP_TYPE_BMP;
        case RasterFormat::Tiff: return wxBITMAP_TYPE_TIFF;
        case RasterFormat::Pcx: return wxBITMAP_TYPE_PCX;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return wxBITMAP_TYPE_PNG;
}

// The quantizer's palette with the entries no pixel uses made black: wx leaves them as whatever
// its memory held, so that the same picture gave other GIF bytes on every run.
wxPalette Deterministic(const wxPalette& palette, const unsigned char* indices, const wxImage& image) {
    std::array<bool, 256> used{};
    // Widened before multiplying, so that a large picture's pixel count does not overflow int.
    const std::size_t pixels = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    for (std::size_t i = 0; i < pixels; ++i) used[indices[i]] = true;
    // An index is one byte, so entries past 256 could never be named by a pixel.
    const int count = std::min(palette.GetColoursCount(), 256);
    std::array<unsigned char, 256> red{}, green{}, blue{};
    for (int i = 0; i < count; ++i)
        if (used[i]) palette.GetRGB(i, &red[i], &green[i], &blue[i]);
    return wxPalette(count, red.data(), green.data(), blue.data());
}

}  // namespace

bool WriteRasterFile(const wxImage& image, const std::string& path, RasterFormat format, std::string* error) {
    // SaveFile finds its encoder among the registered handlers, so they must be there first.
    qcanvas::AddImageHandlers();
    if (!image.IsOk()) {
        if (error) *error = "immagine non disponibile";
        return false;
    }
    wxImage picture = image;
    if (format == RasterFormat::Jpeg) picture.SetOption(wxIMAGE_OPTION_QUALITY, 100);
    if (format == RasterFormat::Gif) {
        wxImage reduced;
        wxPalette* palette = nullptr;
        unsigned char* indices = nullptr;
        // Fills both the reduced RGB image and one palette index per pixel; the palette and the
        // indices then belong to the caller.
        if (!wxQuantize::Quantize(image, reduced, &palette, 256, &indices,
                                  wxQUANTIZE_FILL_DESTINATION_IMAGE | wxQUANTIZE_RETURN_8BIT_DATA)) {
            if (error) *error = "riduzione dei colori non riuscita";
            return false;
        }
        std::unique_ptr<wxPalette> owned(palette);
        const std::unique_ptr<unsigned char[]> ownedIndices(indices);
        // The indices follow the source image's pixels, hence its size; they must still be alive
        // here.
        if (owned) reduced.SetPalette(Deterministic(*owned, indices, image));
        picture = reduced;
    }
    // Encoded whole in memory first: an encoder's failure returns before the target path is
    // touched.
    wxMemoryOutputStream encoded;
    if (!picture.SaveFile(encoded, EncodingOf(format))) {
        if (error) *error = "codifica dell'immagine non riuscita";
        return false;
    }
    // A view into the stream's own buffer, valid while `encoded` lives and is not written to.
    const std::string_view bytes(static_cast<const char*>(encoded.GetOutputStreamBuffer()->GetBufferStart()),
                                 encoded.GetSize());
    int errorNumber = 0;
    if (!qfile::WriteAtomically(path, bytes, nullptr, false, &errorNumber)) {
        if (error) *error = qfile::ReasonText(errorNumber);
        return false;
    }
    return true;
}

wxImage DrawSnapshot(const DialData& dial, DialViewState& view, const LineStyleSettings& styles,
                     const SnapshotInstant& instant, double ppi) {
    const PixelSize size = SnapshotSize(view.VisibleRect);
    // Width in hundredths of a millimetre: 960 pixels at 96 ppi give 960 × 2540 / 96 = 25400, or
    // 254 mm.
    RenderContext context = VisibleAreaExportContext(view, size.width * 2540.0 / ppi);
    context.styles = &styles;
    const std::string stamp = SnapshotStamp(instant);
    return DrawDialBitmap(dial, view, context, size.width, size.height, ppi, [&stamp](qcanvas::Canvas& canvas) {
        // Lifts any clip still set on the canvas, which could cut the stamp.
        canvas.SetClip(std::nullopt);
        qcanvas::Font font;
        font.face = "Arial";
        font.height = -1000;  // 10 mm characters
        canvas.SetFont(font);
        const unsigned flags = qcanvas::kTextNoClip;
        // White first, then black 0.35 mm off on both axes: the white edge keeps the stamp legible
        // over dark parts.
        canvas.SetTextColor(qcanvas::Rgb(255, 255, 255));
        canvas.DrawText(stamp, qcanvas::Rect{500, -500, 500, -500}, flags);
        canvas.SetTextColor(qcanvas::Rgb(0, 0, 0));
        canvas.DrawText(stamp, qcanvas::Rect{535, -535, 535, -535}, flags);
    });
}

}  // namespace qrender
