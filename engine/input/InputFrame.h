#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {

// What the player does in one frame. A backend writes it at the start of the frame; presses
// of the previous frame are cleared before, held keys and axes stay until the backend changes them.
class InputFrame {
public:
    static constexpr std::string_view AxisNames[] = {"Horizontal", "Vertical", "Mouse X",
                                                     "Mouse Y"};
    static constexpr int AxisCount = 4;
    // The index of a named axis, or -1.
    static int AxisIndex(std::string_view name);

    void SetAxis(std::string_view name, float value);
    float axis(std::string_view name) const;
    // Down (pressed this frame when it was up) and up again.
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    bool held(KeyCode key) const { return held_[Index(key)]; }
    bool wentDown(KeyCode key) const { return wentDown_[Index(key)]; }
    void AddPointerPress(Vector2 screenPosition) { pointerPresses_.push_back(screenPosition); }
    const std::vector<Vector2>& pointerPresses() const { return pointerPresses_; }

    // Forgets this frame's presses.
    void BeginFrame();

private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

    float axes_[AxisCount] = {};
    std::bitset<static_cast<size_t>(KeyCode::Count)> held_;
    std::bitset<static_cast<size_t>(KeyCode::Count)> wentDown_;
    std::vector<Vector2> pointerPresses_;
};

}  // namespace engine
