/*
 * Forwards the static queries to the PhysicsWorld of the current engine, looked up anew on each
 * call. The collision work, layer filtering and syncing of moved colliders happen in that world;
 * this layer only decides what a caller gets when there is none, which is an empty result or no
 * hit.
 */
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
    std::vector<Collider*> results;
    OverlapSphereNonAlloc(center, radius, results, layerMask);
    return results;
}

size_t Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::vector<Collider*>& results,
                                      int layerMask) {
    // Cleared before the lookup, because the world only appends and without a world the caller
    // must still see an empty list.
    results.clear();
    if (PhysicsWorld* world = CurrentWorld())
        world->OverlapSphere(center, radius, layerMask, results);
    return results.size();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    PhysicsWorld* world = CurrentWorld();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    PhysicsWorld* world = CurrentWorld();
    // The null hit asks only whether something is hit; the world then skips filling in the
    // details.
    return world && world->Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

}  // namespace engine
