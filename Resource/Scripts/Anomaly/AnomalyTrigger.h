#pragma once

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// A trigger volume that starts its armed target anomaly when the player walks in. Its object
// must carry a collider, which the creation step makes a trigger.
class AnomalyTrigger : public engine::Behaviour {
public:
    // "이 트리거가 발동시킬 이상현상 (OnTrigger 타입이어야 함)"
    engine::Ref<AnomalyBase> targetAnomaly;
    // "한 라운드에 한 번만 발동할지"
    bool oneShot = true;
    bool firedThisRound = false;  // not stored with the scene

    void ResetTrigger() { firedThisRound = false; }

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
