/*
 * Supplies the view's command groups with two shared answers built on the services the view
 * provides: the line styles for a drawing target, and a message box owned by the drawing window.
 */
#include "view/gui/ViewCommandHost.h"

#include "resources/Strings.h"
#include "settings/UserSettings.h"

// Hands out a reference, so the factory styles are function statics, built on the first call and
// kept.
const LineStyleSettings& ViewCommandHost::StylesFor(qrender::RenderTarget target) const {
    static const LineStyleSettings kDisplay = DefaultDisplaySettings();
    static const LineStyleSettings kPrinter = DefaultPrinterSettings();
    static const LineStyleSettings kClipboard = DefaultClipboardSettings();
    const UserSettings* settings = Services().settings;
    const bool usable = settings && settings->DefaultsSet();
    switch (target) {
        case qrender::RenderTarget::Screen: return usable ? settings->DisplaySettings : kDisplay;
        case qrender::RenderTarget::DialPage:
        case qrender::RenderTarget::ScaledSheet: return usable ? settings->PrinterSettings : kPrinter;
        case qrender::RenderTarget::Export: break;
    }
    // Export leaves the switch by its break and ends here, so exports share the clipboard styles.
    return usable ? settings->ClipboardSettings : kClipboard;
}

void ViewCommandHost::ReportProblem(const std::string& message) const {
    Services().Message(wxString::FromUTF8(message), qres::Str(qres::IDS_APP_TITLE), wxOK, DrawingWindow());
}
