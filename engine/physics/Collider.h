#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ColliderSetting.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

struct PhysicsBody;

// A shape on an object that follows the object's world transform (parents and scale included).
// It takes part in the physics while it is enabled on an active object: it registers in
// OnEnable and leaves in OnDisable (a subclass that overrides them calls these). A change of its
// shape settings, isTrigger or transform reaches the next physics step or query, whichever comes
// first. Trigger volumes report colliders that move:
// controllers, and colliders whose transform changed since they registered; static geometry
// touching a volume reports nothing.
class Collider : public Behaviour {
public:
    // Reports overlaps instead of blocking.
    ColliderSetting<bool> isTrigger{this, false};

    void OnEnable() override;
    void OnDisable() override;

    // The shape as set now, in local space.
    virtual ColliderShape shape() const = 0;

private:
    friend class PhysicsWorld;
    friend void MarkColliderSettingsChanged(Collider& collider);
    PhysicsBody* body_ = nullptr;  // set while registered
};

}  // namespace engine
