/*
 * Advances the engine by whole frames of one fixed length.
 */
#include "engine/app/HeadlessDriver.h"

#include <cmath>

namespace engine {

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Frame(frameSeconds_);
}

void HeadlessDriver::RunSeconds(double seconds) {
    // Rounds up; the small subtraction keeps floating-point noise from adding a frame, so 0.5 s at
    // 1/60 s is 30 frames.
    Step(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9)));
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine_.Frame(frameSeconds_);
    }
    // Counts a condition met by the last frame.
    return done();
}

}  // namespace engine
