#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Sphere, .center = center, .radius = radius};
    }
};

}  // namespace engine
