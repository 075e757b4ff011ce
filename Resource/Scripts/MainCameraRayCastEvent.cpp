/*
 * Casts a ray from the main camera each frame and fires the hit or the miss event, so listeners
 * hear one of them every frame.
 */
#include "Resource/Scripts/MainCameraRayCastEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

void MainCameraRayCastEvent::Update() {
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    engine::Transform* view = camera->transform();
    engine::RaycastHit hit;
    // The collider is read only after the ray has struck something; another object in front counts
    // as a miss.
    bool looked = engine::Physics::Raycast(view->position(), view->forward().normalized(), hit,
                                           maxDistance) &&
                  hit.collider->gameObject() == gameObject();
    (looked ? onRaycastHit : onRaycastMiss).Invoke();
}

}  // namespace game
