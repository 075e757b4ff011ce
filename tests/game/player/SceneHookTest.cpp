/*
 * Checks two components that turn scene conditions into bound events: one reports the player
 * entering and leaving a trigger volume, the other reports in each frame whether the main camera's
 * ray meets its object. The fixtures bind the events to a list or to counters, build the scene and
 * step it, and the tests compare what has been collected. The counts depend on the exact number of
 * frames stepped, those inside the loaders included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Resource/Scripts/MainCameraRayCastEvent.h"
#include "Resource/Scripts/PlayerTriggerEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// A volume at z = 5 and two walkers that the test moves through it: the player's controller,
// tagged "Player", and a plain moving box.
class PlayerTriggerEventTest : public EngineFixture {
protected:
    // The volume spans z 4 to 6 and x -1 to 1. The player starts at z = 0 and the crate at x = 3,
    // so the first Step fires no event.
    void SetUp() override {
        LoadFixture([this] {
            GameObject* zone = GameObject::Create("Zone");
            zone->transform()->SetPosition({0, 1, 5});
            auto* volume = zone->AddComponent<BoxCollider>();
            volume->size = {2, 2, 2};
            volume->isTrigger = true;
            auto* hook = zone->AddComponent<game::PlayerTriggerEvent>();
            hook->onTriggerEnter.Bind([this] { events.push_back("enter"); });
            hook->onTriggerExit.Bind([this] { events.push_back("exit"); });

            GameObject* p = GameObject::Create("Player");
            p->SetTag("Player");
            p->transform()->SetPosition({0, 1, 0});
            player = p->AddComponent<CharacterController>();
            GameObject* crate = GameObject::Create("Crate");
            crate->transform()->SetPosition({3, 1, 0});
            box = crate->AddComponent<BoxCollider>();
        });
        Step();
    }
    // Sets the position in one jump, keeping x and y, then steps once so that the physics can
    // notice the change. One call therefore crosses the volume's border at most once.
    void MoveTo(Collider* c, float z) {
        Vector3 p = c->transform()->position();
        c->transform()->SetPosition({p.x, p.y, z});
        Step();
    }

    std::vector<std::string> events;
    CharacterController* player = nullptr;
    BoxCollider* box = nullptr;
};

TEST_F(PlayerTriggerEventTest, EveryEntryAndExitOfThePlayerFires) {
    MoveTo(player, 5);
    MoveTo(player, 0);
    // The second entry shows that the hook does not stop after its first firing.
    MoveTo(player, 5);
    Step(10);  // staying inside fires nothing more
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit", "enter"}));
}

TEST_F(PlayerTriggerEventTest, UntaggedColliderFiresNothing) {
    // At x = 3 the crate would pass beside the volume, and an empty list would prove nothing about
    // the tag.
    box->transform()->SetPosition({0, 1, 0});
    MoveTo(box, 5);
    MoveTo(box, 0);
    EXPECT_TRUE(events.empty());
}

// The main camera at the origin looks along +Z; the hook's object stands ahead of it.
class MainCameraRayCastEventTest : public EngineFixture {
protected:
    // The defaults describe a plain hit, so a case names only what differs from it.
    struct Scene {
        float targetDistance = 5;
        bool blocker = false;          // another collider half way
        bool colliderOnChild = false;  // the hook's object has only a child's collider
        bool camera = true;
    };
    void Load(const Scene& s) {
        // A test may load several scenes in turn, so the counts of the last one must not leak into
        // the next.
        hits = misses = 0;
        LoadFixture([&, this] {
            if (s.camera) {
                GameObject* view = GameObject::Create("MainCamera");
                view->SetTag("MainCamera");
                view->AddComponent<Camera>();
            }
            GameObject* target = GameObject::Create("Target");
            target->transform()->SetPosition({0, 0, s.targetDistance});
            // The hook stays on the target in both cases; only the collider moves to the child,
            // whose hits must not count for the parent.
            GameObject* carrier =
                s.colliderOnChild ? GameObject::Create("Child", target->transform()) : target;
            carrier->AddComponent<BoxCollider>();
            if (s.blocker) {
                GameObject* wall = GameObject::Create("Wall");
                // Half the target's distance, 2.5 for the default 5, puts the wall on the same
                // line and in front.
                wall->transform()->SetPosition({0, 0, s.targetDistance / 2});
                wall->AddComponent<BoxCollider>();
            }
            auto* hook = target->AddComponent<game::MainCameraRayCastEvent>();
            hook->onRaycastHit.Bind([this] { ++hits; });
            hook->onRaycastMiss.Bind([this] { ++misses; });
        });
        Step(10);
    }
    int hits = 0;
    int misses = 0;
};

TEST_F(MainCameraRayCastEventTest, OneOfTheTwoEventsEveryFrameByWhatTheRayHitsFirst) {
    struct Case {
        const char* name;
        Scene scene;
        bool expectHit;
    } cases[] = {
        {"straight ahead", {}, true},
        {"behind another collider", {.blocker = true}, false},
        {"just within 100 units", {.targetDistance = 99}, true},
        {"beyond 100 units", {.targetDistance = 101}, false},
        {"a child's collider", {.colliderOnChild = true}, false},
    };
    // Ten frames must give ten events of one kind and none of the other. The distances 99 and 101
    // keep one unit off the limit of 100, leaving room for the depth of the box, whose front is
    // nearer than its centre.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.scene);
        EXPECT_EQ(hits, c.expectHit ? 10 : 0);
        EXPECT_EQ(misses, c.expectHit ? 0 : 10);
    }
}

TEST_F(MainCameraRayCastEventTest, LooksEveryFrameWhileGameTimeIsStopped) {
    Load({});
    Time::timeScale = 0;
    Step(5);
    // Ten hits come from the frames inside Load and five from those with time stopped.
    EXPECT_EQ(hits, 15);
}

TEST_F(MainCameraRayCastEventTest, WithoutMainCameraEachFrameEndsWithAnErrorLine) {
    Load({.camera = false});
    EXPECT_EQ(hits + misses, 0);
    int errors = 0;
    // The comparison adds 1 for an error and 0 otherwise. Ten errors in ten frames show that the
    // message is repeated, not given once.
    for (const LogEntry& e : log->entries) errors += e.level == LogLevel::Error;
    EXPECT_EQ(errors, 10);
}

}  // namespace
