/*
 * A prompt target without state of its own: it is offered at all times, and its label and
 * description are read afresh from two public strings.
 */
#pragma once

#include <string>

#include "Resource/Scripts/System/IInteractable.h"
#include "engine/core/Behaviour.h"

namespace game {

// The end door: declares the floor normal.
class DoorNormal : public engine::Behaviour, public IInteractable {
public:
    std::string label = "No Anomaly";
    std::string description = "정상인 것 같다";

    bool IsInteractable() final { return true; }
    std::string GetLabel() final { return label; }
    std::string GetDescription() final { return description; }
    void Interact() final;
};

}  // namespace game
