#pragma once

#include "Resource/Scripts/Anomaly/AnomalyTriggerType.h"
#include "engine/core/Behaviour.h"

namespace game {

// Every anomaly stands in the corridor in its normal state; the round controller draws at most
// one per round and activates or arms it. Subclasses implement only the two hooks.
class AnomalyBase : public engine::Behaviour {
public:
    // "실행 시점"
    AnomalyTriggerType triggerType = AnomalyTriggerType::Immediate;
    bool isActive = false;  // written by code only
    bool isArmed = false;   // written by code only

    // Flags first, then the hook.
    void Activate();
    void Deactivate();
    // Waits for a trigger volume; no hook runs.
    void Arm();

protected:
    virtual void OnActivate() = 0;
    // Must restore the normal state whether or not OnActivate ran, and be safe to run twice.
    virtual void OnDeactivate() = 0;
};

}  // namespace game
