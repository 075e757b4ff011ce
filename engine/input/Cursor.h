#pragma once

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// Set by the game; the windowed driver applies them to the real pointer.
struct Cursor {
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;
};

}  // namespace engine
