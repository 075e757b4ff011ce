#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

// Runs the engine on a fixed real frame time, so every run of the same input is the same.
class HeadlessDriver {
public:
    explicit HeadlessDriver(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

    Engine& engine() { return engine_; }
    double frameSeconds() const { return frameSeconds_; }

    bool LoadScene(std::string_view name) { return engine_.LoadSceneNow(name); }
    void Step(int frames = 1);
    // Frames until at least seconds of real time have passed.
    void RunSeconds(double seconds);
    // Steps until done() answers true; false if maxFrames pass first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

private:
    Engine engine_;
    double frameSeconds_;
};

}  // namespace engine
