// The application tests' own main: a temporary settings folder, then wx initialised once for
// the process (each test runs in a process of its own under ctest).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/init.h>

#include "app/gui/ScioteraApp.h"
#include "platform/canvas/wx/WxHeadless.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

    char pattern[] = "/tmp/quadrelio-app-tests-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) {
        std::fprintf(stderr, "%s: no temporary folder for the settings: %s\n", program_invocation_short_name,
                     std::strerror(errno));
        return 2;
    }
    setenv("XDG_CONFIG_HOME", dir, 1);
    setenv("XDG_DATA_HOME", dir, 1);  // the desktop's recent-file list too

    // A failed wx assertion is told on stderr and fails the test instead of opening a dialog.
    qcanvas::HandleWxAssertions(qcanvas::WxAssertions::ReportAndFail);
    wxApp::SetInstance(new CScioteraApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        qcanvas::ReportWxStartFailure();
        return 3;
    }
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return result;
}
