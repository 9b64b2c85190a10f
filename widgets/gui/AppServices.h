#pragma once
// What the application lends the project's document and view: its user settings, its printer
// set-up, its help file, the main frame and the way messages are shown. The application owns
// one and its document template hands it to every document and view it makes; a test may make
// its own and build a view over it without an application. An empty field means the program's
// defaults: the factory settings, a default set-up, "QuadrelioHelp.chm", no window to draw in.
// The last fields replace the windows and devices a command would use (tests).
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <wx/string.h>

#include "widgets/gui/MessageBox.h"

struct DialData;
struct UserSettings;
class wxDC;
class wxFrame;
class wxPrintData;
class wxPrintout;
class wxRect;
class wxWindow;

namespace qui {

struct AppServices {
    // The user settings; null: the factory line styles and general settings.
    UserSettings* settings = nullptr;
    // The settings store where the document keeps the project's parameters between runs;
    // unset: the program's own, an empty path: none.
    std::optional<std::filesystem::path> settingsStore;
    // The printer set-up chosen with "Imposta stampante..."; null: a default one.
    const wxPrintData* printSetup = nullptr;
    // The help file of the interface language; empty: CurrentHelpFile's.
    std::function<std::string()> helpFile;
    // The window the view's drawing window is made in (the main frame).
    wxFrame* hostFrame = nullptr;
    // Shows a message box and gives the button pressed.
    std::function<int(const wxString& text, const wxString& caption, long style, wxWindow* parent)> message =
        [](const wxString& text, const wxString& caption, long style, wxWindow* parent) {
            return ShowMessage(text, caption, style, parent);
        };

    // Opens an exported PDF; empty: the desktop's default application.
    std::function<void(const wxString& path)> pdfViewer;
    // Prints a 1:X printout and says whether it was printed; empty: the printer of the set-up.
    std::function<bool(wxPrintout& printout)> scaledPrinter;
    // Edits the technical sheet's texts, true on OK; empty: the view's own dialog.
    std::function<bool(wxWindow* owner, std::array<std::string, 6>& texts)> dataSheetEditor;
    // The illumination charts' painters (cartesian, polar): the chart of `dial` drawn on `dc`
    // into the rectangle. Unset: the charts' windows' own; an empty painter greys the chart's
    // picture commands.
    using ChartPainter = std::function<void(wxDC& dc, const DialData& dial, const wxRect& chart)>;
    std::array<std::optional<ChartPainter>, 2> chartPainters;

    std::string HelpFile() const;
    wxPrintData PrintSetup() const;
    int Message(const wxString& text, const wxString& caption, long style = wxOK, wxWindow* parent = nullptr) const {
        return message ? message(text, caption, style, parent) : ShowMessage(text, caption, style, parent);
    }
};

}  // namespace qui
