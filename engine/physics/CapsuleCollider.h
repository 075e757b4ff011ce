#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;   // end to end, along the axis
    int direction = 1;  // 0 x, 1 y, 2 z

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Capsule,
                .center = center,
                .radius = radius,
                .height = height,
                .direction = direction};
    }
};

}  // namespace engine
