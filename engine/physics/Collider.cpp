/*
 * Ties a collider's enabled time to its registration in PhysicsWorld and passes on setting
 * changes.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/internal/PhysicsBody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
    Engine::Current().GetOrAddSystem<PhysicsWorld>().Add(*this);
}

void MarkColliderSettingsChanged(Collider& collider) {
    // Without a body there is nothing to mark; the setting just keeps its value.
    if (PhysicsBody* body = collider.body_) {
        body->settingsChanged = true;
        body->world->Mark(*body);
    }
}

void Collider::OnDisable() {
    // FindSystem avoids creating a physics world merely to leave it.
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

}  // namespace engine
