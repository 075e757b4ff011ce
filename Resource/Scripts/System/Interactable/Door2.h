#pragma once

#include <string>

#include "Resource/Scripts/System/IInteractable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace game {

// An ordinary corridor door that opens once per round through the prompt; the round
// transition closes it again.
class Door2 : public engine::Behaviour, public IInteractable {
public:
    // "회전할 피벗 (문 힌지 위치의 빈 오브젝트)"; falls back to the own transform.
    engine::Ref<engine::Transform> doorPivot;
    float openAngle = 90;  // degrees about the pivot's own Y axis; opens by -openAngle
    float animDuration = 0.5f;
    const std::string labelClosed = "Open";
    const std::string labelOpened = "Close";

    bool IsInteractable() final { return !isAnimating && !isOpen; }
    std::string GetLabel() final { return isOpen ? labelOpened : labelClosed; }
    std::string GetDescription() final { return ""; }
    void Interact() final;
    // Closes at once, stopping a turn where it stands.
    void ResetDoor();

    bool IsOpen() const { return isOpen; }
    bool IsAnimating() const { return isAnimating; }

    void Start() override;

private:
    engine::Routine AnimateDoor(bool opening);

    bool isOpen = false;
    bool isAnimating = false;
    engine::Quaternion closedRot;
    engine::Quaternion openRot;
};

}  // namespace game
