#pragma once

#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One timed event of an input script.
struct InputEvent {
    enum class Kind { Hold, Press, Click };
    Kind kind = Kind::Hold;
    double at = 0;                // seconds since the script began
    int axis = 0;                 // Hold: index into InputFrame::AxisNames
    float value = 0;              // Hold: the axis value from `at` on
    KeyCode key = KeyCode::None;  // Press: down for one frame
    Vector2 position;             // Click: screen pixels, (0, 0) top-left
};

}  // namespace engine
