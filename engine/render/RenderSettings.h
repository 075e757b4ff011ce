#pragma once

#include "engine/core/Color.h"

namespace engine {

// Scene-wide rendering settings; the scene builder sets them, the game may change them.
struct RenderSettings {
    static inline bool fog = false;
    static inline float fogDensity = 0.01f;  // exponential squared
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};

    // Back to the defaults; called when a scene starts to load.
    static void Reset();
};

}  // namespace engine
