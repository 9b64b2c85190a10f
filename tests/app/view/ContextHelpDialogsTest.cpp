// The view's small dialogs answer F1 over their fields with texts in every help language.
#include <gtest/gtest.h>

#include "tests/widgets/gui/ContextHelpSurvey.h"
#include "view/gui/dialogs/DataSheetDlg.h"
#include "view/gui/dialogs/ResolutionDlg.h"

namespace {

TEST(ContextHelpDialogs, TechnicalSheetAndPictureSize) {
    CDataSheetDlg sheet(nullptr, nullptr);
    CResolutionDlg size(nullptr);
    const qtest::ContextHelpSurvey texts = qtest::SurveyContextHelp(&sheet);
    const qtest::ContextHelpSurvey sizes = qtest::SurveyContextHelp(&size);
    EXPECT_EQ(texts.pairedControls, (std::set<int>{1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276}));
    // The first size (1100 and its label 1101) has no pair.
    EXPECT_EQ(sizes.pairedControls, (std::set<int>{1037, 1094, 1095, 1096, 1097, 1098, 1099}));
    EXPECT_TRUE(texts.missing.empty() && sizes.missing.empty());
    EXPECT_TRUE(size.GetExtraStyle() & wxDIALOG_EX_CONTEXTHELP);
}

}  // namespace
