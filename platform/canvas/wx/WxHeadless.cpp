#include "platform/canvas/wx/WxHeadless.h"

#include <wx/app.h>
#include <wx/init.h>

namespace qcanvas {

bool StartWxForDrawing() {
    static int state = 0;  // 0 not tried, 1 running, -1 failed
    if (state != 0) return state > 0;
    if (!wxTheApp) wxApp::SetInstance(new wxApp());
    static int argc = 1;
    static char name[] = "quadrelio";
    static char* argv[] = {name, nullptr};
    // The initializer lives for the rest of the process; wx is shut down at exit.
    static wxInitializer* initializer = new wxInitializer(argc, argv);
    state = initializer->IsOk() ? 1 : -1;
    return state > 0;
}

}  // namespace qcanvas
