// qtool view-events: drives the main view's mouse and keyboard without a display and prints the
// view's state and the project's parameters afterwards.
//   qtool view-events (FILE.qdl | NAME=VALUE ...) [--client WxH] EVENT ...
// The view starts as after opening the project: zoom 1, not scrolled, a client area of W x H
// pixels (1000x700 unless given) at 96 pixels per inch, painted on a recording canvas; it is
// painted again after every event that asks for a repaint. EVENT is key:NAME (Left, Right, Up,
// Down, PageUp, PageDown, Esc, Plus, Minus, NumPlus, NumMinus, a letter or a digit),
// wheel:DELTA, or move:X,Y, ldown:X,Y, lup:X,Y, rdown:X,Y, rup:X,Y, dclick:X,Y in client
// pixels. Computed and Repaints count the computations and the events that asked for a repaint.
#include <cstdio>
#include <map>

#include "dial/DialData.h"
#include "document/Parameters.h"
#include "platform/canvas/RecordingCanvas.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"
#include "render/DialFrame.h"
#include "render/bitmap/PictureLoad.h"
#include "settings/UserSettings.h"
#include "view/ViewInteraction.h"

namespace {

constexpr double kPpi = 96.0;

// Stands in for the window: it draws nothing itself and only records what the interaction asks
// for. Run reads the records after each event and prints them at the end. The dial is held by
// reference and must outlive the host.
class ToolHost : public qview::InteractionHost {
public:
    explicit ToolHost(DialData& dial) : dial_(dial) {}
    void ComputeDial() override {
        // Counted before the computation starts, so an attempt that ends with a message is counted
        // too.
        ++computed;
        qtool::ComputeDialCatchingMessage(dial_, message);
    }
    void MarkModified() override { modified = true; }
    // Only a flag: however often one event asks, Run paints once and counts one repaint.
    void Repaint() override { repaintAsked = true; }
    void SetStatusText(int pane, const std::string& text) override {
        // Panes are numbered from 1, so pane 3 is stored at index 2; text for another pane number
        // is dropped.
        if (pane >= 1 && pane <= 3) panes[static_cast<std::size_t>(pane - 1)] = text;
    }
    void SetCursor(qview::ViewCursor c) override { cursor = c; }
    double LogicalPerPixel() const override { return 2540.0 / kPpi; }
    // The point of the last mouse event, or 0,0 before the first one. Key and wheel events leave
    // it where it was.
    std::array<int, 2> CursorPosition() const override { return mouse; }

    int computed = 0;
    bool modified = false;
    bool repaintAsked = false;
    std::array<std::string, 3> panes;
    qview::ViewCursor cursor = qview::ViewCursor::Arrow;
    std::array<int, 2> mouse{};
    std::string message;

private:
    DialData& dial_;
};

const char* CursorName(qview::ViewCursor c) {
    switch (c) {
        case qview::ViewCursor::Arrow: return "arrow";
        case qview::ViewCursor::SizeWE: return "sizewe";
        case qview::ViewCursor::SizeNS: return "sizens";
        case qview::ViewCursor::SizeAll: return "sizeall";
        case qview::ViewCursor::Wait: return "wait";
    }
    // Reached only by a value outside the cases above.
    return "arrow";
}

// The virtual key of a key name; 0 when unknown.
int KeyOf(const std::string& name) {
    static const std::map<std::string, int> kNames{
        {"Left", qview::keys::Left},         {"Right", qview::keys::Right},     {"Up", qview::keys::Up},
        {"Down", qview::keys::Down},         {"PageUp", qview::keys::PageUp},   {"PageDown", qview::keys::PageDown},
        {"Esc", qview::keys::Escape},        {"Plus", qview::keys::Plus},       {"Minus", qview::keys::Minus},
        {"NumPlus", qview::keys::NumPlus},   {"NumMinus", qview::keys::NumMinus}};
    if (const auto it = kNames.find(name); it != kNames.end()) return it->second;
    if (name.size() == 1) {
        const char c = name[0];
        // A letter's virtual key is its capital's character code, so "q" and "Q" both give 81;
        // digits are their own code.
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    }
    return 0;
}

// Splits at the first comma: "12,34" gives x 12 and y 34. On false neither value may be used, as x
// may be set before y fails.
bool ParsePoint(const std::string& text, int& x, int& y) {
    const auto comma = text.find(',');
    return comma != std::string::npos && qtool::ParseInt(text.substr(0, comma), x) &&
           qtool::ParseInt(text.substr(comma + 1), y);
}

// Loads the project, paints once, plays the events in order and prints the result. A malformed
// option or event ends the run at once with a nonzero status, and no state is printed.
int Run(const std::vector<std::string>& args) {
    qtool::ProjectArguments project("view-events", args);
    if (const int status = project.Load()) return status;
    project.ReportComputeMessage();
    DialData& dial = project.Dial();
    int clientW = 1000, clientH = 700;
    // The option counts only when something follows it. A lone "--client" stays in the list, is
    // read as an event below and is refused as unknown.
    if (project.Left() > 1 && project.Peek() == "--client") {
        project.Take();
        const std::string size = project.Take();
        const auto x = size.find('x');
        // "800x600" is cut at the x into 800 and 600. The upper limit keeps the logical extent
        // well inside int: 20000 pixels are about 529167 units.
        if (x == std::string::npos || !qtool::ParseInt(size.substr(0, x), clientW) ||
            !qtool::ParseInt(size.substr(x + 1), clientH) || clientW < 1 || clientH < 1 || clientW > 20000 ||
            clientH > 20000) {
            return project.Fail("--client expects WxH pixels, 1 to 20000 each");
        }
    }

    qrender::DialViewState view;
    // The picture scale comes from the two reference points and the distance given between them;
    // 1000 takes its place when no scale can be had from them.
    if (dial.ActivateImage)
        view.PictureScale = qrender::PictureScale(dial.P1.x, dial.P1.y, dial.P2.x, dial.P2.y, dial.P1P2).value_or(1000.0);
    const LineStyleSettings styles = DefaultDisplaySettings();
    qrender::RenderContext context;
    context.target = qrender::RenderTarget::Screen;
    // The context keeps a pointer, so the styles must live as long as painting goes on.
    context.styles = &styles;
    const double lpp = 2540.0 / kPpi;
    // Each paint gets a fresh canvas whose recording is dropped. What counts is what DrawDialView
    // writes back into the view, such as the fit and the visible rectangle. The default client
    // area becomes 26458 x 18520 logical units, fractions cut off.
    auto paint = [&] {
        qcanvas::RecordingCanvas canvas(
            qcanvas::Extent{static_cast<int>(clientW * lpp), static_cast<int>(clientH * lpp)}, lpp);
        qrender::DrawDialView(canvas, dial, view, context);
    };
    // Painted before the first event so that the fit, origin and visible rectangle are already
    // filled in; this paint is not counted in Repaints.
    paint();

    ToolHost host(dial);
    qview::ViewInteraction input(view, dial, host);
    // Lives across the whole loop, since a press in one event must still be known in the moves
    // that follow.
    qview::HeldButtons held;
    int repaints = 0;
    while (project.Left() > 0) {
        const std::string event = project.Take();
        const auto colon = event.find(':');
        // "move:10,20" splits into "move" and "10,20". Without a colon the whole word is the kind
        // and the value is empty, so a bare "key" fails as an unknown key.
        const std::string kind = event.substr(0, colon == std::string::npos ? event.size() : colon);
        const std::string value = colon == std::string::npos ? std::string() : event.substr(colon + 1);
        int x = 0, y = 0;
        if (kind == "key") {
            const int key = KeyOf(value);
            if (!key) {
                std::fprintf(stderr, "qtool view-events: unknown key '%s'\n", value.c_str());
                return 2;
            }
            input.OnKeyDown(key);
        } else if (kind == "wheel") {
            int delta = 0;
            if (!qtool::ParseInt(value, delta)) return 2;
            input.OnMouseWheel(delta);
        } else if (kind == "move" || kind == "ldown" || kind == "lup" || kind == "rdown" || kind == "rup" ||
                   kind == "dclick") {
            if (!ParsePoint(value, x, y)) {
                std::fprintf(stderr, "qtool view-events: '%s' expects X,Y pixels\n", event.c_str());
                return 2;
            }
            // Set before the handler runs, so that a handler asking the host for the cursor gets
            // this event's point.
            host.mouse = {x, y};
            // A button is held from its press to its release, as on a real mouse.
            if (kind == "ldown" || kind == "lup") held.left = kind == "ldown";
            if (kind == "rdown" || kind == "rup") held.right = kind == "rdown";
            // Only a move is passed the held buttons. A drag is therefore written as ldown:100,50
            // move:140,50 lup:140,50, and its move arrives with the left button held.
            if (kind == "move") input.OnMouseMove(x, y, held);
            else if (kind == "ldown") input.OnLButtonDown(x, y);
            else if (kind == "lup") input.OnLButtonUp();
            else if (kind == "rdown") input.OnRButtonDown(x, y);
            else if (kind == "rup") input.OnRButtonUp();
            else input.OnLButtonDblClk(x, y);
        } else {
            std::fprintf(stderr, "qtool view-events: unknown event '%s'\n", event.c_str());
            return 2;
        }
        // Painting here, after the handler has returned, lets the next event see the view as the
        // repaint left it.
        if (host.repaintAsked) {
            host.repaintAsked = false;
            ++repaints;
            paint();
        }
    }
    // Goes to stderr so that stdout carries nothing but the state; the exit status stays 0.
    if (!host.message.empty()) std::fprintf(stderr, "qtool view-events: %s\n", host.message.c_str());

    using qtool::FullDouble;
    std::string pages;
    // Slots count from 0 and sheets from 1: slots 0 and 2 selected print as "1,3", and no
    // selection as an empty value.
    for (std::size_t k = 0; k < view.SelectedPages.size(); ++k)
        if (view.SelectedPages[k]) pages += (pages.empty() ? "" : ",") + std::to_string(k + 1);
    std::printf("Zoom=%s\nZoomed=%d\nScale=%s\nOriginX=%d\nOriginY=%d\n", FullDouble(view.Zoom).c_str(), view.Zoomed,
                FullDouble(view.Scale).c_str(), view.OriginX, view.OriginY);
    std::printf("VisibleRect=%s,%s,%s,%s\n", FullDouble(view.VisibleRect.x1).c_str(),
                FullDouble(view.VisibleRect.x2).c_str(), FullDouble(view.VisibleRect.y1).c_str(),
                FullDouble(view.VisibleRect.y2).c_str());
    std::printf("PageWidth=%s\nPageHeight=%s\nShowPages=%d\nSelectedPages=%s\n", FullDouble(view.PageWidth).c_str(),
                FullDouble(view.PageHeight).c_str(), view.ShowPages, pages.c_str());
    std::printf("EdgeHover=%d\nHoverEdge=%d\nDistanceOrigin=%s,%s\n", view.EdgeHover, view.HoverEdge,
                FullDouble(view.DistanceOrigin.x).c_str(), FullDouble(view.DistanceOrigin.y).c_str());
    std::printf("Pane1=%s\nPane2=%s\nPane3=%s\nCursor=%s\n", host.panes[0].c_str(), host.panes[1].c_str(),
                host.panes[2].c_str(), CursorName(host.cursor));
    std::printf("Modified=%d\nComputed=%d\nRepaints=%d\n", host.modified ? 1 : 0, host.computed, repaints);
    // Taken from the dial after the last event, so changes made by the events show up in the dump.
    DialParameters p;
    GetParameters(dial, p);
    const std::string dump = DumpParameters(p);
    // Written by length, not as a format, so a percent sign in a parameter is printed as it is.
    std::fwrite(dump.data(), 1, dump.size(), stdout);
    return 0;
}

}  // namespace

QTOOL_COMMAND("view-events", "(FILE.qdl | NAME=VALUE ...) [--client WxH] EVENT ...",
              "drive the main view's keys, wheel and mouse without a display (key:NAME, wheel:DELTA, "
              "move:X,Y, ldown:X,Y, lup:X,Y, rdown:X,Y, rup:X,Y, dclick:X,Y) and print the view's state "
              "and the project's parameters",
              Run);
