#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// Times the engine and its floor side by side, one after the other in every iteration, so both
// see the same load on a shared machine. The benchmark's time is the engine's; the counters give
// the medians of both, their ratio and the engine's cost per item.
class PairedRun {
public:
    template <class Engine, class Floor>
    static void Run(benchmark::State& state, int items, Engine&& engine, Floor&& floor) {
        std::vector<double> engineSeconds, floorSeconds;
        for (auto _ : state) {
            const auto start = Clock::now();
            engine();
            const auto middle = Clock::now();
            floor();
            const auto end = Clock::now();
            const double e = std::chrono::duration<double>(middle - start).count();
            state.SetIterationTime(e);
            engineSeconds.push_back(e);
            floorSeconds.push_back(std::chrono::duration<double>(end - middle).count());
        }
        const double e = Median(engineSeconds), f = Median(floorSeconds);
        state.counters["engine_us"] = e * 1e6;
        state.counters["floor_us"] = f * 1e6;
        state.counters["ratio"] = f > 0 ? e / f : 0;
        state.counters["engine_ns_per_item"] = e * 1e9 / items;
        state.SetItemsProcessed(state.iterations() * items);
    }

private:
    using Clock = std::chrono::steady_clock;
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
};
