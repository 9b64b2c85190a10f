// The small output dialogs as their callers fill and read them: the picture size's four labels
// and index, the PDF scale's factor and unit.
#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "AppFixture.h"
#include "print/gui/PdfScaleDlg.h"
#include "view/gui/dialogs/ResolutionDlg.h"

namespace {

class OutputDialogsTest : public AppTest {};

TEST_F(OutputDialogsTest, ResolutionShowsTheCallersLabelsAndGivesTheCheckedIndex) {
    ASSERT_TRUE(Start());
    CResolutionDlg dlg;
    dlg.VeryLowText = "512 x 341";
    dlg.LowText = "1024 x 682";
    dlg.MediumText = "1536 x 1023";
    dlg.HighText = "2048 x 1364";
    dlg.Resolution = 0;
    dlg.TransferDataToWindow();
    EXPECT_EQ(dlg.FindWindow(CResolutionDlg::kVeryLowText)->GetLabel(), "512 x 341");
    EXPECT_EQ(dlg.FindWindow(CResolutionDlg::kHighText)->GetLabel(), "2048 x 1364");
    auto* first = wxDynamicCast(dlg.FindWindow(CResolutionDlg::kVeryLow), wxRadioButton);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetValue());
    dlg.TransferDataFromWindow();
    EXPECT_EQ(dlg.Resolution, 0);
    wxDynamicCast(dlg.FindWindow(CResolutionDlg::kHigh), wxRadioButton)->SetValue(true);
    dlg.TransferDataFromWindow();
    EXPECT_EQ(dlg.Resolution, 3);
}

TEST_F(OutputDialogsTest, PdfScaleOpensWithOneCentimetreAndOffersOnlyTheTwoUnits) {
    ASSERT_TRUE(Start());
    CPdfScaleDlg dlg;
    dlg.ScaleFactor = 1.0;
    dlg.ScaleUnit = "cm.";
    dlg.TransferDataToWindow();
    EXPECT_EQ(dlg.FactorEdit()->GetValue(), "1");
    EXPECT_EQ(dlg.UnitBox()->GetValue(), "cm.");
    EXPECT_TRUE(dlg.UnitBox()->HasFlag(wxCB_READONLY));
    EXPECT_EQ(dlg.UnitBox()->GetCount(), 2u);
    // A unit text of another spelling opens as what it would be taken for.
    dlg.ScaleUnit = "CM";
    dlg.TransferDataToWindow();
    EXPECT_EQ(dlg.UnitBox()->GetValue(), "cm.");  // the list's own search ignores case
    dlg.ScaleUnit = "pollici";
    dlg.TransferDataToWindow();
    EXPECT_EQ(dlg.UnitBox()->GetValue(), "in.");
    dlg.FactorEdit()->ChangeValue("10000");
    ASSERT_TRUE(dlg.TransferDataFromWindow());
    EXPECT_DOUBLE_EQ(dlg.ScaleFactor, 10000);
    EXPECT_EQ(dlg.ScaleUnit, "in.");
}

}  // namespace
