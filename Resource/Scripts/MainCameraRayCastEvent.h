#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneEvent.h"

namespace game {

// Tells every frame whether the main camera looks straight at this object: its forward ray's
// first hit is a collider on this very object (not a child's).
class MainCameraRayCastEvent : public engine::Behaviour {
public:
    engine::SceneEvent<> onRaycastHit;
    engine::SceneEvent<> onRaycastMiss;

    void Update() override;

private:
    static constexpr float maxDistance = 100;
};

}  // namespace game
