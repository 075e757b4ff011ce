/*
 * Turns a pivot between a closed rotation read in Start and an open one derived from it.
 * isAnimating keeps a second turn from starting, and isOpen changes only once the turn has ended.
 */
#include "Resource/Scripts/System/Interactable/Door2.h"

#include "Resource/Scripts/System/InteractionManager.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

void Door2::Start() {
    if (!doorPivot) doorPivot = transform();
    closedRot = doorPivot->localRotation();
    openRot = closedRot * engine::Quaternion::Euler(0, -openAngle, 0);
}

void Door2::Interact() {
    if (!isAnimating) StartRoutine(AnimateDoor(!isOpen));
}

engine::Routine Door2::AnimateDoor(bool opening) {
    isAnimating = true;
    const engine::Quaternion from = doorPivot->localRotation();
    const engine::Quaternion to = opening ? openRot : closedRot;
    float elapsed = 0;
    while (elapsed < animDuration) {
        elapsed += engine::Time::deltaTime;
        float t = engine::Mathf::Clamp01(elapsed / animDuration);
        // Smoothstep, slow at both ends: t = 0.25 gives s = 0.0625 * 2.5, about 0.16.
        float s = t * t * (3 - 2 * t);
        doorPivot->SetLocalRotation(engine::Quaternion::Lerp(from, to, s));
        co_await engine::NextFrame{};
    }
    // With an animDuration of 0 the loop is skipped and this line alone moves the door.
    doorPivot->SetLocalRotation(to);
    isAnimating = false;
    isOpen = opening;
    if (opening && InteractionManager::Instance()) InteractionManager::Instance()->HideUI();
}

void Door2::ResetDoor() {
    // A stopped routine never reaches the line that clears isAnimating, so the flags are reset by
    // hand here; otherwise the door would refuse every later use.
    StopAllRoutines();
    isOpen = false;
    isAnimating = false;
    if (doorPivot) doorPivot->SetLocalRotation(closedRot);
}

}  // namespace game
