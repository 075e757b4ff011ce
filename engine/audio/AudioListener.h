#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the scene, usually on the camera: 3D sounds are placed relative to the first
// enabled listener on an active object.
class AudioListener : public Behaviour {
public:
    // The global audio pause: every play position stands still while true.
    static inline bool pause = false;

    // The first enabled listener on an active object, or nullptr.
    static AudioListener* current();
};

}  // namespace engine
