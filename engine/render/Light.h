#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

// On and off through the behaviour's enabled flag.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  // full cone, degrees
};

}  // namespace engine
