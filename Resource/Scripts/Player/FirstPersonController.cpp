/*
 * Turns mouse and axis input into body yaw, camera pitch and character controller moves. Each
 * frame looks first and walks second, so a step already follows the new heading. Pitch and fall
 * speed are carried from frame to frame.
 */
#include "Resource/Scripts/Player/FirstPersonController.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

using engine::Input;

void FirstPersonController::Awake() {
    cc = GetComponent<engine::CharacterController>();
    if (!cameraTransform) {
        if (engine::Camera* main = engine::Camera::main()) cameraTransform = main->transform();
    }
    engine::Cursor::lockState = engine::CursorLockMode::Locked;
    engine::Cursor::visible = false;
    // PlayerTriggerEvent recognises the player by this tag.
    gameObject()->SetTag("Player");
}

void FirstPersonController::Update() {
    HandleMouseLook();
    HandleMovement();
}

void FirstPersonController::HandleMouseLook() {
    float x = Input::GetAxis("Mouse X");
    float y = Input::GetAxis("Mouse Y");
    // A turn that is not a number would leave the view undefined for good: skip the frame.
    if (!std::isfinite(x * mouseSensitivity) || !std::isfinite(y * mouseSensitivity)) {
        // Warns only when the previous frame was not refused too: bad input on frames 10 to 12
        // warns at 10, and again at 14 if 13 was good.
        if (engine::Time::frameCount > lastRefusedLookFrame_ + 1)
            engine::Log::Warning(engine::Format(
                "[플레이어] 비정상적인 시선 입력을 무시합니다 (Mouse X {0}, Mouse Y {1})", x, y));
        lastRefusedLookFrame_ = engine::Time::frameCount;
        return;
    }
    transform()->Rotate(0, x * mouseSensitivity, 0);
    verticalRotation -= y * mouseSensitivity;
    // At pitch 79, a mouse step of -1 with sensitivity 2 gives 81, which is held at 80.
    if (verticalRotation < -maxVerticalAngle)
        verticalRotation = -maxVerticalAngle;
    else if (verticalRotation > maxVerticalAngle)
        verticalRotation = maxVerticalAngle;
    if (cameraTransform)
        cameraTransform->SetLocalRotation(engine::Quaternion::Euler(verticalRotation, 0, 0));
}

void FirstPersonController::HandleMovement() {
    // Without this reset, fall speed would build up while standing; a small downward speed keeps
    // pressing the controller onto the floor.
    if (cc->isGrounded() && velocity.y < 0) velocity.y = groundStickSpeed;
    float h = Input::GetAxis("Horizontal");
    float v = Input::GetAxis("Vertical");
    const float dt = engine::Time::deltaTime;
    engine::Vector3 move =
        (transform()->right() * h + transform()->forward() * v) * (moveSpeed * dt);
    cc->Move(move);
    // Gravity changes speed and speed changes position, so the frame time is applied once to each.
    velocity.y += gravity * dt;
    cc->Move(velocity * dt);
}

void FirstPersonController::LateUpdate() {
    if (Input::GetKeyDown(engine::KeyCode::Escape)) {
        engine::Cursor::lockState = engine::CursorLockMode::None;
        engine::Cursor::visible = true;
    }
}

}  // namespace game
