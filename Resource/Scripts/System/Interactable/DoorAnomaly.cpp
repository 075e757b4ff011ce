/*
 * Keeps no state: each use reports a judgement to GameManager, which must exist.
 */
#include "Resource/Scripts/System/Interactable/DoorAnomaly.h"

#include "Resource/Scripts/System/GameManager.h"

namespace game {

void DoorAnomaly::Interact() {
    GameManager::Instance()->PlayerJudgedAnomaly();
}

}  // namespace game
