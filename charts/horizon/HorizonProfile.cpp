#include "charts/horizon/HorizonProfile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "astro/AstroMath.h"

namespace qhorizon {
namespace {

double HalfSin2(double angleRad) {
    const double s = std::sin(angleRad / 2);
    return s * s;
}

// sin²(d/2) of the angle d at the Earth's centre between the place and a point (haversine).
double HalfAngleSin2(double halfDLatSin2, double cosLatO, double cosLatP, double halfDLonSin2) {
    return std::min(1.0, halfDLatSin2 + cosLatO * cosLatP * halfDLonSin2);
}

double CentralAngleRad(double halfAngleSin2) { return 2 * std::asin(std::sqrt(halfAngleSin2)); }

// The trigonometry of the window's rows, columns and cell edges, computed once. Edge k of the
// rows is the north edge of row k (the south edge of row k − 1); edge m of the columns is the
// west edge of column m.
struct Tables {
    double sinLatO, cosLatO;
    std::vector<double> rowCosLat, rowTanLat, rowHalfDLatSin2;          // cell centres
    std::vector<double> columnSinDLon, columnCosDLon, columnHalfDLonSin2;
    std::vector<double> edgeTanLat;                                      // 1501 row edges
    std::vector<double> edgeSinDLon, edgeCosDLon;                        // 1501 column edges

    explicit Tables(const HeightWindow& w) {
        const double latO = w.latitudeDeg * qastro::kDegToRad;
        sinLatO = std::sin(latO);
        cosLatO = std::cos(latO);
        const double half = CellSize / 2;
        for (int r = 0; r < WindowSize; ++r) {
            const double latDeg = w.RowLatitudeDeg(r);
            const double lat = latDeg * qastro::kDegToRad;
            rowCosLat.push_back(std::cos(lat));
            rowTanLat.push_back(std::tan(lat));
            rowHalfDLatSin2.push_back(HalfSin2((latDeg - w.latitudeDeg) * qastro::kDegToRad));
        }
        for (int c = 0; c < WindowSize; ++c) {
            const double dLonDeg = w.ColumnLongitudeDeg(c) - w.longitudeDeg;
            columnSinDLon.push_back(std::sin(dLonDeg * qastro::kDegToRad));
            columnCosDLon.push_back(std::cos(dLonDeg * qastro::kDegToRad));
            columnHalfDLonSin2.push_back(HalfSin2(dLonDeg * qastro::kDegToRad));
        }
        for (int k = 0; k <= WindowSize; ++k) {
            edgeTanLat.push_back(std::tan((w.RowLatitudeDeg(k) + half) * qastro::kDegToRad));
            const double dLon = (w.ColumnLongitudeDeg(k) + half - w.longitudeDeg) * qastro::kDegToRad;
            edgeSinDLon.push_back(std::sin(dLon));
            edgeCosDLon.push_back(std::cos(dLon));
        }
    }

    // Azimuth from the south, growing toward the west, in [0, 360).
    double AzimuthDeg(double sinDLon, double cosDLon, double tanLat) const {
        double a = std::atan2(-sinDLon, cosLatO * tanLat - sinLatO * cosDLon) * qastro::kRadToDeg - 180;
        if (a < 0) a += 360;
        if (a >= 360) a -= 360;
        return a;
    }
};

// The eye stands `eyeM` above the sphere. A point at height h and central angle d is seen at
// atan2(b cos d − a, b sin d), with a and b the eye's and the point's distances from the
// centre; b cos d − a is taken as (h − eye) − 2 b sin²(d/2), which keeps its digits where the
// point is near the eye's horizontal plane.
void ProfileOfColumn(const HeightWindow& w, const Tables& t, int c, double eyeM,
                     double ignoredRadiusM, HorizonProfile& profile) {
    for (int r = 0; r < WindowSize; ++r) {
        if (r == kPlaceCell && c == kPlaceCell) continue;
        const float h = w.At(r, c);
        if (!HasHeight(h)) continue;
        // Angle at the Earth's centre (haversine) and the distance along the ground.
        const double hav = HalfAngleSin2(t.rowHalfDLatSin2[r], t.cosLatO, t.rowCosLat[r],
                                         t.columnHalfDLonSin2[c]);
        if (!(CentralAngleRad(hav) * kEarthRadiusM > ignoredRadiusM)) continue;
        const double b = static_cast<double>(h) + kEarthRadiusM;
        const double e = std::atan2((static_cast<double>(h) - eyeM) - 2 * b * hav,
                                    2 * b * std::sqrt(hav * (1 - hav))) *
                         qastro::kRadToDeg;
        if (std::isnan(e)) continue;
        // The directions the cell's square covers: its corners' azimuths taken around the
        // centre's, so that a square across the south (azimuths near 0 and near 360) covers
        // the bins on both sides of bin 0 and nothing else.
        const double centre = t.AzimuthDeg(t.columnSinDLon[c], t.columnCosDLon[c], t.rowTanLat[r]);
        const int corners[4][2] = {{c, r + 1}, {c, r}, {c + 1, r}, {c + 1, r + 1}};
        int lo = 0, hi = 0;
        for (int i = 0; i < 4; ++i) {
            const int m = corners[i][0], k = corners[i][1];
            double a = t.AzimuthDeg(t.edgeSinDLon[m], t.edgeCosDLon[m], t.edgeTanLat[k]);
            if (a - centre > 180) a -= 360;
            else if (a - centre < -180) a += 360;
            const int bin = RoundHalfAway(2 * a);
            if (i == 0 || bin < lo) lo = bin;
            if (i == 0 || bin > hi) hi = bin;
        }
        if (hi - lo >= kProfileBins) hi = lo + kProfileBins - 1;
        for (int i = lo; i <= hi; ++i) {
            const int bin = ((i % kProfileBins) + kProfileBins) % kProfileBins;
            if (e > profile[static_cast<std::size_t>(bin)]) profile[static_cast<std::size_t>(bin)] = e;
        }
    }
}

}  // namespace

double CellDistanceM(const HeightWindow& w, int row, int column) {
    const double latDeg = w.RowLatitudeDeg(row);
    return CentralAngleRad(HalfAngleSin2(
               HalfSin2((latDeg - w.latitudeDeg) * qastro::kDegToRad), std::cos(w.latitudeDeg * qastro::kDegToRad),
               std::cos(latDeg * qastro::kDegToRad),
               HalfSin2((w.ColumnLongitudeDeg(column) - w.longitudeDeg) * qastro::kDegToRad))) *
           kEarthRadiusM;
}

bool ComputeHorizonProfile(const HeightWindow& window, const ProfileInput& input,
                           HorizonProfile& profile,
                           const std::function<void(int, int)>& progress,
                           const std::atomic<bool>* cancel) {
    const Tables tables(window);
    const double eyeM = static_cast<double>(window.At(kPlaceCell, kPlaceCell)) + input.observerHeightM;
    int threads = input.threads > 0 ? input.threads
                                    : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, 64);
    std::vector<HorizonProfile> partial(static_cast<std::size_t>(threads));
    for (auto& p : partial) p.fill(kNoTerrainDeg);
    std::atomic<int> nextColumn{0}, columnsDone{0};
    std::atomic<bool> stopped{false};
    auto work = [&](HorizonProfile& own) {
        for (;;) {
            if (cancel && cancel->load(std::memory_order_relaxed)) {
                stopped = true;
                return;
            }
            const int c = nextColumn.fetch_add(1);
            if (c >= WindowSize) return;
            ProfileOfColumn(window, tables, c, eyeM, input.ignoredRadiusM, own);
            columnsDone.fetch_add(1);
        }
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i) workers.emplace_back(work, std::ref(partial[static_cast<std::size_t>(i)]));
    if (progress) {
        // The calling thread reports; the workers compute.
        std::thread last(work, std::ref(partial[0]));
        while (columnsDone.load() < WindowSize && !stopped.load()) {
            progress(columnsDone.load(), WindowSize);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        last.join();
    } else {
        work(partial[0]);
    }
    for (auto& t : workers) t.join();
    if (stopped.load()) return false;
    profile.fill(kNoTerrainDeg);
    for (const auto& p : partial)
        for (int i = 0; i < kProfileBins; ++i)
            profile[static_cast<std::size_t>(i)] = std::max(profile[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(i)]);
    if (progress) progress(WindowSize, WindowSize);
    return true;
}

}  // namespace qhorizon
