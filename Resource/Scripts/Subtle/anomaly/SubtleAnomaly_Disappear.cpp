/*
 * Switches the target object off for the anomaly and on again afterwards; an unset target is
 * skipped.
 */
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Disappear.h"

namespace game {

void SubtleAnomaly_Disappear::OnActivate() {
    if (targetObject) targetObject->SetActive(false);
}

void SubtleAnomaly_Disappear::OnDeactivate() {
    if (targetObject) targetObject->SetActive(true);
}

}  // namespace game
