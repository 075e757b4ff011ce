#pragma once

#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// A timed list of input events, built in code or read from a file (InputScriptParser.h):
//   InputScript().Hold("Vertical", 1, 0).Hold("Vertical", 0, 2).Press(KeyCode::E, 2.5)
class InputScript {
public:
    // The axis keeps value from `at` on, until the next Hold of the same axis.
    InputScript& Hold(std::string_view axis, float value, double at);
    // The key is down in the first frame at or after `at`, and up again in the next.
    InputScript& Press(KeyCode key, double at);
    // A pointer press at a screen position in pixels, (0, 0) top-left.
    InputScript& Click(Vector2 position, double at);

    // In time order; events of the same time in the order they were added.
    const std::vector<InputEvent>& events() const { return events_; }

private:
    InputScript& Add(InputEvent event);

    std::vector<InputEvent> events_;
};

}  // namespace engine
