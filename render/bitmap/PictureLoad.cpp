#include "render/bitmap/PictureLoad.h"

#include "dial/DialData.h"
#include "platform/files/AtomicFile.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"
#include "render/bitmap/FileWindow.h"
#include "render/bitmap/PictureDecode.h"
#include "render/bitmap/PictureHeader.h"
#include "render/bitmap/PictureProcess.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <istream>
#include <utility>
#include <vector>

#include <wx/filefn.h>
#include <wx/log.h>

namespace qrender {

namespace {

std::string Refusal(const std::string& path, const std::string& reason) {
    return qtext::Format(qtext::Translated("L'immagine di sfondo \"%s\" non è stata caricata: %s."), path, reason);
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

// Why a picture the decoder did not give is refused.
std::string Why(DecodeResult result) {
    switch (result) {
        case DecodeResult::TooCostly: return qtext::Translated("troppo costosa da leggere");
        case DecodeResult::OutOfTime: return qtext::Translated("il computer non l'ha letta in tempo");
        case DecodeResult::OutOfMemory: return qfile::InterfaceReason(ENOMEM);
        case DecodeResult::NoDecoder:
            return qtext::Format(qtext::Translated("manca il programma che la legge (%s)"),
                                 PictureDecoderProgram().string());
        case DecodeResult::Damaged:
        case DecodeResult::Loaded: break;
    }
    return qtext::Translated("danneggiata");
}

// Why a picture refused at its header is: as its decoder would say it, or of a kind its decoder
// does not read.
std::string Why(HeaderRefusal refused) {
    switch (refused) {
        case HeaderRefusal::Unsupported: return qtext::Translated("di un tipo che il programma non legge");
        case HeaderRefusal::TooCostly: return Why(DecodeResult::TooCostly);
        case HeaderRefusal::NoPicture:
        case HeaderRefusal::Damaged: break;
    }
    return Why(DecodeResult::Damaged);
}

// LoadDialPicture, `whileWaiting` called while the decoder works.
bool LoadWhile(DialData& dial, std::string* refusal, const std::function<void()>& whileWaiting) {
    dial.BackgroundImage.Clear();
    if (dial.ImageFile.empty()) return false;
    const std::string& pathText = dial.ImageFile;
    const wxString path = wxString::FromUTF8(pathText);
    if (!wxFileExists(path)) return false;
    std::optional<PictureHeader> header;
    HeaderRefusal refused = HeaderRefusal::NoPicture;
    {
        FileWindow window{std::filesystem::path(pathText)};
        if (!window.IsOpen()) return false;
        std::istream in(&window);
        header = ReadPictureHeader(in, &refused);
    }
    if (!header) {
        // A file that is no picture at all has nothing wrong with it to tell.
        if (refusal && refused != HeaderRefusal::NoPicture) *refusal = Refusal(pathText, Why(refused));
        return false;
    }
    // At wx's verbose level: a picture that loads needs no message box for a stray byte.
    for (const std::string& warning : header->warnings)
        wxLogVerbose("%s: %s", wxString::FromUTF8(pathText), wxString::FromUTF8(warning));
    if (header->pixels > kMaxPicturePixels) {
        if (refusal) *refusal = Refusal(pathText, TooLarge(*header));
        return false;
    }
    DialPicture picture;
    const DecodeResult result = DecodeInItsOwnProcess(std::filesystem::path(pathText), *header, picture,
                                                      DecodeLimits{}, whileWaiting);
    if (result == DecodeResult::Loaded) {
        picture.ImageType = static_cast<int>(DecoderOf(header->format));
        dial.BackgroundImage = std::move(picture);  // whole, never half filled
        return true;
    }
    if (refusal) *refusal = Refusal(pathText, Why(result));
    return false;
}

}  // namespace

bool LoadDialPicture(DialData& dial, std::string* refusal) { return LoadWhile(dial, refusal, {}); }

PictureLoader LoadingDialPictureWhile(std::function<void()> whileWaiting) {
    return [whileWaiting = std::move(whileWaiting)](DialData& dial, std::string* refusal) {
        return LoadWhile(dial, refusal, whileWaiting);
    };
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
