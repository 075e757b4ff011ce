/*
 * Supplies a sphere's unscaled centre and radius as a ColliderShape; PhysicsWorld applies the
 * transform's scale to both.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    ColliderSetting<Vector3> center{this};
    ColliderSetting<float> radius{this, 0.5f};

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Sphere, .center = center, .radius = radius};
    }
};

}  // namespace engine
