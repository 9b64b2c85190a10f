#include "render/bitmap/PictureLoad.h"

#include "dial/DialData.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "platform/files/AtomicFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"
#include "render/bitmap/PictureDecode.h"
#include "render/bitmap/PictureHeader.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <new>

#include <wx/image.h>
#include <wx/filefn.h>
#include <wx/wfstream.h>
#include <wx/log.h>

namespace qrender {

namespace {

std::string Refusal(const std::string& path, const std::string& reason) {
    return qtext::Format(qtext::Translated("L'immagine di sfondo \"%s\" non è stata caricata: %s."), path, reason);
}

// Decodes the picture into `dial`; false when the decoder refuses it. Throws std::bad_alloc
// when the memory runs out on the way.
bool Decode(DialData& dial, const wxString& path, PictureFormat format) {
    wxImage image;
    {
        wxLogNull quiet;  // a file that cannot be opened is reported by the caller
        wxFileInputStream in(path);
        if (!in.IsOk() || !DecodePicture(in, format, image)) return false;
    }
    DialPicture& picture = dial.BackgroundImage;
    const std::size_t pixels = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    picture.Rgba.resize(pixels * 4);
    picture.Width = image.GetWidth();
    picture.Height = image.GetHeight();
    picture.ImageType = static_cast<int>(DecoderOf(format));
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (std::size_t i = 0; i < pixels; ++i) {
        picture.Rgba[4 * i] = rgb[3 * i];
        picture.Rgba[4 * i + 1] = rgb[3 * i + 1];
        picture.Rgba[4 * i + 2] = rgb[3 * i + 2];
        picture.Rgba[4 * i + 3] = alpha ? alpha[i] : 255;
    }
    return true;
}

// Why a header's size is refused: the picture's size, or, for a GIF whose frames together
// pass the limit, their number and their pixels.
std::string TooLarge(const PictureHeader& header) {
    const std::string limit = std::to_string(kMaxPicturePixels / 1000000);
    if (header.frames > 1)
        return qtext::Format(qtext::Translated("troppo grande (%s fotogrammi, %s pixel in tutto, al massimo %s "
                                               "milioni di pixel)"),
                             std::to_string(header.frames), std::to_string(header.pixels), limit);
    return qtext::Format(qtext::Translated("troppo grande (%s × %s pixel, al massimo %s milioni di pixel)"),
                         std::to_string(header.width), std::to_string(header.height), limit);
}

// Whether a picture of the header's size still fits in memory (wx's decoders say only that
// they failed when it does not).
bool Fits(const PictureHeader& header) {
    wxLogNull quiet;
    wxImage probe;
    return probe.Create(static_cast<int>(header.width), static_cast<int>(header.height), false);
}

}  // namespace

bool LoadDialPicture(DialData& dial, std::string* refusal) {
    dial.BackgroundImage.Clear();
    if (dial.ImageFile.empty()) return false;
    qcanvas::AddImageHandlers();
    const std::string pathText = qtext::Cp1252ToUtf8(dial.ImageFile);
    const wxString path = wxString::FromUTF8(pathText);
    if (!wxFileExists(path)) return false;
    std::optional<PictureHeader> header;
    {
        std::ifstream in(std::filesystem::path(pathText), std::ios::binary);
        header = ReadPictureHeader(in);
    }
    if (!header) return false;
    // At wx's verbose level: a picture that loads needs no message box for a stray byte.
    for (const std::string& warning : header->warnings)
        wxLogVerbose("%s: %s", wxString::FromUTF8(pathText), wxString::FromUTF8(warning));
    if (header->pixels > kMaxPicturePixels) {
        if (refusal) *refusal = Refusal(pathText, TooLarge(*header));
        return false;
    }
    bool outOfMemory = false;
    try {
        if (Decode(dial, path, header->format)) return true;
        outOfMemory = !Fits(*header);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    dial.BackgroundImage.Clear();
    if (outOfMemory && refusal) *refusal = Refusal(pathText, qfile::InterfaceReason(ENOMEM));
    return false;
}

std::optional<double> PictureScale(int x1, int y1, int x2, int y2, double realDistance) {
    double dx = static_cast<double>(x2) - x1;
    double dy = static_cast<double>(y2) - y1;
    double pixels = std::sqrt(dx * dx + dy * dy);
    if (!(pixels > 0) || !(realDistance > 0)) return std::nullopt;
    double scale = pixels / realDistance;
    if (!std::isfinite(scale) || !(scale > 0)) return std::nullopt;
    return scale;
}

std::optional<double> LoadBackgroundPicture(DialData& dial, const PictureLoader& load, std::string* refusal) {
    if (dial.ImageFile.empty() || !load) return std::nullopt;
    std::optional<double> scale;
    if (load(dial, refusal)) scale = PictureScale(dial.P1.x, dial.P1.y, dial.P2.x, dial.P2.y, dial.P1P2);
    if (!scale) dial.ActivateImage = 0;
    // A picture not shown keeps no pixels (one of a photograph's size holds a gigabyte).
    if (!dial.ActivateImage) dial.BackgroundImage.Clear();
    return scale;
}

}  // namespace qrender
