/*
 * Swings up to two doors in step on one routine, each between a closed rotation read in Start and
 * an open one derived from it. Either door may be absent, and the other still turns. Only when the
 * swing has ended do isOpen and the contents change and Interact accept another use.
 */
#include "Resource/Scripts/System/Interactable/Wardrobe.h"

#include "Resource/Scripts/System/InteractionManager.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

void Wardrobe::Start() {
    if (leftDoor) {
        leftClosed = leftDoor->localRotation();
        // The turn stands left of the closed rotation so that it acts in the parent's axes; the
        // other order would use the door's own.
        leftOpen = engine::Quaternion::Euler(0, 0, openAngle) * leftClosed;
    }
    if (rightDoor) {
        rightClosed = rightDoor->localRotation();
        rightOpen = engine::Quaternion::Euler(0, 0, -openAngle) * rightClosed;
    }
}

void Wardrobe::Interact() {
    if (!isAnimating) StartRoutine(AnimateWardrobe(!isOpen));
}

engine::Routine Wardrobe::AnimateWardrobe(bool opening) {
    isAnimating = true;
    float elapsed = 0;
    // Identity only fills the constant for an absent door; no transform receives it.
    const engine::Quaternion leftFrom =
        leftDoor ? leftDoor->localRotation() : engine::Quaternion::identity();
    const engine::Quaternion rightFrom =
        rightDoor ? rightDoor->localRotation() : engine::Quaternion::identity();
    const engine::Quaternion leftTo = opening ? leftOpen : leftClosed;
    const engine::Quaternion rightTo = opening ? rightOpen : rightClosed;
    while (elapsed < animDuration) {
        elapsed += engine::Time::deltaTime;
        float t = engine::Mathf::Clamp01(elapsed / animDuration);
        float s = t * t * (3 - 2 * t);
        if (leftDoor) leftDoor->SetLocalRotation(engine::Quaternion::Lerp(leftFrom, leftTo, s));
        if (rightDoor) rightDoor->SetLocalRotation(engine::Quaternion::Lerp(rightFrom, rightTo, s));
        co_await engine::NextFrame{};
    }
    // Sets the exact end pose, also when an animDuration of 0 skips the loop.
    if (leftDoor) leftDoor->SetLocalRotation(leftTo);
    if (rightDoor) rightDoor->SetLocalRotation(rightTo);
    isAnimating = false;
    isOpen = opening;
    for (const auto& item : contentsOnOpen)
        if (item) item->SetActive(isOpen);
    if (InteractionManager::Instance()) InteractionManager::Instance()->ShowUI(GetLabel(), "");
}

}  // namespace game
