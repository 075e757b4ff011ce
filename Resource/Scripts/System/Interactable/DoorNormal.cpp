/*
 * Forwards each use to GameManager as the normal verdict; needs its instance.
 */
#include "Resource/Scripts/System/Interactable/DoorNormal.h"

#include "Resource/Scripts/System/GameManager.h"

namespace game {

void DoorNormal::Interact() {
    GameManager::Instance()->PlayerJudgedNormal();
}

}  // namespace game
