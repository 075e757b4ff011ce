#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace game {
class FirstPersonController;
}

namespace scenes {

// The player as the corridor and the tests build it: an upright capsule tagged "Player", walked
// by the first-person controller, with the main camera at eye height. The controller finds the
// camera itself (it is the main camera).
struct PlayerRig {
    static constexpr float height = 1.8f;
    static constexpr float radius = 0.3f;
    static constexpr float cameraHeight = 0.65f;  // above the capsule's centre

    static PlayerRig Build(engine::Vector3 position);

    engine::GameObject* body = nullptr;
    engine::Camera* camera = nullptr;
    game::FirstPersonController* controller = nullptr;
};

}  // namespace scenes
