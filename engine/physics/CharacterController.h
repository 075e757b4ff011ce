#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

// An upright capsule moved by Move: it slides along what it hits, climbs steps up to stepOffset
// and walks slopes up to slopeLimit. It is never a trigger, but sets off trigger volumes.
// Switched off it takes no part in the physics; moving its transform then places it, and the
// next Move starts from there (every Move starts from the transform).
class CharacterController : public Collider {
public:
    ColliderSetting<float> radius{this, 0.5f};
    ColliderSetting<float> height{this, 2};
    ColliderSetting<Vector3> center{this};
    float skinWidth = 0.08f;  // ground closer than this below counts as touched
    float stepOffset = 0.3f;
    float slopeLimit = 45;  // degrees; steeper surfaces are walls

    // The longest motion one Move takes; a longer or non-finite one is refused (with a warning)
    // rather than swept, since the sweep would lose the capsule's position.
    static constexpr float maxMotion = 1000;

    // Moves by motion (world units) at once and writes the transform. Does nothing while off.
    CollisionFlags Move(Vector3 motion);
    // The last move touched ground below.
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }

    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Capsule,
                .center = center,
                .radius = radius,
                .height = height,
                .direction = 1,
                .upright = true};
    }

private:
    CollisionFlags flags_ = CollisionFlags::None;
    int64_t lastRefusedFrame_ = -2;
};

}  // namespace engine
