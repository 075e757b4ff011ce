#pragma once

#include "engine/core/ProcessSettings.h"

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// Set by the game; the windowed driver applies them to the real pointer. A new engine starts with
// a free, visible pointer.
class Cursor {
public:
    static inline CursorLockMode lockState = CursorLockMode::None;
    static inline bool visible = true;

private:
    static inline const bool stateReset_ =
        ProcessSettings::Register(ProcessSettings::Lifetime::Engine, [] {
            lockState = CursorLockMode::None;
            visible = true;
        });
};

}  // namespace engine
