/*
 * Relays a drawing to another sink and cuts its runs and circles at a window while one of the
 * named layers is in force. BeginRun alone decides whether a run is held, so the layer must be set
 * before it; the run's calls then wait in a buffer until EndRun, because only the whole run shows
 * whether it can go on unchanged. If it can't, its pieces are cut one by one and sent on as new
 * runs.
 */
#include "export/FrameClip.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qexport {

FrameClip::FrameClip(VectorSink& to, const ClipWindow& window, std::vector<std::string> layers)
    : PassingSink(to), window_(window), layers_(std::move(layers)) {}

void FrameClip::SetLayer(const std::string& layer) {
    cutting_ = std::find(layers_.begin(), layers_.end(), layer) != layers_.end();
    to_.SetLayer(layer);
}

void FrameClip::BeginRun(Stroke stroke) {
    if (!cutting_) {
        to_.BeginRun(stroke);
        return;
    }
    holding_ = true;
    stroke_ = stroke;
    run_.clear();
}

void FrameClip::Segment(Vec2 from, Vec2 to) {
    if (holding_)
        run_.push_back({true, from, to});
    else
        to_.Segment(from, to);
}

void FrameClip::PathTo(Vec2 point) {
    if (holding_)
        run_.push_back({false, point, {}});
    else
        to_.PathTo(point);
}

bool FrameClip::Inside(Vec2 p) const {
    // The window's cut keeps a point within a hair of it where it stands.
    Vec2 a = p, b = p;
    return window_.Cut(a, b) && a == p;
}

void FrameClip::EndRun() {
    if (!holding_) {
        to_.EndRun();
        return;
    }
    holding_ = false;
    // An empty run counts as inside and is still handed on as a begin and an end.
    const bool inside = std::all_of(run_.begin(), run_.end(), [this](const Held& h) {
        return Inside(h.a) && (!h.segment || Inside(h.b));
    });
    if (!inside) {
        HandOnCut(stroke_, run_);
        return;
    }
    to_.BeginRun(stroke_);
    for (const Held& h : run_) {
        if (h.segment)
            to_.Segment(h.a, h.b);
        else
            to_.PathTo(h.a);
    }
    to_.EndRun();
}

void FrameClip::HandOnCut(Stroke stroke, const std::vector<Held>& run) {
    bool open = false, segments = false;
    Vec2 end{};
    auto piece = [&](Vec2 a, Vec2 b, bool segment) {
        if (!window_.Cut(a, b)) return;
        // Cut moves the ends it shortens, so a path that leaves the window and comes back starts
        // away from the last end and opens a second run. Exact equality is enough, since a shared
        // vertex left uncut is the same value in both pieces.
        const bool joined = open && segments == segment && a == end;
        if (!joined) {
            if (open) to_.EndRun();
            to_.BeginRun(stroke);
            open = true;
            segments = segment;
            if (!segment) to_.PathTo(a);
        }
        if (segment)
            to_.Segment(a, b);
        else
            to_.PathTo(b);
        end = b;
    };
    std::optional<Vec2> vertex;  // a path's vertex before
    for (const Held& h : run) {
        if (h.segment) {
            piece(h.a, h.b, true);
            continue;
        }
        if (vertex) piece(*vertex, h.a, false);
        vertex = h.a;
    }
    if (open) to_.EndRun();
}

void FrameClip::Circle(Vec2 centre, double radius) {
    if (!cutting_ ||
        (Inside({centre.x - radius, centre.y - radius}) && Inside({centre.x + radius, centre.y + radius}))) {
        to_.Circle(centre, radius);
        return;
    }
    // Its arcs inside the window, as chords of 5 degrees.
    constexpr int kChords = 72;
    std::vector<Held> chords;
    // The last step, k = 72, comes back to the angle of k = 0, so 73 vertices close the ring.
    for (int k = 0; k <= kChords; ++k) {
        const double a = 2 * qastro::kPi * k / kChords;
        chords.push_back({false, {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, {}});
    }
    HandOnCut(Stroke::AsCircles, chords);
}

}  // namespace qexport
