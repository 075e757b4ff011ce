// Each impact anomaly of the real "GameScene", drawn on the impact floor and met by walking in
// through the scripted input; the floor is then judged at the return door.
#include <gtest/gtest.h>

#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_ForceLook.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_JumpScare.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_Timeline.h"
#include "Resource/Scripts/Player/FirstPersonController.h"
#include "Resource/Scripts/System/Interactable/Door2.h"
#include "Resource/Scripts/System/InteractionManager.h"
#include "e2e/ImpactFloor.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class ImpactAnomaliesTest : public ImpactFloorFixture {
protected:
    void ExpectRightVerdictAtTheReturnDoor() {
        int floor = gm->GetCurrentFloor();
        JudgeAtReturnDoor();
        EXPECT_EQ(gm->GetCurrentFloor(), floor + 1);
        EXPECT_TRUE(log->Contains(Format("✅ 정답! → {0}층", floor + 1)));
    }
};

TEST_F(ImpactAnomaliesTest, ForcedLookTurnsTheCameraToItsTargetThenWalkingWorksAgain) {
    LoadGameScene();
    auto* look = StartImpactFloorWith<game::ImpactAnomaly_ForceLook>("Anomaly_ForceLook");
    auto* controller = player->GetComponent<game::FirstPersonController>();
    EXPECT_TRUE(look->isArmed);
    ASSERT_TRUE(WalkAheadUntil([&] { return look->isActive; }, 8)) << "the trigger never fired";
    EXPECT_FALSE(controller->enabled());
    float z = player->position().z;
    Play([] { return false; }, static_cast<int>(look->lockDuration * 0.5f * 60) + 2);
    Transform* camera = Camera::main()->transform();
    Vector3 toTarget = (look->lookTarget->position() - camera->position()).normalized();
    EXPECT_GT(Vector3::Dot(camera->forward(), toTarget), 0.9999f) << "facing the look target";
    EXPECT_NEAR(player->position().z, z, 0.01f) << "no walking during the lock";
    ASSERT_TRUE(Play([&] { return controller->enabled(); }, 90)) << "control came back";
    Play([] { return false; }, 30);
    EXPECT_GT(player->position().z, z + 1.0f) << "walking works again";
    EXPECT_GT(Vector3::Dot(camera->forward(), Vector3::forward()), 0.99f)
        << "the view is back on the body's heading";
    ExpectRightVerdictAtTheReturnDoor();
}

TEST_F(ImpactAnomaliesTest, GlidingFigureReachesTheWalkingPlayerAndScreams) {
    LoadGameScene();
    auto* scare = StartImpactFloorWith<game::ImpactAnomaly_JumpScare>("Anomaly_JumpScareGlide");
    ASSERT_TRUE(WalkAheadUntil([&] { return scare->isActive; }, 8));
    EXPECT_TRUE(scare->npcObject->activeSelf()) << "the figure shows";
    ASSERT_TRUE(Play([&] { return scare->screamSource->isPlaying(); }, 100))
        << "the scream at the end of the glide";
    // The glide's last step put her on him; he has walked one more frame since.
    float oneFrameOfWalking = player->GetComponent<game::FirstPersonController>()->moveSpeed / 60;
    EXPECT_LT(Vector3::Distance(scare->npcObject->transform()->position(), player->position()),
              oneFrameOfWalking + 0.01f)
        << "on the player, who kept walking";
    EXPECT_TRUE(scare->npcObject->activeSelf());
    StandStill();
    ASSERT_TRUE(Play([&] { return !scare->isActive; }, 70));
    EXPECT_FALSE(scare->npcObject->activeSelf());
    ExpectRightVerdictAtTheReturnDoor();
}

TEST_F(ImpactAnomaliesTest, LungingFigureTimelineShowsHerInFrontOfThePlayerWithAScream) {
    LoadGameScene();
    auto* scare = StartImpactFloorWith<game::ImpactAnomaly_JumpScare>("Anomaly_JumpScareTimeline");
    ASSERT_TRUE(WalkAheadUntil([&] { return scare->isActive; }, 10));
    StandStill();
    EXPECT_TRUE(scare->npcObject->activeSelf());
    auto* scream = GameObject::Find("LungingFigureScream")->GetComponent<AudioSource>();
    ASSERT_TRUE(Play([&] { return scream->isPlaying(); }, 30)) << "the timeline's scream";
    Play([] { return false; }, 30);  // the lunge is over
    EXPECT_LT(Vector3::Distance(scare->npcObject->transform()->position(), player->position()),
              1.5f)
        << "she stands right in front of him";
    ASSERT_TRUE(
        Play([&] { return !scare->isActive; }, static_cast<int>(scare->director->duration() * 60)));
    EXPECT_FALSE(scare->npcObject->activeSelf());
    ExpectRightVerdictAtTheReturnDoor();
}

TEST_F(ImpactAnomaliesTest, DoorSlamTimelineMovesSideDoorDAndItsSignalsDipTheLights) {
    LoadGameScene();
    auto* slam = StartImpactFloorWith<game::ImpactAnomaly_Timeline>("Anomaly_DoorSlam");
    ASSERT_TRUE(WalkAheadUntil([&] { return slam->isActive; }, 8));
    StandStill();
    Transform* pivot = GameObject::Find("SideDoorDPivot")->transform();
    const Quaternion closed = pivot->localRotation();
    auto* light = GameObject::Find("CeilingLight0")->GetComponent<Light>();
    float normal = light->intensity;
    float widest = 0, dimmest = normal;
    int frames = 0;
    while (slam->isActive && frames++ < 60 * 5) {
        Step();
        widest = std::max(widest, Quaternion::Angle(pivot->localRotation(), closed));
        dimmest = std::min(dimmest, light->intensity);
    }
    EXPECT_FALSE(slam->isActive) << "deactivated itself after the timeline";
    EXPECT_GT(widest, 45.0f) << "the door swung open";
    EXPECT_LT(Quaternion::Angle(pivot->localRotation(), closed), 0.01f) << "and slammed shut";
    EXPECT_LT(dimmest, normal * 0.2f) << "the signals dipped the lights";
    Play([] { return false; }, 10);
    EXPECT_EQ(light->intensity, normal) << "and they came back";
    ExpectRightVerdictAtTheReturnDoor();
}

// Side door D while the slam's timeline turns its pivot: the player's presses of E, wherever
// they fall, never turn it, and once the timeline is over the door opens and closes as usual.
class DoorSlamAndThePlayerTest : public ImpactAnomaliesTest {
protected:
    void StartTheSlamFloor() {
        LoadGameScene();
        slam = StartImpactFloorWith<game::ImpactAnomaly_Timeline>("Anomaly_DoorSlam");
        door = GameObject::Find("SideDoorD")->GetComponent<game::Door2>();
        pivot = door->doorPivot.Get();
        closed = pivot->localRotation();
    }
    // Puts the player (his controller off, as the respawn does) where door D is the nearest
    // usable object, past the slam's trigger volume without entering it.
    void StandByDoorD() {
        auto* capsule = player->GetComponent<CharacterController>();
        capsule->SetEnabled(false);
        player->SetPosition({1.1f, scenes::corridor::kSpawn.y, 21.6f});
        capsule->SetEnabled(true);
        StandStill();
    }
    static Button* PromptButton() {
        return game::InteractionManager::Instance()->interactButton.Get();
    }
    bool PromptOffersDoorD() {
        return PromptButton()->caption()->text == "Open" && PromptButton()->IsInteractableNow();
    }
    void PressE() {
        Script(InputScript().Press(KeyCode::E, 0));
        Step();
        StandStill();
    }
    // Strafes from the right wall to the middle of the corridor, clear of the furniture.
    void StepToTheMiddle() {
        Script(InputScript().Hold("Horizontal", -1, 0).Hold("Horizontal", 0, 0.3));
        Play([] { return false; }, 20);
    }
    // Presses E once the prompt offers door D and waits until the door stands open.
    void OpenDoorDWithE() {
        ASSERT_TRUE(Play([&] { return PromptOffersDoorD(); }, 90)) << "door D is not offered";
        PressE();
        ASSERT_TRUE(Play([&] { return door->IsOpen(); }, 60)) << "door D did not open";
        EXPECT_NEAR(Quaternion::Angle(pivot->localRotation(), closed), std::abs(door->openAngle),
                    0.1f);
    }
    // Plays until the slam has ended, pressing E once its timeline has reached pressAt (when
    // given). Counts the frames that showed the door off the timeline's pose, or counted it
    // open or turning.
    void PlayOutTheSlam(double pressAt = -1) {
        TimelinePlayer* director = slam->director.Get();
        const TransformTrack& track = director->playableAsset->transformTracks.at(0);
        bool pressed = pressAt < 0;
        for (int frame = 0; slam->isActive && frame < 60 * 5; ++frame) {
            if (!pressed && director->time() >= pressAt) {
                Script(InputScript().Press(KeyCode::E, 0));
                pressed = true;
            }
            Step();
            if (!director->isPlaying()) continue;  // the end wait stopped it this frame
            const Quaternion pose = track.Sample(director->time()).localRotation;
            if (Quaternion::Angle(pivot->localRotation(), pose) > 0.01f) ++framesOffTheTimeline;
            if (door->IsOpen() || door->IsAnimating()) ++framesOpenOrTurning;
        }
        StandStill();
        EXPECT_TRUE(pressed);
        EXPECT_FALSE(slam->isActive) << "the slam ended";
        EXPECT_FALSE(door->IsOpen());
        EXPECT_LT(Quaternion::Angle(pivot->localRotation(), closed), 0.01f) << "shut";
    }
    // Door D, opened after the slam, is closed by the next round's transition.
    void ExpectTheTransitionClosesDoorD() {
        StepToTheMiddle();
        ExpectRightVerdictAtTheReturnDoor();
        RunToNextRound();
        EXPECT_FALSE(door->IsOpen());
        EXPECT_LT(Quaternion::Angle(pivot->localRotation(), closed), 0.01f);
    }

    game::ImpactAnomaly_Timeline* slam = nullptr;
    game::Door2* door = nullptr;
    Transform* pivot = nullptr;
    Quaternion closed;
    int framesOffTheTimeline = 0;
    int framesOpenOrTurning = 0;
};

struct PressMoment {
    const char* name;
    double at;  // seconds on the slam's timeline
};

class PressDuringTheSlamTest : public DoorSlamAndThePlayerTest,
                               public ::testing::WithParamInterface<PressMoment> {};

TEST_P(PressDuringTheSlamTest, DoesNotTurnDoorDWhichOpensWithEAfterwards) {
    StartTheSlamFloor();
    StandByDoorD();
    ASSERT_TRUE(Play([&] { return PromptOffersDoorD(); }, 90)) << "door D offered before";
    slam->Activate();  // as its trigger volume does, with the player already by the door
    PlayOutTheSlam(GetParam().at);
    EXPECT_EQ(framesOffTheTimeline, 0) << "frames showing the door's own turn";
    EXPECT_EQ(framesOpenOrTurning, 0) << "frames with the door counted open or turning";
    OpenDoorDWithE();
    ExpectTheTransitionClosesDoorD();
}

INSTANTIATE_TEST_SUITE_P(Moments, PressDuringTheSlamTest,
                         ::testing::Values(PressMoment{"BeforeItOpens", 0.05},
                                           PressMoment{"WhileItOpens", 0.6},
                                           PressMoment{"WhileAjar", 1.3},
                                           PressMoment{"AtTheSlam", 1.8},
                                           PressMoment{"AfterTheSlam", 2.5}),
                         [](const auto& moment) { return std::string(moment.param.name); });

TEST_F(DoorSlamAndThePlayerTest, DoorDOpenedBeforeTheTriggerIsShutInStateTooAndOpensAgain) {
    StartTheSlamFloor();
    StandByDoorD();
    OpenDoorDWithE();
    StepToTheMiddle();
    Script(InputScript().Hold("Vertical", -1, 0));  // back through the trigger volume
    ASSERT_TRUE(Play([&] { return slam->isActive; }, 60 * 4)) << "the trigger never fired";
    StandStill();
    PlayOutTheSlam();
    EXPECT_EQ(framesOffTheTimeline, 0);
    EXPECT_EQ(framesOpenOrTurning, 0);
    // Up the middle past side door C, then over to the right wall, where door D is the nearest.
    ASSERT_TRUE(WalkAheadUntil([&] { return player->position().z >= 19.5f; }, 3));
    Script(InputScript().Hold("Horizontal", 1, 0).Hold("Horizontal", 0, 0.3));
    Play([] { return false; }, 20);
    ASSERT_TRUE(WalkAheadUntil([&] { return player->position().z >= 21.3f; }, 2));
    StandStill();
    OpenDoorDWithE();
    ExpectTheTransitionClosesDoorD();
}

}  // namespace
