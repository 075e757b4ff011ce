#pragma once

#include <benchmark/benchmark.h>

#include "FrameStats.h"
#include "SceneUnderTest.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/OffscreenRenderer.h"
#include "engine/core/Random.h"

// What the render benchmarks share: the scene under test drawn offscreen at 1280 x 720 from the
// view the render test looks at.
namespace bench {

struct SceneOnScreen {
    engine::OffscreenRenderer renderer{1280, 720};
    engine::HeadlessDriver driver;

    // Loads and prepares the scene and attaches the renderer; false, with the benchmark skipped,
    // when no GL context could be made.
    bool Open(benchmark::State& state) {
        if (!renderer.ok()) {
            state.SkipWithError(renderer.error().c_str());
            return false;
        }
        engine::Random::InitState(12345);
        rendertest::RegisterSceneUnderTest();
        driver.LoadScene(rendertest::kSceneUnderTest);
        rendertest::PrepareSceneUnderTest(driver);
        renderer.Attach(driver.engine());
        return true;
    }
};

}  // namespace bench
