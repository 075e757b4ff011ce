#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

struct PhysicsBody;

// A shape on an object that follows the object's world transform (parents and scale included).
// It takes part in the physics while it is enabled on an active object: it registers in
// OnEnable and leaves in OnDisable (a subclass that overrides them calls these). Shape settings
// and isTrigger are read at every physics step. Trigger volumes report colliders that move:
// controllers, and colliders whose transform changed since they registered; static geometry
// touching a volume reports nothing.
class Collider : public Behaviour {
public:
    // Reports overlaps instead of blocking; read at every physics step.
    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;

    // The shape as set now, in local space.
    virtual ColliderShape shape() const = 0;

private:
    friend class PhysicsWorld;
    PhysicsBody* body_ = nullptr;  // set while registered
};

}  // namespace engine
