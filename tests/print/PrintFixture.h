#pragma once
// A small computed dial for the printed table pages: every date point of every hour and sign
// line at (12.5 h or distance 12.5; x = slot, y = -2 slot; azimuth -35, altitude 30), so the
// vertical, horizontal and polar tests pass; the single-thread curves' month marks at (3, 4);
// every traced curve a straight line from (-10, -10) towards (10, 10) in a window of
// -100..100 by -50..50.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dial/DialData.h"
#include "dial/DialFamilies.h"
#include "platform/canvas/RecordingCanvas.h"
#include "print/PrintJob.h"

namespace printtest {

template <class Lines, class Curves, class Mono>
void FillFamily(Lines& lines, Curves& curves, Mono& mono, double step) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& line = lines[i];
        if constexpr (requires { line.Hour; })
            line.Hour = step * i;
        else
            line.Value = step * i;
        for (int s = 0; s < 13; ++s) line.DatePoints[s] = DialPoint{12.5, 1.0 * s, 0.0 - 2.0 * s, -35, 30};
        for (int p = 0; p < 95; ++p) curves[i].Points[p] = DialPoint{0, p - 10.0, p - 10.0, 0, 30};
        for (int m : dialfamilies::MonoMonthStartIndex) mono[i].Points[m] = DialPoint{12.5, 3, 4, 0, 30};
    }
}

// A dial of type `type` at Torino (45 N, 7.75 E) on a wall of `declination`, defined and
// computed by no one: the tests fill in what their pages read.
inline std::unique_ptr<DialData> PlacedDial(int type, double declination) {
    auto dial = std::make_unique<DialData>();
    dial->DialType = DialKindOf(type);
    dial->ParametersDefined = 1;
    dial->PlaceName = "Torino";
    dial->Latitude = 45;
    dial->Longitude = -7.75;
    dial->Declination = declination;
    return dial;
}

// The same on a vertical wall, with a drawing window of -100..100 by -50..50.
inline std::unique_ptr<DialData> WallDial(int type, double declination) {
    auto dial = PlacedDial(type, declination);
    dial->Inclination = 90;
    dial->XMin = -100, dial->XMax = 100, dial->YMin = -50, dial->YMax = 50;
    return dial;
}

inline std::unique_ptr<DialData> FixtureDial(int type) {
    auto dial = WallDial(type, 20);
    FillFamily(dial->FrenchLines, dial->FrenchCurves, dial->MonoFrenchCurves, 0.5);
    for (int i = 0; i < 49; ++i) dial->FrenchLines[i].Angle = 1.5 * i;
    FillFamily(dial->ItalianLines, dial->ItalianCurves, dial->MonoItalianCurves, 0.5);
    FillFamily(dial->BabylonianLines, dial->BabylonianCurves, dial->MonoBabylonianCurves, 0.5);
    FillFamily(dial->AscendantLines, dial->AscendantCurves, dial->MonoAscendantCurves, 0.5);
    FillFamily(dial->EclipticLines, dial->EclipticCurves, dial->MonoEclipticCurves, 0.5);
    return dial;
}

// Every date point and month mark of every family set to `p` (curves untouched).
inline void SetEveryDatePoint(DialData& dial, const DialPoint& p) {
    const auto set = [&](auto& lines, auto& mono) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (DialPoint& d : lines[i].DatePoints) d = p;
            for (int m : dialfamilies::MonoMonthStartIndex) mono[i].Points[m] = p;
        }
    };
    set(dial.FrenchLines, dial.MonoFrenchCurves);
    set(dial.ItalianLines, dial.MonoItalianCurves);
    set(dial.BabylonianLines, dial.MonoBabylonianCurves);
    set(dial.AscendantLines, dial.MonoAscendantCurves);
    set(dial.EclipticLines, dial.MonoEclipticCurves);
}

// A section's page printed as the print job does on the recording canvas of an A4 page less
// 5 mm a side (turned with the paper), titled "meridiana.qdl": its primitives and the logical
// page sizes it set.
struct PrintedPage {
    std::string text;
    std::vector<std::pair<int, int>> sizes;
};

// On `area`, or on A4 less 5 mm a side (qtool print's printable area) in the job's orientation.
inline PrintedPage PrintPage(const DialData& dial, int section, bool landscape = false, int showCoord = 0,
                             std::optional<qcanvas::Extent> area = std::nullopt) {
    qcanvas::RecordingCanvas canvas(
        area ? *area : (landscape ? qcanvas::Extent{28700, 20000} : qcanvas::Extent{20000, 28700}), 2540.0 / 600,
        true);
    PrintedPage page;
    qprint::PageContext ctx(canvas, dial);
    ctx.documentTitle = "meridiana.qdl";
    ctx.landscape = landscape;
    ctx.showCoordParam = showCoord;
    ctx.setLogicalPage = [&](int w, int h) { page.sizes.emplace_back(w, h); };
    qprint::PrintSectionPage(ctx, section);
    page.text = canvas.Text();
    return page;
}

inline bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

}  // namespace printtest
