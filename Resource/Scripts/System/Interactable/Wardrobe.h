#pragma once

#include <string>
#include <vector>

#include "Resource/Scripts/System/IInteractable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace game {

// A wardrobe whose two doors swing open and shut through the prompt, any number of times; its
// contents show once it has opened and hide once it has closed. The round transition leaves it
// be. Each door turns at its own origin (the hinge) about the Z axis of its parent's space.
class Wardrobe : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;
    float openAngle = 110;      // degrees: the left door by +openAngle, the right by -openAngle
    float animDuration = 0.6f;  // game time
    std::vector<engine::Ref<engine::GameObject>> contentsOnOpen;
    std::string labelClosed = "Open";
    std::string labelOpened = "Close";

    bool IsInteractable() final { return !isAnimating; }
    std::string GetLabel() final { return isOpen ? labelOpened : labelClosed; }
    std::string GetDescription() final { return ""; }
    void Interact() final;

    bool IsOpen() const { return isOpen; }
    bool IsAnimating() const { return isAnimating; }

    void Start() override;

private:
    engine::Routine AnimateWardrobe(bool opening);

    bool isOpen = false;
    bool isAnimating = false;
    engine::Quaternion leftClosed, leftOpen;
    engine::Quaternion rightClosed, rightOpen;
};

}  // namespace game
