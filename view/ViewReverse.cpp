// The view's reverse-design command: the dialog works on copies of the view's measured data,
// gnomon foot, vertical distortion, hold-fixed boxes and search ranges, and OK brings them back;
// only the dialog's "Inserisci nel progetto" changes the project.
#include "dial/DialData.h"
#include "platform/text/Format.h"
#include "tools/reverse/gui/ReverseDialogs.h"
#include "view/ScioteraView.h"

// `d` refers to the dialog's own Design, so the fields filled here are the ones the user edits and
// the ones read back after OK; any other answer returns before the view is written.
void CScioteraView::OnReverseDesign(wxCommandEvent&) {
    DialData* dial = Dial();
    if (!dial) return;
    CReverseDesignDlg dlg(HostFrame());
    qreverse::ReverseDesign& d = dlg.Design;
    for (int i = 0; i < 10; ++i) {
        d.Lines[i] = MeasuredLines[i];
        d.Points[i] = MeasuredPoints[i];
    }
    d.SearchRanges = SearchRanges;
    d.ZoneHours = dial->ReferenceTime;
    // Passed as whole minutes: the cast drops a fraction, so 30.5 would go in as 30.
    d.ZoneMinutes = static_cast<int>(dial->AdditionalMinutes);
    d.DialType = dial->DialType;
    dlg.Document = GetDocument();
    dlg.Dial = dial;
    if (dial->ParametersDefined) {
        d.Texts[qreverse::kLatitude] = qtext::Format("%.2lf", dial->Latitude);
        d.Texts[qreverse::kLongitude] = qtext::Format("%.2lf", dial->Longitude);
        // A horizontal dial starts from zero declination, whatever the record holds.
        d.Texts[qreverse::kDeclination] = dial->DialType == DialKind::Horizontal ? "0.00" : qtext::Format("%.2lf", dial->Declination);
        d.Texts[qreverse::kInclination] = qtext::Format("%.2lf", dial->Inclination);
        d.Texts[qreverse::kGnomon] = qtext::Format("%.2lf", dial->OrthoStileLength);
    } else {
        // Without computed parameters the record's values are left out and the fields start from
        // these fixed texts.
        d.Texts[qreverse::kLatitude] = "45.00";
        d.Texts[qreverse::kLongitude] = "0.00";
        d.Texts[qreverse::kDeclination] = "0.00";
        d.Texts[qreverse::kInclination] = "90.00";
        d.Texts[qreverse::kGnomon] = "25.000";
    }
    // These come from the view in both cases. OK reads the same texts back, so a foot of 12.346 is
    // shown as 12.35 and returns as 12.35.
    d.Texts[qreverse::kFootX] = qtext::Format("%.2lf", ReverseFootX);
    d.Texts[qreverse::kFootY] = qtext::Format("%.2lf", ReverseFootY);
    d.Texts[qreverse::kDistortion] = qtext::Format("%.2lf", ReverseDistortion);
    for (int h = 0; h < qreverse::kHoldCount; ++h) d.Holds[h] = ReverseHoldFixed[h];

    int answer;
    // When set, this hook gives the answer in place of ShowModal; on that path the controls are
    // prepared explicitly first.
    if (RunReverseDialog) {
        dlg.PrepareControls();
        answer = RunReverseDialog(dlg);
    } else {
        answer = dlg.ShowModal();
    }
    if (answer != wxID_OK) return;
    // Must come before the copies below, which read Design and not the controls.
    dlg.TransferDataFromWindow();
    for (int i = 0; i < 10; ++i) {
        MeasuredLines[i] = d.Lines[i];
        MeasuredPoints[i] = d.Points[i];
    }
    // A text without a number keeps the view's value.
    qreverse::ScanNumber(d.Texts[qreverse::kFootX], ReverseFootX);
    qreverse::ScanNumber(d.Texts[qreverse::kFootY], ReverseFootY);
    qreverse::ScanNumber(d.Texts[qreverse::kDistortion], ReverseDistortion);
    for (int h = 0; h < qreverse::kHoldCount; ++h) ReverseHoldFixed[h] = d.Holds[h];
    SearchRanges = d.SearchRanges;
    if (wxWindow* canvas = Canvas()) canvas->Refresh(true);
}
