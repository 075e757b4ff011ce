#pragma once

#include <string>

#include "Resource/Scripts/System/IInteractable.h"
#include "engine/core/Behaviour.h"

namespace game {

// The return door: declares that the floor carries an anomaly.
class DoorAnomaly : public engine::Behaviour, public IInteractable {
public:
    std::string label = "Anomaly";
    std::string description = "이상한 것 같다...";

    bool IsInteractable() final { return true; }
    std::string GetLabel() final { return label; }
    std::string GetDescription() final { return description; }
    void Interact() final;
};

}  // namespace game
