/*
 * Connects the reverse design command to its dialog. Run fills the dialog's design from three
 * places: the drawing state gives the measured lines and points, the foot and the distortion, the
 * dial gives its parameters, and this object gives the fixed boxes and search ranges. After OK the
 * dialog's values go back to the drawing state and to this object, never to the dial, and the view
 * is redrawn.
 */
#include "view/gui/ReverseCommands.h"

#include <wx/frame.h>

#include "dial/DialData.h"
#include "resources/CommandIds.h"
#include "tools/reverse/ReverseModel.h"
#include "tools/reverse/gui/ReverseDialogs.h"
#include "view/gui/ViewCommandHost.h"

void ReverseCommands::Bind(wxEvtHandler& handler) {
    handler.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        const DialData* d = view_.Dial();
        // Run itself tests only for a dial, so a direct call can get further than the menu entry,
        // which is greyed while the parameters are undefined or the dial type has no reverse
        // design.
        event.Enable(d && d->ParametersDefined && qreverse::HasReverseDesign(d->DialType));
    }, qres::WxId(qres::ID_REVERSE_DESIGN));
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { Run(); }, qres::WxId(qres::ID_REVERSE_DESIGN));
}

void ReverseCommands::Run() {
    DialData* dial = view_.Dial();
    if (!dial) return;
    qrender::DialViewState& state = view_.DrawingState();
    CReverseDesignDlg dlg(view_.Services().hostFrame);
    // A reference into the dialog, so the reads after it closes see what the user edited.
    qreverse::ReverseDesign& d = dlg.Design;
    for (int i = 0; i < 10; ++i) {
        d.Lines[i] = state.MeasuredLines[i];
        d.Points[i] = state.MeasuredPoints[i];
    }
    d.SearchRanges = SearchRanges;
    d.ZoneHours = dial->ReferenceTime;
    d.ZoneMinutes = static_cast<int>(dial->AdditionalMinutes);
    d.DialType = dial->DialType;
    dlg.Document = view_.Document();
    dlg.Dial = dial;
    if (dial->ParametersDefined) {
        d.ShowValue(qreverse::kLatitude, dial->Latitude);
        d.ShowValue(qreverse::kLongitude, dial->Longitude);
        // A horizontal dial shows 0.00 whatever its Declination field holds.
        if (dial->DialType == DialKind::Horizontal)
            d.Texts[qreverse::kDeclination] = "0.00";
        else
            d.ShowValue(qreverse::kDeclination, dial->Declination);
        d.ShowValue(qreverse::kInclination, dial->Inclination);
        d.ShowValue(qreverse::kGnomon, dial->OrthoStileLength);
    } else {
        d.Texts[qreverse::kLatitude] = "45.00";
        d.Texts[qreverse::kLongitude] = "0.00";
        d.Texts[qreverse::kDeclination] = "0.00";
        d.Texts[qreverse::kInclination] = "90.00";
        d.Texts[qreverse::kGnomon] = "25.000";
    }
    d.Texts[qreverse::kFootX] = qreverse::ParameterText(state.ReverseFootX);
    d.Texts[qreverse::kFootY] = qreverse::ParameterText(state.ReverseFootY);
    d.Texts[qreverse::kDistortion] = qreverse::ParameterText(state.ReverseDistortion);
    for (int h = 0; h < qreverse::kHoldCount; ++h) d.Holds[h] = HoldFixed[h];

    int answer;
    if (RunDialog) {
        dlg.PrepareControls();
        answer = RunDialog(dlg);
    } else {
        answer = dlg.ShowModal();
    }
    // Any other answer leaves before the first write back, so the drawing state, HoldFixed and
    // SearchRanges stay as they were.
    if (answer != wxID_OK) return;
    // Has to come before the copies below, which read the design that the controls are transferred
    // into.
    dlg.TransferDataFromWindow();
    for (int i = 0; i < 10; ++i) {
        state.MeasuredLines[i] = d.Lines[i];
        state.MeasuredPoints[i] = d.Points[i];
    }
    // A text without a number keeps the drawing's value.
    qreverse::ScanNumber(d.Texts[qreverse::kFootX], state.ReverseFootX);
    qreverse::ScanNumber(d.Texts[qreverse::kFootY], state.ReverseFootY);
    qreverse::ScanNumber(d.Texts[qreverse::kDistortion], state.ReverseDistortion);
    for (int h = 0; h < qreverse::kHoldCount; ++h) HoldFixed[h] = d.Holds[h];
    SearchRanges = d.SearchRanges;
    view_.Redraw(true);
}
