// One corridor frame through the engine against the same queries issued to Bullet directly,
// on the same layout, timed side by side: N static boxes (200 in the corridor itself; 100,
// 1,000 and 10,000 to show the cost does not grow with them), 30 trigger volumes, one walking
// capsule with two moves, one overlap sphere of radius 2.5 and one 100-unit ray.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "PairedRun.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Centre and full edge lengths of an unrotated box. The engine scene and the bare world are both
// built from these, which keeps their layouts equal.
struct BoxSpec {
    Vector3 position;
    Vector3 size;
};

// The floor runs from z = 0 to this; the end walls stand just outside.
constexpr float kLength = 100;
constexpr float kSpeed = 3.5f;
// The walk advances by this fixed step, whatever the frame took: 3.5 / 60 is about 0.058 units.
constexpr float kDt = 1.0f / 60.0f;

// A global because the scene builder takes no arguments; it must be set before either world is
// built.
int staticCount = 200;

// 20 floor tiles, 40 wall panels, 2 end walls, then props along the walls; past the corridor's
// props, boxes stacked outside the walls, where no query of the walk reaches them.
std::vector<BoxSpec> StaticBoxes() {
    std::vector<BoxSpec> boxes;
    for (int i = 0; i < 20; ++i) {
        // Centres run 2.5, 7.5 and so on to 97.5, so twenty tiles of length 5 cover 0 to 100
        // without a gap.
        float z = 2.5f + i * 5;
        boxes.push_back({{0, -0.5f, z}, {4, 1, 5}});
        boxes.push_back({{-2.5f, 2, z}, {1, 4, 5}});
        boxes.push_back({{2.5f, 2, z}, {1, 4, 5}});
    }
    boxes.push_back({{0, 2, -0.5f}, {6, 4, 1}});
    boxes.push_back({{0, 2, kLength + 0.5f}, {6, 4, 1}});
    // The shell above is 20 * 3 + 2 = 62 boxes, so a count of 200 leaves 138 props and a count of
    // 100 leaves 38. The last of the 138 stands at z = 0.5 + 137 * 0.7 = 96.4, still short of the
    // end wall. A count below 62 would add nothing and still return the whole shell.
    for (int i = 0; boxes.size() < static_cast<size_t>(std::min(staticCount, 200)); ++i)
        boxes.push_back({{(i % 2 ? 1.7f : -1.7f), 0.25f, 0.5f + i * 0.7f}, {0.5f, 0.5f, 0.5f}});
    for (int i = 0; boxes.size() < static_cast<size_t>(staticCount); ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        // Fills ten columns on each side, then the next of a hundred rows, then a new layer every
        // 2000 boxes. Box 2345 goes to the right side in column 1172 % 10 = 2, so x = 6; its row
        // is 117 % 100 = 17, so z = 17.5; its layer is 1, so y = 1.25.
        float x = side * (4.0f + static_cast<float>(i / 2 % 10));
        float z = 0.5f + static_cast<float>(i / 20 % 100);
        float y = 0.25f + static_cast<float>(i / 2000);
        boxes.push_back({{x, y, z}, {0.5f, 0.5f, 0.5f}});
    }
    return boxes;
}

std::vector<BoxSpec> TriggerVolumes() {
    std::vector<BoxSpec> volumes;
    // Centres lie 3.3 apart from z = 1.5 to 97.2 and each volume is 1 deep, so the walker keeps
    // entering and leaving them.
    for (int i = 0; i < 30; ++i) volumes.push_back({{0, 1, 1.5f + i * 3.3f}, {3, 2, 1}});
    return volumes;
}

// Walks up and down the corridor; the direction turns at its ends.
struct Walk {
    float direction = 1;
    Vector3 Step(Vector3 at) {
        // Between the two limits the direction stays as it was, so it has to outlive the frame. A
        // start at z = 2 walks forward at once.
        if (at.z > kLength - 3) direction = -1;
        if (at.z < 3) direction = 1;
        return {0, 0, direction * kSpeed * kDt};
    }
};

// Unit length, so that a distance of 100 here and the factor of 100 in BareWorld::Frame give rays
// of the same length.
const Vector3 kRayDirection = Vector3{0.1f, -0.05f, 1}.normalized();

class CorridorWalker : public Behaviour {
public:
    void Update() override {
        auto* controller = GetComponent<CharacterController>();
        Vector3 at = transform()->position();
        controller->Move(walk.Step(at));
        // The second move of the frame goes straight down by 2 / 3600, about 0.00056 units.
        controller->Move({0, -2 * kDt * kDt, 0});
        benchmark::DoNotOptimize(Physics::OverlapSphere(at, 2.5f).size());
        Vector3 eye = at + Vector3{0, 0.6f, 0};
        benchmark::DoNotOptimize(Physics::Raycast(eye, kRayDirection * walk.direction, 100));
    }
    Walk walk;
};

// Registers a builder only; the boxes are created when the scene is loaded, with the staticCount
// of that moment.
void RegisterCorridorScene() {
    SceneManager::RegisterScene("PhysicsBench", [] {
        for (const BoxSpec& b : StaticBoxes()) {
            auto* go = GameObject::Create("Box");
            go->transform()->SetPosition(b.position);
            go->AddComponent<BoxCollider>()->size = b.size;
        }
        for (const BoxSpec& v : TriggerVolumes()) {
            auto* go = GameObject::Create("Volume");
            go->transform()->SetPosition(v.position);
            auto* box = go->AddComponent<BoxCollider>();
            box->size = v.size;
            box->isTrigger = true;
        }
        auto* player = GameObject::Create("Player");
        player->transform()->SetPosition({0, 1.01f, 2});
        player->AddComponent<CharacterController>();
        player->AddComponent<CorridorWalker>();
    });
}

// The same world in a bare collision world, queried with Bullet's stock callbacks.
class BareWorld {
public:
    // Broadphase groups as the engine uses them: statics pair with nothing, triggers with movers.
    static constexpr int kStatic = 1, kTrigger = 2, kMoving = 4;

    BareWorld() {
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        world.setForceUpdateAllAabbs(false);
        // Bullet pairs two objects only if each one's mask accepts the other's group. Statics
        // accept triggers, but triggers accept only movers (1 & 4 is 0), so no static pair arises;
        // triggers and the player accept each other.
        for (const BoxSpec& b : StaticBoxes()) Add(b, kStatic, kTrigger);
        for (const BoxSpec& v : TriggerVolumes()) triggers.push_back(Add(v, kTrigger, kMoving));
        player.setCollisionShape(&capsule);
        player.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 1.01f, 2)));
        world.addCollisionObject(&player, kMoving, kTrigger);
    }

    void Frame() {
        // Trigger pairs: the broadphase's candidates confirmed in the narrow phase. Only the
        // player moves and each move updates its bounds, so no pass over every object's bounds.
        broadphase.calculateOverlappingPairs(&dispatcher);
        btOverlappingPairCache* cache = broadphase.getOverlappingPairCache();
        int touching = 0;
        for (int i = 0; i < cache->getNumOverlappingPairs(); ++i) {
            btBroadphasePair& pair = cache->getOverlappingPairArray()[i];
            Touch touch;
            // A cached pair means only that the bounds overlap; this tests the shapes themselves.
            // Touch is new for each pair, so one hit does not carry over to the next.
            world.contactPairTest(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                  static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject),
                                  touch);
            touching += touch.touching;
        }
        benchmark::DoNotOptimize(touching);

        btVector3 at = player.getWorldTransform().getOrigin();
        Vector3 step = walk.Step({at.x(), at.y(), at.z()});
        Move(btVector3(step.x, step.y, step.z));
        Move(btVector3(0, -2 * kDt * kDt, 0));

        at = player.getWorldTransform().getOrigin();
        btSphereShape sphere(2.5f);
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        Collect overlap;
        // The query's group must pass each object's own mask as well. Bullet's default group is 1,
        // which neither the statics' mask 2 nor the triggers' mask 4 accepts; AllFilter has every
        // bit set and passes both.
        overlap.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        world.contactTest(&probe, overlap);
        benchmark::DoNotOptimize(overlap.found.size());

        btVector3 eye = at + btVector3(0, 0.6f, 0);
        Vector3 d = kRayDirection * walk.direction;
        btVector3 to = eye + btVector3(d.x, d.y, d.z) * 100;
        btCollisionWorld::ClosestRayResultCallback ray(eye, to);
        ray.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        world.rayTest(eye, to, ray);
        benchmark::DoNotOptimize(ray.hasHit());
    }

private:
    // Keeps only whether a contact was reported; Frame adds the flag up as 0 or 1.
    struct Touch : btCollisionWorld::ContactResultCallback {
        bool touching = false;
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            touching = true;
            return 0;
        }
    };
    // Gains one entry per reported contact point, so its size counts contacts and not distinct
    // objects.
    struct Collect : btCollisionWorld::ContactResultCallback {
        std::vector<const btCollisionObject*> found;
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            found.push_back(a->getCollisionObject());
            return 0;
        }
    };

    // Bullet keeps the raw pointers, so shape and object each live in their own allocation, which
    // stays put while the vectors grow. The size is halved because btBoxShape takes half extents.
    btCollisionObject* Add(const BoxSpec& b, int group, int mask) {
        shapes.push_back(
            std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
        objects.push_back(std::make_unique<btCollisionObject>());
        btCollisionObject* o = objects.back().get();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                         btVector3(b.position.x, b.position.y, b.position.z)));
        world.addCollisionObject(o, group, mask);
        return o;
    }

    // The controller's Bullet work per move: one penetration test and the up, along and down
    // sweeps.
    void Move(btVector3 motion) {
        Touch inside;
        inside.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
        // Limits the test to the static boxes, leaving out the triggers and the player itself; the
        // sweeps below do the same.
        inside.m_collisionFilterMask = kStatic;
        world.contactTest(&player, inside);
        btVector3 at = player.getWorldTransform().getOrigin();
        // Lifts by 0.3, goes along the flat part, then comes down by the same 0.3 plus the
        // vertical motion. For the small downward move the middle leg is zero and the last is
        // about -0.30056. Each leg starts where the one before it stopped.
        btVector3 legs[] = {btVector3(0, 0.3f, 0), btVector3(motion.x(), 0, motion.z()),
                            btVector3(0, motion.y() - 0.3f, 0)};
        for (const btVector3& leg : legs) {
            btTransform from(btQuaternion::getIdentity(), at);
            btTransform to(btQuaternion::getIdentity(), at + leg);
            btCollisionWorld::ClosestConvexResultCallback sweep(from.getOrigin(), to.getOrigin());
            sweep.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
            sweep.m_collisionFilterMask = kStatic;
            world.convexSweepTest(&capsule, from, to, sweep, 0);
            // The fraction is 1 when nothing is hit, so a free leg covers 0.999 of its length and
            // a hit at 0.5 stops at 0.499, just short of the surface. The floor of 0 keeps a hit
            // at the very start from pushing the capsule backwards.
            at += leg * std::max<btScalar>(0, sweep.m_closestHitFraction - 0.001f);
        }
        player.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        // Without this the broadphase would keep the old bounds and offer the trigger pairs of a
        // place the player has left.
        world.updateSingleAabb(&player);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> triggers;
    // Radius 0.5 and 1.0 between the cap centres make it 2 high, so a centre at y = 1.01 starts
    // 0.01 above the floor's top at 0.
    btCapsuleShape capsule{0.5f, 1.0f};
    btCollisionObject player;
    Walk walk;
};

void BM_CorridorPhysicsFrame(benchmark::State& state) {
    // Comes first, as both LoadScene and the BareWorld constructor lead to StaticBoxes, which
    // reads it.
    staticCount = static_cast<int>(state.range(0));
    RegisterCorridorScene();
    HeadlessDriver driver;
    driver.LoadScene("PhysicsBench");
    auto bare = std::make_unique<BareWorld>();
    // Ten untimed frames on both sides, so that neither is timed cold and both walkers have taken
    // the same number of steps.
    for (int i = 0; i < 10; ++i) {
        driver.Step();
        bare->Frame();
    }
    PairedRun::Run(
        state, staticCount, [&] { driver.Step(); }, [&] { bare->Frame(); });
}
// The argument is the number of static boxes and also PairedRun's item count, so the cost per item
// is the frame's time divided by the boxes.
BENCHMARK(BM_CorridorPhysicsFrame)
    ->Arg(200)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
