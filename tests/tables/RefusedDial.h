/*
 * Fills a DialData by hand instead of running a computation: the type, place and window are set,
 * then one shared refused point goes into the line and curve arrays, beside the row values. The
 * caller owns the returned record and may change single points in it. The string helpers are
 * independent of it and work on plain text.
 */
#pragma once
// The tables' fixture: a computed record whose every point is refused (behind the wall, under
// the horizon), and helpers to read a table's lines.
#include <memory>
#include <string>

#include "dial/DialData.h"

namespace tabletest {

// Its coordinates 0, 0 are usable ones, so a cell is refused for the sun's azimuth 90 and altitude
// -10, not for an absent point.
inline constexpr DialPoint kRefused{0, 0, 0, 90, -10};

// A computed dial of `type` whose every point is behind the wall and under the horizon.
inline std::unique_ptr<DialData> Refused(int type) {
    auto d = std::make_unique<DialData>();
    d->DialType = DialKindOf(type);
    d->ParametersDefined = 1;
    d->Latitude = 45;
    d->XMin = -10, d->XMax = 10, d->YMin = -10, d->YMax = 10;
    for (int r = 0; r < 49; ++r) {
        d->FrenchLines[r].Hour = 0.5 * r;
        d->FrenchLines[r].Angle = 12.25;
        d->FrenchLines[r].DatePoints.fill(kRefused);
        d->FrenchLines[r].Lemniscate.fill(kRefused);
        d->FrenchCurves[r].Points.fill(kRefused);
        d->MonoFrenchCurves[r].Points.fill(kRefused);
        // The braced list deduces a single pointer type, so only arrays of the same type can share
        // a loop.
        for (auto* lines : {&d->ItalianLines, &d->BabylonianLines, &d->TwilightLines}) {
            (*lines)[r].Value = 0.5 * r;
            (*lines)[r].DatePoints.fill(kRefused);
        }
        for (auto* curves : {&d->ItalianCurves, &d->BabylonianCurves, &d->TwilightCurves})
            (*curves)[r].Points.fill(kRefused);
        for (auto* mono : {&d->MonoItalianCurves, &d->MonoBabylonianCurves, &d->MonoTwilightCurves})
            (*mono)[r].Points.fill(kRefused);
    }
    for (int r = 0; r < 25; ++r) {
        for (auto* lines : {&d->TemporalLines, &d->AscendantLines, &d->EclipticLines}) {
            (*lines)[r].Value = 0.5 * r;
            (*lines)[r].DatePoints.fill(kRefused);
        }
        d->AscendantCurves[r].Points.fill(kRefused);
        for (auto* mono : {&d->MonoTemporalCurves, &d->MonoAscendantCurves, &d->MonoEclipticCurves})
            (*mono)[r].Points.fill(kRefused);
    }
    for (int i = 0; i < 37; ++i) {
        // Values go up to 180 and continue from the negative side: i = 18 gives 180, i = 19 gives
        // -170 and i = 36 gives 0 again.
        d->AzimuthLines[i].Value = i <= 18 ? 10 * i : 10 * i - 360;
        d->AzimuthLines[i].DatePoints.fill(kRefused);
        d->AzimuthCurves[i].Points.fill(kRefused);
        d->MonoAzimuthCurves[i].Points.fill(kRefused);
    }
    for (int r = 0; r < 19; ++r)
        for (int b = 0; b < 2; ++b) {
            d->ElevationLines[r].Branches[b].Value = 5 * r;
            d->ElevationLines[r].Branches[b].Points.fill({1, kRefused});
            d->MonoElevationCurves[r].Branches[b].Value = 5 * r;
            d->MonoElevationCurves[r].Branches[b].Points.fill({1, kRefused});
        }
    return d;
}

inline std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Counts lines from 0 and leaves the terminator out: index 1 of "a\rb\r" starts at 2 and gives
// "b". The text must hold at least `index` terminators. Window tables end their lines with "\r\n",
// which must then be passed as `end`.
inline std::string Line(const std::string& text, int index, const std::string& end = "\r") {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find(end, start) + end.size();
    return text.substr(start, text.find(end, start) - start);
}

}  // namespace tabletest
