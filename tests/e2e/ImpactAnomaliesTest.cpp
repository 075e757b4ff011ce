// Each impact anomaly of the real "GameScene", drawn on the impact floor and met by walking in
// through the scripted input; the floor is then judged at the return door.
#include <gtest/gtest.h>

#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_ForceLook.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_JumpScare.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_Timeline.h"
#include "Resource/Scripts/Player/FirstPersonController.h"
#include "Resource/Scripts/System/Interactable/Door2.h"
#include "e2e/ImpactFloor.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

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

}  // namespace
