#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/TransformWatcher.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ColliderShape.h"

class btCollisionObject;
class btConvexShape;

namespace engine {

class Collider;
class PhysicsWorld;
class Transform;

// A registered collider's place in the collision world, with what it was last synced from.
// It watches its transform, so only bodies that changed are synced.
struct PhysicsBody final : TransformWatcher {
    PhysicsWorld* world = nullptr;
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
    bool marked = false;           // waits in the world's list of bodies to sync
    bool settingsChanged = false;  // shape or trigger settings assigned since the last sync

    PhysicsBody();
    ~PhysicsBody();
    void OnTransformChanged() override;
};

}  // namespace engine
