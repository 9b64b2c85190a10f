// A failed wx assertion in a program without windows is a line on stderr and a failed process,
// never wx's modal dialog that would hold the program (and CI) until someone answered it.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/debug.h>

#include "platform/canvas/wx/WxHeadless.h"

namespace {

TEST(WxAssertions, AFailedAssertionIsToldOnStderrAndFailsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!qcanvas::StartWxForDrawing()) std::exit(3);
            wxFAIL_MSG("a test's own failure");
            std::exit(0);
        },
        ::testing::ExitedWithCode(qcanvas::kWxAssertionStatus), "wx assertion .* failed in .*: a test's own failure");
}

TEST(WxAssertions, AProgramThatChoseToGoOnIsOnlyTold) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qcanvas::HandleWxAssertions(qcanvas::WxAssertions::Report);
            if (!qcanvas::StartWxForDrawing()) std::exit(3);
            wxFAIL_MSG("told only");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "wx assertion .*: told only");
}

}  // namespace
