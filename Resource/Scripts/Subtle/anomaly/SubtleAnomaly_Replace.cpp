/*
 * Swaps visibility between two objects and reverses it on deactivation, setting fixed states, so
 * repeating either call changes nothing more.
 */
#include "Resource/Scripts/Subtle/anomaly/SubtleAnomaly_Replace.h"

namespace game {

void SubtleAnomaly_Replace::OnActivate() {
    if (targetObject) targetObject->SetActive(false);
    if (replacementObject) replacementObject->SetActive(true);
}

void SubtleAnomaly_Replace::OnDeactivate() {
    if (targetObject) targetObject->SetActive(true);
    if (replacementObject) replacementObject->SetActive(false);
}

}  // namespace game
