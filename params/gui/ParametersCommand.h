#pragma once
// The parameters command (the view's command 57600) and the places command (the main frame's
// command 32835), ready for their owners to call.
//
//   view:  auto outcome = qparams::gui::RunParametersCommand(frame, doc.Dial(),
//                             qparams::gui::FormatsOf(app.GeneralSettings), loadPicture);
//          if (outcome.Confirmed) { PictureScale = outcome.PictureScale.value_or(PictureScale);
//                                   doc.Modify(true); canvas->Refresh(false); }
//   frame: qparams::gui::RunPlacesCommand(this, currentDialOrNull, FormatsOf(...));
#include "params/SheetModel.h"
#include "render/bitmap/PictureLoad.h"
#include "settings/UserSettings.h"

#include <functional>
#include <optional>

class wxWindow;
class CPropSheet;
struct DialData;

namespace qparams::gui {

inline qparams::AngleFormats FormatsOf(const ::GeneralSettings& g) {
    return qparams::AngleFormats{g.LatitudeAngleType, g.LongitudeAngleType,
                                 g.DeclinationAngleType, g.InclinationAngleType};
}

struct ParametersOutcome {
    bool Confirmed = false;  // the sheet closed with OK: the record was written and computed
    // The picture's scale (pixels per dial unit) when a background picture was loaded and its
    // reference points give one; the view keeps it as its PictureScale.
    std::optional<double> PictureScale;
};

// Runs the sheet; true when it closed with OK. The default shows it modally.
using SheetRunner = std::function<bool(CPropSheet& sheet)>;

// Fills the sheet from `dial`, runs it, and on OK writes the pages back, warns when the time
// zone does not fit the longitude, computes the dial (wait cursor) and reloads the background
// picture through `loadPicture` (none: the picture is left as it is; see LoadBackgroundPicture),
// saying in a box why a picture was refused for its size or for want of memory.
// Cancel changes nothing. The caller marks the document modified and redraws.
ParametersOutcome RunParametersCommand(wxWindow* parent, DialData& dial,
                                       const qparams::AngleFormats& formats,
                                       const qrender::PictureLoader& loadPicture,
                                       const SheetRunner& run = {});

// Replaces the modal run of the sheet where the caller gives no runner (tests of the running
// program); an empty runner brings the modal sheet back.
void SetSheetRunner(SheetRunner run);

// The places manager ("Lista di luoghi"); `current` serves its "Nuovo..." (may be null).
void RunPlacesCommand(wxWindow* parent, const DialData* current,
                      const qparams::AngleFormats& formats);

}  // namespace qparams::gui
