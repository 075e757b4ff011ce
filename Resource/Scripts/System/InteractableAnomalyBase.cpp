/*
 * Marks the prop used, settles which variant applies, lets the subclass present it and then hides
 * the prompt; ResetInteractable allows another use.
 */
#include "Resource/Scripts/System/InteractableAnomalyBase.h"

#include "Resource/Scripts/System/GameManager.h"
#include "Resource/Scripts/System/InteractionManager.h"

namespace game {

void InteractableAnomalyBase::Interact() {
    if (used) return;
    used = true;
    bool isAnomaly = isAnomalyObject && GameManager::Instance()->HasAnomaly();
    OnInteract(isAnomaly);
    if (InteractionManager::Instance()) InteractionManager::Instance()->HideUI();
}

}  // namespace game
