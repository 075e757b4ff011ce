#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

namespace engine {

struct InputScriptResult {
    InputScript script;
    std::string error;  // "source:line: what is wrong"; empty when the script was understood
    bool ok() const { return error.empty(); }
};

// One event per line, `#` starts a comment, times in seconds from the script's first frame and
// never earlier than the line before:
//   0.0  hold Vertical 1        axis value from this time on (Horizontal, Vertical, Mouse X, Mouse
//   Y) 2.5  press E                key down for one frame (KeyCode names: Escape, Space, E,
//   Alpha1...) 3.0  click 640 360          pointer press at screen pixels, (0, 0) top-left
InputScriptResult ParseInputScript(std::string_view text, std::string_view sourceName);
// Reads and parses a file; errors name the path.
InputScriptResult LoadInputScript(const std::string& path);

}  // namespace engine
