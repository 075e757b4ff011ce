#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "SceneFrames.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/OffscreenRenderer.h"
#include "engine/core/FindObjects.h"
#include "engine/render/Light.h"

namespace {

constexpr int kFrames = 600;

// Whole frames of "GameScene" at 1280 x 720 from the spawn point, as the render benchmark
// draws them; with fading, every light of the corridor dims a little each frame, from its
// intensity to nothing over the run, the worst a lights-out round can ask of the renderer.
void RenderFrames(benchmark::State& state, bool fading) {
    bench::SceneOnScreen scene;
    if (!scene.Open(state)) return;
    engine::OffscreenRenderer& renderer = scene.renderer;
    engine::HeadlessDriver& driver = scene.driver;
    driver.Step(10);  // warm up: textures, glyphs, shader variants

    std::vector<engine::Light*> lights = engine::FindObjectsOfType<engine::Light>();
    std::vector<float> normal;
    for (engine::Light* light : lights) normal.push_back(light->intensity);
    std::vector<double> frame;
    frame.reserve(kFrames);
    int i = 0;
    for (auto _ : state) {
        if (fading) {
            float left = 1.0f - static_cast<float>(i) / kFrames;
            for (size_t l = 0; l < lights.size(); ++l) lights[l]->intensity = normal[l] * left;
        }
        ++i;
        frame.push_back(bench::TimedFrame(state, driver));
    }
    renderer.Detach();
    state.counters["median_frame_ms"] = bench::Median(frame);
    state.counters["lights"] = static_cast<double>(lights.size());
}

void BM_CorridorFramesNormal(benchmark::State& state) {
    RenderFrames(state, false);
}
void BM_CorridorFramesEveryLightFading(benchmark::State& state) {
    RenderFrames(state, true);
}
BENCHMARK(BM_CorridorFramesNormal)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorridorFramesEveryLightFading)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
