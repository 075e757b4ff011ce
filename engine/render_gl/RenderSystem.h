#pragma once

#include <functional>

#include "engine/core/EngineSystem.h"

namespace engine {

// The engine's hook for drawing a frame: the driver that owns the GL context sets draw, which
// runs in the Present phase after the other modules have presented.
class RenderSystem : public EngineSystem {
public:
    std::function<void()> draw;

    int order() const override { return 1000; }
    void Present() override {
        if (draw) draw();
    }
};

}  // namespace engine
