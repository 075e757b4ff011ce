#pragma once

#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

// Keys by the names of their enumerators ("Escape", "E", "Alpha1"), for scripts and logs.
std::string_view KeyCodeName(KeyCode key);
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
