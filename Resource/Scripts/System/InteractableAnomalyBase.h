#pragma once

#include <string>

#include "Resource/Scripts/System/IInteractable.h"
#include "engine/core/Behaviour.h"

namespace game {

// A prop the player examines once per round: its normal variant, or its anomalous one when it is
// marked for it and the round carries an anomaly.
class InteractableAnomalyBase : public engine::Behaviour, public IInteractable {
public:
    const std::string interactLabel = "Examine";
    const std::string interactDesc = "";
    bool isAnomalyObject = true;

    bool IsInteractable() override { return !used; }
    std::string GetLabel() final { return interactLabel; }
    std::string GetDescription() final { return interactDesc; }
    void Interact() final;
    void ResetInteractable() { used = false; }

protected:
    virtual void OnInteract(bool isAnomaly) = 0;

    bool used = false;
};

}  // namespace game
