/*
 * Drives the player controller with scripted input over a box floor and checks walking, falling,
 * looking and cursor handling. Load installs the script as the input backend, then builds the
 * floor and the player rig. The tests step frames of 1/60 s and compare the body's position and
 * yaw, the controller's pitch and fall speed, and the camera. Times in a script are seconds from
 * its start, so frame counts and script times have to be read together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "Resource/Scripts/Player/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "scenes/PlayerRig.h"

using namespace engine;
using game::FirstPersonController;

namespace {

class FirstPersonControllerTest : public EngineFixture {
protected:
    // Does not step a frame, so a test's first Step is the first frame the script plays.
    void Load(InputScript script, float floorWidth = 40) {
        // Installed before the scene is built, so the controller has scripted input from its first
        // frame on.
        Input::SetBackend(std::make_unique<ScriptedInput>(std::move(script)));
        LoadFixture([=, this] {
            GameObject* floor = GameObject::Create("Floor");
            // The box is 1 high and centred at -0.5, which puts its top at height 0.
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>()->size = {floorWidth, 1, floorWidth};
            scenes::PlayerRig rig = scenes::PlayerRig::Build({0, 1.0f, 0});
            body = rig.body;
            controller = rig.controller;
        });
    }
    Vector3 Position() const { return body->transform()->position(); }
    Transform* CameraTransform() const { return body->transform()->GetChild(0); }

    GameObject* body = nullptr;
    FirstPersonController* controller = nullptr;
};

TEST_F(FirstPersonControllerTest, CreationLocksCursorTagsPlayerAndFindsMainCamera) {
    ASSERT_EQ(Cursor::lockState, CursorLockMode::None) << "a new engine frees the pointer";
    // Half a second is frame 30, well inside the 60 stepped below. The lock is checked first,
    // before any frame has run.
    Load(InputScript().Press(KeyCode::Escape, 0.5));
    EXPECT_EQ(body->tag(), "Player");
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible);
    Step(60);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible);
}

TEST_F(FirstPersonControllerTest, PitchSettlesAtExactlyTheLimitsAndDrivesTheCamera) {
    // 7 x 2 = 14 degrees a frame. Upward that passes the limit on the sixth frame, at 84, and must
    // be cut to exactly 80. Moving the mouse up makes the pitch negative.
    Load(InputScript().Hold("Mouse Y", 7, 0).Hold("Mouse Y", -7, 1));
    Step(30);
    EXPECT_EQ(controller->pitch(), -80.0f);
    EXPECT_LT(Quaternion::Angle(CameraTransform()->localRotation(), Quaternion::Euler(-80, 0, 0)),
              0.01f);
    Step(60);
    EXPECT_EQ(controller->pitch(), 80.0f);
}

TEST_F(FirstPersonControllerTest, YawTurnsTheBodyByAxisTimesSensitivityPerFrame) {
    Load(InputScript().Hold("Mouse X", 1.5f, 0));
    Step(10);
    EXPECT_NEAR(body->transform()->eulerAngles().y, 30.0f, 0.01f);  // 10 frames x 1.5 x 2 degrees
}

TEST_F(FirstPersonControllerTest, DiagonalWalkIsSqrtTwoFasterAndNotNormalised) {
    Load(InputScript().Hold("Horizontal", 1, 0.5).Hold("Vertical", 1, 0.5));
    Step(40);  // settled on the floor, walking since 0.5 s
    Vector3 from = Position();
    Step(60);
    Vector3 moved = Position() - from;
    float horizontal = std::sqrt(moved.x * moved.x + moved.z * moved.z);
    // 60 frames are one second, so the distance equals the speed: 3.5 x 1.414, about 4.95 m. A
    // normalised direction would give 3.5.
    EXPECT_NEAR(horizontal, 3.5f * std::sqrt(2.0f), 0.05f);
    EXPECT_NEAR(moved.x, moved.z, 0.01f);
}

TEST_F(FirstPersonControllerTest, GroundedFallSpeedRestartsFromGroundStickEachFrame) {
    Load(InputScript());
    Step(30);
    // About -2.16. If the speed built up on the ground instead, 30 frames would have added roughly
    // -4.9.
    float expected = -2.0f + (-9.81f) * (1.0f / 60);
    EXPECT_NEAR(controller->fallVelocity().y, expected, 1e-4);
    float height = Position().y;
    Step(30);
    EXPECT_NEAR(Position().y, height, 1e-3);  // stays on the floor under the push
}

TEST_F(FirstPersonControllerTest, WalkingOffAnEdgeFallsWithoutLimit) {
    Load(InputScript().Hold("Vertical", 1, 0), 2);
    Step(40);  // off the 2 m floor after about 0.3 s
    float v1 = controller->fallVelocity().y;
    Step(30);
    float v2 = controller->fallVelocity().y;
    // 30 frames of gravity add about -4.9, the full amount, which shows that no top speed cuts in.
    EXPECT_NEAR(v2 - v1, -9.81f * 0.5f, 0.01f);
    EXPECT_LT(Position().y, 0);
}

TEST_F(FirstPersonControllerTest, AtTimeScaleZeroNoWalkOrFallButLookStillWorks) {
    Load(InputScript().Hold("Vertical", 1, 0).Hold("Mouse X", 1, 0).Hold("Mouse Y", 1, 0));
    Step(10);
    Time::timeScale = 0;
    Vector3 at = Position();
    float yaw = body->transform()->eulerAngles().y;
    float pitch = controller->pitch();
    Step(10);
    EXPECT_EQ(Position(), at);
    // 10 frames x 1 x 2 = 20 degrees: looking depends on frames and not on scaled time, so it goes
    // on while the game stands still.
    EXPECT_NEAR(body->transform()->eulerAngles().y, yaw + 20, 0.01f);
    EXPECT_EQ(controller->pitch(), pitch - 20);
}

TEST_F(FirstPersonControllerTest, DisabledControllerDoesNothingAndKeepsItsPitch) {
    // 5 x 2 = 10 degrees a frame gives a pitch of 50 after 5 frames. Escape falls on frame 18,
    // inside the 30 frames during which the controller is off.
    Load(InputScript().Hold("Mouse Y", -5, 0).Press(KeyCode::Escape, 0.3));
    Step(5);
    float pitch = controller->pitch();
    controller->SetEnabled(false);
    Cursor::lockState = CursorLockMode::Locked;
    // Straightens the camera behind the controller's back. Once enabled again, the controller
    // writes its kept pitch over this, which the last check detects.
    CameraTransform()->SetLocalRotation(Quaternion::identity());
    Step(30);
    EXPECT_EQ(controller->pitch(), pitch);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked);  // no escape handling while off
    controller->SetEnabled(true);
    Step();
    EXPECT_GT(Quaternion::Angle(CameraTransform()->localRotation(), Quaternion::identity()), 1.0f);
}

// Held at absurd values, the axes would turn the view into NaN and sweep the player away.
TEST_F(FirstPersonControllerTest, AbsurdAxesAreRefusedAndThePlayerStaysWhole) {
    // The first value is finite but overflows a float as soon as it is doubled by the sensitivity,
    // and the second overflows when squared. From second 1 the axes are sane again, and at second
    // 2 the walk stops.
    Load(InputScript()
             .Hold("Mouse X", 3.4e38f, 0)
             .Hold("Vertical", 1e21f, 0)
             .Hold("Mouse X", 0, 1)
             .Hold("Vertical", 1, 1)
             .Hold("Vertical", 0, 2));
    Step(30);  // settled on the floor before the script's first second is up
    const Vector3 start = Position();
    const Quaternion facing = body->transform()->rotation();
    Step(30);
    EXPECT_EQ(body->transform()->rotation(), facing);
    EXPECT_NEAR(Position().x, start.x, 1e-4f);
    EXPECT_NEAR(Position().z, start.z, 1e-4f);
    const auto warnings = log->Messages(LogLevel::Warning);
    // One warning per kind of input, although both axes are refused on many frames.
    EXPECT_EQ(warnings.size(), 2u) << ::testing::PrintToString(warnings);  // look, and move
    Step(60);
    // The 60 frames cover the script's second from 1 to 2, so the player walks moveSpeed x 1 s.
    EXPECT_NEAR(Position().z, start.z + controller->moveSpeed, 0.1f) << "it walks again";
    EXPECT_TRUE(std::isfinite(CameraTransform()->rotation().w));
}

}  // namespace
