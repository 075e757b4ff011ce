#include "engine/input/ScriptedInput.h"

#include "engine/core/Screen.h"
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
    const double elapsed = now - startTime_;
    const size_t first = next_;
    while (next_ < events.size() && events[next_].at <= elapsed + kTimeTolerance) ++next_;
    for (size_t i = first; i < next_; ++i) {
        const InputEvent& e = events[i];
        if (e.kind == InputEvent::Kind::Hold) {
            const std::string_view axis = InputFrame::AxisNames[e.axis];
            if (axis == "Mouse X")
                mouseX_ = e.value;
            else if (axis == "Mouse Y")
                mouseY_ = e.value;
            else
                frame.SetAxis(axis, e.value);
        } else if (e.kind == InputEvent::Kind::Press) {
            frame.KeyDown(e.key);
            pressed_.push_back(e.key);
            if (e.key == KeyCode::Escape) capture_.OnEscape();
        }
    }
    // The frame's Escape counts before the pointer is decided, as in the window; the frame's
    // clicks and held look axes then meet that decision.
    capture_.Update();
    const bool captured = capture_.captured();
    for (size_t i = first; i < next_; ++i)
        if (events[i].kind == InputEvent::Kind::Click)
            frame.AddPointerPress(captured ? Vector2(Screen::width / 2.0f, Screen::height / 2.0f)
                                           : events[i].position);
    frame.SetAxis("Mouse X", captured ? mouseX_ : 0);
    frame.SetAxis("Mouse Y", captured ? mouseY_ : 0);
}

}  // namespace engine
