#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

class Camera : public Behaviour {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 100;
    Color backgroundColor{0, 0, 0, 1};

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();
};

}  // namespace engine
