#pragma once
// A recording canvas that keeps what a dial drawing shows of its noon line and of its French
// lines, told apart by their pens' colours, and gives them back in dial units for
// ExpectNoonLineOnTheShadow (tests/dial/NoonLineCheck.h): the window's drawing and the live
// dial's alike.
#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/canvas/RecordingCanvas.h"
#include "tests/dial/NoonLineCheck.h"

namespace qtest {

class NoonLineCanvas : public qcanvas::RecordingCanvas {
public:
    NoonLineCanvas(qcanvas::Extent extent, double logicalPerPixel, qcanvas::ColorRef noon, qcanvas::ColorRef french)
        : RecordingCanvas(extent, logicalPerPixel), noonColour_(noon), frenchColour_(french) {}

    void SetPen(const qcanvas::Pen& pen) override {
        RecordingCanvas::SetPen(pen);
        noonPen_ = pen.color == noonColour_;
        frenchPen_ = pen.color == frenchColour_;
    }
    void SetClip(const std::optional<qcanvas::Rect>& clip) override {
        RecordingCanvas::SetClip(clip);
        clip_ = clip;
    }
    void MoveTo(qcanvas::Point p) override {
        RecordingCanvas::MoveTo(p);
        at_ = p;
    }
    void LineTo(qcanvas::Point p) override {
        RecordingCanvas::LineTo(p);
        if (noonPen_) noon_.push_back({at_, p});
        if (frenchPen_) {
            french_.push_back(at_);
            french_.push_back(p);
            frenchClip_ = clip_;
        }
        at_ = p;
    }
    void DrawText(std::string_view text, const qcanvas::Rect& box, unsigned flags) override {
        RecordingCanvas::DrawText(text, box, flags);
        if (text != "%") return;
        bells_.push_back({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
        bellLayout = BellLayout{box, MeasureText(text), clip_};
    }

    // The last bell's box, its glyph's size and the clip it was drawn in.
    struct BellLayout {
        qcanvas::Rect box;
        qcanvas::Extent size;
        std::optional<qcanvas::Rect> clip;
    };
    std::optional<BellLayout> bellLayout;

    // In dial units by `toDial`; the window is the clip the French lines were drawn in, the
    // French points those inside it.
    NoonLineSeen Seen(const std::function<NoonXY(qcanvas::Point)>& toDial) const {
        NoonLineSeen s;
        EXPECT_TRUE(frenchClip_) << "no French line drawn";
        if (!frenchClip_) return s;
        const NoonXY a = toDial({frenchClip_->left, frenchClip_->top});
        const NoonXY b = toDial({frenchClip_->right, frenchClip_->bottom});
        s.yMin = std::min(a.y, b.y);
        s.yMax = std::max(a.y, b.y);
        const double xMin = std::min(a.x, b.x), xMax = std::max(a.x, b.x);
        for (qcanvas::Point p : french_) {
            const NoonXY d = toDial(p);
            if (xMin <= d.x && d.x <= xMax && s.yMin <= d.y && d.y <= s.yMax) s.french.push_back(d);
        }
        EXPECT_LE(noon_.size(), 1u);
        if (!noon_.empty()) s.line = {toDial(noon_[0].first), toDial(noon_[0].second)};
        EXPECT_LE(bells_.size(), 1u);
        if (!bells_.empty()) s.bell = toDial(bells_[0]);
        return s;
    }

private:
    qcanvas::ColorRef noonColour_, frenchColour_;
    bool noonPen_ = false, frenchPen_ = false;
    std::optional<qcanvas::Rect> clip_, frenchClip_;
    qcanvas::Point at_;
    std::vector<std::pair<qcanvas::Point, qcanvas::Point>> noon_;
    std::vector<qcanvas::Point> french_;
    std::vector<qcanvas::Point> bells_;
};

}  // namespace qtest
