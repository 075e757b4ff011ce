#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace game {

// Walks the player object with its character controller and looks around with the camera
// (a child of the player object). No jump, run or crouch.
class FirstPersonController : public engine::Behaviour {
public:
    float moveSpeed = 3.5f;
    // "카메라 (자식 오브젝트)"; falls back to the main camera.
    engine::Ref<engine::Transform> cameraTransform;
    float mouseSensitivity = 2;
    float maxVerticalAngle = 80;

    float pitch() const { return verticalRotation; }
    engine::Vector3 fallVelocity() const { return velocity; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void HandleMouseLook();
    void HandleMovement();

    static constexpr float gravity = -9.81f;
    static constexpr float groundStickSpeed = -2.0f;

    engine::Ref<engine::CharacterController> cc;
    float verticalRotation = 0;
    engine::Vector3 velocity;
    int64_t lastRefusedLookFrame_ = -2;  // one warning while bad look input is held
};

}  // namespace game
