/*
 * Runs a forced look frame by frame and checks where the camera points and who controls it. Load
 * builds the scene, Activate switches the player's controller off and starts the turn, and Step
 * then moves game time on in frames of 1/60 s. With the default lock the turn takes about 60
 * frames and the hold about 60 more, and the frame counts in the tests build on that.
 * FramesUntilControl finds the end of a lock by watching for the controller to come back on.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Resource/Scripts/Impact/Anomaly/ImpactAnomaly_ForceLook.h"
#include "Resource/Scripts/Player/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"

using namespace engine;
using game::ImpactAnomaly_ForceLook;

namespace {

// A player on a floor, facing +Z, with its camera as the main camera; the target stands to
// his right at eye height.
class ForceLookTest : public EngineFixture {
protected:
    void Load(bool withTarget = true, bool withCamera = true) {
        // Some tests load more than once, so both pointers are cleared first; a scene built
        // without a camera or target would otherwise keep the pointer from the load before.
        cameraTransform = nullptr;
        target = nullptr;
        LoadFixture([=, this] {
            GameObject* floor = GameObject::Create("Floor");
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
            body = GameObject::Create("Player");
            body->transform()->SetPosition({0, 1.0f, 0});
            body->AddComponent<CharacterController>()->height = 1.8f;
            if (withCamera) {
                GameObject* camera = GameObject::Create("Camera", body->transform());
                // The anomaly's playerCamera is left unset, so this tag is what lets it find the
                // camera.
                camera->SetTag("MainCamera");
                camera->transform()->SetLocalPosition({0, 0.65f, 0});
                camera->AddComponent<Camera>();
                cameraTransform = camera->transform();
            }
            controller = body->AddComponent<game::FirstPersonController>();
            anomaly =
                GameObject::Create("Anomaly_ForceLook")->AddComponent<ImpactAnomaly_ForceLook>();
            if (withTarget) {
                target = GameObject::Create("LookTarget")->transform();
                target->SetPosition({5, 1.65f, 0});
                anomaly->lookTarget = target;
            }
        });
        Step(5);  // settled on the floor
    }
    // Measured from the camera's present position, so the expected aim stays right after the body
    // has settled on the floor. Needs a scene with both target and camera.
    Quaternion TargetRotation() const {
        return Quaternion::LookRotation(target->position() - cameraTransform->position());
    }
    float AngleToTarget() const {
        return Quaternion::Angle(cameraTransform->rotation(), TargetRotation());
    }
    // Steps until the controller is back on; the frames that took, or -1.
    int FramesUntilControl(int maxFrames) {
        // The step comes before the check, so the result is at least 1 even if control was already
        // on when called.
        for (int i = 1; i <= maxFrames; ++i) {
            Step();
            if (controller->enabled()) return i;
        }
        return -1;
    }

    GameObject* body = nullptr;
    Transform* cameraTransform = nullptr;
    Transform* target = nullptr;
    game::FirstPersonController* controller = nullptr;
    ImpactAnomaly_ForceLook* anomaly = nullptr;
};

TEST_F(ForceLookTest, TurnsForHalfTheLockHoldsOnTheTargetThenGivesControlBack) {
    Load();
    anomaly->Activate();
    EXPECT_FALSE(controller->enabled()) << "control is taken at once";
    EXPECT_EQ(anomaly->playerCamera.Get(), cameraTransform) << "the main camera is the fallback";
    Step(29);  // 30 turning steps of 1/60 s make half of the 1 s turn
    EXPECT_NEAR(Quaternion::Angle(cameraTransform->rotation(), Quaternion::identity()), 45, 0.5f);
    // With the step made inside Activate, 1 + 29 + 30 gives the 60 steps of the whole turn.
    Step(30);
    EXPECT_LT(AngleToTarget(), 0.01f) << "the last turning step sets the target rotation";
    // This reaches frame 117 of about 120, just short of the end of the lock, so control must
    // still be off here and come back within the next few frames.
    Step(58);
    EXPECT_LT(AngleToTarget(), 0.01f) << "held through the second half";
    EXPECT_FALSE(controller->enabled());
    EXPECT_TRUE(anomaly->isActive);
    int frames = FramesUntilControl(10);
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 4) << "control returns about 2 s after activation";
    EXPECT_FALSE(anomaly->isActive);
    EXPECT_FALSE(anomaly->isArmed);
    // The controller's first frame puts the camera back on the body's heading.
    Step();
    EXPECT_LT(Quaternion::Angle(cameraTransform->rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(ForceLookTest, LockRunsOnAcrossADeactivation) {
    Load();
    anomaly->Activate();
    Step(30);
    // Comes at the middle of the turn. The camera must still reach the target 30 frames later, and
    // control must stay away for the rest of the 2 s.
    anomaly->Deactivate();
    EXPECT_FALSE(controller->enabled());
    Step(30);
    EXPECT_LT(AngleToTarget(), 0.01f);
    // About 60 frames of the lock remain. A result of -1, control not returned within 70 frames,
    // fails this check too.
    EXPECT_GT(FramesUntilControl(70), 50);
}

TEST_F(ForceLookTest, LockOfZeroOrLessNeverTurnsAndGivesControlBackNextFrame) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        Load();
        anomaly->lockDuration = duration;
        anomaly->Activate();
        EXPECT_FALSE(controller->enabled());
        EXPECT_EQ(FramesUntilControl(3), 1);
        // Compared exactly, without a tolerance, so that even one small turning step would show.
        EXPECT_EQ(cameraTransform->localRotation(), Quaternion::identity());
    }
}

TEST_F(ForceLookTest, SecondActivationRestartsTheTurnAndOnlyItsEndGivesControlBack) {
    Load();
    anomaly->Activate();
    Step(30);
    Quaternion midway = cameraTransform->rotation();
    // The camera has turned about 45 of 90 degrees by now, which leaves about 135 to the new
    // target. An even sixtieth of that is about 2.25 degrees, inside the limit of 3 below, while a
    // restart from the body's heading would jump by some 45.
    target->SetPosition({0, 1.65f, -5});  // now behind him
    anomaly->Activate();
    // Its first step, inside the call, turns from where the camera points: a small step only.
    EXPECT_LT(Quaternion::Angle(cameraTransform->rotation(), midway), 3.0f);
    Step(60);
    EXPECT_LT(AngleToTarget(), 0.01f) << "turned to the new target";
    // The second lock is now 100 frames old and the first would be 130, past its end at about 120.
    // A first lock still running would have given control back by now.
    Step(40);  // past the end of the first lock
    EXPECT_FALSE(controller->enabled()) << "the first lock was stopped before giving control back";
    int frames = FramesUntilControl(30);
    // The second lock has about 120 - 100 = 20 frames left.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 25);
}

TEST_F(ForceLookTest, StoppedGameTimeFreezesTheTurnAndTheHold) {
    Load();
    anomaly->Activate();
    Step(20);
    Quaternion frozen = cameraTransform->rotation();
    Time::timeScale = 0;
    // Far more frames than the whole lock takes, so a turn counted in frames or real time would
    // have finished.
    Step(300);
    EXPECT_EQ(cameraTransform->rotation(), frozen);
    EXPECT_FALSE(controller->enabled());
    Time::timeScale = 1;
    // 20 frames before the stop and 40 after it complete the 60 of the turn, which puts the second
    // stop at the start of the hold.
    Step(40);
    EXPECT_LT(AngleToTarget(), 0.01f);
    Time::timeScale = 0;
    Step(300);
    EXPECT_FALSE(controller->enabled()) << "the hold stands still too";
    Time::timeScale = 1;
    EXPECT_GT(FramesUntilControl(80), 50);
}

TEST_F(ForceLookTest, MissingTargetOrCameraLogsOneErrorAndKeepsControl) {
    struct Case {
        bool withTarget, withCamera;
        const char* missing;
    };
    for (Case c : {Case{false, true, "lookTarget"}, Case{true, false, "playerCamera"}}) {
        SCOPED_TRACE(c.missing);
        Load(c.withTarget, c.withCamera);
        // Counted after loading, so that errors logged while the scene was built don't enter the
        // comparison.
        size_t errors = log->Messages(LogLevel::Error).size();
        anomaly->Activate();
        // Longer than a full lock of about 120 frames, so an error repeated per frame or a late
        // loss of control would show.
        Step(150);
        EXPECT_TRUE(controller->enabled());
        EXPECT_EQ(log->Messages(LogLevel::Error).size(), errors + 1);
        // The error must be the newest log entry of any level, and it must name the missing field.
        EXPECT_NE(log->entries.back().message.find(c.missing), std::string::npos)
            << log->entries.back().message;
        if (cameraTransform) {
            EXPECT_EQ(cameraTransform->localRotation(), Quaternion::identity());
        }
    }
}

TEST_F(ForceLookTest, WithoutAPlayerControllerTheCameraStillTurnsAndStaysOnTheTarget) {
    Load();
    // The controller stays on the body and enabled; without the tag the anomaly doesn't find it.
    body->SetTag("Untagged");
    anomaly->Activate();
    EXPECT_TRUE(controller->enabled());
    controller->SetEnabled(false);  // so nothing rewrites the camera
    // Runs well past the end of the lock, so a controller switched on at the end would be noticed.
    Step(200);
    EXPECT_LT(AngleToTarget(), 0.01f);
    EXPECT_FALSE(controller->enabled()) << "nothing was switched on";
    EXPECT_FALSE(anomaly->isActive);
}

}  // namespace
