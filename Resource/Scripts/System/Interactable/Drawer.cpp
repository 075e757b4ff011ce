/*
 * Slides a transform between two local positions fixed in Start, one routine at a time. isOpen
 * keeps the old state during the whole slide, so Interact can pass its negation as the goal.
 */
#include "Resource/Scripts/System/Interactable/Drawer.h"

#include "Resource/Scripts/System/InteractionManager.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

void Drawer::Start() {
    if (!drawerTransform) drawerTransform = transform();
    closedPos = drawerTransform->localPosition();
    openPos = closedPos + openOffset;
}

void Drawer::Interact() {
    if (!isAnimating) StartRoutine(AnimateDrawer(!isOpen));
}

engine::Routine Drawer::AnimateDrawer(bool opening) {
    isAnimating = true;
    float elapsed = 0;
    const engine::Vector3 from = drawerTransform->localPosition();
    const engine::Vector3 to = opening ? openPos : closedPos;
    while (elapsed < animDuration) {
        elapsed += engine::Time::deltaTime;
        float t = engine::Mathf::Clamp01(elapsed / animDuration);
        // Linear, without easing: from z = 0 to 0.4, half the time gives 0.2.
        drawerTransform->SetLocalPosition(from + (to - from) * t);
        co_await engine::NextFrame{};
    }
    drawerTransform->SetLocalPosition(to);
    isAnimating = false;
    isOpen = opening;
    // isOpen already holds the new state here, so the contents stay visible during a closing
    // slide. Start leaves them as the scene set them.
    for (const auto& item : contentsOnOpen)
        if (item) item->SetActive(isOpen);
    if (InteractionManager::Instance())
        InteractionManager::Instance()->ShowUI(GetLabel(), GetDescription());
}

}  // namespace game
