#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Vector3.h"
#include "engine/physics/ColliderShape.h"

class btCollisionObject;
class btConvexShape;

namespace engine {

class Collider;
class Transform;

// A registered collider's place in the collision world, with what it was last synced from.
struct PhysicsBody {
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    int64_t id = 0;  // the collider's instance id: creation order
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btConvexShape> shape;
    ColliderShape local;
    Vector3 scale;
    uint64_t transformChange = 0;
    bool trigger = false;
    bool character = false;  // a CharacterController: never a trigger, upright
    bool moving = false;     // moved since it registered: it sets off trigger volumes
    bool inWorld = false;

    PhysicsBody();
    ~PhysicsBody();
};

}  // namespace engine
