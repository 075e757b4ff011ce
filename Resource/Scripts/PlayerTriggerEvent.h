#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneEvent.h"

namespace game {

// Turns the player walking into and out of this object's trigger volume into scene events.
// Every entry and every exit fires; the scene supplies the trigger collider.
class PlayerTriggerEvent : public engine::Behaviour {
public:
    engine::SceneEvent<> onTriggerEnter;
    engine::SceneEvent<> onTriggerExit;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
