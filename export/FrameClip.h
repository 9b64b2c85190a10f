#pragma once
// The page clips its whole drawing at its frame, the gnomon's included (the style's foot of a
// steep wall or a low latitude's horizontal dial lies far beyond it). The vector drawings cut
// their line families themselves; the gnomon's drawing (the style, its crosses and circles, the
// folded triangle, the analemmatic dials' date scale) and the analemmatic dials' hour points
// (circles about points up to a radius outside the window) are drawn whole and cut here, between
// the drawing and its output: a sink that hands everything on to another and cuts, on the layers
// named, the runs and circles at a window.
#include <string>
#include <vector>

#include "export/Procedures.h"

namespace qexport {

class FrameClip : public PassingSink {
public:
    // Everything goes on to `to`; on `layers`, runs and circles are cut at `window` (its edges
    // included): a run or circle inside it is handed on as it came, one across its edge becomes
    // its parts inside (a circle's as a run of short chords, Stroke::AsCircles), one outside it
    // is left out. Texts are handed on as they are.
    FrameClip(VectorSink& to, const ClipWindow& window, std::vector<std::string> layers);

    void SetLayer(const std::string& layer) override;
    void BeginRun(Stroke stroke) override;
    void Segment(Vec2 from, Vec2 to) override;
    void PathTo(Vec2 point) override;
    void EndRun() override;
    void Circle(Vec2 centre, double radius) override;

private:
    // One call of a run held back: a segment, or a path's vertex (in `a`).
    struct Held {
        bool segment;
        Vec2 a, b;
    };
    bool Inside(Vec2 p) const;
    // The parts inside the window of the runs' pieces, each joined to the part before it where
    // they meet.
    void HandOnCut(Stroke stroke, const std::vector<Held>& run);

    ClipWindow window_;
    std::vector<std::string> layers_;
    bool cutting_ = false;  // the layer in force is one of `layers_`
    bool holding_ = false;  // a run on such a layer is open
    Stroke stroke_ = Stroke::Solid;
    std::vector<Held> run_;
};

}  // namespace qexport
