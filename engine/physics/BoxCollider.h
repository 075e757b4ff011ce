#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Box, .center = center, .size = size};
    }
};

}  // namespace engine
