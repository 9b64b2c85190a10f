#include "render/bitmap/PictureLoad.h"

#include "dial/DialData.h"
#include "platform/text/Cp1252.h"

#include <cmath>

#include <wx/image.h>
#include <wx/filefn.h>
#include <wx/log.h>

namespace qrender {

bool LoadDialPicture(DialData& dial) {
    dial.BackgroundImage.Clear();
    if (dial.ImageFile.empty()) return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxInitAllImageHandlers();
    const wxString path = wxString::FromUTF8(qtext::Cp1252ToUtf8(dial.ImageFile));
    if (!wxFileExists(path)) return false;
    wxLogNull quiet;  // a damaged file is reported by the caller, not by wx's log window
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_ANY) || !image.IsOk()) return false;
    DialPicture& picture = dial.BackgroundImage;
    picture.Width = image.GetWidth();
    picture.Height = image.GetHeight();
    picture.ImageType = static_cast<int>(image.GetType());
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    const std::size_t pixels = static_cast<std::size_t>(picture.Width) * picture.Height;
    picture.Rgba.resize(pixels * 4);
    for (std::size_t i = 0; i < pixels; ++i) {
        picture.Rgba[4 * i] = rgb[3 * i];
        picture.Rgba[4 * i + 1] = rgb[3 * i + 1];
        picture.Rgba[4 * i + 2] = rgb[3 * i + 2];
        picture.Rgba[4 * i + 3] = alpha ? alpha[i] : 255;
    }
    return true;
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

std::optional<double> LoadBackgroundPicture(DialData& dial, const PictureLoader& load) {
    if (dial.ImageFile.empty() || !load) return std::nullopt;
    std::optional<double> scale;
    if (load(dial)) scale = PictureScale(dial.P1.x, dial.P1.y, dial.P2.x, dial.P2.y, dial.P1P2);
    if (!scale) dial.ActivateImage = 0;
    return scale;
}

}  // namespace qrender
