#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/Physics.h"

class btCollisionWorld;

namespace engine {

class CharacterController;
class Collider;
struct PhysicsBody;

// The collision world of one engine: the registered colliders, the trigger pairs of the last
// step, and the queries. A collider whose transform, shape or trigger flag changes is marked,
// and the marked ones are synced before the next step or query, whichever comes first.
// Attached by the first collider.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // Syncs the marked colliders, then reports the trigger pairs that began or ended since the
    // last step: exits first, each to the volume's object, then to the other collider's.
    void StepPhysics() override;

    void Add(Collider& collider);
    // Drops the collider's trigger pairs without an exit: it reports nothing more.
    void Remove(Collider& collider);
    // The body's collider or transform changed: sync it before the next step or query.
    void Mark(PhysicsBody& body);

    // Appends to results.
    void OverlapSphere(Vector3 center, float radius, int layerMask,
                       std::vector<Collider*>& results);
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                 RaycastHit* hit);
    CollisionFlags MoveCharacter(CharacterController& controller, Vector3 motion);

private:
    struct Backend;
    // A trigger volume and a moving collider inside it; ordered by their creation.
    struct TriggerPair {
        int64_t volumeId = 0, otherId = 0;
        Collider* volume = nullptr;
        Collider* other = nullptr;
        bool operator<(const TriggerPair& o) const {
            return volumeId != o.volumeId ? volumeId < o.volumeId : otherId < o.otherId;
        }
    };

    // The marked bodies (before every step and query).
    void SyncMarked();
    void SyncBody(PhysicsBody& body);
    void RebuildShape(PhysicsBody& body);
    void PlaceInWorld(PhysicsBody& body);
    // Fills found_ with the pairs overlapping now, sorted.
    void FindTriggerPairs();
    void SendTriggerCallbacks(const std::vector<TriggerPair>& pairs, bool enter);
    static bool Reports(const Collider* collider);

    std::unique_ptr<Backend> bt_;
    btCollisionWorld* world_ = nullptr;                 // inside bt_
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // registration order
    std::vector<PhysicsBody*> marked_;
    std::vector<PhysicsBody*> overlapFound_;  // kept between queries
    std::vector<TriggerPair> pairs_;          // overlapping at the last step, sorted
    // Kept between steps, so a steady step allocates nothing.
    std::vector<TriggerPair> found_, exits_, enters_;
};

}  // namespace engine
