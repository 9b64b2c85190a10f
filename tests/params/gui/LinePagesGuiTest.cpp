// Pages Linee orarie, Linee diurne and Opzioni and the lemniscates' zone dialog on a real
// display (Xvfb): their controls follow the page models, and what they switch reaches the drawing.
#include "dial/DialData.h"
#include "params/PageDateLines.h"
#include "params/PageHourLines.h"
#include "params/PageOptions.h"
#include "params/gui/ParametersCommand.h"
#include "params/gui/PropSheet.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "render/DialFrame.h"
#include "settings/UserSettings.h"
#include "tests/widgets/gui/GuiTest.h"
#include "widgets/gui/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/frame.h>

namespace {

namespace hl = qparams::hourlines;
namespace dl = qparams::datelines;
namespace op = qparams::options;

// Zero-based positions in the sheet, as GoToPage, Page and ActivePage take them.
constexpr int kPageHourLines = 4, kPageDateLines = 5, kPageOptions = 6;

// Each test prepares dial_, lets Run open the sheet on it, and works the controls from inside the
// callback. Control states are checked while the sheet is open, the record after Run has returned.
// Message boxes raised on the way are read from messages.
class LinePagesGui : public qtest::GuiTest {
protected:
    // Every test starts from a fresh record with the defaults of a new project, and changes only
    // the fields it depends on before calling Run.
    void SetUp() override {
        GuiTest::SetUp();
        dial_ = std::make_unique<DialData>();
        SetNewProjectDefaults(*dial_);
    }

    // Gives null both when the page has no control with this id and when the control is of another
    // class.
    template <class T>
    static T* Find(wxWindow* page, int id) {
        return dynamic_cast<T*>(page->FindWindow(id));
    }
    // A click on a check box: its state flips, then the page hears of it.
    static void Click(wxWindow* page, int id) {
        auto* box = Find<wxCheckBox>(page, id);
        ASSERT_NE(box, nullptr) << id;
        // SetValue sends no wxEVT_CHECKBOX, so the event below is needed for the page to react.
        // The box is flipped first, so a handler sees the same state in the control and in the
        // event.
        box->SetValue(!box->GetValue());
        wxCommandEvent ev(wxEVT_CHECKBOX, id);
        ev.SetEventObject(box);
        ev.SetInt(box->GetValue() ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(ev);
    }
    // The id must belong to a check box on this page, since the pointer is used without a test.
    static bool Checked(wxWindow* page, int id) { return Find<wxCheckBox>(page, id)->GetValue(); }
    static bool Enabled(wxWindow* page, int id) { return page->FindWindow(id)->IsEnabled(); }

    // Runs the parameters command on the record with `steps` as the user's work on the sheet.
    bool Run(const std::function<bool(CPropSheet&)>& steps) {
        // True only when the sheet was confirmed; a callback returning false stands for Cancel.
        return qparams::gui::RunParametersCommand(frame, *dial_, {}, {}, steps).Confirmed;
    }

    std::unique_ptr<DialData> dial_;
};

// The result of Run is ignored: the callback cancels, and only the enabled states matter here.
TEST_F(LinePagesGui, AnalemmaticDialOffersOnlyFrenchHours) {
    dial_->DialType = DialKind::HorizontalAnalemmatic;
    Run([&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(kPageHourLines));
        wxWindow* page = sheet.Page(kPageHourLines);
        EXPECT_TRUE(Enabled(page, hl::kFrancesi));
        for (int id : {hl::kItaliche, hl::kBabilonesi, hl::kTemporali, hl::kCampanile,
                       hl::kCrepuscolari, hl::kAscendenti1, hl::kAscendenti2, hl::kEclittiche1,
                       hl::kEclittiche2, hl::kAzimut, hl::kAltezza, hl::kInvernoPrimavera,
                       hl::kEstateAutunno})
            EXPECT_FALSE(Enabled(page, id)) << id;
        EXPECT_TRUE(sheet.GoToPage(kPageDateLines));
        EXPECT_TRUE(Enabled(sheet.Page(kPageDateLines), dl::kEquinozi));
        EXPECT_FALSE(Enabled(sheet.Page(kPageDateLines), dl::kSolstizi));
        EXPECT_TRUE(Enabled(sheet.Page(kPageDateLines), dl::kAdditionalDate));
        return false;
    });
    // Changing pages with so many controls disabled must not raise a message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(LinePagesGui, LemniscateControlsFollowTheHalvesAndEachOther) {
    // Both halves start off while the single hour is on, so the controls below are disabled
    // because of the halves and not for want of a chosen hour.
    dial_->Lemniscata_inv_prim = 0;
    dial_->Lemniscata_est_aut = 0;
    dial_->Lemniscata_12 = 1;
    dial_->Lemniscata_tutte = 0;
    const bool ok = Run([&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(kPageHourLines));
        wxWindow* page = sheet.Page(kPageHourLines);
        for (int id : {hl::kSingleHour, hl::kTutteLeOre, hl::kZoneButton, hl::kHour})
            EXPECT_FALSE(Enabled(page, id)) << id;
        // One half is enough to enable the four controls.
        Click(page, hl::kEstateAutunno);
        EXPECT_FALSE(Checked(page, hl::kInvernoPrimavera)) << "halves are apart on a vertical dial";
        for (int id : {hl::kSingleHour, hl::kTutteLeOre, hl::kZoneButton, hl::kHour})
            EXPECT_TRUE(Enabled(page, id)) << id;
        // The single hour and all hours exclude each other: the record goes in with Lemniscata_12
        // = 1 and Lemniscata_tutte = 0 and comes out with 0 and 1.
        Click(page, hl::kTutteLeOre);
        EXPECT_TRUE(Checked(page, hl::kTutteLeOre));
        EXPECT_FALSE(Checked(page, hl::kSingleHour));
        Click(page, hl::kItaliche);
        // Campanile is clicked last and wins: Italiche ends unchecked, and the record gets 1 and
        // 0.
        Click(page, hl::kCampanile);
        EXPECT_FALSE(Checked(page, hl::kItaliche));
        EXPECT_EQ(Find<wxButton>(page, hl::kZoneButton)->GetLabel(), "vera locale");
        return sheet.Confirm();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(dial_->Lemniscata_est_aut, 1);
    EXPECT_EQ(dial_->Lemniscata_inv_prim, 0);
    EXPECT_EQ(dial_->Lemniscata_tutte, 1);
    EXPECT_EQ(dial_->Lemniscata_12, 0);
    EXPECT_EQ(dial_->OreCampanile, 1);
    EXPECT_EQ(dial_->OreItaliche, 0);
}

TEST_F(LinePagesGui, ShepherdsDialCouplesHalvesAndOptions) {
    dial_->DialType = DialKind::ShepherdByDay;
    // Both are set although a click never leaves them so: opening the page must show the record as
    // it is and not correct it.
    dial_->AmHoursOnly = 1;
    dial_->PmHoursOnly = 1;
    const bool ok = Run([&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(kPageHourLines));
        wxWindow* page = sheet.Page(kPageHourLines);
        // Here one click checks both halves, unlike on the vertical dial, where they are
        // independent. The two Ascendenti boxes are coupled in the same way.
        Click(page, hl::kInvernoPrimavera);
        EXPECT_TRUE(Checked(page, hl::kEstateAutunno));
        Click(page, hl::kAscendenti1);
        EXPECT_TRUE(Checked(page, hl::kAscendenti2));
        EXPECT_TRUE(sheet.GoToPage(kPageOptions));
        wxWindow* options = sheet.Page(kPageOptions);
        EXPECT_TRUE(Enabled(options, op::kAmHoursOnly));
        EXPECT_TRUE(Checked(options, op::kAmHoursOnly) && Checked(options, op::kPmHoursOnly))
            << "both stay until one is clicked";
        // The pair goes from morning 1, afternoon 1 to 0, 1 with the first click and to 1, 0 with
        // the second. Only switching a box on clears the other.
        Click(options, op::kAmHoursOnly);  // off
        Click(options, op::kAmHoursOnly);  // on again: afternoon goes off
        EXPECT_FALSE(Checked(options, op::kPmHoursOnly));
        EXPECT_FALSE(Enabled(options, op::kOrizzonte));
        return sheet.Confirm();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(dial_->Lemniscata_est_aut, 1);
    EXPECT_EQ(dial_->Ascendenti2, 1);
    EXPECT_EQ(dial_->AmHoursOnly, 1);
    EXPECT_EQ(dial_->PmHoursOnly, 0);
}

TEST_F(LinePagesGui, HorizontalDialClearsLitLinesOnly) {
    dial_->DialType = DialKind::Horizontal;
    // Set on purpose: the unchecked box below then shows that the page cleared it, not that it was
    // off already.
    dial_->Orizzonte = 1;
    Run([&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(kPageOptions));
        wxWindow* options = sheet.Page(kPageOptions);
        EXPECT_FALSE(Enabled(options, op::kOrizzonte));
        EXPECT_FALSE(Checked(options, op::kOrizzonte));
        EXPECT_FALSE(Enabled(options, op::kCampana));
        return false;
    });
}

TEST_F(LinePagesGui, TheExtraDate29FebruaryComesBack) {
    // The record keeps only day and month, but a date picker needs a full date, and 29 February
    // exists only in leap years. With an ordinary year the day could not survive the trip through
    // the control.
    dial_->AdditionalDay = 29;
    dial_->AdditionalMonth = 2;
    const bool ok = Run([&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(kPageDateLines));
        auto* picker = Find<wxDatePickerCtrl>(sheet.Page(kPageDateLines), dl::kDate);
        EXPECT_NE(picker, nullptr);
        // The lambda returns bool, so ASSERT cannot be used; returning false cancels the sheet and
        // makes the assertion after Run fail.
        if (!picker) return false;
        EXPECT_EQ(picker->GetValue().GetDay(), 29);
        // wxDateTime counts months from zero through its enum, while the record holds 2 for
        // February.
        EXPECT_EQ(picker->GetValue().GetMonth(), wxDateTime::Feb);
        // Leaving the page before confirming makes the date pass through the page change as well
        // as through OK.
        EXPECT_TRUE(sheet.GoToPage(kPageOptions));
        return sheet.Confirm();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(dial_->AdditionalDay, 29);
    EXPECT_EQ(dial_->AdditionalMonth, 2);
}

TEST_F(LinePagesGui, HourOutOfRangeKeepsThePage) {
    Run([&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(kPageHourLines));
        // 99 lies outside 0 to 24, so the page change is refused and the page stays active.
        Find<wxComboBox>(sheet.Page(kPageHourLines), hl::kHour)->SetValue("99");
        EXPECT_FALSE(sheet.GoToPage(kPageOptions));
        EXPECT_EQ(sheet.ActivePage(), kPageHourLines);
        return false;
    });
    // Exactly one message is expected: one refused change must not complain twice.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Digitare un numero compreso tra 0 e 24.");
    // The rejected text never reaches the record, which keeps the hour it had from the new project
    // defaults.
    EXPECT_EQ(dial_->LemniscataHour, 12);
}

// The primitives of the dial drawn for an export of the whole drawing window.
std::vector<std::string> DrawDial(const DialData& dial) {
    // The context holds only a pointer to styles, so this local has to live until DrawDialView has
    // returned.
    LineStyleSettings styles = DefaultDisplaySettings();
    qrender::RenderContext context;
    context.target = qrender::RenderTarget::Export;
    context.mapping = qrender::MappingRecord{0, 0, 100.0, 1.0};
    // The visible rectangle is the dial's own extent, so lines inside these limits are not left
    // out for lying outside the view.
    context.visibleRect = qrender::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    context.styles = &styles;
    qrender::DialViewState view;
    qcanvas::RecordingCanvas canvas({4000, 4000}, 10.0);
    qrender::DrawDialView(canvas, dial, view, context);
    return canvas.Log();
}

// Counts the log lines that select a pen of this style and colour, whatever stands between the
// two. It counts pen selections, not strokes drawn with them.
int CountPens(const std::vector<std::string>& log, const std::string& style, qcanvas::ColorRef color) {
    // The leading space makes the colour match as a whole last word.
    const std::string suffix = " " + qcanvas::RecordingCanvas::ColorName(color);
    int n = 0;
    // The size is checked before the subtraction, which would wrap round on a line shorter than
    // the suffix.
    for (const std::string& line : log)
        if (line.rfind("pen " + style + " ", 0) == 0 && line.size() >= suffix.size() &&
            line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
            ++n;
    return n;
}

TEST_F(LinePagesGui, ItalianHoursAndHalfHoursReachTheDrawing) {
    // Both options are off and the dial is computed before the first drawing, so that log is a
    // baseline without Italian half hours.
    dial_->OreItaliche = 0;
    dial_->Mezzore = 0;
    dial_->ComputeDial();
    const LineStyleSettings styles = DefaultDisplaySettings();
    const std::vector<std::string> before = DrawDial(*dial_);
    ASSERT_EQ(CountPens(before, "dash", styles.ItalicHalfHoursColor), 0);
    // Other solid pens may share this colour, so the later check asks for more than this count and
    // not merely for more than zero.
    const int solidBefore = CountPens(before, "solid", styles.ItalicHoursColor);

    const bool ok = Run([&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(kPageHourLines));
        Click(sheet.Page(kPageHourLines), hl::kItaliche);
        EXPECT_TRUE(sheet.GoToPage(kPageOptions));
        Click(sheet.Page(kPageOptions), op::kMezzore);
        // ComputeDial is not called again after this: the lines in the second log must come from
        // what the confirmed command did to the record.
        return sheet.Confirm();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(dial_->OreItaliche, 1);
    EXPECT_EQ(dial_->Mezzore, 1);
    const std::vector<std::string> after = DrawDial(*dial_);
    EXPECT_GT(CountPens(after, "solid", styles.ItalicHoursColor), solidBefore)
        << "the Italian hours are drawn";
    // Zero was asserted for the baseline, so a single dashed pen of this colour is enough to show
    // the half hours.
    EXPECT_GT(CountPens(after, "dash", styles.ItalicHalfHoursColor), 0)
        << "and their half hours";
}

}  // namespace
