#pragma once
// What the view's command groups (exports, print, 1:X print, tables, tools, pictures, reverse
// design) know of the view. Each group keeps its own state, binds its commands on the view, and
// reaches the project, the drawing and the application's services only through this.
#include <string>

#include "render/RenderContext.h"
#include "render/ViewState.h"
#include "widgets/gui/AppServices.h"

struct DialData;
struct LineStyleSettings;
class wxDocument;
class wxWindow;

class ViewCommandHost {
public:
    virtual ~ViewCommandHost() = default;
    // The document's dial, or nullptr.
    virtual DialData* Dial() const = 0;
    // The project's document (its name; Modify once a command changed the project), or nullptr.
    virtual wxDocument* Document() const = 0;
    // The drawing's state: the fitted scale, the zoom, the 1:X sheets, the measured points.
    virtual qrender::DialViewState& DrawingState() = 0;
    // The drawing window, which owns the boxes that refuse a command; nullptr while there is none.
    virtual wxWindow* DrawingWindow() const = 0;
    // Draws the window again (`erase` as wxWindow::Refresh's).
    virtual void Redraw(bool erase) = 0;
    virtual const qui::AppServices& Services() const = 0;
    // The screen's resolution the view draws with, pixels per inch.
    virtual double ScreenPpi() const = 0;

    // The line styles `target` is drawn with: the user settings', the factory ones without them.
    const LineStyleSettings& StylesFor(qrender::RenderTarget target) const;
    // Tells the user of a problem met while drawing, over the drawing window.
    void ReportProblem(const std::string& message) const;
};
