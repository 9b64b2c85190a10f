#pragma once
// Small hand-made dials for the drawing tests: every computed point absent unless a test puts
// it there, every switch off, a 20 x 20 drawing window from (-10, -10), and an export mapping
// of 100 logical units per dial unit: X(x) = 100 (x + 10), Y(y) = -100 (y + 10).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "render/DialFrame.h"
#include "settings/UserSettings.h"

namespace qrender::test {

inline void MakeAbsent(DialPoint& p) { p = DialPoint{0, 1e40, 1e40, 180, -90}; }

template <class Records>
void ClearCurves(Records& records) {
    for (auto& r : records)
        for (auto& p : r.Points) MakeAbsent(p);
}

inline DialPoint Lit(double x, double y) { return DialPoint{0, x, y, 10, 30}; }        // in front, sun up
inline DialPoint Unlit(double x, double y) { return DialPoint{0, x, y, 120, -10}; }    // behind, below

// Makes a record's first two points a lit straight line from (x0, y0) to (x1, y1).
template <class Record>
void LitLine(Record& record, double x0, double y0, double x1, double y1) {
    record.Points[0] = Lit(x0, y0);
    record.Points[1] = Lit(x1, y1);
}

class DialFixture {
public:
    explicit DialFixture(int type = 0) : dial(std::make_unique<DialData>()) {
        DialData& d = *dial;
        SetNewProjectDefaults(d);
        for (int DialData::*f : {&DialData::OreFrancesi, &DialData::Equinozi, &DialData::Solstizi, &DialData::Altre,
                                 &DialData::Lemniscata_12, &DialData::Orizzonte, &DialData::Mezzore})
            d.*f = 0;
        d.DialType = DialKindOf(type);
        d.ParametersDefined = 1;
        d.XMin = -10;
        d.XMax = 10;
        d.YMin = -10;
        d.YMax = 10;
        d.Latitude = 45;
        d.Declination = 0;
        d.OrthoStileLength = 5;
        d.AssoStileLength = 5 / 0.7071067811865476;
        d.SubstileDistance = 0;
        d.SubstileHeight = 45;
        d.StyleLimitAngle = 0.1;
        ClearCurves(d.FrenchCurves);
        ClearCurves(d.ItalianCurves);
        ClearCurves(d.BabylonianCurves);
        ClearCurves(d.TwilightCurves);
        ClearCurves(d.TemporalCurves);
        ClearCurves(d.AscendantCurves);
        ClearCurves(d.EclipticCurves);
        ClearCurves(d.AzimuthCurves);
        ClearCurves(d.DateLines);
        for (auto& r : d.ElevationCurves)
            for (auto& p : r.Points) {
                p.Valid = 0;
                MakeAbsent(p.Point);
            }
        for (auto& r : d.FrenchLines) {
            for (auto& p : r.DatePoints) MakeAbsent(p);
            for (auto& p : r.Analemma) MakeAbsent(p);
            for (auto& p : r.Lemniscate) MakeAbsent(p);
        }
        for (int i = 0; i < 49; ++i) {
            d.FrenchCurves[static_cast<std::size_t>(i)].Value = i / 2.0;
            d.ItalianCurves[static_cast<std::size_t>(i)].Value = i / 2.0;
            d.BabylonianCurves[static_cast<std::size_t>(i)].Value = i / 2.0;
            d.TwilightCurves[static_cast<std::size_t>(i)].Value = i / 2.0;
            d.FrenchLines[static_cast<std::size_t>(i)].Hour = i / 2.0;
        }
        for (int i = 0; i < 25; ++i) {
            d.TemporalCurves[static_cast<std::size_t>(i)].Value = i / 2.0;
            d.AscendantCurves[static_cast<std::size_t>(i)].Value = i / 2.0;
            d.EclipticCurves[static_cast<std::size_t>(i)].Value = i / 2.0;
        }
        styles = DefaultDisplaySettings();
        context.target = RenderTarget::Export;
        context.mapping = MappingRecord{0, 0, 100.0, 1.0};
        context.visibleRect = VisibleRectangle{-10, 10, -10, 10};
        context.styles = &styles;
        context.report = [this](const std::string& m) { reports.push_back(m); };
    }

    // Draws and returns the primitives (the frame's own lines first).
    std::vector<std::string> Draw(qcanvas::Extent extent = {2000, 2000}) {
        qcanvas::RecordingCanvas canvas(extent, 10.0);
        DrawDialView(canvas, *dial, view, context);
        return canvas.Log();
    }

    // The primitives from the first line that starts with `marker` on.
    static std::vector<std::string> From(const std::vector<std::string>& log, const std::string& marker) {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].rfind(marker, 0) == 0) return std::vector<std::string>(log.begin() + static_cast<long>(i), log.end());
        return {};
    }

    std::unique_ptr<DialData> dial;
    LineStyleSettings styles;
    DialViewState view;
    RenderContext context;
    std::vector<std::string> reports;
};

// Expects `lines` to appear in the log in this order, consecutively.
inline void ExpectSequence(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i + lines.size() <= log.size(); ++i) {
        bool all = true;
        for (std::size_t k = 0; k < lines.size() && all; ++k) all = log[i + k] == lines[k];
        if (all) return;
    }
    std::string text;
    for (const auto& l : log) text += l + "\n";
    ADD_FAILURE() << "sequence starting '" << lines.front() << "' not found in:\n" << text;
}

inline bool Contains(const std::vector<std::string>& log, const std::string& line) {
    for (const auto& l : log)
        if (l == line) return true;
    return false;
}

// A text drawn in exactly this box with these flags and this text (wherever its layout puts it).
inline bool HasTextIn(const std::vector<std::string>& log, const std::string& boxFlagsText) {
    for (const auto& l : log)
        if (l.rfind("text " + boxFlagsText + " @", 0) == 0) return true;
    return false;
}

inline int CountPrefix(const std::vector<std::string>& log, const std::string& prefix) {
    int n = 0;
    for (const auto& l : log) n += l.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace qrender::test
