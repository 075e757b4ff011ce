/*
 * Keeps a Bullet collision world in step with the registered colliders and answers trigger steps,
 * sphere overlaps and raycasts from it. Add gives a collider a PhysicsBody, whose Bullet object
 * points back to it, so results can be traced to colliders. Changes only mark a body; SyncMarked
 * applies them at the start of a step or query, before Bullet is asked anything. A step compares
 * the trigger pairs found now with those of the step before and sends the differences as exits and
 * enters. Queries do their own layer and trigger filtering and ignore the broadphase groups.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/PhysicsBody.h"

namespace engine {

namespace {

// Broadphase groups. Triggers pair only with colliders that move (controllers, and colliders
// whose transform changed since they registered), so static geometry costs nothing at the step
// and a volume laid on the floor does not report the floor.
constexpr int kStaticGroup = 1;
constexpr int kTriggerGroup = 2;
constexpr int kMovingGroup = 4;
constexpr float kBoxMargin = 0.04f;
// Rays are finite in the collision world.
constexpr float kLongestRay = 100000.0f;

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Works only for objects registered through Add, which stores the body as the user pointer. The
// probe of OverlapSphere has none.
PhysicsBody* BodyOf(const btCollisionObject* object) {
    return static_cast<PhysicsBody*>(object->getUserPointer());
}

float Component(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Bakes the scale into the shape's dimensions, so a new scale needs a new shape. Signs are dropped
// here because a mirrored object has the same extents; the mirrored centre is handled in
// PlaceInWorld.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& local, Vector3 scale) {
    Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    switch (local.kind) {
        case ColliderShape::Kind::Box: {
            // Bullet takes half extents: size (2, 1, 4) at scale (1, 3, 1) gives (1, 1.5, 2).
            Vector3 half = Vector3::Scale(local.size, s) * 0.5f;
            half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // The margin lies inside the box; thin boxes need a thinner one.
            box->setMargin(std::min({kBoxMargin, half.x, half.y, half.z}));
            return box;
        }
        // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3) becomes
        // 1.5.
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::fabs(local.radius) *
                                                   std::max({s.x, s.y, s.z}));
        // Height counts the round caps, while Bullet wants only the part between the cap centres.
        // Along Y with radius 0.5, height 2 and scale (1, 2, 1), the length is 4 and the cylinder
        // 4 - 2 * 0.5 = 3. With scale (3, 1, 1) the radius is 1.5, wider than the length allows,
        // so the cylinder is held at 0 and a sphere remains.
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(local.direction, 0, 2);
            float across = std::max(Component(s, (axis + 1) % 3), Component(s, (axis + 2) % 3));
            float radius = std::fabs(local.radius) * across;
            float length = std::fabs(local.height) * Component(s, axis);
            float cylinder = std::max(0.0f, length - 2 * radius);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
    }
    return nullptr;
}

// Bit n of the mask admits layer n, so layers must lie in 0 to 31. The default ray mask ~(1 << 2)
// shifted right by 2 ends in 0, which rejects layer 2; a mask of -1 admits each of the 32 layers.
bool Accepts(const PhysicsBody& body, int layerMask) {
    if (body.trigger && !Physics::queriesHitTriggers) return false;
    int layer = body.collider->gameObject()->layer();
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

// Any contact at all: the narrow phase confirms what the broadphase paired by bounds.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        touching = true;
        return 0;
    }
};

// Collects the bodies that touch the probe. Bullet may report several contact points for one body,
// so the same body can arrive repeatedly; addSingleResult drops direct repeats and OverlapSphere
// removes the rest.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* probeObject, int mask, std::vector<PhysicsBody*>& out)
        : probe(probeObject), layerMask(mask), found(out) {}
    const btCollisionObject* probe;
    int layerMask;
    std::vector<PhysicsBody*>& found;

    // Replaces Bullet's group and mask test, which would reject static bodies because they are
    // registered with mask 0.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(*BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), layerMask);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // The probe can come as either side of the contact, and only the other side has a body
        // behind it.
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        PhysicsBody* body = BodyOf(other);
        if (found.empty() || found.back() != body) found.push_back(body);
        return 0;
    }
};

// Keeps the nearest hit that passes the layer and trigger filter. Like the overlap callback, it
// overrides the group test so that static bodies can be hit.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    int layerMask = 0;
    RayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(*BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), layerMask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
        // The normal may come in the object's own space; it has to be turned into world space
        // before it is compared with the ray. Returning the unchanged closest fraction discards a
        // hit without shortening the search.
        btVector3 normal = normalInWorld
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        // A ray from inside a shape meets its far side from within: that is no hit.
        if (normal.dot(m_rayToWorld - m_rayFromWorld) >= 0) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }
};

}  // namespace

// Defined here, where the Bullet types are complete: the header only declares them, and the
// unique_ptr members need the full types to delete them.
PhysicsBody::PhysicsBody() = default;
PhysicsBody::~PhysicsBody() = default;

// Only queues the body, so many transform changes between two steps or queries cost a single sync.
void PhysicsBody::OnTransformChanged() {
    world->Mark(*this);
}

// Declaration order matters: the dispatcher uses the configuration and the world uses all three
// others, so they are built first and destroyed last.
struct PhysicsWorld::Backend {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<Backend>()), world_(&bt_->world) {
    world_->getDispatchInfo().m_deterministicOverlappingPairs = true;
    world_->setForceUpdateAllAabbs(false);
}

// Colliders and transforms may outlive the world, so both lose their pointers to the bodies before
// these are freed. The Bullet objects leave the collision world first, since it holds plain
// pointers to them.
PhysicsWorld::~PhysicsWorld() {
    for (auto& body : bodies_) {
        if (body->inWorld) world_->removeCollisionObject(body->object.get());
        body->transform->RemoveWatcher(body.get());
        body->collider->body_ = nullptr;
    }
}

// Adding a registered collider again does nothing. The body records the shape, scale and change
// count it is built from, which SyncBody later compares against. A character counts as moving from
// the start, so it sets off triggers before its transform ever changes.
void PhysicsWorld::Add(Collider& collider) {
    if (collider.body_) return;
    auto body = std::make_unique<PhysicsBody>();
    body->world = this;
    body->collider = &collider;
    body->transform = collider.transform();
    body->id = collider.GetInstanceID();
    body->character = dynamic_cast<CharacterController*>(&collider) != nullptr;
    body->object = std::make_unique<btCollisionObject>();
    body->object->setUserPointer(body.get());
    body->local = collider.shape();
    body->scale = body->transform->lossyScale();
    body->transformChange = body->transform->changeCount();
    body->trigger = collider.isTrigger && !body->character;
    body->moving = body->character;
    collider.body_ = body.get();
    body->transform->AddWatcher(body.get());
    // The shape must be set before the object enters the world, because Bullet computes its bounds
    // from the shape.
    RebuildShape(*body);
    PlaceInWorld(*body);
    bodies_.push_back(std::move(body));
}

// Harmless for a collider that is not registered. Each plain pointer to the body is dropped before
// the last statement frees it. Clearing body_ also makes Reports false, which stops callbacks
// still due in the running step. Erasing keeps the order of pairs_, which StepPhysics needs
// sorted.
void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody* body = collider.body_;
    if (!body) return;
    if (body->inWorld) world_->removeCollisionObject(body->object.get());
    body->transform->RemoveWatcher(body);
    if (body->marked) std::erase(marked_, body);
    collider.body_ = nullptr;
    std::erase_if(pairs_, [&](const TriggerPair& p) {
        return p.volume == &collider || p.other == &collider;
    });
    std::erase_if(bodies_,
                  [body](const std::unique_ptr<PhysicsBody>& b) { return b.get() == body; });
}

// The body owns the shape and the Bullet object only points to it, so both are replaced together.
// The bounds stay stale until PlaceInWorld runs, which both callers do next.
void PhysicsWorld::RebuildShape(PhysicsBody& body) {
    body.shape = MakeShape(body.local, body.scale);
    body.object->setCollisionShape(body.shape.get());
}

void PhysicsWorld::PlaceInWorld(PhysicsBody& body) {
    const Transform& t = *body.transform;
    // The centre is scaled with its sign, rotated, then moved: position (5, 0, 0), no rotation,
    // scale (1, 2, 1) and local centre (0, 1, 0) give (5, 2, 0). Characters ignore the transform's
    // rotation and stay upright.
    Quaternion rotation = body.character ? Quaternion::identity() : t.rotation();
    Vector3 center = t.position() + rotation * Vector3::Scale(body.scale, body.local.center);
    body.object->setWorldTransform(
        btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBt(center)));
    if (body.inWorld) {
        world_->updateSingleAabb(body.object.get());
        return;
    }
    // Bullet pairs two objects only if each one's group is in the other's mask. Trigger (group 2,
    // mask 4) and mover (group 4, mask 2) match; two triggers, two movers, or anything static do
    // not. The trigger test comes first, so a moving trigger remains in the trigger group.
    int group = body.trigger ? kTriggerGroup : (body.moving ? kMovingGroup : kStaticGroup);
    int mask = body.trigger ? kMovingGroup : (body.moving ? kTriggerGroup : 0);
    world_->addCollisionObject(body.object.get(), group, mask);
    body.inWorld = true;
}

// The flag keeps a body from being queued twice, and tells Remove whether the list must be
// searched.
void PhysicsWorld::Mark(PhysicsBody& body) {
    if (body.marked) return;
    body.marked = true;
    marked_.push_back(&body);
}

void PhysicsWorld::SyncBody(PhysicsBody& body) {
    bool rebuild = false;
    bool moved = false;
    if (body.settingsChanged) {
        body.settingsChanged = false;
        bool trigger = body.collider->isTrigger && !body.character;
        if (trigger != body.trigger) {
            // The broadphase groups change: leave and enter again.
            world_->removeCollisionObject(body.object.get());
            body.inWorld = false;
            body.trigger = trigger;
            moved = true;
        }
        ColliderShape local = body.collider->shape();
        if (!(local == body.local)) {
            body.local = local;
            rebuild = moved = true;
        }
    }
    // A body marked only for its settings has an unchanged count here and stays static. Once set,
    // moving is not cleared by a sync, so a collider that has come to rest still sets off
    // triggers.
    uint64_t change = body.transform->changeCount();
    if (change != body.transformChange) {
        body.transformChange = change;
        if (!body.moving) {
            // Now a mover: enter again in the moving group.
            world_->removeCollisionObject(body.object.get());
            body.inWorld = false;
            body.moving = true;
        }
        // A new shape is built only when the scale differs; plain movement and rotation just
        // update the placement.
        Vector3 scale = body.transform->lossyScale();
        if (!(scale == body.scale)) {
            body.scale = scale;
            rebuild = true;
        }
        moved = true;
    }
    if (rebuild) RebuildShape(body);
    if (moved) PlaceInWorld(body);
}

void PhysicsWorld::SyncMarked() {
    for (PhysicsBody* body : marked_) {
        body->marked = false;
        SyncBody(*body);
    }
    marked_.clear();
}

// Refills found_ in three stages: pairs whose bounds overlap, then those with one trigger and one
// solid collider, then those whose shapes really touch. Sorting by ids gives StepPhysics the order
// it needs and makes the callback order independent of the broadphase.
void PhysicsWorld::FindTriggerPairs() {
    // Only synced bodies move, and each sync updated its bounds: no pass over every body.
    bt_->broadphase.calculateOverlappingPairs(&bt_->dispatcher);
    btOverlappingPairCache* cache = bt_->broadphase.getOverlappingPairCache();
    found_.clear();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* objectA = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* objectB = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        PhysicsBody* volume = BodyOf(objectA);
        PhysicsBody* other = BodyOf(objectB);
        // The broadphase may list the trigger second, so the two are swapped to put it in volume.
        if (!volume->trigger) std::swap(volume, other);
        if (!volume->trigger || other->trigger) continue;
        TouchCallback touch;
        world_->contactPairTest(objectA, objectB, touch);
        if (!touch.touching) continue;
        found_.push_back({volume->id, other->id, volume->collider, other->collider});
    }
    std::sort(found_.begin(), found_.end());
}

bool PhysicsWorld::Reports(const Collider* collider) {
    return collider->body_ != nullptr && !collider->IsDestroyRequested();
}

void PhysicsWorld::SendTriggerCallbacks(const std::vector<TriggerPair>& pairs, bool enter) {
    const char* step = enter ? "OnTriggerEnter" : "OnTriggerExit";
    auto sendTo = [&](Collider* self, Collider* other) {
        const auto& components = self->gameObject()->components();
        // Index loop: a callback may add components.
        for (size_t i = 0; i < components.size(); ++i) {
            // Checked before each component because the previous callback may have removed or
            // destroyed either collider; the remaining components then hear nothing.
            if (!Reports(self) || !Reports(other)) return;
            auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
            if (!behaviour || !behaviour->isActiveAndEnabled() || behaviour->IsDestroyRequested())
                continue;
            RunGuarded(behaviour, step, [&] {
                if (enter)
                    behaviour->OnTriggerEnter(*other);
                else
                    behaviour->OnTriggerExit(*other);
            });
        }
    };
    for (const TriggerPair& pair : pairs) {
        sendTo(pair.volume, pair.other);
        sendTo(pair.other, pair.volume);
    }
}

void PhysicsWorld::StepPhysics() {
    SyncMarked();
    FindTriggerPairs();
    exits_.clear();
    enters_.clear();
    // Both lists must be sorted by the same ids. With (1,5) and (2,5) before and (2,5) and (3,5)
    // now, (1,5) exits, (3,5) enters and (2,5) stays silent.
    std::set_difference(pairs_.begin(), pairs_.end(), found_.begin(), found_.end(),
                        std::back_inserter(exits_));
    std::set_difference(found_.begin(), found_.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(enters_));
    // Swapped before the callbacks, so that a Remove made by one of them edits the new list that
    // the next step compares against, not the lists being walked.
    pairs_.swap(found_);
    SendTriggerCallbacks(exits_, false);
    SendTriggerCallbacks(enters_, true);
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                 std::vector<Collider*>& results) {
    // Written this way round so that NaN is refused along with negative radii; a radius of 0 goes
    // through.
    if (!(radius >= 0)) return;
    SyncMarked();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    overlapFound_.clear();
    OverlapCallback callback(&probe, layerMask, overlapFound_);
    world_->contactTest(&probe, callback);
    // Sorting by id brings repeats of a body together, as unique requires, and gives creation
    // order.
    std::sort(overlapFound_.begin(), overlapFound_.end(),
              [](const PhysicsBody* a, const PhysicsBody* b) { return a->id < b->id; });
    overlapFound_.erase(std::unique(overlapFound_.begin(), overlapFound_.end()),
                        overlapFound_.end());
    for (PhysicsBody* body : overlapFound_) results.push_back(body->collider);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                           RaycastHit* hit) {
    Vector3 dir = direction.normalized();
    // No hit for a direction without length, or for a distance that is zero, negative or NaN.
    if (dir == Vector3::zero() || !(maxDistance > 0)) return false;
    float length = std::min(maxDistance, kLongestRay);
    SyncMarked();
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + dir * length);
    RayCallback callback(from, to);
    callback.layerMask = layerMask;
    world_->rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    if (hit) {
        hit->collider = BodyOf(callback.m_collisionObject)->collider;
        hit->point = FromBt(callback.m_hitPointWorld);
        hit->normal = FromBt(callback.m_hitNormalWorld.normalized());
        // Bullet reports a fraction of the segment, and dir has unit length, so with the limit of
        // 100000 a fraction of 0.0005 is a distance of 50.
        hit->distance = callback.m_closestHitFraction * length;
    }
    return true;
}

}  // namespace engine
