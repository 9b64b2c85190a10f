#pragma once
// The fixture of a test of windows in one of the interface's languages (qui::UseToolkitLanguage):
// the language is prepared as the program prepares it, before the toolkit starts, and put back
// to Italian, with the C library's dates, at the end.
#include <clocale>

#include "tests/widgets/gui/GuiTest.h"
#include "widgets/gui/ToolkitLanguage.h"

namespace qtest {

[[maybe_unused]] inline const bool kToolkitLanguagePrepared = (qui::PrepareToolkitLanguage(), true);

class LanguageGuiTest : public GuiTest {
protected:
    void TearDown() override {
        qui::UseToolkitLanguage(0);
        std::setlocale(LC_TIME, "C");
        GuiTest::TearDown();
    }
};

}  // namespace qtest
