#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

// Writes "object: enter other" and "object: exit other" into the test's journal.
class TriggerRecorder : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider& other) {
        journal->push_back(gameObject()->name() + ": " + what + " " + other.gameObject()->name());
    }
};

class Thrower : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken hook"); }
};

// Walks the controller along +x at 3 units per second with a push to the ground.
class Walker : public Behaviour {
public:
    void Update() override {
        auto* controller = GetComponent<CharacterController>();
        controller->Move({3 * Time::deltaTime, 0, 0});
        controller->Move({0, -2 * Time::deltaTime, 0});
    }
};

class TriggerTest : public PhysicsFixture {
protected:
    TriggerTest() { journal = &events; }
    ~TriggerTest() override { journal = nullptr; }

    // A corridor with a trigger volume across it at x = 3 and a walking player at x = 0.
    void BuildWalk() {
        LoadFixture([this] {
            Floor();
            volume = Box("Volume", {3, 1, 0}, {1, 2, 4}, true);
            volume->gameObject()->AddComponent<TriggerRecorder>();
            player = Controller({0, 0, 0});
            player->gameObject()->AddComponent<TriggerRecorder>();
            player->gameObject()->AddComponent<Walker>();
        });
    }

    std::vector<std::string> events;
    BoxCollider* volume = nullptr;
    CharacterController* player = nullptr;
};

TEST_F(TriggerTest, WalkingThroughReportsOneEnterAndOneExitToBothObjects) {
    BuildWalk();
    Step(180);  // 9 units: well past the volume
    EXPECT_EQ(events, (std::vector<std::string>{"Volume: enter Player", "Player: enter Volume",
                                                "Volume: exit Player", "Player: exit Volume"}));
}

TEST_F(TriggerTest, EnterArrivesBeforeUpdateOfTheNextFrame) {
    BuildWalk();
    player->gameObject()->GetComponent<Walker>()->SetEnabled(false);
    player->transform()->SetPosition({3, 1.01f, 0});
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events.size(), 2u);
}

enum class SwitchOff { VolumeCollider, VolumeObject, PlayerController, PlayerObject };

std::string SwitchOffName(SwitchOff what) {
    const char* names[] = {"VolumeCollider", "VolumeObject", "PlayerController", "PlayerObject"};
    return names[static_cast<int>(what)];
}

class TriggerSwitchedOffTest : public TriggerTest,
                               public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(TriggerSwitchedOffTest, ReportsNothing) {
    BuildWalk();
    switch (GetParam()) {
        case SwitchOff::VolumeCollider:
            volume->SetEnabled(false);
            break;
        case SwitchOff::VolumeObject:
            volume->gameObject()->SetActive(false);
            break;
        case SwitchOff::PlayerController:
            player->SetEnabled(false);
            break;
        case SwitchOff::PlayerObject:
            player->gameObject()->SetActive(false);
            break;
    }
    // The player walks (or is carried) through the volume.
    for (int i = 0; i < 180; ++i) {
        if (!player->enabled() || !player->gameObject()->activeSelf())
            player->transform()->SetPosition({i * 0.05f, 1, 0});
        Step();
    }
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerSwitchedOffTest,
                         ::testing::Values(SwitchOff::VolumeCollider, SwitchOff::VolumeObject,
                                           SwitchOff::PlayerController, SwitchOff::PlayerObject),
                         [](const auto& tested) { return SwitchOffName(tested.param); });

TEST_F(TriggerTest, AMovedPropSetsOffAVolumeThatStaticGeometryDoesNot) {
    BoxCollider* prop = nullptr;
    LoadFixture([&] {
        volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
        volume->gameObject()->AddComponent<TriggerRecorder>();
        Box("Pillar", {1, 0, 0}, {1, 1, 1});  // overlaps the volume from the start
        prop = Box("Prop", {5, 0, 0}, {1, 1, 1});
    });
    Step(3);
    EXPECT_TRUE(events.empty());
    prop->transform()->SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Volume: enter Prop"}));
}

TEST_F(TriggerTest, AColliderSwitchedOffInsideReportsNoExit) {
    BuildWalk();
    player->gameObject()->GetComponent<Walker>()->SetEnabled(false);
    player->transform()->SetPosition({3, 1.01f, 0});
    Step();
    ASSERT_EQ(events.size(), 2u);
    volume->SetEnabled(false);
    Step(5);
    EXPECT_EQ(events.size(), 2u);
    // On again, the overlap is new.
    volume->SetEnabled(true);
    Step();
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(TriggerTest, ADestroyedColliderReportsNothingMore) {
    BuildWalk();
    player->gameObject()->GetComponent<Walker>()->SetEnabled(false);
    player->transform()->SetPosition({3, 1.01f, 0});
    Step();
    ASSERT_EQ(events.size(), 2u);
    Object::Destroy(volume->gameObject());
    Step(3);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TriggerTest, AThrowingHookIsLoggedAndTheOthersStillHearIt) {
    BuildWalk();
    volume->gameObject()->AddComponent<Thrower>();
    volume->gameObject()->AddComponent<TriggerRecorder>();
    Step(180);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Volume: enter Player"), 2);
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
}

TEST_F(TriggerTest, AVolumeMadeSolidReportsTheExit) {
    BuildWalk();
    player->gameObject()->GetComponent<Walker>()->SetEnabled(false);
    player->transform()->SetPosition({3, 1.01f, 0});
    Step();
    volume->isTrigger = false;
    Step();
    EXPECT_EQ(events.back(), "Player: exit Volume");
}

}  // namespace
