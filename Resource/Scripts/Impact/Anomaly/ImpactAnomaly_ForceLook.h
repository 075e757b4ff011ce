#pragma once

#include "Resource/Scripts/Anomaly/AnomalyBase.h"
#include "Resource/Scripts/Player/FirstPersonController.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace game {

// Takes the player's control away, turns the camera toward a point of the corridor over the
// first half of the lock, holds it there for the second half, then gives control back.
class ImpactAnomaly_ForceLook : public AnomalyBase {
public:
    engine::Ref<engine::Transform> lookTarget;  // required
    // Falls back to the main camera at activation; the fallback stays in the field.
    engine::Ref<engine::Transform> playerCamera;
    float lockDuration = 2.0f;  // seconds of game time: half turning, half holding

protected:
    void OnActivate() override;
    // The lock runs on across the round transition.
    void OnDeactivate() override {}

private:
    engine::Routine ForceLookRoutine(engine::Ref<FirstPersonController> ctrl);

    engine::RoutineHandle lockRoutine;  // the lock started last; never cleared
};

}  // namespace game
