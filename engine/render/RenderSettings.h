#pragma once

#include "engine/core/Color.h"
#include "engine/core/ProcessSettings.h"

namespace engine {

// Scene-wide rendering settings; the scene builder sets them, the game may change them. Every
// scene starts from the defaults.
class RenderSettings {
public:
    static inline bool fog = false;
    static inline float fogDensity = 0.01f;  // exponential squared
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};

    static void Reset();

private:
    static inline const bool settingsReset_ =
        ProcessSettings::Register(ProcessSettings::Lifetime::Scene, Reset);
};

}  // namespace engine
