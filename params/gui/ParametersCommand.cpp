/*
 * Edits a copy of the dial's values held in a SheetModel, which Fill loads and the sheet changes.
 * The record itself is touched only after OK, by WriteBack, and the dial is then computed from it
 * before the background picture is loaded. Leaving the sheet any other way just drops the model.
 */
#include "params/gui/ParametersCommand.h"

#include "dial/DialData.h"
#include "params/gui/PlacesDialogs.h"
#include "params/gui/PropSheet.h"
#include "render/bitmap/PictureLoad.h"
#include "resources/Strings.h"
#include "widgets/gui/MessageBox.h"

#include <wx/datetime.h>
#include <wx/utils.h>

namespace qparams::gui {

namespace {
SheetRunner& DefaultRunner() {
    static SheetRunner runner;
    return runner;
}
}  // namespace

void SetSheetRunner(SheetRunner run) { DefaultRunner() = std::move(run); }

ParametersOutcome RunParametersCommand(wxWindow* parent, DialData& dial,
                                       const qparams::AngleFormats& formats,
                                       const qrender::PictureLoader& loadPicture, const SheetRunner& run) {
    ParametersOutcome outcome;
    qparams::SheetModel model;
    const wxDateTime today = wxDateTime::Today();
    model.Fill(dial, formats,
               qparams::CivilDate{today.GetYear(), today.GetMonth() + 1, today.GetDay()});
    {
        CPropSheet sheet(parent, model);
        // The caller's runner comes first, then the one set by SetSheetRunner; with both empty the
        // sheet is shown modally.
        const SheetRunner& runner = run ? run : DefaultRunner();
        const bool ok = runner ? runner(sheet) : sheet.ShowModal() == wxID_OK;
        if (!ok) return outcome;
    }
    outcome.Confirmed = true;
    // The sheet is already destroyed here, so the boxes below belong to `parent`. The zone warning
    // informs without stopping: the values are written and the computation follows.
    qparams::WriteBackResult written = model.WriteBack(dial);
    if (written.ZoneWarning) qui::ShowPageMessage(parent, qparams::kZoneWarning);
    {
        wxBusyCursor wait;
        dial.ComputeDial();
    }
    std::string pictureRefusal;
    outcome.PictureScale = qrender::LoadBackgroundPicture(dial, loadPicture, &pictureRefusal);
    if (!pictureRefusal.empty())
        qui::ShowMessage(wxString::FromUTF8(pictureRefusal), qres::Str(qres::IDS_APP_TITLE), wxOK | wxICON_EXCLAMATION,
                         parent);
    return outcome;
}

void RunPlacesCommand(wxWindow* parent, const DialData* current,
                      const qparams::AngleFormats& formats) {
    CPlacesDlg dlg(parent, current, formats);
    dlg.ShowModal();
}

}  // namespace qparams::gui
