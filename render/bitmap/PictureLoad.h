#pragma once
// Loads a project's background picture (JPEG, PNG, TIFF, GIF, PCX, BMP; the format is found
// from the file's contents) into DialData::BackgroundImage, and gives the view its scale. A
// picture whose header claims more than kMaxPicturePixels is refused before it is decoded, and
// one that does not fit in the memory left is refused as well: the project goes on without it.
#include <functional>
#include <optional>
#include <string>

struct DialData;

namespace qrender {

// Loads dial.ImageFile; false (and an empty picture) when it cannot be read. The picture is
// decoded in a process of its own under limits on its memory and time (PictureProcess.h), and
// handed over whole. A picture of one of the six formats that cannot be loaded says why in
// `refusal` (in the interface language: "L'immagine di sfondo "PATH" non è stata caricata:
// REASON.", REASON being "troppo grande (...)", "danneggiata", "di un tipo che il programma non
// legge", "troppo costosa da leggere", "il computer non l'ha letta in tempo" or "memoria
// insufficiente"); a missing file, or one that is no picture of the six formats, says nothing
// there. What the decoding library says of a damaged header it reads all the same
// (libjpeg's "Corrupt JPEG data: ...") goes to wx's log as a verbose message, never to stderr.
bool LoadDialPicture(DialData& dial, std::string* refusal = nullptr);

// The picture's scale (pixels per dial unit) from its two reference points and their real
// distance; nullopt when the points coincide or the distance gives no finite, positive scale.
std::optional<double> PictureScale(int x1, int y1, int x2, int y2, double realDistance);

// Loads dial.ImageFile into dial.BackgroundImage; false when it cannot be loaded.
using PictureLoader = std::function<bool(DialData& dial, std::string* refusal)>;

// LoadDialPicture for a window: `whileWaiting` is called every few tens of milliseconds while
// the picture decodes (to paint, not to take the user's input).
PictureLoader LoadingDialPictureWhile(std::function<void()> whileWaiting);

// The picture of a project whose parameters were just set (the parameters sheet's OK, an
// opening): loaded through `load`, and its scale, pixels per dial unit, from the reference
// points P1 and P2 and their distance P1P2, which the view keeps as its PictureScale. A picture
// that cannot be loaded, or whose reference points give no scale, is switched off
// (ActivateImage 0). No scale when the project names no picture or it was switched off. A
// picture switched off, either way, keeps no pixels. The loader's refusal, for the caller to
// show, in `refusal`.
std::optional<double> LoadBackgroundPicture(DialData& dial, const PictureLoader& load = LoadDialPicture,
                                            std::string* refusal = nullptr);

}  // namespace qrender
