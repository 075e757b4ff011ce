/*
 * Makes the object's collider a trigger and activates the target when the player enters while it
 * is armed.
 */
#include "Resource/Scripts/Anomaly/AnomalyTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void AnomalyTrigger::Awake() {
    engine::Ref<engine::Collider> collider = GetComponent<engine::Collider>();
    collider->isTrigger = true;
}

void AnomalyTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (oneShot && firedThisRound) return;
    if (!targetAnomaly) return;
    if (!targetAnomaly->isArmed) return;
    // Set only after all tests pass, so walking in before the target is armed does not use up the
    // one shot.
    firedThisRound = true;
    targetAnomaly->Activate();
}

}  // namespace game
