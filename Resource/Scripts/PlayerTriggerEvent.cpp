/*
 * Reports only colliders tagged "Player", the tag that FirstPersonController sets; all others pass
 * without an event.
 */
#include "Resource/Scripts/PlayerTriggerEvent.h"

#include "engine/physics/Collider.h"

namespace game {

void PlayerTriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) onTriggerEnter.Invoke();
}

void PlayerTriggerEvent::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player")) onTriggerExit.Invoke();
}

}  // namespace game
