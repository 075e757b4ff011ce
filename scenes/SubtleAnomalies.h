#pragma once

#include "Resource/Scripts/System/GameManager.h"
#include "engine/core/Transform.h"
#include "scenes/Corridor.h"

namespace scenes {

// Stages every subtle anomaly in the corridor, each in its normal state, and fills the round
// controller's subtle pool with them. The footsteps follow the player's body from behind.
void BuildSubtleAnomalies(game::GameManager* gm, const corridor::Built& corridor,
                          engine::Transform* playerBody);

}  // namespace scenes
