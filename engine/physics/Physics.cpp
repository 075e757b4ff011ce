#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld* CurrentWorld() {
    return Engine::Current().FindSystem<PhysicsWorld>();
}
}  // namespace

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    PhysicsWorld* world = CurrentWorld();
    return world ? world->OverlapSphere(center, radius, layerMask) : std::vector<Collider*>{};
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    PhysicsWorld* world = CurrentWorld();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    PhysicsWorld* world = CurrentWorld();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

}  // namespace engine
