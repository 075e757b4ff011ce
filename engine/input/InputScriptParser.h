#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

namespace engine {

// What a script may hold; larger files and values outside these ranges are refused.
struct InputScriptLimits {
    static constexpr size_t maxFileBytes = 1 << 20;
    static constexpr double maxTime = 86400;    // seconds from the script's first frame
    static constexpr float maxAxisValue = 100;  // either sign
};

struct InputScriptResult {
    InputScript script;
    std::string error;  // "source:line: what is wrong"; empty when the script was understood
    bool ok() const { return error.empty(); }
};

// One event per line, `#` starts a comment, times in seconds from the script's first frame and
// never earlier than the line before; a UTF-8 byte-order mark at the start is skipped:
//   0.0  hold Vertical 1     axis value from this time on (Horizontal, Vertical, Mouse X, Mouse Y)
//   2.5  press E             key down for one frame (KeyCode names: Escape, Space, E, Alpha1...)
//   3.0  click 640 360       pointer press at screen pixels, (0, 0) top-left
// The mouse's axes and clicks meet the window's pointer capture (ScriptedInput.h).
// Errors quote what they found escaped and shortened, so a stray byte shows.
InputScriptResult ParseInputScript(std::string_view text, std::string_view sourceName);
// Reads (at most InputScriptLimits::maxFileBytes of) a regular file and parses it; errors name
// the path.
InputScriptResult LoadInputScript(const std::string& path);

}  // namespace engine
