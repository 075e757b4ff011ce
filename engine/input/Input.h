#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/input/InputBackend.h"
#include "engine/input/KeyCode.h"

namespace engine {

// The input of the current frame, read by the engine at the start of every frame from the
// active backend (scripted in tests and headless runs, SDL in the window).
class Input {
public:
    // "Horizontal", "Vertical", "Mouse X", "Mouse Y": this frame's value, no smoothing; 0 for
    // an unknown name.
    static float GetAxis(std::string_view name);
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKey(KeyCode key);      // held
    // Pointer presses of this frame, in screen pixels with (0, 0) at the top-left.
    static const std::vector<Vector2>& pointerPresses();

    // Installs the source of input on the current engine, from the next frame on.
    static void SetBackend(std::unique_ptr<InputBackend> backend);
};

}  // namespace engine
