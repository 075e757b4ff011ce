/*
 * Loads small scenes into a headless engine, steps frames by hand and checks which callbacks
 * behaviours get, in what order, and what is left after a throw, a switch-off or a destroy.
 * Recorder appends entries such as "a.Awake" to the vector behind the global journal pointer; the
 * fixture owns that vector as steps. Updates are counted instead of journaled, so the last entry
 * stays a lifecycle step however many frames run. Tests clear steps after setup when only later
 * callbacks matter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

using namespace engine;

namespace {

// Null whenever no LifecycleTest exists; Note checks for that before writing.
std::vector<std::string>* journal = nullptr;

class Recorder : public Behaviour {
public:
    // Must be set before Awake to show in its entry. Inside LoadFixture there is time, as Awake
    // waits for the whole scene; after the load, AddComponent on an active object wakes the
    // component before it returns, so the entries read "r.Awake" and "r.OnEnable".
    std::string id = "r";
    bool throwInUpdate = false;
    int updates = 0;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Counts before the throw, so a call that throws still shows up in updates.
        ++updates;
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Paused" : "Resumed"); }

private:
    void Note(const char* step) {
        if (journal) journal->push_back(id + "." + step);
    }
};

// Gives the component searches a type to look for without adding journal entries.
class NoUpdate : public Behaviour {};

class LifecycleTest : public EngineFixture {
protected:
    LifecycleTest() { journal = &steps; }
    // Runs before steps and the base fixture are destroyed, so a Recorder called back during the
    // remaining teardown finds null and does not write into a dead vector.
    ~LifecycleTest() override { journal = nullptr; }
    std::vector<std::string> steps;
};

TEST_F(LifecycleTest, ApplicationPauseReachesEveryEnabledBehaviourOnAnActiveObject) {
    LoadFixture([] {
        for (const char* id : {"a", "off", "hidden", "b"}) {
            auto* r = GameObject::Create(id)->AddComponent<Recorder>();
            r->id = id;
        }
    });
    // Two separate reasons to be skipped: this component is disabled on an active object, while
    // the next one is enabled on an inactive object.
    GameObject::Find("off")->GetComponent<Recorder>()->SetEnabled(false);
    GameObject::Find("hidden")->SetActive(false);
    // Drops the entries from loading and from the two switches above.
    steps.clear();
    driver.engine().SendApplicationPause(true);
    driver.engine().SendApplicationPause(false);
    EXPECT_EQ(steps, (std::vector<std::string>{"a.Paused", "b.Paused", "a.Resumed", "b.Resumed"}));
}

TEST_F(LifecycleTest, SceneLoadAwakesEveryComponentThenEnablesThem) {
    LoadFixture([] {
        auto* a = GameObject::Create("A")->AddComponent<Recorder>();
        a->id = "a";
        auto* b = GameObject::Create("B")->AddComponent<Recorder>();
        b->id = "b";
    });
    // Two passes over the scene: b is awake before a is enabled, so an OnEnable can count on every
    // Awake of the load being done.
    EXPECT_EQ(steps, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    Step();
    // Start is not part of the load; it comes with the first frame.
    EXPECT_EQ(steps.back(), "b.Start");
}

TEST_F(LifecycleTest, AddComponentAwakesAtOnceOnActiveObjectAndWaitsOnInactiveOne) {
    LoadFixture([] {});
    auto* active = GameObject::Create("Active")->AddComponent<Recorder>();
    EXPECT_EQ(steps, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    steps.clear();

    GameObject* sleeping = GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    auto* later = sleeping->AddComponent<Recorder>();
    later->id = "later";
    // An inactive object holds back even Awake, which is why the id set after AddComponent still
    // reaches both entries below.
    EXPECT_TRUE(steps.empty());
    sleeping->SetActive(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"later.Awake", "later.OnEnable"}));
    (void)active;
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateAndOnlyWhileEnabled) {
    Recorder* r = nullptr;
    LoadFixture([&] { r = GameObject::Create("A")->AddComponent<Recorder>(); });
    // Switched off after OnEnable but before any frame, so Start is still owed when the behaviour
    // is switched on again.
    r->SetEnabled(false);
    Step(3);
    EXPECT_EQ(r->updates, 0);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "r.Start"), 0);
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "r.Start"), 1);
    EXPECT_EQ(r->updates, 1);
    Step();
    // A second frame shows that Start is not repeated.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "r.Start"), 1);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedWithObjectAndNextFrameRuns) {
    Recorder* r = nullptr;
    LoadFixture([&] { r = GameObject::Create("Thrower")->AddComponent<Recorder>(); });
    r->throwInUpdate = true;
    Step(2);
    EXPECT_EQ(r->updates, 2);
    auto errors = log->Messages(LogLevel::Error);
    // One error for each of the two frames: the throw neither disables the behaviour nor silences
    // later reports.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_NE(errors[0].find("Thrower (Recorder)"), std::string::npos);
}

// The frame calls its behaviours as one batch under one guard: a throw ends only that call.
TEST_F(LifecycleTest, AThrowingUpdateAmongOthersIsLoggedOnceAndTheOthersStillRun) {
    std::vector<Recorder*> all;
    LoadFixture([&] {
        for (const char* name : {"Before", "Thrower", "After"})
            all.push_back(GameObject::Create(name)->AddComponent<Recorder>());
    });
    // The thrower is the middle one, so a batch that stopped at the throw would leave After at 0
    // updates.
    all[1]->throwInUpdate = true;
    Step();
    for (Recorder* r : all) EXPECT_EQ(r->updates, 1) << r->gameObject()->name();
    auto errors = log->Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Thrower (Recorder)"), std::string::npos);
    EXPECT_NE(errors[0].find("Update"), std::string::npos);
}

// Counts its Updates into a number the test keeps, so the count outlives a destroyed one.
class Counted : public Behaviour {
public:
    // Has to be set before the first frame, as Update writes through it unchecked.
    int* updates = nullptr;
    void Update() override { ++*updates; }
};

// Switches its target off, or destroys it, from its own Update, once.
class Silencer : public Behaviour {
public:
    // Null means nothing to do, so the test can let a plain frame pass before it arms the
    // silencer.
    Counted* target = nullptr;
    bool destroy = false;
    void Update() override {
        if (!target) return;
        if (destroy)
            Object::Destroy(target->gameObject());
        else
            target->SetEnabled(false);
        // Makes the action happen once; after a destroy the pointer would also outlive its object.
        target = nullptr;
    }
};

TEST_F(LifecycleTest, ABehaviourSwitchedOffOrDestroyedEarlierInTheFrameGetsNoUpdateThatFrame) {
    for (bool destroy : {false, true}) {
        int updates = 0;
        Silencer* silencer = nullptr;
        Counted* target = nullptr;
        LoadFixture([&] {
            // Created before the target so that its Update comes first in the frame; the other way
            // round the target would already have counted.
            silencer = GameObject::Create("Silencer")->AddComponent<Silencer>();
            target = GameObject::Create("Target")->AddComponent<Counted>();
            target->updates = &updates;
        });
        Step();
        // The silencer has no target yet, so this frame proves that the target is updated
        // normally.
        ASSERT_EQ(updates, 1);
        silencer->target = target;
        silencer->destroy = destroy;
        Step();
        EXPECT_EQ(updates, 1) << (destroy ? "destroyed" : "switched off");
        // A destroyed target cannot be switched on again, and its pointer must not be used.
        if (destroy) continue;
        target->SetEnabled(true);
        Step();
        EXPECT_EQ(updates, 2) << "switched on again";
    }
}

TEST_F(LifecycleTest, DestroyIsDeferredButPresenceTestFailsAtOnce) {
    Recorder* r = nullptr;
    LoadFixture([&] { r = GameObject::Create("Doomed")->AddComponent<Recorder>(); });
    Ref<Recorder> ref(r);
    Ref<GameObject> objectRef(r->gameObject());
    Object::Destroy(r->gameObject());
    // A Ref tests false as soon as Destroy is called, while IsSet only tells whether it was ever
    // given an object and stays true even after the object is gone.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(ref.IsSet());
    EXPECT_NO_THROW(ref->id);  // still there until the end of the frame
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "r.OnDestroy"), 0);
    Step();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "r.OnDestroy"), 1);
    EXPECT_TRUE(ref.IsSet());
    // Once the frame has ended, access through the Ref throws instead of reading freed memory.
    EXPECT_THROW(ref->id, MissingReferenceError);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, UnsetReferenceThrowsMissingReference) {
    Ref<Recorder> unset;
    EXPECT_FALSE(unset);
    EXPECT_FALSE(unset.IsSet());
    // Throws the same error as a destroyed object would; IsSet is what tells the two cases apart.
    EXPECT_THROW(unset->id, MissingReferenceError);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
    GameObject* child = nullptr;
    LoadFixture([&] {
        GameObject* parent = GameObject::Create("Parent");
        child = GameObject::Create("Child", parent->transform());
        child->AddComponent<Recorder>()->id = "child";
    });
    Ref<GameObject> childRef(child);
    Object::Destroy(GameObject::Find("Parent"));
    // Only the parent was passed to Destroy, yet the child counts as gone at once, before any
    // frame.
    EXPECT_FALSE(childRef);
    Step();
    EXPECT_THROW(childRef->name(), MissingReferenceError);
    EXPECT_EQ(steps.back(), "child.OnDestroy");
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndFindSkipsThem) {
    GameObject* parent = nullptr;
    LoadFixture([&] {
        parent = GameObject::Create("Parent");
        GameObject::Create("Child", parent->transform())->AddComponent<Recorder>()->id = "child";
        GameObject::Create("Other")->AddComponent<Recorder>()->id = "other";
    });
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
    parent->SetActive(false);
    // OnDisable runs inside SetActive, without waiting for a frame.
    EXPECT_EQ(steps.back(), "child.OnDisable");
    auto found = FindObjectsOfType<Recorder>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->id, "other");
    EXPECT_FALSE(parent->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    // The child keeps its own flag; only the combined state changes, so it can return with its
    // parent.
    EXPECT_TRUE(parent->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(LifecycleTest, FindWithTagAndComponentInChildrenSkipInactive) {
    GameObject* root = nullptr;
    LoadFixture([&] {
        root = GameObject::Create("Root");
        // Created before Shown, so a child search that ignored the active state would meet this
        // one first.
        GameObject* hidden = GameObject::Create("Hidden", root->transform());
        hidden->AddComponent<NoUpdate>();
        hidden->SetActive(false);
        GameObject* shown = GameObject::Create("Shown", root->transform());
        shown->AddComponent<NoUpdate>();
        shown->SetTag("Player");
        GameObject* hiddenTagged = GameObject::Create("HiddenTagged");
        hiddenTagged->SetTag("Player");
        hiddenTagged->SetActive(false);
    });
    EXPECT_EQ(GameObject::FindWithTag("Player")->name(), "Shown");
    EXPECT_EQ(root->GetComponentInChildren<NoUpdate>()->name(), "Shown");
    // Passing true includes inactive objects, and the first child in order wins.
    EXPECT_EQ(root->GetComponentInChildren<NoUpdate>(true)->name(), "Hidden");
}

TEST_F(LifecycleTest, ObjectTextFormNamesObjectAndClass) {
    Recorder* r = nullptr;
    LoadFixture([&] { r = GameObject::Create("Anomaly_Fog")->AddComponent<Recorder>(); });
    EXPECT_EQ(r->ToString(), "Anomaly_Fog (Recorder)");
    // A component and its object have separate ids.
    EXPECT_NE(r->GetInstanceID(), r->gameObject()->GetInstanceID());
}

}  // namespace
