// Every change to a collider made before a query reaches that query, whatever the order of
// creation, change and query, and whichever step made the change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Whether a small probe at point meets any collider.
bool Occupied(Vector3 point) {
    // The answer follows Physics::queriesHitTriggers, which the two trigger cases below switch
    // off.
    return !Physics::OverlapSphere(point, 0.05f).empty();
}

const Vector3 kProbe{1.5f, 0, 0};  // outside a unit box at the origin, inside one 4 wide

struct ChangeCase {
    const char* name;
    std::function<void()> change;  // made in a running scene, right before the query
    bool occupied;                 // what the query at kProbe must answer
};

class ColliderChangeTest : public PhysicsFixture,
                           public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ColliderChangeTest, TheNextQuerySeesIt) {
    // Gives the scene a collider from the start, far from the probe, so the change meets a world
    // that is already in use.
    LoadFixture([] { Box("Far", {50, 0, 0}, {1, 1, 1}); });
    Step(2);
    // This query also comes before the change, so an answer or a shape kept from it would show up
    // as a wrong result afterwards.
    ASSERT_FALSE(Occupied(kProbe));
    GetParam().change();
    EXPECT_EQ(Occupied(kProbe), GetParam().occupied);
    // A change that reached only the query, or was undone or applied twice by the step, would fail
    // here.
    Step();  // and the physics step after it agrees
    EXPECT_EQ(Occupied(kProbe), GetParam().occupied);
}

GameObject* Made(const std::string& name, Vector3 at = {}) {
    auto* go = GameObject::Create(name);
    // The object is placed before it has any collider, so a move made later by a case is a change
    // of its own.
    go->transform()->SetPosition(at);
    return go;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ColliderChangeTest,
    ::testing::Values(
        ChangeCase{"ResizedRightAfterAdding",
                   [] {
                       // The size is set after AddComponent has returned, so the collider already
                       // exists with its default size when it changes.
                       Made("Box")->AddComponent<BoxCollider>()->size = {4, 1, 1};
                   },
                   true},
        ChangeCase{"CreatedInactiveResizedThenSwitchedOn",
                   [] {
                       auto* go = Made("Box");
                       go->SetActive(false);
                       // Added and resized while the object is inactive; switching it on has to
                       // bring in the current size, not the default one.
                       go->AddComponent<BoxCollider>()->size = {4, 1, 1};
                       go->SetActive(true);
                   },
                   true},
        ChangeCase{"SwitchedOnThenResized",
                   [] {
                       auto* go = Made("Box");
                       go->SetActive(false);
                       auto* box = go->AddComponent<BoxCollider>();
                       go->SetActive(true);
                       // Here the resize follows the activation, so the collider is already taking
                       // part when its size changes.
                       box->size = {4, 1, 1};
                   },
                   true},
        ChangeCase{
            "MovedRightAfterAdding",
            [] { Made("Box")->AddComponent<BoxCollider>()->transform()->SetPosition(kProbe); },
            true},
        ChangeCase{
            "ScaledRightAfterAdding",
            [] {
                // The size stays as it is; the scale alone stretches the half width from 0.5 to 2.
                Made("Box")->AddComponent<BoxCollider>()->transform()->SetLocalScale({4, 1, 1});
            },
            true},
        ChangeCase{"ParentMoved",
                   [] {
                       auto* parent = Made("Cart", {10, 0, 0});
                       auto* child = GameObject::Create("Crate", parent->transform());
                       child->AddComponent<BoxCollider>();
                       // Only the parent's transform is touched, so the change has to reach the
                       // child's collider through the hierarchy. Before it, the crate is at x =
                       // 10, away from the probe.
                       parent->transform()->SetPosition(kProbe);
                   },
                   true},
        ChangeCase{"CenterShifted",
                   [] { Made("Box")->AddComponent<BoxCollider>()->center = kProbe; }, true},
        ChangeCase{"SphereGrown", [] { Made("Ball")->AddComponent<SphereCollider>()->radius = 2; },
                   true},
        ChangeCase{"CapsuleLaidAlongX",
                   [] {
                       auto* capsule = Made("Pillar")->AddComponent<CapsuleCollider>();
                       capsule->height = 4;
                       // Direction 0 lays the capsule along x, where its height of 4 reaches from
                       // -2 to 2 and so covers the probe. Height and direction are two separate
                       // changes, and the query needs both.
                       capsule->direction = 0;
                   },
                   true},
        ChangeCase{"ControllerCenterShifted",
                   [] { Made("Player")->AddComponent<CharacterController>()->center = kProbe; },
                   true},
        ChangeCase{"ShrunkRightAfterAdding",
                   [] {
                       auto* box = Made("Box")->AddComponent<BoxCollider>();
                       box->size = {4, 1, 1};
                       // Two changes come before one query and the last one counts; the wide shape
                       // must leave nothing behind.
                       box->size = {1, 1, 1};
                   },
                   false},
        ChangeCase{"SwitchedOff",
                   [] {
                       auto* box = Made("Box")->AddComponent<BoxCollider>();
                       box->size = {4, 1, 1};
                       // The resize may still be waiting when the collider goes off, and it must
                       // not bring the collider back into the query.
                       box->SetEnabled(false);
                   },
                   false},
        ChangeCase{"SwitchedOffAndOnAgain",
                   [] {
                       auto* box = Made("Box")->AddComponent<BoxCollider>();
                       box->size = {4, 1, 1};
                       box->SetEnabled(false);
                       // Going off and on between two queries must not lose the size set before
                       // it.
                       box->SetEnabled(true);
                   },
                   true},
        ChangeCase{"MadeATriggerWhileQueriesSkipTriggers",
                   [] {
                       // The setting is a static one and is changed inside the case, after the
                       // first query of the test has run.
                       Physics::queriesHitTriggers = false;
                       auto* box = Made("Box")->AddComponent<BoxCollider>();
                       box->size = {4, 1, 1};
                       // The box does cover the probe; only its becoming a trigger keeps it out of
                       // the answer.
                       box->isTrigger = true;
                   },
                   false},
        ChangeCase{"MadeSolidAgainWhileQueriesSkipTriggers",
                   [] {
                       Physics::queriesHitTriggers = false;
                       auto* box = Made("Box")->AddComponent<BoxCollider>();
                       box->isTrigger = true;
                       box->size = {4, 1, 1};
                       // The size was set while the box was a trigger that queries skip, and it
                       // has to count once the box is solid again.
                       box->isTrigger = false;
                   },
                   true}),
    [](const auto& param) { return std::string(param.param.name); });

// Builds a box in its Update, as a prop spawned by a running scene would be.
class Spawner : public Behaviour {
public:
    void Update() override {
        // Without this guard each further frame would add another box.
        if (spawned) return;
        spawned = true;
        auto* box = GameObject::Create("Spawned")->AddComponent<BoxCollider>();
        box->size = {4, 1, 1};
    }
    bool spawned = false;
};

// Queries in its Update and LateUpdate, after the spawner's Update of the same frame.
class Prober : public Behaviour {
public:
    // One answer is added per frame, so an index in the list is the number of frames run before
    // it.
    void Update() override { inUpdate.push_back(Occupied(kProbe)); }
    void LateUpdate() override { inLateUpdate.push_back(Occupied(kProbe)); }
    std::vector<bool> inUpdate, inLateUpdate;
};

class ColliderChangeInStepTest : public PhysicsFixture {};

TEST_F(ColliderChangeInStepTest, ABoxBuiltInAnotherComponentsUpdateReachesLaterQueriesOfThatFrame) {
    Spawner* spawner = nullptr;
    Prober* prober = nullptr;
    LoadFixture([&] {
        spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
        // Kept off for the first frame so that the prober records an empty spot before the box
        // exists.
        spawner->SetEnabled(false);
        prober = GameObject::Create("Prober")->AddComponent<Prober>();
    });
    Step();
    spawner->SetEnabled(true);
    Step();
    // The first entry is from the frame without the spawner. The second is true in Update only
    // because the spawner runs earlier in that frame and its box reaches queries at once, without
    // waiting for a physics step.
    EXPECT_EQ(prober->inUpdate, (std::vector<bool>{false, true}));
    EXPECT_EQ(prober->inLateUpdate, (std::vector<bool>{false, true}));
}

// Resizes a collider built by the scene from its Start, before anything of that frame queries.
class Resizer : public Behaviour {
public:
    // Has to be assigned before the first frame, since Start uses it without a check.
    Ref<BoxCollider> target;
    void Start() override { target->size = {4, 1, 1}; }
};

TEST_F(ColliderChangeInStepTest, AResizeInStartReachesTheUpdateOfThatFrame) {
    Prober* prober = nullptr;
    LoadFixture([&] {
        // A unit box ends at x = 0.5, so the probe can be met only after the resize.
        auto* box = Box("Box", {0, 0, 0}, {1, 1, 1});
        // The target is assigned after AddComponent returns, which is in time because Start waits
        // for the first frame.
        GameObject::Create("Resizer")->AddComponent<Resizer>()->target = box;
        prober = GameObject::Create("Prober")->AddComponent<Prober>();
    });
    Step();
    // A single step runs both Start and Update, so the one answer recorded must already see the
    // width of 4.
    EXPECT_EQ(prober->inUpdate, (std::vector<bool>{true}));
}

}  // namespace
