#include "engine/input/ScriptedInput.h"

#include "engine/core/Time.h"
#include "engine/input/InputFrame.h"

namespace engine {

namespace {
// The tolerance of the engine's waits, so 60 frames of 1/60 s reach 1 s exactly.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void ScriptedInput::ReadFrame(InputFrame& frame) {
    double now = Time::realtimeSinceStartupAsDouble;
    if (!started_) {
        started_ = true;
        startTime_ = now;
    }
    for (KeyCode key : pressed_) frame.KeyUp(key);
    pressed_.clear();

    const auto& events = script_.events();
    double elapsed = now - startTime_;
    for (; next_ < events.size() && events[next_].at <= elapsed + kTimeTolerance; ++next_) {
        const InputEvent& e = events[next_];
        switch (e.kind) {
            case InputEvent::Kind::Hold:
                frame.SetAxis(InputFrame::AxisNames[e.axis], e.value);
                break;
            case InputEvent::Kind::Press:
                frame.KeyDown(e.key);
                pressed_.push_back(e.key);
                break;
            case InputEvent::Kind::Click:
                frame.AddPointerPress(e.position);
                break;
        }
    }
}

}  // namespace engine
