#pragma once

#include <string>
#include <vector>

#include "Resource/Scripts/System/IInteractable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace game {

// A drawer that slides out and back in through the prompt, any number of times; what lies in
// it shows once it has opened and hides once it has closed. The round transition leaves it be.
class Drawer : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Transform> drawerTransform;  // falls back to the own transform
    // Open minus closed position, in drawerTransform's local position space.
    engine::Vector3 openOffset{0, 0, 0.4f};
    float animDuration = 0.4f;  // game time
    std::vector<engine::Ref<engine::GameObject>> contentsOnOpen;
    std::string labelClosed = "서랍 열기";
    std::string labelOpened = "서랍 닫기";
    std::string descClosed = "";
    std::string descOpened = "";

    bool IsInteractable() final { return !isAnimating; }
    std::string GetLabel() final { return isOpen ? labelOpened : labelClosed; }
    std::string GetDescription() final { return isOpen ? descOpened : descClosed; }
    void Interact() final;

    bool IsOpen() const { return isOpen; }
    bool IsAnimating() const { return isAnimating; }

    void Start() override;

private:
    engine::Routine AnimateDrawer(bool opening);

    bool isOpen = false;
    bool isAnimating = false;
    engine::Vector3 closedPos;
    engine::Vector3 openPos;
};

}  // namespace game
