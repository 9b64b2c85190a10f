// Printing without the print dialog (the shell's print verbs /p and /pt): with no printer to take
// the job, the program says so before anything else; GTK, handed the job, waited for a printer
// for ever.
#include <gtest/gtest.h>

#include "ModalAnswer.h"
#include "ViewAppTest.h"
#include "widgets/gui/PrintSetup.h"

namespace {

TEST_F(ViewAppTest, PrintingWithoutADialogOrAPrinterSaysSoAndAsksNothing) {
    CScioteraView* view = OpenedView();
    ASSERT_NE(view, nullptr);
    for (const char* printer : {"", "Ufficio"}) {
        messages.clear();
        int dialogs = 0;
        {
            ModalAnswer answer([&dialogs](wxDialog*) { ++dialogs; });
            qui::SetPrinterAvailable([] { return false; });
            view->RunPrintJob(CScioteraView::PrintMode::Direct, printer);
            qui::SetPrinterAvailable(nullptr);
        }
        EXPECT_EQ(dialogs, 0) << printer;
        ASSERT_EQ(messages.size(), 1u) << printer;
        EXPECT_EQ(messages[0].text.utf8_string(), "Nessuna stampante disponibile: il documento non è stato stampato.");
    }
}

}  // namespace
