/*
 * Describes a box to the physics: assigning center or size marks the collider, and shape() packs
 * their current values.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    ColliderSetting<Vector3> center{this};
    ColliderSetting<Vector3> size{this, {1, 1, 1}};

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Box, .center = center, .size = size};
    }
};

}  // namespace engine
