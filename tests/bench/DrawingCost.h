#pragma once
// The drawing cost cases (BenchDial.h) of one output, registered as benchmarks.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchDial.h"

// Registers "DrawingCost/OUTPUT/CASE" for every drawing cost case: draw(state, dial) runs the
// benchmark's iterations on the case's dial, computed once before them. For a static
// initializer: gives true.
template <class Draw>
bool RegisterDrawingCost(const std::string& output, Draw draw) {
    for (const DrawingCostCase& c : DrawingCostCases())
        benchmark::RegisterBenchmark(("DrawingCost/" + output + "/" + DrawingCostName(c)).c_str(),
                                     [c, draw](benchmark::State& state) {
                                         const auto dial = EveryFamilyDial(c.dialType, c.halfWindow);
                                         draw(state, *dial);
                                     })
            ->Unit(benchmark::kMillisecond);
    return true;
}
