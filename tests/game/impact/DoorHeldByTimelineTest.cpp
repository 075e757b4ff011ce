#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "Resource/Scripts/System/Interactable/Door2.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/timeline/TimelinePlayer.h"
#include "scenes/DoorHeldByTimeline.h"

using namespace engine;
using scenes::DoorHeldByTimeline;

namespace {

// A hinged door with its prompt collider, and a two-second timeline that turns the door's pivot
// from closed to half open over its first second and holds it there, then stops by itself.
class DoorHeldByTimelineTest : public EngineFixture {
protected:
    void Load() {
        LoadFixture([this] {
            GameObject* doorObject = GameObject::Create("Door");
            collider = doorObject->AddComponent<BoxCollider>();
            collider->isTrigger = true;
            pivot = GameObject::Create("Pivot", doorObject->transform())->transform();
            door = doorObject->AddComponent<game::Door2>();
            door->doorPivot = pivot;

            director = GameObject::Create("Director")->AddComponent<TimelinePlayer>();
            director->extrapolationMode = TimelineWrapMode::None;
            director->playableAsset = TimelineAsset::Create(2.0);
            const Quaternion ajar = Quaternion::Euler(0, -45, 0);
            director->playableAsset->transformTracks.push_back(
                {pivot, {{0, {}, Quaternion::identity()}, {1, {}, ajar}}});
            auto* hold = director->gameObject()->AddComponent<DoorHeldByTimeline>();
            hold->director = director;
            hold->door = door;
        });
        Step();
    }
    Quaternion TimelinePose() const {
        return director->playableAsset->transformTracks[0].Sample(director->time()).localRotation;
    }
    // Steps while the timeline plays, counting the frames that broke its hold on the door.
    void PlayOut() {
        for (int frame = 0; director->isPlaying() && frame < 200; ++frame) {
            Step();
            if (!director->isPlaying()) break;
            if (Quaternion::Angle(pivot->localRotation(), TimelinePose()) > 0.01f) ++offPose;
            if (door->IsOpen() || door->IsAnimating()) ++openOrTurning;
            if (collider->enabled()) ++offered;
        }
    }
    void ExpectClosedAndOfferedAgain() {
        EXPECT_FALSE(door->IsOpen());
        EXPECT_FALSE(door->IsAnimating());
        EXPECT_LT(Quaternion::Angle(pivot->localRotation(), Quaternion::identity()), 0.01f);
        EXPECT_TRUE(collider->enabled());
        EXPECT_TRUE(door->IsInteractable());
        door->Interact();
        Step(31);
        EXPECT_TRUE(door->IsOpen()) << "opens as a door does";
        EXPECT_NEAR(Quaternion::Angle(pivot->localRotation(), Quaternion::identity()), 90, 0.1f);
    }

    BoxCollider* collider = nullptr;
    Transform* pivot = nullptr;
    game::Door2* door = nullptr;
    TimelinePlayer* director = nullptr;
    int offPose = 0, openOrTurning = 0, offered = 0;
};

// Where the door stands when the timeline takes it, and when a turn of its own is started.
enum class Before { Closed, Open, Turning };
struct Case {
    const char* name;
    Before before;
    double turnAt;  // seconds on the timeline at which something calls Interact; < 0: never
};

class DoorUnderTheTimelineTest : public DoorHeldByTimelineTest,
                                 public ::testing::WithParamInterface<Case> {};

TEST_P(DoorUnderTheTimelineTest, FollowsOnlyTheTimelineThenIsAnOrdinaryClosedDoor) {
    const Case& c = GetParam();
    Load();
    if (c.before != Before::Closed) {
        door->Interact();
        Step(c.before == Before::Open ? 31 : 10);
    }
    director->Play();
    if (c.turnAt >= 0) {
        while (director->time() < c.turnAt) Step();
        door->Interact();  // as a press already on its way to the door would
    }
    PlayOut();
    EXPECT_EQ(offPose, 0) << "frames off the timeline's pose";
    EXPECT_EQ(openOrTurning, 0) << "frames with the door counted open or turning";
    EXPECT_EQ(offered, 0) << "frames with the door's prompt collider on";
    ExpectClosedAndOfferedAgain();
}

INSTANTIATE_TEST_SUITE_P(Cases, DoorUnderTheTimelineTest,
                         ::testing::Values(Case{"Closed", Before::Closed, -1},
                                           Case{"OpenedBefore", Before::Open, -1},
                                           Case{"TurningWhenTaken", Before::Turning, -1},
                                           Case{"TurnStartedWhileOpening", Before::Closed, 0.5},
                                           Case{"TurnStartedWhileHeldAjar", Before::Closed, 1.5}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(DoorHeldByTimelineTest, StoppedHalfWayTheDoorIsClosedAtOnceAndOfferedAgain) {
    Load();
    director->Play();
    while (director->time() < 1.2) Step();
    ASSERT_GT(Quaternion::Angle(pivot->localRotation(), Quaternion::identity()), 40);
    director->Stop();  // as the round transition's deactivation does
    Step();
    ExpectClosedAndOfferedAgain();
}

}  // namespace
