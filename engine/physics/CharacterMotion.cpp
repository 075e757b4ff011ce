// The character controller's sweep and slide: up (steps and upward motion), along the ground,
// then down, each pass sweeping the capsule and sliding along what it meets.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/PhysicsBody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

namespace {

// Distance kept from what the capsule touches, so the next sweep does not start in contact.
constexpr float kContactGap = 0.01f;
// A remaining motion this short ends the slide loop.
constexpr float kTinyMove = 1e-6f;
// Shallower overlaps are contact noise, not something to push out of.
constexpr float kPenetrationSlop = 0.001f;
// Bounds the work in a corner, where each slide may run into the other wall; motion left after the
// last round is dropped.
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// The moving capsule must skip itself, and triggers let it pass. Every object tested needs its
// PhysicsBody as user pointer, since it is read here.
bool Blocks(const btCollisionObject* object, const btCollisionObject* self) {
    if (object == self) return false;
    auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
    return !body->trigger;
}

// The nearest solid surface that the motion runs into (not one it leaves or grazes).
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self = nullptr;
    btVector3 motion;
    btVector3 normal{0, 0, 0};

    // Replaces Bullet's own group and mask test, so Blocks alone decides what the sweep meets.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(static_cast<btCollisionObject*>(proxy->m_clientObject), self);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override {
        // Bullet may report the normal in the hit object's space; the tests below need it in world
        // space.
        btVector3 n = normalInWorld ? result.m_hitNormalLocal
                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                          result.m_hitNormalLocal;
        // Walking along (1, 0, 0) over a floor with normal (0, 1, 0) gives a dot product of 0, so
        // the floor does not stop the walk. Returning the old fraction leaves the search open for
        // farther hits.
        if (n.dot(motion) >= 0 || result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        normal = n.normalized();
        return m_closestHitFraction;
    }
};

// The deepest penetration into solid geometry, as the push that undoes it.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    btVector3 push{0, 0, 0};
    btScalar deepest = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(static_cast<btCollisionObject*>(proxy->m_clientObject), self);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        btScalar depth = -point.getDistance();
        // Bullet's distance is negative in an overlap: -0.05 is a depth of 0.05. As deepest starts
        // at 0, separated points are passed over.
        if (depth <= deepest) return 0;
        deepest = depth;
        // The normal on B points from B towards A.
        btVector3 away =
            a->getCollisionObject() == self ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        // An overlap of 0.05 gives a push of 0.06, which ends the contact and leaves the gap.
        push = away * (depth + kContactGap);
        return 0;
    }
};

enum class Pass { Up, Side, Down };

class CapsuleMover {
public:
    CapsuleMover(btCollisionWorld& world, PhysicsBody& body, float minGroundNormalY)
        : world_(world), body_(body), minGroundNormalY_(minGroundNormalY) {}

    btVector3 position;
    CollisionFlags flags = CollisionFlags::None;

    // Undoes the deepest overlap, then tests again, because one push may leave or cause another
    // overlap, as between two walls. The object is placed before each test, since contactTest
    // reads its transform, not position.
    void Depenetrate() {
        for (int i = 0; i < kDepenetrationIterations; ++i) {
            Place(position);
            PenetrationCallback callback;
            callback.self = body_.object.get();
            world_.contactTest(body_.object.get(), callback);
            if (callback.deepest <= kPenetrationSlop) return;
            position += callback.push;
        }
    }

    // Sweeps along delta, sliding up to a few times; returns false when nothing was hit.
    bool Run(btVector3 delta, Pass pass) {
        bool hitAny = false;
        for (int i = 0; i < kSlideIterations && delta.length() > kTinyMove; ++i) {
            btVector3 normal;
            btScalar fraction = Sweep(delta, normal);
            if (fraction >= 1) {
                position += delta;
                break;
            }
            hitAny = true;
            btScalar length = delta.length();
            // Stops short of the surface: a motion of length 1 hit at fraction 0.5 travels 0.49
            // and leaves 0.51 to slide. A hit closer than the gap travels 0 rather than backwards.
            btScalar travel = std::max<btScalar>(0, fraction * length - kContactGap);
            btVector3 direction = delta / length;
            position += direction * travel;
            btVector3 rest = direction * (length - travel);
            // A flat floor has a normal y of 1 and a vertical wall 0; at a slope limit of 45
            // degrees, ground starts at about 0.707.
            bool ground = normal.y() >= minGroundNormalY_;
            if (pass == Pass::Up) {
                flags |= CollisionFlags::Above;
                delta = Slide(rest, normal);
            } else if (pass == Pass::Side) {
                flags |= ground ? CollisionFlags::Below : CollisionFlags::Sides;
                // Walls block; walkable slopes carry the walk up along them.
                delta = ground ? Slide(rest, normal) : Slide(rest, Flatten(normal));
            } else {
                if (ground) {
                    flags |= CollisionFlags::Below;
                    // Landing ends the pass without a slide, so a character standing on a walkable
                    // slope does not creep down it.
                    break;
                }
                flags |= CollisionFlags::Sides;
                // On ground too steep to stand on, the rest of the fall carries the capsule down
                // along the surface.
                delta = Slide(rest, normal);
            }
        }
        return hitAny;
    }

    // Only probes: neither position nor flags change.
    bool GroundWithin(btScalar distance) {
        btVector3 normal;
        return Sweep(btVector3(0, -distance, 0), normal) < 1 && normal.y() >= minGroundNormalY_;
    }

    void Place(const btVector3& center) {
        btTransform t = body_.object->getWorldTransform();
        t.setOrigin(center);
        body_.object->setWorldTransform(t);
    }

private:
    btScalar Sweep(const btVector3& delta, btVector3& normal) {
        btTransform from = body_.object->getWorldTransform();
        from.setOrigin(position);
        btTransform to = from;
        to.setOrigin(position + delta);
        SweepCallback callback;
        callback.self = body_.object.get();
        callback.motion = delta;
        world_.convexSweepTest(body_.shape.get(), from, to, callback, 0);
        normal = callback.normal;
        return callback.m_closestHitFraction;
    }

    // Takes out the part of rest that points into the surface: (1, -1, 0) on a floor with normal
    // (0, 1, 0) becomes (1, 0, 0).
    static btVector3 Slide(const btVector3& rest, const btVector3& normal) {
        return rest - normal * rest.dot(normal);
    }
    // Makes a steep slope act as an upright wall, so walking against it gains no height: (0.8,
    // 0.6, 0) becomes (1, 0, 0). A nearly vertical normal has no usable horizontal direction and
    // is returned unchanged.
    static btVector3 Flatten(const btVector3& normal) {
        btVector3 flat(normal.x(), 0, normal.z());
        return flat.length2() > kTinyMove ? flat.normalized() : normal;
    }

    btCollisionWorld& world_;
    PhysicsBody& body_;
    float minGroundNormalY_;
};

}  // namespace

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController& controller, Vector3 motion) {
    PhysicsBody* body = controller.body_;
    if (!body) return CollisionFlags::None;
    // Pending changes go in first, so the sweep starts from the current transform and shape.
    SyncMarked();

    float minGroundNormalY =
        std::cos(std::clamp(controller.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
    CapsuleMover mover(*world_, *body, minGroundNormalY);
    // Taken before Depenetrate, so a push out of an overlap is written to the transform even when
    // motion is zero.
    const btVector3 start = body->object->getWorldTransform().getOrigin();
    mover.position = start;
    mover.Depenetrate();

    Vector3 along{motion.x, 0, motion.z};
    float rise = std::max(0.0f, motion.y);
    float fall = std::max(0.0f, -motion.y);
    bool walking = along.sqrMagnitude() > kTinyMove * kTinyMove;
    // isGrounded still tells of the previous Move here, so a character in the air gets no step.
    float step = walking && controller.isGrounded() ? std::max(0.0f, controller.stepOffset) : 0;

    btScalar startY = mover.position.y();
    // Lifting by the step height before the side pass lets the capsule clear low obstacles; the
    // down pass then sets it back.
    mover.Run(btVector3(0, rise + step, 0), Pass::Up);
    if (rise == 0) mover.flags = CollisionFlags::None;  // a step that meets a ceiling is no hit
    // Only the height won by the step is taken back later. With a rise of 0.1 and a step of 0.3, a
    // lift stopped at 0.25 counts as a step of 0.15.
    float stepped = std::max(0.0f, static_cast<float>(mover.position.y() - startY) - rise);
    mover.Run(ToBt(along), Pass::Side);
    mover.Run(btVector3(0, -(stepped + fall), 0), Pass::Down);
    // Finds ground just below that the down pass did not reach, within 0.1 at the default skin
    // width. Upward motion skips it, or a jump would count as grounded while still near the floor.
    if (!HasFlag(mover.flags, CollisionFlags::Below) && motion.y <= 0 &&
        mover.GroundWithin(std::max(0.0f, controller.skinWidth) + 2 * kContactGap))
        mover.flags |= CollisionFlags::Below;

    if (mover.position == start) return mover.flags;  // the transform stays exactly as it was
    mover.Place(mover.position);
    // Bullet's broadphase keeps its own box for the object, which would otherwise stay at the old
    // place.
    world_->updateSingleAabb(body->object.get());
    // The body sits at the capsule's centre, the transform at the object's origin: a center of (0,
    // 1, 0) at scale 2 puts the origin 2 below. The capsule is upright, so no rotation enters.
    Vector3 offset = Vector3::Scale(body->scale, body->local.center);
    body->transform->SetPosition(FromBt(mover.position) - offset);
    // Read after SetPosition, so the stored count belongs to the pose just written.
    body->transformChange = body->transform->changeCount();
    return mover.flags;
}

}  // namespace engine
