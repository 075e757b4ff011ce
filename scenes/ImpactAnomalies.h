#pragma once

#include "Resource/Scripts/System/GameManager.h"
#include "scenes/Corridor.h"

namespace scenes {

// The impact anomalies of "GameScene", staged at the corridor's far end, on its ceiling lights
// and at side door D, each put into the round controller's impact pool.
void BuildImpactAnomalies(const corridor::Built& corridor, game::GameManager& gm);

}  // namespace scenes
