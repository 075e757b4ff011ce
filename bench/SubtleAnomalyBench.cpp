// One headless frame of "GameScene" (input, physics, behaviours, routines, audio; nothing drawn)
// while a light anomaly of the subtle pool is running, against the 60 Hz frame budget.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FrameStats.h"
#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "Resource/Scripts/UI/TutorialUI.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "scenes/Scenes.h"

namespace {

// Serves both as the iteration count and as the reserved size, so frameMs does not reallocate
// during the run.
constexpr int kFrames = 3000;
// About 16.67 ms.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Gets past the tutorial, switches on the named anomaly if there is one, lets the scene run on and
// only then times frames.
void BM_GameSceneFrameWithAnomaly(benchmark::State& state, const std::string& anomalyName) {
    // Seeded before the scene loads, so that each variant starts from the same random sequence.
    engine::Random::InitState(12345);
    engine::HeadlessDriver driver;
    scenes::RegisterScenes();
    driver.LoadScene("GameScene");
    // Looks the button up anew on each call instead of keeping a pointer across frames.
    auto confirm = [] { return game::TutorialUI::Instance()->confirmButton.Get(); };
    // The button is pressed only after waiting for it to become interactable.
    driver.RunUntil([&] { return confirm()->IsInteractableNow(); }, 120);
    confirm()->Press();
    driver.Step(60);
    if (!anomalyName.empty()) {
        engine::GameObject* holder = engine::GameObject::Find(anomalyName);
        auto* anomaly = holder ? holder->GetComponent<game::AnomalyBase>() : nullptr;
        // A missing object or component skips the benchmark with an error; otherwise a normal
        // floor would be timed under the anomaly's name.
        if (!anomaly) {
            state.SkipWithError(("no " + anomalyName + " in GameScene").c_str());
            return;
        }
        anomaly->Activate();
    }
    driver.Step(10);

    std::vector<double> frameMs;
    frameMs.reserve(kFrames);
    for (auto _ : state) frameMs.push_back(bench::TimedFrame(state, driver));
    const double median = bench::Median(frameMs);
    state.counters["median_simulation_ms"] = median;
    state.counters["p95_simulation_ms"] = bench::Percentile95(frameMs);
    // A median of 0.5 ms gives 0.5 / 16.67 * 100 = 3 percent.
    state.counters["share_of_60Hz_frame_pct"] = median / kFrameBudgetMs * 100;
}
// The same frame on a normal floor, for the anomaly's own share.
BENCHMARK_CAPTURE(BM_GameSceneFrameWithAnomaly, NormalFloor, std::string())
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameSceneFrameWithAnomaly, LightWaver, std::string("Anomaly_LightWaver"))
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameSceneFrameWithAnomaly, LightsFlicker, std::string("Anomaly_LightsFlicker"))
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
