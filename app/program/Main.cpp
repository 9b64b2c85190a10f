// quadrelio's entry point.
#include "app/gui/ScioteraApp.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "platform/files/AtomicFile.h"

wxIMPLEMENT_APP_NO_MAIN(CScioteraApp);

int main(int argc, char** argv) {
    // A failed wx assertion is told on stderr; a modal dialog would hold the user's work.
    qcanvas::HandleWxAssertions(qcanvas::WxAssertions::Report);
    qfile::IgnoreFileSizeSignal();
    return wxEntry(argc, argv);
}
