#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    ColliderSetting<Vector3> center{this};
    ColliderSetting<float> radius{this, 0.5f};
    ColliderSetting<float> height{this, 2};   // end to end, along the axis
    ColliderSetting<int> direction{this, 1};  // 0 x, 1 y, 2 z

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Capsule,
                .center = center,
                .radius = radius,
                .height = height,
                .direction = direction};
    }
};

}  // namespace engine
