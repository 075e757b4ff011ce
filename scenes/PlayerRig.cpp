/*
 * Builds the player as one object with a capsule and a walking controller, hangs a child object
 * with the camera on it, and returns pointers to all three.
 */
#include "scenes/PlayerRig.h"

#include "Resource/Scripts/Player/FirstPersonController.h"
#include "engine/physics/CharacterController.h"

namespace scenes {

using namespace engine;

PlayerRig PlayerRig::Build(Vector3 position) {
    PlayerRig rig;
    rig.body = GameObject::Create("Player");
    rig.body->transform()->SetPosition(position);
    auto* capsule = rig.body->AddComponent<CharacterController>();
    capsule->height = height;
    capsule->radius = radius;
    GameObject* eye = GameObject::Create("MainCamera", rig.body->transform());
    eye->SetTag("MainCamera");
    // Relative to the body: with the body centred at y 0.9, the eye is at 1.55.
    eye->transform()->SetLocalPosition({0, cameraHeight, 0});
    rig.camera = eye->AddComponent<Camera>();
    rig.controller = rig.body->AddComponent<game::FirstPersonController>();
    return rig;
}

}  // namespace scenes
