/*
 * Keeps held keys and axis values from frame to frame, while presses last only until the next
 * BeginFrame.
 */
#include "engine/input/InputFrame.h"

#include "engine/core/Assert.h"

namespace engine {

int InputFrame::AxisIndex(std::string_view name) {
    for (int i = 0; i < AxisCount; ++i)
        if (AxisNames[i] == name) return i;
    return -1;
}

void InputFrame::SetAxis(std::string_view name, float value) {
    int index = AxisIndex(name);
    ENGINE_ASSERT(index >= 0, "unknown axis");
    if (index >= 0) axes_[index] = value;
}

float InputFrame::axis(std::string_view name) const {
    int index = AxisIndex(name);
    return index >= 0 ? axes_[index] : 0.0f;
}

void InputFrame::KeyDown(KeyCode key) {
    // A repeated KeyDown for a key that is already held is not a new press.
    if (!held_[Index(key)]) wentDown_[Index(key)] = true;
    held_[Index(key)] = true;
}

void InputFrame::KeyUp(KeyCode key) {
    // wentDown_ stays set, so a key pressed and released within one frame still counts as pressed.
    held_[Index(key)] = false;
}

void InputFrame::BeginFrame() {
    wentDown_.reset();
    pointerPresses_.clear();
}

}  // namespace engine
