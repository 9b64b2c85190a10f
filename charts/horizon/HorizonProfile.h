#pragma once
// The horizon profile: for 720 directions half a degree apart (element 0 looks south, 180 west,
// 360 north, 540 east) the greatest altitude, above the eye's horizontal plane, at which the
// terrain of the window of heights is seen from the place. The Earth is a sphere of radius
// kEarthRadiusM, without refraction. Every cell of the window but the place's own, with a height
// and farther along the ground than the ignored radius, raises the directions that its square
// covers to its altitude; directions that no terrain reaches keep −90.
//
// The work is split by columns over threads; each keeps a profile of its own and the maxima are
// merged at the end, so the result does not depend on the number of threads.
#include <array>
#include <atomic>
#include <functional>

#include "charts/horizon/HeightWindow.h"

namespace qhorizon {

inline constexpr int kProfileBins = 720;
inline constexpr double kProfileStepDeg = 0.5;
inline constexpr double kEarthRadiusM = 6371005.076123;
inline constexpr double kNoTerrainDeg = -90;

using HorizonProfile = std::array<double, kProfileBins>;

struct ProfileInput {
    double observerHeightM = 0;  // eye above the ground at the place
    double ignoredRadiusM = 180; // terrain up to this distance along the ground is ignored
    int threads = 0;             // 0: as many as the machine has
};

// The distance along the ground from the place to a cell's point, as the computation takes it
// (a cell counts only when this is greater than the ignored radius).
double CellDistanceM(const HeightWindow& window, int row, int column);

// Computes the profile of a window whose place has a height (PlaceCovered). `progress` gets the
// columns done out of 1500, from the calling thread; `cancel` is polled between columns. False
// when cancelled (the profile is then left as it was).
bool ComputeHorizonProfile(const HeightWindow& window, const ProfileInput& input,
                           HorizonProfile& profile,
                           const std::function<void(int columnsDone, int columns)>& progress = {},
                           const std::atomic<bool>* cancel = nullptr);

}  // namespace qhorizon
