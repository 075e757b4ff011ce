#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "RenderFloor.h"
#include "SceneFrames.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"

namespace {

constexpr int kFrames = 600;

using bench::Median;
using bench::Percentile95;

// Whole frames (simulation, then drawing until GL has finished) of the scene, 1280 x 720.
void BM_RenderCorridorFrames(benchmark::State& state) {
    bench::SceneOnScreen scene;
    if (!scene.Open(state)) return;
    engine::OffscreenRenderer& renderer = scene.renderer;
    engine::HeadlessDriver& driver = scene.driver;
    driver.Step(10);  // warm up: textures, glyphs, shader variants

    std::vector<double> frame, render, simulation;
    frame.reserve(kFrames);
    for (auto _ : state) {
        frame.push_back(bench::TimedFrame(state, driver));
        render.push_back(renderer.lastRenderSeconds() * 1e3);
        simulation.push_back(frame.back() - render.back());
    }
    renderer.Detach();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["median_frame_ms"] = Median(frame);
    state.counters["p95_frame_ms"] = Percentile95(frame);
    state.counters["median_render_ms"] = Median(render);
    state.counters["median_simulation_ms"] = Median(simulation);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_RenderCorridorFrames)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The renderer against its floor, side by side in every iteration: the engine draws a whole
// frame of the scene (meshes, world text and the screen UI), then the bare GL loop draws the same
// meshes with the same lights and shader variants, both into the same 1280 x 720 target.
// With state.range(0) lights in the scene (the corridor's own, then dim point lights of short
// reach spread along it, so an object still meets at most 16), or the scene as built with 0.
void BM_RenderAgainstFloor(benchmark::State& state) {
    bench::SceneOnScreen scene;
    if (!scene.Open(state)) return;
    engine::OffscreenRenderer& renderer = scene.renderer;
    engine::HeadlessDriver& driver = scene.driver;
    const int lights = static_cast<int>(state.range(0));
    int existing = 0;
    for (engine::Component* c : engine::World::Current().allComponents())
        existing += dynamic_cast<engine::Light*>(c) != nullptr;
    for (int i = existing; i < lights; ++i) {
        auto* go = engine::GameObject::Create("Extra Light");
        const float z = -4.5f + 34.0f * static_cast<float>(i - existing) /
                                    static_cast<float>(std::max(1, lights - existing));
        go->transform()->SetPosition({i % 2 ? 1.2f : -1.2f, 2.5f, z});
        auto* light = go->AddComponent<engine::Light>();
        light->range = 2.0f;
        light->intensity = 0.05f;
    }
    driver.Step(10);  // warm up: textures, glyphs, shader variants
    RenderFloor floor(1280, 720);
    floor.Capture();
    floor.Draw();  // its own variants and textures

    std::vector<double> engineMs, floorMs;
    for (auto _ : state) {
        driver.Step(1);
        engineMs.push_back(renderer.lastRenderSeconds() * 1e3);
        auto start = std::chrono::steady_clock::now();
        floor.Draw();
        floorMs.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1e3);
        state.SetIterationTime(engineMs.back() / 1e3);
    }
    renderer.Detach();
    const double e = Median(engineMs), f = Median(floorMs);
    state.counters["engine_ms"] = e;
    state.counters["floor_ms"] = f;
    state.counters["ratio"] = f > 0 ? e / f : 0;
    state.counters["floor_items"] = static_cast<double>(floor.itemCount());
    state.counters["lights"] = static_cast<double>(std::max(lights, existing));
    state.counters["engine_ms_per_light"] = e / std::max(lights, existing);
}
BENCHMARK(BM_RenderAgainstFloor)
    ->Arg(0)
    ->Arg(32)
    ->Arg(128)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
