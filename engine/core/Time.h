#pragma once

#include <cstdint>

namespace engine {

// Frame time, written by the engine at the start of every frame. timeScale is set by the game.
struct Time {
    static inline float deltaTime = 0;          // real frame time (clamped) x timeScale
    static inline float unscaledDeltaTime = 0;  // real frame time
    static inline float time = 0;               // scaled time since start
    static inline float unscaledTime = 0;
    static inline float realtimeSinceStartup = 0;
    static inline float timeScale = 1;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int64_t frameCount = 0;
    // Double-precision clocks behind time and realtimeSinceStartup; waits compare against these.
    static inline double timeAsDouble = 0;
    static inline double realtimeSinceStartupAsDouble = 0;

    // Starts a new clock; called by the engine when it is created.
    static void Reset();
    // Advances the clocks by one frame of the given real length.
    static void Advance(double realFrameSeconds);
};

}  // namespace engine
