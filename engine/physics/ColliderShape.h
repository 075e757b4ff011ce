#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// A collider's shape in its object's local space, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size{1, 1, 1};  // box
    float radius = 0.5f;    // sphere, capsule
    float height = 2;       // capsule, end to end
    int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
    bool upright = false;   // ignores the object's rotation (character controller)

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
