#pragma once

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Shows an object while it stands behind the player and hides it once he turns towards it.
class SubtleAnomaly_BehindYou : public AnomalyBase {
public:
    engine::Ref<engine::GameObject> behindObject;
    engine::Ref<engine::Transform> player;  // its position and forward direction are tested
    // Shown below this cosine to the player's forward, hidden above 0: no flicker in between.
    float dotThreshold = -0.7f;
    bool isShowing = false;

    void Update() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace game
