/*
 * Moves the frame clocks forward and derives their float copies from the double-precision sums.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    timeAsDouble = realtimeSinceStartupAsDouble = 0;
}

void Time::Advance(double realFrameSeconds) {
    // A frame of zero or negative length still counts as a frame.
    ++frameCount;
    realFrameSeconds = std::max(0.0, realFrameSeconds);
    // The cap applies before the scale: a 0.5 s frame at timeScale 2 gives 1/3 x 2, about 0.67 s,
    // while the unscaled clocks advance by 0.5 s.
    double scaled = std::min(realFrameSeconds, static_cast<double>(maximumDeltaTime)) *
                    std::max(0.0f, timeScale);
    unscaledDeltaTime = static_cast<float>(realFrameSeconds);
    deltaTime = static_cast<float>(scaled);
    realtimeSinceStartupAsDouble += realFrameSeconds;
    timeAsDouble += scaled;
    realtimeSinceStartup = static_cast<float>(realtimeSinceStartupAsDouble);
    unscaledTime = realtimeSinceStartup;
    time = static_cast<float>(timeAsDouble);
}

}  // namespace engine
