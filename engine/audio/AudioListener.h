#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessSettings.h"

namespace engine {

// The ears of the scene, usually on the camera: 3D sounds are placed relative to the first
// enabled listener on an active object.
class AudioListener : public Behaviour {
public:
    // The global audio pause: every play position stands still while true. Off in a new engine.
    static inline bool pause = false;

    // The first enabled listener on an active object, or nullptr.
    static AudioListener* current();

private:
    static inline const bool pauseReset_ =
        ProcessSettings::Register(ProcessSettings::Lifetime::Engine, [] { pause = false; });
};

}  // namespace engine
