/*
 * Switches the target object on for the anomaly and off afterwards; an unset target is skipped.
 */
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Appear.h"

namespace game {

void SubtleAnomaly_Appear::OnActivate() {
    if (targetObject) targetObject->SetActive(true);
}

void SubtleAnomaly_Appear::OnDeactivate() {
    if (targetObject) targetObject->SetActive(false);
}

}  // namespace game
