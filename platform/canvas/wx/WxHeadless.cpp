/*
 * Starts wxWidgets for drawing, with the assertion handling and image handlers that go with it.
 * StartWxForDrawing makes sure an assertion handler is in place, then an application object, and
 * only then initialises wx. Two file-level flags carry the assertion choice between the functions.
 */
#include "platform/canvas/wx/WxHeadless.h"

#include <errno.h>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/image.h>
#include <wx/init.h>

namespace qcanvas {

namespace {

bool failOnAssertion = false;
// Set by HandleWxAssertions, so that the default in StartWxForDrawing does not replace a choice
// the program made earlier.
bool assertionsHandled = false;

void OnWxAssertion(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
    std::fprintf(stderr, "%s: wx assertion \"%s\" failed in %s() at %s:%d%s%s\n", program_invocation_short_name,
                 cond.utf8_string().c_str(), func.utf8_string().c_str(), file.utf8_string().c_str(), line,
                 msg.empty() ? "" : ": ", msg.utf8_string().c_str());
    std::fflush(stderr);
    // _Exit runs no static destructors or atexit handlers, so the message is flushed before it.
    if (failOnAssertion) std::_Exit(kWxAssertionStatus);
}

}  // namespace

void HandleWxAssertions(WxAssertions what) {
    failOnAssertion = what == WxAssertions::ReportAndFail;
    assertionsHandled = true;
    wxSetAssertHandler(OnWxAssertion);
}

bool StartWxForDrawing() {
    // A failure is remembered like a success: later calls return false at once, with no second try
    // and no second message.
    static int state = 0;  // 0 not tried, 1 running, -1 failed
    if (state != 0) return state > 0;
    if (!assertionsHandled) HandleWxAssertions(WxAssertions::ReportAndFail);
    // wxInitializer uses the application object it finds, so this comes first; one the program
    // already made is kept.
    if (!wxTheApp) wxApp::SetInstance(new wxApp());
    static int argc = 1;
    static char name[] = "quadrelio";
    static char* argv[] = {name, nullptr};
    // The initializer lives for the rest of the process; wx is shut down at exit.
    static wxInitializer* initializer = new wxInitializer(argc, argv);
    state = initializer->IsOk() ? 1 : -1;
    if (state < 0) ReportWxStartFailure();
    return state > 0;
}

namespace {

// The lookup comes before the allocation, so a type already registered creates nothing; wx owns
// the handler once it is added.
template <class Handler>
void AddImageHandler(wxBitmapType type) {
    if (!wxImage::FindHandler(type)) wxImage::AddHandler(new Handler);
}

}  // namespace

void AddImageHandlers() {
    AddImageHandler<wxBMPHandler>(wxBITMAP_TYPE_BMP);
    AddImageHandler<wxPNGHandler>(wxBITMAP_TYPE_PNG);
    AddImageHandler<wxJPEGHandler>(wxBITMAP_TYPE_JPEG);
    AddImageHandler<wxTIFFHandler>(wxBITMAP_TYPE_TIFF);
    AddImageHandler<wxGIFHandler>(wxBITMAP_TYPE_GIF);
    AddImageHandler<wxPNMHandler>(wxBITMAP_TYPE_PNM);
    AddImageHandler<wxPCXHandler>(wxBITMAP_TYPE_PCX);
    AddImageHandler<wxIFFHandler>(wxBITMAP_TYPE_IFF);
    AddImageHandler<wxICOHandler>(wxBITMAP_TYPE_ICO);
    AddImageHandler<wxCURHandler>(wxBITMAP_TYPE_CUR);
    AddImageHandler<wxANIHandler>(wxBITMAP_TYPE_ANI);
    AddImageHandler<wxTGAHandler>(wxBITMAP_TYPE_TGA);
    AddImageHandler<wxXPMHandler>(wxBITMAP_TYPE_XPM);
}

void ReportWxStartFailure() {
    // wx's own message goes to a log that is never shown when start-up fails, and GTK's only
    // reason to fail is a display it cannot open.
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as set and is printed as DISPLAY="".
    if (display)
        std::fprintf(stderr, "%s: wxWidgets did not start: GTK could not open the display (DISPLAY=\"%s\")\n",
                     program_invocation_short_name, display);
    else
        std::fprintf(stderr, "%s: wxWidgets did not start: DISPLAY is not set\n", program_invocation_short_name);
}

}  // namespace qcanvas
