#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/app/HeadlessDriver.h"

// Frame timing shared by the scene benchmarks.
namespace bench {

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double Percentile95(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() * 95 / 100];
}

// One engine frame, timed as the benchmark's manual iteration time; returns it in milliseconds.
inline double TimedFrame(benchmark::State& state, engine::HeadlessDriver& driver) {
    auto start = std::chrono::steady_clock::now();
    driver.Step(1);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    return seconds * 1e3;
}

}  // namespace bench
