#pragma once
// The main view's mouse and keyboard: the status read-outs, the edge hover and the edge drags of
// the drawing window, the drags of the lines and gnomon, of the whole drawing and of the dial
// over its picture, the 1:X sheet selection, the distance origin, the wheel and page zoom and
// the key table (line families, the gnomon's length, the arrows). It works on the view's state
// (DialViewState) and the project's record; everything it needs of the window goes through a
// small host, so the same class runs under the wx view and under qtool without a display.
// Positions are client pixels (y down); the host converts them with its screen's resolution.
// No wx.
#include <array>
#include <string>

#include "render/ViewState.h"

struct DialData;

namespace qview {

enum class ViewCursor { Arrow, SizeWE, SizeNS, SizeAll, Wait };

class InteractionHost {
public:
    virtual ~InteractionHost() = default;
    virtual void ComputeDial() = 0;   // the record computed again
    virtual void MarkModified() = 0;  // the project marked modified
    virtual void Repaint() = 0;       // the whole client area invalidated
    // Pane 1, 2 or 3 of the main frame's status bar.
    virtual void SetStatusText(int pane, const std::string& text) = 0;
    virtual void SetCursor(ViewCursor cursor) = 0;
    // Logical units (0.01 mm) per client pixel.
    virtual double LogicalPerPixel() const = 0;
    // Where the mouse cursor is now, in client pixels.
    virtual std::array<int, 2> CursorPosition() const = 0;
};

// Virtual-key codes of the key table (letters and digits are their capital ASCII codes).
namespace keys {
constexpr int Escape = 0x1B, PageUp = 0x21, PageDown = 0x22, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
constexpr int NumPlus = 0x6B, NumMinus = 0x6D, Plus = 0xBB, Minus = 0xBD;
}  // namespace keys

// The buttons a mouse move says are held.
struct HeldButtons {
    bool left = false;
    bool right = false;
};

class ViewInteraction {
public:
    // The zoom is kept within these bounds: a step that would leave them is ignored.
    static constexpr double kMinZoom = 0.001;
    static constexpr double kMaxZoom = 1000.0;

    ViewInteraction(qrender::DialViewState& view, DialData& dial, InteractionHost& host)
        : view_(view), dial_(dial), host_(host) {}

    void OnLButtonDown(int px, int py);
    void OnLButtonUp();
    void OnRButtonDown(int px, int py);
    void OnRButtonUp();
    void OnLButtonDblClk(int px, int py);
    // A move with no button held is never a drag: a button the move does not hold has come up,
    // whether or not its release reached the view.
    void OnMouseMove(int px, int py, HeldButtons held = {});
    // `delta` is the wheel's signed turn, 120 a notch away from the user.
    void OnMouseWheel(int delta);
    // A key of the table; false when the key is not one of its keys (the caller passes it on).
    bool OnKeyDown(int virtualKey);

    // The dial point under a client position, the exact inverse of the drawing's mapping.
    struct DialPosition {
        double x = 0, y = 0;
    };
    DialPosition DialPointAt(int px, int py) const;

    static bool IsTableKey(int virtualKey);

private:
    bool Defined() const;
    double Unit() const;  // Scale x Zoom
    // The picture's pixels per dial unit in force for steps and slides: the stored scale while
    // a picture is active (and its scale usable), else 1000.
    double StepScale() const;
    bool PictureActive() const;
    // Dial units per pixel of the building's picture; 0 when its two reference points coincide.
    double BuildingUnit() const;
    void StatusReadOuts(double x, double y);
    void EdgeHover(double x, double y);
    void EdgeDrag(int px, int py);
    void MoveLinesAndGnomon(int px, int py);
    void RightDrag(int px, int py);
    // Zoom by `factor` keeping the centre of the visible rectangle where it is.
    void ZoomAboutVisibleCentre(double factor);
    void Arrow(int key);
    void ToggleAndRepaint(int& flag);

    qrender::DialViewState& view_;
    DialData& dial_;
    InteractionHost& host_;
};

}  // namespace qview
